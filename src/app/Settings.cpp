// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Settings.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "app/TOptionDialog.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/ui/WorkArea.h"
#include "scenery/TVis.h"

#include <filesystem>

namespace {

struct WindowPlace {
    int top;
    int left;
    int height;
};

WindowPlace CurrentPlace(const TKestroForm& form)
{
    return {form.y(), form.x(), form.height()};
}

// The key is created at start when it is missing; a failure shows only in the reads.
void CreateKeyIfMissing(platform::RegistryKey& key)
{
    std::error_code ec;
    if (std::filesystem::exists(key.File(), ec))
        return;
    try {
        key.WriteValues({});
    } catch (const platform::RegistryError&) {
    }
}

} // namespace

void ReadSettings(TKestroForm& form)
{
    platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    CreateKeyIfMissing(key);
    WindowPlace place = CurrentPlace(form);
    try {
        place.top = key.ReadInteger("WindowTop");
        place.left = key.ReadInteger("WindowLeft");
        place.height = key.ReadInteger("WindowHeight");
        form.FSFWPath = key.ReadString("FSFWPath");
        form.FSFWGaragePath = key.ReadString("FSFWGaragePath");
        form.FS5Path = key.ReadString("FS5Path");
        form.FS5GaragePath = key.ReadString("FS5GaragePath");
        form.Vis->SaveOldList = key.ReadInteger("SaveOldList") != 0;
    } catch (const platform::RegistryError&) {
        place = CurrentPlace(form);
        form.FSFWPath = "C:\\FSFW";
        form.FSFWGaragePath = "C:\\FSFW\\Garage";
        form.FS5Path = "C:\\Fltsim5";
        form.FS5GaragePath = "C:\\Fltsim5\\garage";
        OptionDialog->ShowModal();
    }
    form.SimFolder = form.FSFWPath;
    form.GarageFolder = form.FSFWGaragePath;
    form.VisFileName = form.SimFolder + "\\scenery\\world.vis";

    // Compared with the work area's height and width, not its edges; negative values
    // pass unchanged and the height is not limited.
    const QRect area = platform::ui::DesktopWorkArea();
    const int workHeight = area.bottom() + 1 - area.top();
    const int workWidth = area.right() + 1 - area.left();
    if (place.top >= workHeight)
        place.top = 0;
    if (place.left >= workWidth)
        place.left = 0;
    form.move(form.x(), place.top);
    form.move(place.left, place.top);
    form.resize(form.width(), place.height);
}

void WriteWindowSettings(const TKestroForm& form)
{
    try {
        platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
        const WindowPlace place = CurrentPlace(form);
        key.WriteInteger("WindowTop", place.top);
        key.WriteInteger("WindowLeft", place.left);
        key.WriteInteger("WindowHeight", place.height);
    } catch (const platform::RegistryError&) {
        // Not being able to remember the window's place is no reason to keep it open.
    }
}
