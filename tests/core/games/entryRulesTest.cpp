// The checks of the game dialogs' entries, shared with the data tool.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/games/entryRules.h"

namespace {

// The value is read from the leading number whether or not the text is refused: "12a" gives 12 and
// is still refused. A dash passes the character check anywhere, so "1-2" is accepted as 1, while
// "-1" fails only on the range.
TEST(EntryRulesTest, NumberFields) {
    const struct {
        const char* text;
        int max;
        const char* refusal;
        short value;
    } cases[] = {
        {"", 99, "", 0},
        {"-", 9, "", 0},
        {"1-2", 99, "", 1},
        {"007", 9, "", 7},
        {"12a", 99, "Number must contain numeric characters only.", 12},
        {" 5", 99, "Number must contain numeric characters only.", 5},
        {"150", 99, "Number must be from 0 to 99.", 150},
        {"-1", 300, "Number must be from 0 to 300.", -1},
        {"10", 9, "Number must be from 0 to 9.", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberFieldRefusal(c.text, 0, c.max), c.refusal);
        EXPECT_EQ(numberFieldValue(c.text), c.value);
    }
}

TEST(EntryRulesTest, PlayerValuesInTheDialogsOrder) {
    statVector v{};
    EXPECT_TRUE(playerStatRefusals(v).empty());
    // Breaks four rules at once. A refusal names the field of the shots taken, not of those made,
    // and the comparison below also fixes the order of the refusals.
    v[plQuarters] = 5;
    v[pl3ptAtt] = 2;
    v[pl3ptMade] = 3;
    v[plFtAtt] = 1;
    v[plFtMade] = 2;
    v[plFouls] = 6;
    const std::vector<entryRefusal> expected = {
        {plQuarters, "The maximum number of quarters is 4."},
        {pl3ptAtt, "The number of three point baskets made cannot be larger than the number of shots taken."},
        {plFtAtt, "The number of free throws made cannot be larger than the number taken."},
        {plFouls, "The maximum number of fouls is 5."},
    };
    EXPECT_EQ(playerStatRefusals(v), expected);
    // The field allows one digit, more than the game does: 5 quarters can be typed and are refused
    // only by playerStatRefusals.
    EXPECT_EQ(playerFieldMax(plQuarters), 9);
    EXPECT_EQ(playerFieldMax(plFouls), 9);
    EXPECT_EQ(playerFieldMax(plAssists), 99);
}

TEST(EntryRulesTest, OpponentValues) {
    opntVector v{};
    v[op2ptAtt] = 3;
    v[op2ptMade] = 4;
    const std::vector<entryRefusal> expected = {
        {op2ptAtt, "The number of two point baskets made cannot be larger than the number of shots taken."}};
    EXPECT_EQ(opntStatRefusals(v), expected);
}

TEST(EntryRulesTest, ScoresAndTheirWarnings) {
    scoreVector s{};
    EXPECT_EQ(scoreRefusals(s),
              (std::vector<entryRefusal>{{scTeamFinal, "A zero to zero game score cannot be entered."}}));
    s[scOpntFinal] = 2;
    s[scOpntQ1] = 2;
    // One final score other than zero is enough, and the opponent's 2 in the first quarter matches
    // its final of 2, so there is no warning either.
    EXPECT_TRUE(scoreRefusals(s).empty());
    EXPECT_EQ(scoreWarning(s), nullptr);
    // Quarters 20, 15, 10, 12 against a final of 56: the team's warning,
    // whatever the opponent's quarters say.
    s[scTeamQ1] = 20;
    s[scTeamQ2] = 15;
    s[scTeamQ3] = 10;
    s[scTeamQ4] = 12;
    s[scTeamFinal] = 56;
    // Now both sides are wrong, the opponent with 2 against 3, but only the team's warning is
    // given.
    s[scOpntFinal] = 3;
    EXPECT_STREQ(scoreWarning(s), "The team quarter scores entered do not add up to the final score.");
    // 20 + 15 + 10 + 12 = 57, so the team's scores agree and the opponent's mistake comes through.
    s[scTeamFinal] = 57;
    EXPECT_STREQ(scoreWarning(s), "The opponent quarter scores entered do not add up to the final score.");
    // Overtime counts toward the final score: 2 + 1 = 3.
    s[scOpntOT] = 1;
    EXPECT_EQ(scoreWarning(s), nullptr);
}

TEST(EntryRulesTest, Opponents) {
    EXPECT_EQ(opponentRefusal(""), "A game cannot be added without an opponent name.");
    // Blanks count as a name.
    EXPECT_EQ(opponentRefusal("  "), "");
    // 31 characters are one more than the limit.
    EXPECT_EQ(opponentTextRefusal(std::string(31, 'x')), "The opponent name is longer than 30 characters.");
}

}  // namespace
