// SPDX-License-Identifier: GPL-2.0-or-later
// The list box: each row's title bytes and object stay with the row it shows, through
// batch fills, single additions in sorted order and removals.

#include "platform/ui/TListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using IntList = platform::ui::TListBox<int>;

namespace {

struct Shown {
    std::string text;  // the title bytes
    std::string label; // what the row shows, UTF-8
    int object;
};

std::vector<Shown> Rows(const IntList& list)
{
    std::vector<Shown> rows;
    for (int i = 0; i < list.Count(); ++i) {
        const int* object = list.Objects(i);
        rows.push_back({list.Strings(i), list.model()->index(i, 0).data().toString().toStdString(), object ? *object : -1});
    }
    return rows;
}

bool operator==(const Shown& a, const Shown& b)
{
    return a.text == b.text && a.label == b.label && a.object == b.object;
}

void PrintTo(const Shown& row, std::ostream* out)
{
    *out << "{" << row.text << " / " << row.label << " / " << row.object << "}";
}

TEST(ListBoxTest, RowsKeepTheirTitleAndObjectInSortedOrder)
{
    int objects[] = {0, 1, 2, 3, 4, 5, 6};
    IntList list;
    list.Sorted = true;
    list.BeginUpdate();
    list.AddObject("zulu", &objects[0]);
    list.AddObject("\x83\x5a\x83\x58\x83\x69", &objects[1]); // Shift-JIS, shown decoded
    list.AddObject("Alpha", &objects[2]);
    list.AddObject("alpha", &objects[3]); // equal without regard to case: kept in order of adding
    EXPECT_EQ(list.Count(), 0) << "nothing shows before the batch ends";
    list.EndUpdate();
    EXPECT_EQ(list.AddObject("Mike", &objects[4]), 2);
    EXPECT_EQ(list.AddObject("ALPHA", &objects[5]), 2);
    EXPECT_EQ(Rows(list), (std::vector<Shown>{
                              {"Alpha", "Alpha", 2},
                              {"alpha", "alpha", 3},
                              {"ALPHA", "ALPHA", 5},
                              {"Mike", "Mike", 4},
                              {"zulu", "zulu", 0},
                              {"\x83\x5a\x83\x58\x83\x69", "\xe3\x82\xbb\xe3\x82\xb9\xe3\x83\x8a", 1},
                          }));
    EXPECT_EQ(list.IndexOfObject(&objects[4]), 3);
    EXPECT_EQ(list.IndexOfObject(&objects[6]), -1);

    // A second batch merges with the rows already there.
    list.Delete(list.IndexOfObject(&objects[3]));
    list.Delete(99); // no such row: nothing happens
    list.BeginUpdate();
    list.AddObject("bravo", &objects[6]);
    list.EndUpdate();
    EXPECT_EQ(Rows(list), (std::vector<Shown>{
                              {"Alpha", "Alpha", 2},
                              {"ALPHA", "ALPHA", 5},
                              {"bravo", "bravo", 6},
                              {"Mike", "Mike", 4},
                              {"zulu", "zulu", 0},
                              {"\x83\x5a\x83\x58\x83\x69", "\xe3\x82\xbb\xe3\x82\xb9\xe3\x83\x8a", 1},
                          }));
    EXPECT_EQ(list.Strings(-1), "");
    EXPECT_EQ(list.Objects(6), nullptr);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.AddObject("only", &objects[0]);
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"only", "only", 0}}));
}

// A batch sorts its titles by a key made of their first bytes; titles alike at the
// start, around the key's length and beyond, must come out as adding them one by one
// to a sorted list puts them.
TEST(ListBoxTest, ABatchSortsAsAddingOneByOne)
{
    using namespace std::string_literals;
    const std::vector<std::string> titles{
        "Cessna"s, "Cessna\0"s, "cessna"s, "Cessn"s, "CESSNA 182"s, "Cessna\0\0"s, ""s, "\0"s,
        "Boeing 737-400 Classic A"s, "Boeing 737-400 Classic Ab"s, "BOEING 737-400 CLASSIC A"s,
        "Boeing 737-400 Classic B"s, "Boeing 737-400 Classic\0"s, "Boeing 737-400 Classic\0\0"s,
        "Boeing 737-400 Cl"s, "Boeing 737-400 Cla"s, "BOEING 737-400 CL"s, "boeing 737-400 cla"s,
        "Boeing 737-400 C"s, "Boeing 737-400 Ca"s, "Boeing 737-400 Cb"s, "Boeing 737-400 \x80"s,
        "Boeing 737-400 \x7f"s, "Boeing 737-400 Cl\0"s, "Boeing 737-400 Cl "s, "Boeing 737-400 Cla"s,
        "\x83\x5a\x83\x58\x83\x69"s, "\x83\x5a\x83\x58"s, "\x83\x7a"s, "\xff"s, "[bracket]"s, "_under"s,
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab"s,
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"s,
    };
    std::vector<int> objects(titles.size());
    IntList batch;
    IntList oneByOne;
    batch.Sorted = oneByOne.Sorted = true;
    batch.BeginUpdate();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        objects[i] = static_cast<int>(i);
        batch.AddObject(titles[i], &objects[i]);
        oneByOne.AddObject(titles[i], &objects[i]);
    }
    batch.EndUpdate();
    EXPECT_EQ(Rows(batch), Rows(oneByOne));
}

TEST(ListBoxTest, AnUnsortedListKeepsTheOrderOfAdding)
{
    int objects[] = {0, 1, 2};
    IntList list;
    list.AddObject("b", &objects[0]);
    list.BeginUpdate();
    list.AddObject("c", &objects[1]);
    list.AddObject("a", &objects[2]);
    list.EndUpdate();
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"b", "b", 0}, {"c", "c", 1}, {"a", "a", 2}}));
}

// A filter shows the rows whose title or second text holds it; rows added and removed
// while it is on land where they belong, and the selection of hidden rows waits for
// them to be shown again.
TEST(ListBoxTest, AFilterShowsMatchingRowsAndKeepsTheSelectionOfHiddenOnes)
{
    int objects[] = {0, 1, 2, 3, 4, 5};
    const char* files[] = {"a.air", "b.air", "cub.air", "d.air", "e.air", "f.air"};
    IntList list;
    list.Sorted = true;
    list.SetSecondText([&](const int& object) { return std::string(files[object]); });
    list.BeginUpdate();
    list.AddObject("Alpha", &objects[0]);
    list.AddObject("Bravo", &objects[1]);
    list.AddObject("Piper", &objects[2]);
    list.AddObject("\x83\x5a\x83\x58\x83\x69", &objects[3]); // "セスナ"
    list.EndUpdate();
    list.SetItemIndex(2);      // Piper, focused and selected
    list.SetSelected(0, true); // Alpha
    list.SetSelected(1, true); // Bravo

    list.SetFilter(QStringLiteral("P")); // Alpha by its title, Piper by title and file
    EXPECT_TRUE(list.Filtered());
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"Alpha", "Alpha", 0}, {"Piper", "Piper", 2}}));
    EXPECT_EQ(list.Total(), 4);
    EXPECT_TRUE(list.Selected(0) && list.Selected(1));
    EXPECT_EQ(list.ItemIndex(), 1) << "the focused row stays focused";

    list.SetFilter(QStringLiteral("cub")); // the file name only
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"Piper", "Piper", 2}}));
    list.SetFilter(QStringLiteral("せす")); // hiragana finds the katakana title
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Objects(0), &objects[3]);

    // Rows added while filtered: a match shows in its sorted place, the others wait.
    list.SetFilter(QStringLiteral("o"));
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"Bravo", "Bravo", 1}}));
    EXPECT_EQ(list.AddObject("Echo", &objects[4]), 1);
    EXPECT_EQ(list.AddObject("Fox", &objects[5]), 2);
    EXPECT_EQ(list.AddObject("Zzz", &objects[0]), -1) << "hidden: no shown row";
    list.Delete(list.IndexOfObject(&objects[4])); // Echo
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"Bravo", "Bravo", 1}, {"Fox", "Fox", 5}}));

    list.SetFilter(QString());
    EXPECT_FALSE(list.Filtered());
    EXPECT_EQ(Rows(list), (std::vector<Shown>{{"Alpha", "Alpha", 0},
                                              {"Bravo", "Bravo", 1},
                                              {"Fox", "Fox", 5},
                                              {"Piper", "Piper", 2},
                                              {"Zzz", "Zzz", 0},
                                              {"\x83\x5a\x83\x58\x83\x69", "\xe3\x82\xbb\xe3\x82\xb9\xe3\x83\x8a", 3}}));
    std::vector<int> selected;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Selected(i))
            selected.push_back(i);
    }
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 3})) << "Alpha, Bravo and Piper, as before the filter";

    // Deselecting all reaches the hidden rows too.
    list.SetFilter(QStringLiteral("Fox"));
    list.DeselectAll();
    list.SetFilter(QString());
    EXPECT_EQ(list.SelCount(), 0);
}

} // namespace
