// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Packs a sleeping aircraft's model and textures into its garage archive with our
// archiver library, loaded the way the program loads it ("unlha32.dll").

#include <cstdint>
#include <filesystem>
#include <string>

namespace samplesim {

class GaragePacker {
public:
    // Loads the library; Available() tells whether it and its "Unlha" are there.
    explicit GaragePacker(std::filesystem::path prefix);
    ~GaragePacker();
    GaragePacker(const GaragePacker&) = delete;
    GaragePacker& operator=(const GaragePacker&) = delete;

    bool Available() const { return unlha_ != nullptr; }

    // Runs `a -m "<garage>\<name>" "<sim>\pilots\<name>.mdl" "<sim>\texture\<name>.?af"`
    // with Windows-style folders ("C:\FSFW"), resolved through the prefix. Returns the
    // archiver's result (0 on success); `reason` gets its one-line explanation.
    int Pack(const std::string& simFolder, const std::string& garageFolder, const std::string& name,
             std::string& reason) const;

private:
    using UnlhaEntry = int (*)(void*, const char*, char*, uint32_t);

    std::filesystem::path prefix_;
    void* library_ = nullptr;
    UnlhaEntry unlha_ = nullptr;
};

} // namespace samplesim
