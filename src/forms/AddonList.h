// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A list of a page: each row points at the add-on it shows.

#include "addons/Addon.h"
#include "platform/ui/TListBox.h"

namespace forms {

using AddonList = platform::ui::TListBox<addons::Addon>;

} // namespace forms
