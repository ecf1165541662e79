// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/Commands.h"

#include "commands/CommandRunner.h"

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
    if (!line.invocation)
        return std::nullopt;
    if (line.invocation->help) {
        std::cout << UsageText();
        return Done;
    }
    if (line.invocation->version) {
        std::cout << "orvik-manager " ORVIK_VERSION "\n";
        return Done;
    }
    return CommandRunner(*line.invocation, std::cout, std::cerr).Run();
}

} // namespace commands
