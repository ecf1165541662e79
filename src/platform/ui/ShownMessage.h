// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A message as the window shows it: its text's whole sentence in the user's language
// (tr() in the text's context, with Qt's plural forms for a count), its places filled
// in one pass, names from files decoded from code page 932 and reasons shown the same
// way. Where no translation is loaded it reads exactly as English().

#include "messages/Message.h"

#include <QString>

namespace platform::ui {

QString Shown(const messages::Message& message);

} // namespace platform::ui
