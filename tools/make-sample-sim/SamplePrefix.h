// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the sample simulators into a Wine-style prefix: dosdevices/c: -> ../drive_c,
// then drive_c/FSFW (FS95) and drive_c/Fltsim5 (FS 5.1) from SampleCatalogue.

#include "SampleCatalogue.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace samplesim {

class GaragePacker;

class SamplePrefix {
public:
    explicit SamplePrefix(const std::filesystem::path& prefix);

    // Writes everything and prints a summary (and notes on what could not be done)
    // to `out`. Throws std::runtime_error when the prefix cannot take the sample:
    // its drive C leads somewhere else, or it already holds a simulator folder,
    // which is never overwritten.
    void Write(std::ostream& out);

private:
    void PrepareDriveC();
    void WriteSimulator(const SampleSimulator& sim, const GaragePacker& packer, std::ostream& out);
    void WriteAircraft(const SampleSimulator& sim, const SampleAircraft& aircraft);
    bool PutToSleep(const SampleSimulator& sim, const SampleAircraft& aircraft, const GaragePacker& packer,
                    std::ostream& out);
    void WriteScenery(const std::filesystem::path& simFolder, std::ostream& out);
    void WritePanels(const std::filesystem::path& simFolder, std::ostream& out);

    std::filesystem::path prefix_;
    std::filesystem::path driveC_;
};

} // namespace samplesim
