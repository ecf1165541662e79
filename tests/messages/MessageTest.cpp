// SPDX-License-Identifier: GPL-2.0-or-later
#include "messages/Outcome.h"

#include <gtest/gtest.h>

namespace {

using messages::English;
using messages::Message;

// %1 and %2 are numbered places, filled from the argument list in order.
constexpr messages::Text CantPack = ORVIK_MESSAGE("Test", "Can't Pack %1: %2.");
constexpr messages::Text InFolder = ORVIK_MESSAGE("Test", "%1 is already in the target folder");
constexpr messages::Text Slept = ORVIK_MESSAGES("Test", "%n aircraft was put to sleep in %1.",
                                                "%n aircraft were put to sleep in %1.");
// %2 comes before %1, and %3 has no argument. The English case below leaves %3 and the doubled
// percent sign exactly as written.
constexpr messages::Text Twice = ORVIK_MESSAGE("Test", "%2 before %1, %3 left open, 100%% sure");

TEST(Message, EnglishFillsEveryPlaceOnceAndNestsReasons)
{
    struct Case {
        Message message;
        std::string english;
    };
    // The "%2 plane" case shows that an argument is put in once and not scanned again for places.
    // The Counted cases pick the singular text for 1 and the plural for 0 and 12, with the count
    // shown as %n. An empty Message renders as "".
    const Case cases[] = {
        {Message(CantPack, {"Cessna", Message(InFolder, {"C.AIR"})}),
         "Can't Pack Cessna: C.AIR is already in the target folder."},
        // A name holding a place marker stays as it is.
        {Message(CantPack, {"%2 plane", "x"}), "Can't Pack %2 plane: x."},
        {Message(Twice, {"a", 7}), "7 before a, %3 left open, 100%% sure"},
        {Message::Counted(Slept, 1, {"\x83\x65"}), "1 aircraft was put to sleep in \x83\x65."},
        // Host text (UTF-8) goes in as it is too.
        {Message(CantPack, {messages::HostText{"週末"}, "x"}), "Can't Pack 週末: x."},
        {Message::Counted(Slept, 0, {"G"}), "0 aircraft were put to sleep in G."},
        {Message::Counted(Slept, 12, {"G"}), "12 aircraft were put to sleep in G."},
        {Message(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(English(c.message), c.english);
}

// Arguments compare by kind as well as value: the int 1 differs from "1", HostText differs from a
// plain string of the same text, and a nested Message differs from a string.
TEST(Message, EqualByTextCountAndArguments)
{
    EXPECT_EQ(Message(CantPack, {"a", Message(InFolder, {"b"})}), Message(CantPack, {"a", Message(InFolder, {"b"})}));
    EXPECT_NE(Message(CantPack, {"a", Message(InFolder, {"b"})}), Message(CantPack, {"a", Message(InFolder, {"c"})}));
    EXPECT_NE(Message(CantPack, {"a", "b"}), Message(CantPack, {"a", Message(InFolder, {"b"})}));
    EXPECT_NE(Message(CantPack, {1, "b"}), Message(CantPack, {"1", "b"}));
    EXPECT_NE(Message(CantPack, {messages::HostText{"a"}, "b"}), Message(CantPack, {"a", "b"}));
    EXPECT_EQ(Message(CantPack, {messages::HostText{"a"}, "b"}), Message(CantPack, {messages::HostText{"a"}, "b"}));
    EXPECT_NE(Message::Counted(Slept, 1, {"G"}), Message::Counted(Slept, 2, {"G"}));
}

// Failed carries both the file and the reason, and English renders the reason on its own, without
// the file.
TEST(Outcome, TellsHowItEndedWithTheFileAndReason)
{
    EXPECT_TRUE(messages::Outcome::Done().IsDone());
    const auto failed = messages::Outcome::Failed(Message(InFolder, {"C.AIR"}), "C.AIR");
    EXPECT_EQ(failed.Ended(), messages::Outcome::State::Failed);
    EXPECT_EQ(failed.File(), "C.AIR");
    EXPECT_EQ(English(failed.Reason()), "C.AIR is already in the target folder");
    EXPECT_EQ(messages::Outcome::Partly(Message(InFolder, {"x"})).Ended(), messages::Outcome::State::Partly);
}

} // namespace
