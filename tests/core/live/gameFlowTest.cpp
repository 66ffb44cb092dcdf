#include "core/live/gameFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/liveFixture.h"

using liveFixture::ev;
using K = liveKind;

namespace {

liveBox replayed(const std::vector<liveEvent>& events) {
    liveBox box(liveFixture::roster);
    EXPECT_TRUE(replayEvents(events, box, "T001G001.HTL").ok());
    return box;
}

}  // namespace

TEST(GameFlowTest, ThePlayByPlayCarriesTheRunningScore) {
    const std::vector<playLine> lines = playByPlay(liveFixture::handWorkedGame());
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[6].teamScore, 2);
    EXPECT_EQ(lines[6].points, 2);
    EXPECT_EQ(lines[8].opntScore, 3);
    EXPECT_EQ(lines[9].points, 0);  // points against score nothing
    EXPECT_EQ(lines.back().teamScore, 10);
    EXPECT_EQ(lines.back().opntScore, 8);
    const std::vector<std::pair<liveEvent, std::string>> sentences = {
        {ev(1, 'T', K::made3, "Baker, Al"), "3-point made by Baker, Al"},
        {ev(1, 'O', K::defRebound), "defensive rebound by Lincoln"},
        {ev(1, 'T', K::timeOut), "time-out by Eagles"},
        {ev(1, 'O', K::timeOut), "time-out by Lincoln"},
        {ev(1, 'T', K::against2, "Carter, Joe"), "2 points against Carter, Joe"},
        {ev(1, 'T', K::subIn, "Fox, Ray"), "Fox, Ray in"},
        {ev(1, 'T', K::subOut, "Fox, Ray"), "Fox, Ray out"},
        {ev(2, 'G', K::periodStart), "start of the 2nd quarter"},
        {ev(5, 'G', K::periodEnd), "end of the overtime"},
    };
    for (const auto& [event, sentence] : sentences)
        EXPECT_EQ(eventSentence(event, "Eagles", "Lincoln"), sentence);
}

// Worked out by hand, scoring event by scoring event (team-opponent after it):
//   Q1: Adams 2 (2-0, Eagles lead), Lincoln 3 (2-3, lead change 1), Davis 1
//       (3-3, tied 1), Lincoln 1 (3-4), Lincoln 2 (3-6, Lincoln's largest
//       lead, 3)
//   Q2: Fox 3 (6-6, tied 2); Q4: Lincoln 2 (6-8), Adams 2 (8-8, tied 3)
//   OT: Evans 2 (10-8, lead change 2)
// Plus-minus: Q1 A B C D E -3; Q2 A B C D F +3; Q4 the same five 0; OT B C
// D F E +2 (Adams out): Adams 0, Baker, Carter and Davis +2, Evans -1, Fox +5.
TEST(GameFlowTest, TheFlowOfTheHandWorkedGame) {
    const std::vector<liveEvent> events = liveFixture::handWorkedGame();
    const gameFlow flow = computeFlow(events, replayed(events));
    EXPECT_EQ(flow.leadChanges, 2);
    EXPECT_EQ(flow.timesTied, 3);
    EXPECT_EQ(flow.teamLead.margin, 2);
    EXPECT_EQ(flow.teamLead.teamScore, 2);
    EXPECT_EQ(flow.teamLead.opntScore, 0);
    EXPECT_EQ(flow.teamLead.period, 1);
    EXPECT_EQ(flow.opntLead.margin, 3);
    EXPECT_EQ(flow.opntLead.teamScore, 3);
    EXPECT_EQ(flow.opntLead.opntScore, 6);
    EXPECT_TRUE(flow.runs.empty());
    ASSERT_EQ(flow.periods.size(), 5u);
    const std::vector<std::pair<int, int>> byPeriod = {{3, 6}, {3, 0}, {0, 0}, {2, 2}, {2, 0}};
    for (std::size_t i = 0; i < byPeriod.size(); ++i) {
        EXPECT_EQ(flow.periods[i].teamPoints, byPeriod[i].first);
        EXPECT_EQ(flow.periods[i].opntPoints, byPeriod[i].second);
    }
    const std::vector<std::pair<std::string, int>> plusMinus = {{"Adams, Tom", 0},  {"Baker, Al", 2},
                                                                {"Carter, Joe", 2}, {"Davis, Sam", 2},
                                                                {"Evans, Lee", -1}, {"Fox, Ray", 5}};
    EXPECT_EQ(flow.plusMinus, plusMinus);
}

// 2-0; Lincoln 3+2+3 = 8-0 run in Q1 (2-8); Eagles 3 in Q1, then 2+2+3+2 in
// Q2: a 12-0 run from the 1st into the 2nd quarter (14-8); Lincoln 1.
TEST(GameFlowTest, RunsOfEightPointsOrMoreAreNamedByTheirPeriods) {
    std::vector<liveEvent> events = {ev(1, 'T', K::subIn, "Adams, Tom"),
                                     ev(1, 'G', K::periodStart),
                                     ev(1, 'T', K::made2, "Adams, Tom"),
                                     ev(1, 'O', K::made3),
                                     ev(1, 'O', K::missed2),
                                     ev(1, 'O', K::made2),
                                     ev(1, 'O', K::made3),
                                     ev(1, 'T', K::made3, "Adams, Tom"),
                                     ev(1, 'G', K::periodEnd),
                                     ev(2, 'G', K::periodStart),
                                     ev(2, 'T', K::made2, "Adams, Tom"),
                                     ev(2, 'T', K::made2, "Adams, Tom"),
                                     ev(2, 'T', K::made3, "Adams, Tom"),
                                     ev(2, 'T', K::made2, "Adams, Tom"),
                                     ev(2, 'O', K::madeFt)};
    const gameFlow flow = computeFlow(events, replayed(events));
    ASSERT_EQ(flow.runs.size(), 2u);
    EXPECT_EQ(runText(flow.runs[0]), "8-0 run, 1st quarter");
    EXPECT_EQ(flow.runs[0].side, liveSide::opponent);
    EXPECT_EQ(runText(flow.runs[1]), "12-0 run, 1st quarter to 2nd quarter");
    EXPECT_EQ(flow.runs[1].side, liveSide::team);
    EXPECT_EQ(flow.leadChanges, 2);
    EXPECT_EQ(flow.timesTied, 0);
    EXPECT_EQ(flow.teamLead.margin, 6);
    EXPECT_EQ(flow.opntLead.margin, 6);
    EXPECT_EQ(flow.plusMinus, (std::vector<std::pair<std::string, int>>{{"Adams, Tom", 5}}));
}
