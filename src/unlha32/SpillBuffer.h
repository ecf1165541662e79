// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Bytes on their way into the archive: a member packed on a worker thread waits here
// until its turn to be written. The first few MiB stay in memory; the rest goes to a
// temporary file in a folder of the caller's choice (the archive's own), never named
// where the file system allows and removed with the buffer, so memory stays bounded whatever the member's size.

#include "unlha32/ByteSink.h"
#include "unlha32/HostFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace unlha {

class SpillBuffer : public ByteSink {
public:
    // Holds up to `memoryLimit` bytes in memory; spills into a new file in `folder`,
    // named for messages by `displayName`.
    SpillBuffer(std::filesystem::path folder, std::string displayName, std::size_t memoryLimit);
    ~SpillBuffer() override;
    SpillBuffer(const SpillBuffer&) = delete;
    SpillBuffer& operator=(const SpillBuffer&) = delete;

    void Write(const uint8_t* data, std::size_t size) override;

    // Forgets everything written.
    void Clear();

    uint64_t Size() const { return memory_.size() + spilled_; }

    // Writes everything held to `out`, in order. Throws UnlhaError as the sink and the
    // temporary file do.
    void CopyTo(ByteSink& out);

private:
    std::filesystem::path folder_;
    std::string displayName_;
    std::size_t memoryLimit_;
    std::vector<uint8_t> memory_;
    std::optional<HostFile> spill_;
    uint64_t spilled_ = 0;
};

} // namespace unlha
