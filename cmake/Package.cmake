# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: `cpack -G DEB` in the build folder. Its dependencies come from
# dpkg-shlibdeps, which reads what the program and the plug-in link.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik-manager)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvik Manager developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "manage the add-ons of FS95 and FS 5.1 under Wine")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvik Manager developers <orvik-manager@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVIK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The lists show Japanese titles; any of these fonts has their glyphs. Qt's own
# translations put its standard dialogs into the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
# CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvik Manager keeps the add-on content of two old flight simulators, FS 5.1
and FS95, in order. It puts scenery areas, aircraft and saved situations to
sleep (the simulator no longer sees them) and wakes them again, deletes what
is no longer wanted, and manages the FS95 panel set.
.
The simulator is never started: the program works on its files in place, in
the Wine prefix the simulator is installed in, and finds that prefix among
those of the usual launchers. Sleeping aircraft are kept as LZH archives.")

include(CPack)
