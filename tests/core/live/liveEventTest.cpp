/*
 * Checks the text form of a single event: period, number, side, kind and, for some kinds, a
 * player's name. parseEventLine and formatEventLine must be exact inverses, because events are
 * stored as these lines and read back from them. For a line that is no event, parsing gives no
 * value and sets a reason. The names of periods, which are used in texts for the reader, are
 * checked at the end.
 */
#include "core/live/liveEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LiveEventTest, EveryEventKeepsItsLine) {
    struct lineCase {
        std::string line;
        liveEvent event;
    };
    using K = liveKind;
    // The name is the rest of the line after the kind, so "Van der Berg, Jan" keeps its blanks.
    // Team events other than a time-out carry a name, while those of the opponent and the game
    // have none.
    const std::vector<lineCase> cases = {
        {"1 1 T 3pt-made Baker, Al", {1, 1, liveSide::team, K::made3, "Baker, Al"}},
        {"1 2 T 3pt-missed Baker, Al", {1, 2, liveSide::team, K::missed3, "Baker, Al"}},
        {"1 3 O 2pt-made", {1, 3, liveSide::opponent, K::made2, ""}},
        {"2 4 O 2pt-missed", {2, 4, liveSide::opponent, K::missed2, ""}},
        {"2 5 T ft-made Van der Berg, Jan", {2, 5, liveSide::team, K::madeFt, "Van der Berg, Jan"}},
        {"2 6 T ft-missed Adams, Tom", {2, 6, liveSide::team, K::missedFt, "Adams, Tom"}},
        {"3 7 T off-rebound Adams, Tom", {3, 7, liveSide::team, K::offRebound, "Adams, Tom"}},
        {"3 8 O def-rebound", {3, 8, liveSide::opponent, K::defRebound, ""}},
        {"3 9 T foul Adams, Tom", {3, 9, liveSide::team, K::foul, "Adams, Tom"}},
        {"3 10 T assist Adams, Tom", {3, 10, liveSide::team, K::assist, "Adams, Tom"}},
        {"3 11 T steal Adams, Tom", {3, 11, liveSide::team, K::steal, "Adams, Tom"}},
        {"3 12 O turnover", {3, 12, liveSide::opponent, K::turnover, ""}},
        {"3 13 O block", {3, 13, liveSide::opponent, K::block, ""}},
        {"3 14 T charge Adams, Tom", {3, 14, liveSide::team, K::charge, "Adams, Tom"}},
        {"4 15 T against-1 Adams, Tom", {4, 15, liveSide::team, K::against1, "Adams, Tom"}},
        {"4 16 T against-2 Adams, Tom", {4, 16, liveSide::team, K::against2, "Adams, Tom"}},
        {"4 17 T against-3 Adams, Tom", {4, 17, liveSide::team, K::against3, "Adams, Tom"}},
        {"5 18 T in Fox, Ray", {5, 18, liveSide::team, K::subIn, "Fox, Ray"}},
        {"5 19 T out Adams, Tom", {5, 19, liveSide::team, K::subOut, "Adams, Tom"}},
        {"5 20 T time-out", {5, 20, liveSide::team, K::timeOut, ""}},
        {"6 21 O time-out", {6, 21, liveSide::opponent, K::timeOut, ""}},
        {"6 22 G start", {6, 22, liveSide::game, K::periodStart, ""}},
        {"6 23 G end", {6, 23, liveSide::game, K::periodEnd, ""}},
        // A display form with an empty first name ends in a blank, which stays.
        {"1 24 T foul Kim, ", {1, 24, liveSide::team, K::foul, "Kim, "}},
    };
    for (const lineCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const std::optional<liveEvent> parsed = parseEventLine(c.line, error);
        ASSERT_TRUE(parsed.has_value()) << error;
        // Both directions are compared with the table and not with each other, so a mistake shared
        // by parsing and formatting cannot cancel out.
        EXPECT_EQ(*parsed, c.event);
        EXPECT_EQ(formatEventLine(c.event), c.line);
    }
}

TEST(LiveEventTest, ALineThatIsNoEventSaysWhy) {
    // The fields are checked from left to right and the first fault gives the reason. In "1 T foul
    // Adams, Tom" the T stands where the number belongs, so the number is reported and not the
    // side. A kind can be known and still not fit its side, as with an assist by O, and that has a
    // reason of its own.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the period is not a number from 1 to 99"},
        {"0 1 T foul Adams, Tom", "the period is not a number from 1 to 99"},
        {"100 1 T foul Adams, Tom", "the period is not a number from 1 to 99"},
        {"x 1 T foul Adams, Tom", "the period is not a number from 1 to 99"},
        {"1 T foul Adams, Tom", "the event's number is missing"},
        {"1 0 T foul Adams, Tom", "the event's number is missing"},
        {"1 1 X foul Adams, Tom", "the side is not T, O or G"},
        {"1 1 TT foul", "the side is not T, O or G"},
        {"1 1 T fowl Adams, Tom", "unknown event \"fowl\""},
        {"1 1 O assist", "\"assist\" is no event of side O"},
        {"1 1 G foul", "\"foul\" is no event of side G"},
        {"1 1 T start", "\"start\" is no event of side T"},
        {"1 1 T foul", "the player is missing"},
        {"1 1 T foul ", "the player is missing"},
        {"1 1 O foul Adams, Tom", "\"foul\" names no player"},
        {"1 1 T time-out Adams, Tom", "\"time-out\" names no player"},
    };
    for (const auto& [line, why] : cases) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(parseEventLine(line, error).has_value());
        EXPECT_EQ(error, why);
    }
}

TEST(LiveEventTest, PeriodsHaveTheirNames) {
    // Overtimes are counted from period 5, so period 15 is number 15 - 4 = 11. The first one
    // carries no number. Periods 15 and 25 check the endings: 11th in spite of its final 1, but
    // 21st.
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {1, "1st quarter", "Q1"},      {2, "2nd quarter", "Q2"},   {3, "3rd quarter", "Q3"},
        {4, "4th quarter", "Q4"},      {5, "overtime", "OT"},      {6, "2nd overtime", "OT2"},
        {7, "3rd overtime", "OT3"},    {8, "4th overtime", "OT4"}, {15, "11th overtime", "OT11"},
        {25, "21st overtime", "OT21"},
    };
    for (const auto& [period, name, shortName] : cases) {
        EXPECT_EQ(periodName(period), name);
        EXPECT_EQ(periodShort(period), shortName);
    }
}
