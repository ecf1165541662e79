// SPDX-License-Identifier: GPL-2.0-or-later
#include "messages/Message.h"

namespace messages {

// The reason is copied into shared storage, so copies of this argument share one message.
Argument::Argument(const Message& reason) : value_(std::make_shared<const Message>(reason)) {}

const Message* Argument::Reason() const
{
    const auto* reason = std::get_if<std::shared_ptr<const Message>>(&value_);
    return reason ? reason->get() : nullptr;
}

bool Argument::operator==(const Argument& other) const
{
    // Reasons compare by the messages they hold, because comparing the shared pointers would
    // compare addresses, and two equal reasons built apart would then differ.
    if (const Message* reason = Reason()) {
        const Message* otherReason = other.Reason();
        return otherReason && *reason == *otherReason;
    }
    return value_.index() == other.value_.index() && value_ == other.value_;
}

Message::Message(const Text& text, std::initializer_list<Argument> arguments) : text_(&text), arguments_(arguments) {}

Message::Message(const Text& text, std::vector<Argument> arguments) : text_(&text), arguments_(std::move(arguments)) {}

Message Message::Counted(const Text& text, long long count, std::initializer_list<Argument> arguments)
{
    Message message(text, arguments);
    message.count_ = count;
    return message;
}

bool Message::operator==(const Message& other) const
{
    // Texts compare by address, as Id() does.
    return text_ == other.text_ && count_ == other.count_ && arguments_ == other.arguments_;
}

std::string English(const Message& message)
{
    if (message.Empty())
        return {};
    const Text& text = *message.Id();
    // The plural form is chosen when the text counts and the count is other than 1: a count of 0
    // or 3 takes englishPlural, and 1 takes english.
    const bool plural = text.Counts() && message.Count() && *message.Count() != 1;
    std::string pattern = plural ? text.englishPlural : text.english;
    if (message.Count()) {
        const std::string count = std::to_string(*message.Count());
        // The search resumes after the inserted digits.
        for (std::size_t at = pattern.find("%n"); at != std::string::npos; at = pattern.find("%n", at + count.size()))
            pattern.replace(at, 2, count);
    }
    const auto& arguments = message.Arguments();
    std::string english;
    // Only places up to the number of arguments are cut, so each place indexes an existing
    // argument.
    for (const Piece& piece : CutAtPlaces(pattern, arguments.size())) {
        if (piece.place < 0) {
            english += piece.text;
            continue;
        }
        const Argument& argument = arguments[static_cast<std::size_t>(piece.place)];
        if (const std::string* bytes = argument.Bytes())
            english += *bytes;
        else if (const HostText* host = argument.Host())
            english += host->utf8;
        else if (const long long* number = argument.Number())
            english += std::to_string(*number);
        else
            english += English(*argument.Reason());
    }
    return english;
}

std::vector<Piece> CutAtPlaces(std::string_view pattern, std::size_t places)
{
    std::vector<Piece> pieces;
    std::size_t runStart = 0;
    // Example: "Not read %1: %2" with 2 places gives "Not read ", place 0, ": ", place 1; with 1
    // place, "%2" stays text, and "%0" is never a place.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        const char next = pattern[i + 1];
        if (pattern[i] != '%' || next < '1' || next > '9' || static_cast<std::size_t>(next - '0') > places)
            continue;
        if (i > runStart)
            pieces.push_back({pattern.substr(runStart, i - runStart), -1});
        pieces.push_back({{}, next - '1'});
        runStart = i + 2;
        // Skips the digit too, together with the loop's own step.
        ++i;
    }
    if (runStart < pattern.size())
        pieces.push_back({pattern.substr(runStart), -1});
    return pieces;
}

} // namespace messages
