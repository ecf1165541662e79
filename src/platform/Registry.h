// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The typed settings store: one key of the current user, kept as a REGEDIT4 text
// file. The program's key "\Software\MIRELTA\TALVEN" lives in
// ${XDG_CONFIG_HOME:-$HOME/.config}/MIRELTA/TALVEN.reg:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\MIRELTA\TALVEN]
//   "FSFWPath"="C:\\FSFW"
//   "WindowTop"=dword:00000078
//   "Other"=hex(3):01,02
//
// Values keep their types. Keys and values this program does not know are kept on
// writing, but for a wrapped hex value cut short, which is dropped: written back, its
// trailing "\" would take in the next line. A line that cannot be parsed counts as
// missing; a damaged or huge file never crashes the reader: reading stops after 1 MiB,
// and what lies beyond counts as missing (and is not written back). Every write
// replaces the file atomically, making the folder when it is missing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum RegType : uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
};

struct RegValue {
    uint32_t type = RegNone;
    std::string data; // raw bytes; a string's bytes without the terminating zero
};

class RegistryKey {
public:
    // Opens the key stored in `file` under `keyPath` (e.g.
    // "HKEY_CURRENT_USER\Software\MIRELTA\TALVEN"), creating neither until a write.
    RegistryKey(std::filesystem::path file, std::string keyPath);

    // The settings key of the program, in the user's configuration folder.
    static RegistryKey OpenSettingsKey();
    static std::filesystem::path SettingsFile();

    // A 4-byte REG_DWORD. Throws RegistryError when the value is missing, of another
    // type or of another size.
    int32_t ReadInteger(std::string_view name) const;

    // A REG_SZ or REG_EXPAND_SZ. Missing reads as empty; another type throws RegistryError.
    std::string ReadString(std::string_view name) const;

    bool ValueExists(std::string_view name) const;

    // Each write stores the value and replaces the file at once. Throws RegistryError
    // naming the file when it cannot be written; the file is then unchanged.
    void WriteInteger(std::string_view name, int32_t value);
    void WriteString(std::string_view name, std::string_view value);

    // Stores several values with one replace of the file: all or none.
    void WriteValues(const std::vector<std::pair<std::string, RegValue>>& values);

    const std::filesystem::path& File() const { return file_; }

private:
    void Reload();
    void Store(const std::vector<std::pair<std::string, RegValue>>& values);

    std::filesystem::path file_;
    std::string keyPath_;
    std::vector<std::pair<std::string, RegValue>> values_; // of our key, in file order
};

} // namespace platform
