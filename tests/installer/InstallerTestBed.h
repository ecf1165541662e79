// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A simulator C:\FSFW with its garage C:\Garage (AircraftTestBed.h), and a downloads
// folder beside drive_c for the archives a test installs from, so that a snapshot of
// drive_c sees only what an install wrote.

#include "AircraftTestBed.h"
#include "ZipMaker.h"
#include "installer/InstallTargets.h"
#include "installer/Plan.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace installertest {

inline std::string Stn(const std::string& title)
{
    return std::string("STN1") + title + '\0' + std::string(200, 's');
}

struct InstallerTestBed {
    InstallerTestBed() { bed.prefix.MakeFolder("FSFW/panels"); }

    static installer::InstallTargets Targets()
    {
        return {"C:\\FSFW\\pilots", "C:\\FSFW\\texture", "C:\\FSFW\\panels", "C:\\Garage", true};
    }

    std::filesystem::path Download(const std::string& name) const { return bed.prefix.Root() / "downloads" / name; }

    std::filesystem::path Zip(const std::string& name, const std::vector<ZipMember>& members) const
    {
        WriteBytes(Download(name).string(), MakeZip(members));
        return Download(name);
    }

    std::string ReadDownload(const std::string& name) const
    {
        std::ifstream in(Download(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The row whose first file's member is `member`.
    static const installer::PlanRow& Row(const installer::Plan& plan, const std::string& member)
    {
        for (const installer::PlanRow& row : plan.rows)
            if (!row.files.empty() && row.files.front().member == member)
                return row;
        throw std::runtime_error("no row for " + member);
    }

    aircrafttest::AircraftTestBed bed;
};

inline ZipMember Stored(const std::string& name, const std::string& data)
{
    return {name, data, 0, 0, 0, -1};
}

} // namespace installertest
