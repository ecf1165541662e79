// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TListBox.h"

#include "platform/CodePage.h"

#include <QFocusEvent>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::ui {
namespace {

unsigned char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// A title's place in the order of ListBoxView::Less, worked out once per title for a
// batch sort: its first bytes, folded and read as big-endian words, compare as the
// bytes do; the rest of the title is compared only between titles that start alike.
// Three words hold most titles whole ("Cessna Skylane RG II" is 20 bytes).
constexpr std::size_t KeyWords = 3;
constexpr std::size_t KeyBytes = KeyWords * 8;

struct SortKey {
    std::array<std::uint64_t, KeyWords> words;
    std::size_t row;
};

SortKey MakeKey(const std::string& text, std::size_t row)
{
    const std::size_t size = text.size();
    SortKey key{{}, row};
    for (std::size_t w = 0; w < KeyWords; ++w) {
        std::uint64_t word = 0;
        for (std::size_t i = w * 8; i < w * 8 + 8; ++i)
            word = (word << 8) | (i < size ? Fold(text[i]) : 0u);
        key.words[w] = word;
    }
    return key;
}

} // namespace

QString ListBoxView::Label(const std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(Cp932ToUtf8(text));
}

// Titles in the order of Less, the same titles in the order they had, as adding them
// one by one to a sorted list would.
std::vector<std::size_t> ListBoxView::SortOrder(const std::vector<const std::string*>& titles)
{
    std::vector<SortKey> keys;
    keys.reserve(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        keys.push_back(MakeKey(*titles[i], i));
    const auto before = [&titles](const SortKey& a, const SortKey& b) {
        for (std::size_t w = 0; w < KeyWords; ++w) {
            if (a.words[w] != b.words[w])
                return a.words[w] < b.words[w];
        }
        // The first bytes are alike, a shorter title padded with zero bytes.
        const std::string& x = *titles[a.row];
        const std::string& y = *titles[b.row];
        const std::string_view restX = x.size() > KeyBytes ? std::string_view(x).substr(KeyBytes) : std::string_view();
        const std::string_view restY = y.size() > KeyBytes ? std::string_view(y).substr(KeyBytes) : std::string_view();
        if (Less(restX, restY))
            return true;
        if (Less(restY, restX))
            return false;
        if (x.size() != y.size())
            return x.size() < y.size();
        return a.row < b.row;
    };
    std::sort(keys.begin(), keys.end(), before);
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const SortKey& key : keys)
        order.push_back(key.row);
    return order;
}

bool ListBoxView::Less(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

void ListBoxView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    emit Entered();
}

} // namespace platform::ui
