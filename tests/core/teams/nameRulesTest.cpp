// The rules of team and player names, as the dialogs and the data tool
// apply them.
#include <string>

#include <gtest/gtest.h>

#include "base/collections.h"
#include "core/teams/nameRules.h"

namespace {

// The functions return the text to show the user, or an empty string when the name is accepted.
// teamNameRefusal checks for an empty name and one already in the list; teamNameTextRefusal checks
// length and characters.
TEST(NameRulesTest, TeamNames) {
    TStringCollection names(5);
    names.insert(std::string("Eagles"));
    EXPECT_EQ(teamNameRefusal("", names), "Enter a team name or Cancel.");
    EXPECT_EQ(teamNameRefusal("Eagles", names),
              "The team name \"Eagles\" already exists.  Use a different team name.");
    // Names are compared byte for byte.
    EXPECT_EQ(teamNameRefusal("eagles", names), "");
    EXPECT_EQ(teamNameTextRefusal(std::string(30, 'x')), "");
    // The limit counts characters: this name has 30 but takes 31 bytes in UTF-8.
    EXPECT_EQ(teamNameTextRefusal("Ñ" + std::string(29, 'x')), "");
    EXPECT_EQ(teamNameTextRefusal(std::string(31, 'x')), "The team name is longer than 30 characters.");
    EXPECT_EQ(teamNameTextRefusal("Eagles\tB"), "The team name holds a control character.");
    // The two bytes are the UTF-8 form of U+0085, a control character outside ASCII.
    EXPECT_EQ(teamNameTextRefusal("Eagles\xc2\x85"), "The team name holds a control character.");
}

// A last name is required and may have 20 characters; the first name may be empty and has a limit
// of 10.
TEST(NameRulesTest, PlayerNames) {
    EXPECT_EQ(playerNameRefusal(""), "A player cannot be added without a last name.");
    EXPECT_EQ(playerNameRefusal("Smith"), "");
    EXPECT_EQ(playerNameTextRefusal(std::string(20, 'x'), std::string(10, 'y')), "");
    EXPECT_EQ(playerNameTextRefusal(std::string(21, 'x'), ""), "The last name is longer than 20 characters.");
    EXPECT_EQ(playerNameTextRefusal("Smith", std::string(11, 'y')),
              "The first name is longer than 10 characters.");
    EXPECT_EQ(playerNameTextRefusal("Smith", "Jo\rhn"), "The first name holds a control character.");
    EXPECT_EQ(statsEnteredMessage("Smith, John"),
              "Stats were entered for \"Smith, John.\"  This player cannot be removed.");
}

}  // namespace
