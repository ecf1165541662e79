// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/WinePrefixStart.h"

#include "app/TWinePrefixDialog.h"
#include "platform/CodePage.h"
#include "platform/WinPath.h"
#include "platform/WinePrefixChoice.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

#include <string>

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

// A host path as message text (code page 932); a character that code page cannot
// hold shows as "?".
std::string ShownPath(const fs::path& path)
{
    const std::string utf8 = path.string();
    if (std::optional<std::string> text = platform::Utf8ToCp932(utf8))
        return *text;
    std::string text;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += c;
        else if ((byte & 0xC0) != 0x80) // the first byte of a character, not a continuation
            text += '?';
    }
    return text;
}

void TakeTheOnlyOneFound(const platform::FoundPrefix& found)
{
    platform::UseWinePrefix(found.prefix);
    // When it cannot be remembered, the error is shown and this run still works there.
    Guarded([&] { platform::RememberPrefix(found.prefix); });
    const platform::SimulatorsFound sims = found.simulators;
    const std::string what = sims.fs95 && sims.fs5 ? "FS95 and FS 5.1 were" : sims.fs95 ? "FS95 was" : "FS 5.1 was";
    MessageBox(nullptr,
               what + " found in the Wine prefix\n" + ShownPath(found.prefix)
                   + "\nOrvik Manager works there from now on; Options > Wine Prefix... changes it.",
               "Wine Prefix", MB_OK | MB_ICONINFORMATION);
}

void OfferTheOnesFound(QWidget* owner, const std::vector<platform::FoundPrefix>& found)
{
    TWinePrefixDialog dialog(owner);
    dialog.Question = QCoreApplication::translate("WinePrefixStart", "FS95 or FS 5.1 was found in more than one Wine "
                                                                  "prefix. Choose the one Orvik Manager works in:");
    dialog.Found = found;
    dialog.Prefix = found.front().prefix;
    dialog.ShowModal();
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
    dialog.Found = platform::FindSimulatorPrefixes(platform::HomeFolder());
    dialog.ShowModal();
    if (dialog.Accepted == 0 || dialog.Prefix == platform::WinePrefix())
        return std::nullopt;
    return dialog.Prefix;
}

void SwitchWinePrefix(const fs::path& prefix)
{
    platform::RememberPrefix(prefix);
    platform::UseWinePrefix(prefix);
}
