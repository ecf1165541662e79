# SPDX-License-Identifier: GPL-2.0-or-later
# What `cmake --install` puts below the prefix: the program, its archiver plug-in,
# the desktop entry, the icon, the AppStream metadata, the man page and the
# packaging documents.

set(ORVIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ORVIK_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)
set(ORVIK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orvik-manager)

# Directories in a package must be 0755 whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS orvik-manager RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS unlha32 LIBRARY DESTINATION ${ORVIK_PLUGIN_DIR})

configure_file(${ORVIK_PACKAGING_DIR}/orvik-manager.desktop.in ${ORVIK_GENERATED_DIR}/${ORVIK_APP_ID}.desktop @ONLY)
configure_file(${ORVIK_PACKAGING_DIR}/orvik-manager.metainfo.xml.in
               ${ORVIK_GENERATED_DIR}/${ORVIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ORVIK_GENERATED_DIR}/${ORVIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVIK_GENERATED_DIR}/${ORVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVIK_PACKAGING_DIR}/orvik-manager.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ORVIK_APP_ID}.svg)

# Man pages and the Debian changelog are installed compressed, as gzip -9n makes
# them: the same bytes on every build.
function(orvik_gzip source name)
  set(copy ${ORVIK_GENERATED_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(ORVIK_GZIPPED ${ORVIK_GZIPPED} ${copy}.gz PARENT_SCOPE)
endfunction()
orvik_gzip(${ORVIK_PACKAGING_DIR}/orvik-manager.1 orvik-manager.1)
orvik_gzip(${ORVIK_PACKAGING_DIR}/changelog changelog.Debian)
add_custom_target(orvik_docs ALL DEPENDS ${ORVIK_GZIPPED})
install(FILES ${ORVIK_GENERATED_DIR}/orvik-manager.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORVIK_GENERATED_DIR}/changelog.Debian.gz ${ORVIK_PACKAGING_DIR}/copyright DESTINATION ${ORVIK_DOC_DIR})
