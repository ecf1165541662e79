// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A temporary simulator "C:\FSFW" (pilots, texture) and garage "C:\Garage" in a
// Wine-style prefix, a fake archiver that records its command lines, and the real
// archiver library when it has been built.

#include "AirFileMaker.h"
#include "TempPrefix.h"
#include "aircraft/TAircraft.h"
#include "archiver/ArchiverLink.h"
#include "archiver/UnlhaLibrary.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace aircrafttest {

constexpr const char* Sim = "C:\\FSFW";
constexpr const char* Garage = "C:\\Garage";

// Stands in for the archiver: records every command line and answers with `run`
// (success by default) or, for listings, with `listing` and `listResult`.
struct FakeArchiver : archiver::ArchiverLink {
    std::vector<std::string> calls;
    std::function<int32_t(const std::string&)> run = [](const std::string&) { return 0; };
    std::string listing;
    int32_t listResult = 0;

    int32_t Run(const std::string& commandLine) override
    {
        calls.push_back(commandLine);
        return run(commandLine);
    }
    int32_t RunWithOutput(const std::string& commandLine, std::string& output) override
    {
        calls.push_back(commandLine);
        output = listing;
        return listResult;
    }
};

// A listing in the archiver's layout: a heading, a rule, one line per member.
std::string ListingOf(const std::vector<std::string>& members);

// Why an operation did not come through, in English; empty when it did.
std::string Said(const messages::Outcome& outcome);

// libunlha32.so from the test's folder, loaded once for the whole run; null when the
// library is not built (the caller skips).
archiver::UnlhaLibrary* RealArchiver();

class AircraftTestBed {
public:
    AircraftTestBed();

    testsupport::TempPrefix prefix;

    // pilots/<name>.air with a record-layout title, pilots/<name>.mdl when `model` is
    // not empty, and texture/<name><ext> for each texture extension given.
    void WriteAvailable(const std::string& name, const std::string& title, const std::string& model,
                        const std::vector<std::string>& textureExts, const std::string& airExt = ".air");
    // Garage/<name>.air and a stand-in archive Garage/<name>.lzh.
    void WriteSleeping(const std::string& name, const std::string& title);

    // The folders of the simulator C:\FSFW with the garage C:\Garage.
    static aircraft::AircraftFolders Folders();
    aircraft::TAircraft Load(const std::string& fileName, bool sleeping) const;

    // Every file below drive_c with its content: "nothing changed" is equality.
    std::map<std::string, std::string> Snapshot() const;
    // The names in one folder below drive_c ("FSFW/texture"), sorted.
    std::vector<std::string> FilesIn(const std::string& folder) const;
};

} // namespace aircrafttest
