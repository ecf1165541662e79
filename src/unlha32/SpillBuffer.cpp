// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/SpillBuffer.h"

#include "unlha32/UnlhaError.h"

#include <algorithm>

namespace unlha {

SpillBuffer::SpillBuffer(std::filesystem::path folder, std::string displayName, std::size_t memoryLimit)
    : folder_(std::move(folder)), displayName_(std::move(displayName)), memoryLimit_(memoryLimit)
{
}

SpillBuffer::~SpillBuffer()
{
    spill_.reset();
}

void SpillBuffer::Write(const uint8_t* data, std::size_t size)
{
    // Once a spill file exists, every later byte goes to it, even after Clear; memory keeps the
    // earliest bytes and the file the rest, in order. memory_ never grows past memoryLimit_, so
    // the subtraction cannot wrap. Example: with a limit of 4 and 3 bytes held, a write of 5 puts
    // 1 byte in memory and 4 in the file.
    const std::size_t inMemory = spill_ ? 0 : std::min(size, memoryLimit_ - memory_.size());
    memory_.insert(memory_.end(), data, data + inMemory);
    if (inMemory == size)
        return;
    if (!spill_)
        spill_.emplace(HostFile::CreateTemp(folder_, displayName_));
    spill_->Write(data + inMemory, size - inMemory);
    spilled_ += size - inMemory;
}

void SpillBuffer::Clear()
{
    memory_.clear();
    if (spill_) {
        spill_->Seek(0);
        // Truncating instead of closing keeps the same temporary file for reuse, and resetting
        // spilled_ makes Size and CopyTo count only the bytes written after this.
        spill_->TruncateHere();
    }
    spilled_ = 0;
}

void SpillBuffer::CopyTo(ByteSink& out)
{
    out.Write(memory_.data(), memory_.size());
    if (!spill_)
        return;
    // Rewinds before reading and stops after spilled_ bytes. A file shorter than that count is an
    // error, not a short copy.
    spill_->Seek(0);
    std::vector<uint8_t> buffer(64 * 1024);
    for (uint64_t left = spilled_; left > 0;) {
        const std::size_t got = spill_->Read(buffer.data(), static_cast<std::size_t>(std::min<uint64_t>(buffer.size(), left)));
        if (got == 0)
            throw UnlhaError(UnlhaWriteError, displayName_ + ": the temporary file is shorter than written");
        out.Write(buffer.data(), got);
        left -= got;
    }
}

} // namespace unlha

