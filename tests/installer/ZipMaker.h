// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// ZIP archives byte by byte, for the cases no zip tool writes on purpose: a name in
// code page 932 without the Unicode flag, PKZIP 1's shrink method, a link, headers
// that lie about sizes. Member data is stored as given, under the method declared.

#include <cstdint>
#include <string>
#include <vector>

namespace installertest {

struct ZipMember {
    std::string name;        // bytes as stored
    std::string data;        // stored as is
    uint16_t method = 0;     // 0 stored; 1 shrunk (with data that is no real shrink)
    uint16_t flags = 0;      // 0x0800: the name is UTF-8
    uint32_t unixMode = 0;   // 0: a plain file; 0120777: a symbolic link to `data`
    int64_t declaredSize = -1; // the uncompressed size the headers give; -1: the data's
};

std::string MakeZip(const std::vector<ZipMember>& members);

// Writes `bytes` to a file, creating its folders.
void WriteBytes(const std::string& hostPath, const std::string& bytes);

} // namespace installertest
