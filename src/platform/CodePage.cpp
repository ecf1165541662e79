// SPDX-License-Identifier: GPL-2.0-or-later
#include "CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

// One conversion descriptor per direction and thread: opening one loads the gconv
// module, which is far too slow to repeat for every path component.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can, appending to `out`. Returns 0 when all input was
    // taken, else the errno that stopped it (EILSEQ or EINVAL); `in` then points at
    // the offending bytes.
    int Run(std::string_view& in, std::string& out)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[512];
        int error = 0;
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t done = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (done == static_cast<size_t>(-1) && errno != E2BIG) {
                error = errno;
                break;
            }
        }
        in = std::string_view(src, srcLeft);
        return error;
    }

private:
    iconv_t cd_;
};

Converter& Decoder()
{
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& Encoder()
{
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

bool IsAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

bool IsTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// The length of the UTF-8 sequence a byte starts (1 for a stray byte).
size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

const char kReplacement[] = "\xEF\xBF\xBD";

} // namespace

std::string Cp932ToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string out;
    Converter& dec = Decoder();
    if (!dec.Usable()) {
        for (unsigned char c : bytes)
            out += c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string(kReplacement);
        return out;
    }
    while (!bytes.empty()) {
        if (dec.Run(bytes, out) == 0)
            break;
        // Skip the bad character: both bytes when the second could be a trail byte of
        // an unmapped pair, else only the first, so a following ASCII byte survives.
        out += kReplacement;
        const auto lead = static_cast<unsigned char>(bytes[0]);
        size_t skip = 1;
        if (IsLeadByte(lead) && bytes.size() > 1 && IsTrailByte(static_cast<unsigned char>(bytes[1])))
            skip = 2;
        bytes.remove_prefix(skip);
    }
    return out;
}

std::optional<std::string> Cp932ToUtf8Exact(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string out;
    Converter& dec = Decoder();
    if (!dec.Usable() || dec.Run(bytes, out) != 0)
        return std::nullopt;
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8, std::string* badCharacter)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    std::string out;
    Converter& enc = Encoder();
    if (!enc.Usable()) {
        if (badCharacter)
            *badCharacter = std::string(utf8);
        return std::nullopt;
    }
    if (enc.Run(utf8, out) == 0)
        return out;
    if (badCharacter)
        *badCharacter = std::string(utf8.substr(0, Utf8Length(static_cast<unsigned char>(utf8[0]))));
    return std::nullopt;
}

std::string AnsiUpperCase(std::string_view bytes)
{
    std::string out(bytes);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (IsLeadByte(c))
            ++i; // the trail byte may look like a letter; it is not one
        else if (c >= 'a' && c <= 'z')
            out[i] = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

char LastSingleByteCharacter(std::string_view text)
{
    char last = '\0';
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            ++i;
            last = '\0';
        } else {
            last = text[i];
        }
    }
    return last;
}

} // namespace platform
