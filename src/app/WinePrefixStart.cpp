// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/WinePrefixStart.h"

#include "app/AppMessages.h"
#include "app/TWinePrefixDialog.h"
#include "platform/WinPath.h"
#include "platform/WinePrefixChoice.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

#include <string>

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

// Puts the prefix in use before remembering it, so this run works there even when remembering
// fails and Guarded shows the error.
void TakeTheOnlyOneFound(const platform::FoundPrefix& found)
{
    platform::UseWinePrefix(found.prefix);
    // When it cannot be remembered, the error is shown and this run still works there.
    Guarded([&] { platform::RememberPrefix(found.prefix); });
    const platform::SimulatorsFound sims = found.simulators;
    // Both flags set gives FoundBoth, fs95 alone gives FoundFs95, and every other case gives
    // FoundFs5. For example, fs95 false and fs5 true gives FoundFs5.
    const messages::Text& found95or5 = sims.fs95 && sims.fs5 ? app::texts::FoundBoth
                                       : sims.fs95               ? app::texts::FoundFs95
                                                                 : app::texts::FoundFs5;
    MessageBox(nullptr, messages::Message(found95or5, {messages::HostText{found.prefix.string()}}),
               app::texts::WinePrefix, MB_OK | MB_ICONINFORMATION);
}

// Reads found.front(), so `found` must not be empty; the first prefix found is the one the dialog
// starts on.
void OfferTheOnesFound(QWidget* owner, const std::vector<platform::FoundPrefix>& found)
{
    TWinePrefixDialog dialog(owner);
    dialog.Question = QCoreApplication::translate("WinePrefixStart", "FS95 or FS 5.1 was found in more than one Wine "
                                                                  "prefix. Choose the one Orvik Manager works in:");
    dialog.Found = found;
    dialog.Prefix = found.front().prefix;
    dialog.ShowModal();
    // On Cancel nothing is put in use or remembered, so this run keeps the prefix every path
    // already resolves through, and the next start decides again.
    if (dialog.Accepted == 0)
        return;
    platform::UseWinePrefix(dialog.Prefix);
    Guarded([&] { platform::RememberPrefix(dialog.Prefix); });
}

} // namespace

void ChooseWinePrefixAtStart(QWidget* owner)
{
    const platform::PrefixDecision decision = platform::DecideWinePrefix();
    switch (decision.origin) {
    case platform::PrefixOrigin::Remembered:
        platform::UseWinePrefix(decision.prefix);
        break;
    case platform::PrefixOrigin::FoundOne:
        // FoundOne is taken to carry its prefix as the first entry of decision.found.
        TakeTheOnlyOneFound(decision.found.front());
        break;
    case platform::PrefixOrigin::FoundSeveral:
        OfferTheOnesFound(owner, decision.found);
        break;
    case platform::PrefixOrigin::Environment:
    case platform::PrefixOrigin::WineDefault:
    case platform::PrefixOrigin::NoneFound:
        // $WINEPREFIX, or Wine's own default: what every path resolves through already.
        break;
    }
}

std::optional<fs::path> AskWinePrefix(QWidget* owner)
{
    TWinePrefixDialog dialog(owner);
    dialog.Prefix = platform::WinePrefix();
    dialog.FromEnvironment = platform::WinePrefixFromEnvironment();
    // The prefixes are searched for anew each time the dialog opens, not taken from the start.
    dialog.Found = platform::FindSimulatorPrefixes(platform::HomeFolder());
    dialog.ShowModal();
    // Choosing the prefix already in use counts as no choice, so the caller neither saves nor
    // reloads anything.
    if (dialog.Accepted == 0 || dialog.Prefix == platform::WinePrefix())
        return std::nullopt;
    return dialog.Prefix;
}

void SwitchWinePrefix(const fs::path& prefix)
{
    // Remembering comes first: when it throws, UseWinePrefix is never reached and the prefix in
    // use stays as it was.
    platform::RememberPrefix(prefix);
    platform::UseWinePrefix(prefix);
}
