// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a model reports instead of a sentence: which text, and what goes into its
// places. The command line puts it into English (English()), the window into the
// user's language; neither ever takes a composed sentence apart again.

#include "messages/Text.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace messages {

class Message;

// Text of the host rather than of the simulator's files (a set's name, a path
// outside the Wine prefix, a character code page 932 cannot hold): UTF-8.
struct HostText {
    std::string utf8;
    bool operator==(const HostText&) const = default;
};

// What fills one place: bytes as a file holds them (code page 932: a file or
// title), host text, a number, or a message of its own (a reason).
class Argument {
public:
    Argument(std::string bytes) : value_(std::move(bytes)) {}
    Argument(const char* bytes) : value_(std::string(bytes)) {}
    Argument(HostText text) : value_(std::move(text)) {}
    Argument(long long number) : value_(number) {}
    Argument(int number) : value_(static_cast<long long>(number)) {}
    Argument(unsigned number) : value_(static_cast<long long>(number)) {}
    Argument(long number) : value_(static_cast<long long>(number)) {}
    Argument(unsigned long number) : value_(static_cast<long long>(number)) {}
    Argument(const Message& reason);

    const std::string* Bytes() const { return std::get_if<std::string>(&value_); }
    const HostText* Host() const { return std::get_if<HostText>(&value_); }
    const long long* Number() const { return std::get_if<long long>(&value_); }
    const Message* Reason() const;

    bool operator==(const Argument& other) const;

private:
    std::variant<std::string, HostText, long long, std::shared_ptr<const Message>> value_;
};

class Message {
public:
    // No message: what an outcome that needs none carries.
    Message() = default;
    Message(const Text& text, std::initializer_list<Argument> arguments = {});
    Message(const Text& text, std::vector<Argument> arguments);
    // A text that counts: `count` chooses the form and fills %n.
    static Message Counted(const Text& text, long long count, std::initializer_list<Argument> arguments = {});

    bool Empty() const { return text_ == nullptr; }
    // Which text: two messages of the same text have the same address here.
    const Text* Id() const { return text_; }
    const std::vector<Argument>& Arguments() const { return arguments_; }
    const std::optional<long long>& Count() const { return count_; }

    // Same text, same count, same arguments.
    bool operator==(const Message& other) const;

private:
    const Text* text_ = nullptr;
    std::vector<Argument> arguments_;
    std::optional<long long> count_;
};

// The message in English, with the bytes of its arguments (and host texts) as they are.
std::string English(const Message& message);

// A pattern cut at its places (%1 ... %9 up to `places`), in order: runs of its own
// text, and the places between them. Both the English and the window's translated
// patterns are filled from it in one pass, so a name holding "%2" is never taken for
// a place; a place with nothing to fill stays as it is.
struct Piece {
    std::string_view text; // empty for a place
    int place = -1;        // 0 for %1; -1 for a run of text
};
std::vector<Piece> CutAtPlaces(std::string_view pattern, std::size_t places);

} // namespace messages
