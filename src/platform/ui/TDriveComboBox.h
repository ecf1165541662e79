// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A drive box in the manner of the forms the program was designed with: it lists the
// drives of the Wine prefix (the entries "x:" of its dosdevices folder), and "z:" for
// the host root when the prefix does not map it, as Wine does. Each item shows the
// letter and the host folder the drive leads to. A drive whose link leads nowhere (a
// removed disk) is still listed; entering it fails where it is used.
//
// OnChange runs whenever the drive changes, whether the user picked it or SetDrive
// set it. An error that OnChange raises leaves SetDrive to its caller; one raised by a
// pick of the user is shown in the standard error box. Either way the box keeps
// showing the drive picked.

#include <QComboBox>

#include <functional>

namespace platform::ui {

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // The drive shown, as an upper-case letter; 0 before the first SetDrive.
    char Drive() const { return drive_; }

    // Shows the drive (a letter in either case) and runs OnChange when it differs from
    // the drive shown. A drive that is not listed is taken all the same, so OnChange
    // can report that it cannot be entered. Errors of OnChange pass to the caller.
    void SetDrive(char letter);

    // Reads the prefix's drives again; the drive shown stays selected.
    void Reread();

    std::function<void()> OnChange;

protected:
    // Drives mapped while the program runs show up when the list is opened.
    void showPopup() override;

private:
    void SelectShownDrive();

    char drive_ = 0;
};

} // namespace platform::ui
