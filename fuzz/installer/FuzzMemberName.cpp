// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as a member's stored name: decoded, checked and shown, and as the
// head of a self-extractor searched for an LZH header. A name the check lets through
// never leaves its folder, never starts at a root and holds no drive; what the search
// finds is a header inside the bytes.
#include "installer/LzhHeader.h"
#include "installer/MemberName.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string name = installer::DecodeStoredName(bytes);
    if (name.empty() != bytes.empty())
        std::abort();
    installer::ProgramText(name);

    const installer::NameCheck check = installer::CheckMemberName(name);
    if (check.problem == installer::NameProblem::None) {
        if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
            std::abort();
        if (name.find(':') != std::string::npos)
            std::abort();
        std::size_t start = 0;
        while (start <= name.size()) {
            const std::size_t end = name.find_first_of("/\\", start);
            std::string component = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
            while (!component.empty() && (component.back() == ' ' || component.back() == '.'))
                component.pop_back();
            // Windows cuts trailing dots and blanks: what is left of ".." is empty.
            const std::string raw = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (component.empty() && raw.find("..") != std::string::npos)
                std::abort();
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    } else if (check.problem == installer::NameProblem::DeviceName && check.device.empty()) {
        std::abort();
    }

    if (const auto at = installer::FindLzhHeader(bytes))
        if (*at >= size || !installer::IsLzhHeaderAt(bytes, *at))
            std::abort();
    return 0;
}
