// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a walk over a source (an archive or a folder) hands out: each member's name and
// kind, and its bytes on request.

#include "messages/Message.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace installer {

enum class EntryType {
    File,
    Folder,
    Link,   // a symbolic or hard link: never followed, never written
    Special // a device, a pipe or a socket
};

struct Entry {
    // UTF-8, "/" between folders, as the source names it; the members of an archive
    // inside the source follow that archive's own name: "pack.zip/C172.AIR".
    std::string name;
    EntryType type = EntryType::File;
    uint64_t size = 0; // as the header says; the bytes read are counted again
    // Not empty when the member cannot be read at all (a nested archive that is
    // damaged): why, naming the member.
    messages::Message problem;
};

// Why a source or a member could not be read, or a limit was passed: the member (or
// the source, when the whole of it failed) and the reason, as a message that names it.
class SourceError : public std::exception {
public:
    explicit SourceError(messages::Message reason) : reason_(std::move(reason)) {}
    const messages::Message& Reason() const { return reason_; }
    const char* what() const noexcept override { return "source error"; }

private:
    messages::Message reason_;
};

class Content {
public:
    virtual ~Content() = default;
    // Hands the member's bytes to `chunk` in order until it returns false or the bytes
    // end. Throws SourceError when they cannot be read or a limit is passed.
    virtual void Read(const std::function<bool(std::string_view)>& chunk) = 0;

    // At most `limit` bytes from the start.
    std::string Head(std::size_t limit);
};

// Called once per member, in the source's order. `content` is valid during the call only.
using Visitor = std::function<void(const Entry& entry, Content& content)>;

} // namespace installer
