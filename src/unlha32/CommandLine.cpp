// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/CommandLine.h"

#include "unlha32/UnlhaError.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace unlha {

namespace {

// The message options: this library shows no messages and asks nothing anyway.
constexpr std::array<std::string_view, 5> kQuietOptions = {"-m", "-m0", "-m1", "-mgm", "-gm"};

// Characters go through unsigned char because tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

[[noreturn]] void Bad(const std::string& what)
{
    throw UnlhaError(UnlhaBadCommandLine, "command line: " + what);
}

} // namespace

bool SplitTokens(std::string_view text, std::vector<std::string>& tokens)
{
    std::size_t i = 0;
    // Each pass skips the spaces and tabs before the next token, and returns true when none is
    // left, so an empty or all-blank text gives no tokens.
    for (;;) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i == text.size())
            return true;
        std::string token;
        bool quoted = false;
        // A quote only toggles the state, so quotes may sit anywhere: a"b c"d gives the single
        // token ab cd, and "" gives an empty token.
        for (; i < text.size() && (quoted || (text[i] != ' ' && text[i] != '\t')); ++i) {
            if (text[i] == '"')
                quoted = !quoted;
            else
                token += text[i];
        }
        // Tokens found before the unclosed quote remain in the vector.
        if (quoted)
            return false;
        tokens.push_back(std::move(token));
    }
}

CommandLine ParseCommandLine(std::string_view text)
{
    std::vector<std::string> tokens;
    if (!SplitTokens(text, tokens))
        Bad("a double quote is not closed");
    if (tokens.empty())
        Bad("no command");
    CommandLine line;
    const std::string command = Lower(tokens[0]);
    // The command is compared in lower case, so "A" is accepted and stored as 'a'.
    if (command != "a" && command != "e" && command != "l" && command != "t")
        Bad("unknown command \"" + tokens[0] + "\"");
    line.command = command[0];

    std::size_t i = 1;
    // Options are the tokens starting with '-' right after the command. An empty token ends them
    // and is then rejected as the archive name.
    for (; i < tokens.size() && !tokens[i].empty() && tokens[i][0] == '-'; ++i) {
        if (std::find(kQuietOptions.begin(), kQuietOptions.end(), Lower(tokens[i])) == kQuietOptions.end())
            Bad("unknown option \"" + tokens[i] + "\"");
        line.options.push_back(tokens[i]);
    }
    // Rejecting an empty name here also makes archive.back() below valid.
    if (i == tokens.size() || tokens[i].empty())
        Bad("no archive name");
    const std::string& archive = tokens[i++];
    if (archive.back() == '\\' || archive.back() == '/')
        Bad("the archive name \"" + archive + "\" is a folder");
    // The extension is tested case-insensitively: "DATA.LZH" stays as it is, while "data" and
    // "data.lz" become "data.lzh" and "data.lz.lzh".
    const bool hasExtension = archive.size() >= 4 && Lower(archive.substr(archive.size() - 4)) == ".lzh";
    line.archive = hasExtension ? archive : archive + ".lzh";
    // Everything after the archive name is an argument, even a token starting with '-'.
    line.arguments.assign(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.end());
    return line;
}

} // namespace unlha
