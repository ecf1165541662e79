// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/Commands.h"

#include "commands/CommandRunner.h"
#include "platform/Display.h"
#include "platform/WinePrefixChoice.h"

#include <QCoreApplication>

#include <iostream>

namespace commands {

std::optional<int> RunCommandLine(int argc, char** argv)
{
    // A core application only: commands run where no display is.
    const QCoreApplication core(argc, argv);
    const ParsedLine line = ParseCommandLine(QCoreApplication::arguments());
    if (!line.error.empty()) {
        std::cerr << "orvik-manager: " << line.error << "\nTry 'orvik-manager --help'.\n";
        return UsageError;
    }
    if (!line.invocation) {
        // Qt would end the program with an abort when it finds no window system.
        if (!platform::DisplayExpected(line.window.platform, line.window.display)) {
            std::cerr << "orvik-manager: " << NoDisplayText("neither DISPLAY nor WAYLAND_DISPLAY is set");
            return UsageError;
        }
        return std::nullopt;
    }
    if (line.invocation->help) {
        std::cout << UsageText();
        return Done;
    }
    if (line.invocation->version) {
        std::cout << "orvik-manager " ORVIK_VERSION "\n";
        return Done;
    }
    if (line.invocation->listPrefixes) {
        for (const platform::FoundPrefix& found : platform::FindSimulatorPrefixes(platform::HomeFolder()))
            std::cout << found.prefix.string() << '\t' << platform::DescribeSimulators(found.simulators) << '\n';
        return Done;
    }
    // The prefix the window would work in: $WINEPREFIX, the one the user chose, or the
    // one found. Where the window would ask (several found), the command stays on
    // ~/.wine, as the window does until the user has chosen.
    const platform::PrefixDecision prefix = platform::DecideWinePrefix();
    if (prefix.origin != platform::PrefixOrigin::Environment)
        platform::UseWinePrefix(prefix.prefix);
    return CommandRunner(*line.invocation, std::cout, std::cerr).Run();
}

} // namespace commands
