// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Hand-laid scenery library images for tests: a 36-byte header whose offsets the test
// sets itself, so odd layouts (parts out of order, shared, outside the file) are easy.

#include <cstddef>
#include <string>
#include <string_view>

namespace scenerytest {

inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

class VisBytes {
public:
    VisBytes() : image_(36, '\0') {}

    // Appends bytes and returns the offset where they start.
    std::size_t Append(std::string_view bytes)
    {
        const std::size_t at = image_.size();
        image_.append(bytes);
        return at;
    }

    VisBytes& Word(std::size_t at, std::size_t value)
    {
        image_[at] = static_cast<char>(value & 0xFF);
        image_[at + 1] = static_cast<char>((value >> 8) & 0xFF);
        return *this;
    }

    // A library in the layout the writer uses, with the given parts (texts without
    // their zero, blocks without their two closing zeros, area list with its records
    // and without its closing zero).
    static std::string Canonical(std::string_view title, std::string_view description,
                                 std::string_view oldList, std::string_view areaRecords,
                                 std::string_view tail)
    {
        VisBytes v;
        v.Word(4, v.Append(std::string(title) + '\0'));
        v.Word(6, v.Append(std::string(description) + '\0'));
        v.Word(8, v.Append(Bytes({1, 0, 3, 0, 4, 0, 0, 0})));
        v.Word(14, v.Append(oldList.empty() ? std::string(1, '\0')
                                             : std::string(oldList) + std::string(2, '\0')));
        v.Word(10, v.Append(std::string(areaRecords) + '\0'));
        v.Word(12, v.Append(tail.empty() ? std::string(1, '\0')
                                         : std::string(tail) + std::string(2, '\0')));
        v.image_[2] = 'M';
        v.image_[3] = 'R';
        v.image_[32] = 0x76;
        v.Word(0, v.image_.size());
        return v.image_;
    }

    // One area record with marker 1.
    static std::string Record(int attribute, int state, std::string_view areaText,
                              std::string_view title, int marker = 1)
    {
        return Bytes({marker, attribute, state}) + std::string(areaText) + '\0' +
               std::string(title) + '\0';
    }

    const std::string& Image() const { return image_; }

private:
    std::string image_;
};

} // namespace scenerytest
