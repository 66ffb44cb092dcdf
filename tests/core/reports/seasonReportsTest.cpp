// The two season reports of the whole team: season games and season players.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"
#include "core/settings/rating.h"
#include "tests/support/optionVectors.h"
#include "tests/support/reportText.h"

using reportText::blanks;
using reportText::lines;
using reportText::row;
using reportText::run;
using reportText::sameReport;

namespace {

// Team and opponent figures alternate: the four quarters, overtime, then the final score. The
// expected rows derive the halves from them. For the team 40 + 45 = 85 and 50 + 38 + 3 = 91, so
// overtime counts in the second half, and 85 + 91 gives the 176 held in the last pair. A changed
// quarter needs a new last pair too if the numbers are still to add up.
const scoreVector seasonScores = {40, 35, 45, 40, 50, 44, 38, 30, 3, 2, 176, 151};
// Wins come before losses in each pair: conference, nonconference, tournament, then the season
// total, here 2 + 0 + 1 = 3 wins and 0 + 1 + 0 = 1 loss.
const winLossVector winLoss = {2, 0, 0, 1, 1, 0, 3, 1};
// Rates with a default-constructed ratingRecord, so the expected ratings below change if its
// defaults do. They fit 2 for a two point shot made, 1 for a free throw made or an assist, and -1
// for a miss or a foul. Lincoln's row gives 40 + 7 + 12 - 20 - 3 = 36.
short defaultRating(const statVector& s) { return calculateRating(s, ratingRecord()); }

}  // namespace

// The two reports have separate option enums and data types, so the same values are filled in
// twice and both outputs are held against one expected text. A change to the heading of one report
// alone fails here. The game set option stays 0 in both vectors, which gives the title "All
// Games".
TEST(SeasonHeadings, BothSeasonReportsWriteTheSameHeading) {
    tsgOptionVector tsg{};
    // The loop relies on the heading options having consecutive indices from teamName to
    // opntQtrScores; a heading option placed outside that range would stay off.
    for (int e = tsgOpt::teamName; e <= tsgOpt::opntQtrScores; ++e) tsg[e] = 1;
    tsOptionVector ts{};
    for (int e = tsOpt::hdTeamName; e <= tsOpt::hdOpntQtrScores; ++e) ts[e] = 1;
    tsgReportData g;
    g.teamName = "Central Tigers";
    g.seasonScores = seasonScores;
    g.winLoss = winLoss;
    tsReportData p;
    p.teamName = g.teamName;
    p.seasonScores = seasonScores;
    p.winLoss = winLoss;
    const std::string expected = lines({
        "",
        blanks(33) + "Central Tigers",
        "",
        blanks(25) + "Team Season Report:  All Games",
        "",
        blanks(35) + "Record:   W  L",
        blanks(32) + "Conference   2  0",
        blanks(29) + "Nonconference   0  1",
        blanks(32) + "Tournament   1  0",
        blanks(29) + " Season Total   3  1",
        "",
        "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final",
        blanks(14) + "Team Season   40   45     85   50   38    3     91    176",
        blanks(9) + "Opponents Season   35   40     75   44   30    2     76    151",
    });
    std::ostringstream a, b;
    writeTSGHd(a, tsg, g);
    writeTSHd(b, ts, p);
    EXPECT_TRUE(sameReport(expected, a.str()));
    EXPECT_TRUE(sameReport(expected, b.str()));
}

// With no team name chosen, the first line feed is still written, and the title and the record
// block each bring their own empty line before them. That is why two empty lines stand above the
// title.
TEST(SeasonHeadings, ChosenLinesOnlyAndTheSetsTitle) {
    struct Case {
        unsigned short gameSet;
        const char* title;
    };
    const Case cases[] = {{0, "Team Season Report:  All Games"},
                          {1, "Team Season Report:  Conference Games"},
                          {2, "Team Season Report:  Nonconference Games"},
                          {3, "Team Season Report:  Tournament Games"},
                          {4, "Team Season Report:  Selected Games"}};
    tsReportData p;
    // Only the conference pair, 5 and 3, reaches the output, because hdConfRecord is the only
    // record line switched on.
    p.winLoss = {5, 3, 0, 0, 0, 0, 5, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        tsOptionVector ts{};
        ts[tsOpt::gameSet] = c.gameSet;
        ts[tsOpt::hdTitle] = ts[tsOpt::hdConfRecord] = 1;
        std::ostringstream os;
        writeTSHd(os, ts, p);
        // The title is centred in 80 characters and an odd remainder is dropped. "Team Season
        // Report:  Conference Games" has 37 characters, so (80 - 37) / 2 gives 21 blanks.
        const int titleBlanks = (80 - static_cast<int>(std::string(c.title).size())) / 2;
        EXPECT_TRUE(sameReport(lines({"", "", blanks(titleBlanks) + c.title, "",
                                      blanks(35) + "Record:   W  L", blanks(32) + "Conference   5  3"}),
                               os.str()));
    }
    // With every heading option off, a single line feed remains, although the data still holds a
    // record.
    tsOptionVector none{};
    std::ostringstream os;
    writeTSHd(os, none, p);
    EXPECT_EQ(os.str(), "\n");
}

// Fixture for the table of the season games report. It starts with four columns, one game row and
// opponent totals, and with all totals rows and the key off. Each test switches on what it needs
// and then calls fields().
class TeamSeasonGames : public ::testing::Test {
protected:
    TeamSeasonGames() : options{} {
        d.teamName = "Central Tigers";
        d.rating = defaultRating;
        // The bare indices select total points (12), free throw percentage (24) and assists (25),
        // as the expected column headers show. They move if a column is inserted before them in
        // tsgOpt.
        options[12] = options[24] = options[25] = options[tsgOpt::rating] = 1;
        // Two listed games, one of them without data: the team divides by 1,
        // the opponent by 2.
        d.listCount = 2;
        // Neither this count nor listCount divides the team's figures: the average row shows 47.0
        // for 47 points, so the divisor is the one row in d.games.
        d.listedGames = 2;
        d.games = {row("Lincoln", 0,
                       {{pl2ptAtt, 40}, {pl2ptMade, 20}, {plFtAtt, 10}, {plFtMade, 7}, {plAssists, 12}})};
        // The opponent's points are built from shots made: 3 * 3 + 15 * 2 + 5 = 44, or 22.0 over
        // two games. Free throws are 5 of 8, which is 62.5 percent.
        d.opntTotals[op3ptMade] = 3;
        d.opntTotals[op2ptMade] = 15;
        d.opntTotals[opFtAtt] = 8;
        d.opntTotals[opFtMade] = 5;
        d.opntGames = 2;
    }
    // Uses a new stream for each call, so a test can change options or d and call it again without
    // seeing earlier output.
    std::string fields() {
        std::ostringstream os;
        writeTSGFld(os, options, d);
        return os.str();
    }
    tsgOptionVector options{};
    tsgReportData d;
};

// When a side has both rows, the percentage appears in the averages row and its place in the
// totals row is left blank. The opponent has no assists or rating, so those 11 characters stay
// blank. The closing rule is added outside lines() because no line feed follows it.
TEST_F(TeamSeasonGames, TotalsAndAveragesShareThePercentagesAndEndWithoutALineFeed) {
    for (int e = tsgOpt::teamTotals; e <= tsgOpt::opntAvgs; ++e) options[e] = 1;
    EXPECT_TRUE(sameReport(lines({
                               "",
                               "",
                               run(39, '='),
                               blanks(17) + "  Tot    FT" + blanks(11),
                               blanks(17) + "  Pts    %   Ast  Rtng",
                               run(39, '-'),
                               "Lincoln" + blanks(10) + "   47  70.0   12    36",
                               run(39, '-'),
                               "    Team Totals     47" + blanks(6) + "   12    36",
                               "    Team Averages 47.0  70.0 12.0  36.0",
                               "Opponent Totals     44" + blanks(17),
                               "Opponent Averages 22.0  62.5" + blanks(11),
                           }) + run(39, '='),
                           fields()));
}

// Without an averages row the percentage moves up into the totals row. The key follows the table
// after one empty line, so here the closing rule does end with a line feed. This key is indented
// by two blanks and puts Def Reb before Chg Tkn, unlike the team game report's key; the two texts
// can't be shared.
TEST_F(TeamSeasonGames, TotalsAloneShowThePercentages) {
    options[tsgOpt::teamTotals] = options[tsgOpt::opntTotals] = options[tsgOpt::abbrKey] = 1;
    d.games[0].label = "Saint Bartholomew Academy";  // cut to 17
    EXPECT_TRUE(
        sameReport(lines({
                       "",
                       "",
                       run(39, '='),
                       blanks(17) + "  Tot    FT" + blanks(11),
                       blanks(17) + "  Pts    %   Ast  Rtng",
                       run(39, '-'),
                       "Saint Bartholomew   47  70.0   12    36",
                       run(39, '-'),
                       "    Team Totals     47  70.0   12    36",
                       "Opponent Totals     44  62.5" + blanks(11),
                       run(39, '='),
                       "",
                       "Abbreviation Key:",
                       "",
                       "  1st H:    First half                   Def Reb:  Defensive rebounds",
                       "  2nd H:    Second half                  Chg Tkn:  Charges Taken",
                       "  2pt Att:  2 point shot attempts        Foul:     Personal fouls",
                       "  2pt Md:   2 point shots made           FT Att:   Free throw attempts",
                       "  2pt %:    2 point shooting percent     FT Md:    Free throws made",
                       "  2&3 Att:  2 and 3 point shot attempts  FT %:     Free throw shooting percent",
                       "  2&3 Md:   2 and 3 point shots made     Off Reb:  Offensive rebounds",
                       "  2&3 %:    2 and 3 point shooting %     OT:       Overtime",
                       "  3pt Att:  3 point shot attempts        Rtng:     Rating",
                       "  3pt Md:   3 point shots made           Stl:      Steals",
                       "  3pt %:    3 point shooting percent     Tot Reb:  Total rebounds",
                       "  Ast:      Assists                      Trn ovr:  Turnovers",
                       "  Blk Sht:  Blocked Shots",
                   }),
                   fields()));
}

// With listCount at 0 the column headers and their rules are dropped, but the chosen totals rows
// and the closing rule remain. Averages and percentages over zero games or zero attempts print as
// 0.0 and must not divide by zero.
TEST_F(TeamSeasonGames, AnEmptySetKeepsTheTotalsRowsWithoutTheRuledHeader) {
    options[tsgOpt::teamAvgs] = options[tsgOpt::opntTotals] = 1;
    d.listCount = 0;
    d.listedGames = 0;
    d.games.clear();
    d.opntTotals = {};
    d.opntGames = 0;
    EXPECT_TRUE(sameReport(lines({"", "", "    Team Averages  0.0   0.0  0.0   0.0",
                                  "Opponent Totals      0   0.0" + blanks(11)}) +
                               run(39, '='),
                           fields()));
}

// The dash line under the game rows is written even when no totals row follows, and it ends with a
// line feed, unlike the closing rule of equals signs.
TEST_F(TeamSeasonGames, NoTotalsRowLeavesTheDashLineLastAndNoColumnWritesOnlyTheKey) {
    EXPECT_TRUE(sameReport(lines({"", "", run(39, '='), blanks(17) + "  Tot    FT" + blanks(11),
                                  blanks(17) + "  Pts    %   Ast  Rtng", run(39, '-'),
                                  "Lincoln" + blanks(10) + "   47  70.0   12    36", run(39, '-')}),
                           fields()));
    // endColumn is one past the last column, hence the strict comparison. Without a column even a
    // chosen totals row writes nothing, and the output is empty because abbrKey is off as well.
    for (int e = tsgOpt::firstColumn; e < tsgOpt::endColumn; ++e) options[e] = 0;
    options[tsgOpt::teamTotals] = 1;
    EXPECT_EQ(fields(), "");
}

// The ratings -5, -4, 0 and 0 average to -9 / 4 = -2.25, an exact tie at one decimal. The expected
// -2.3 needs a tie to round away from zero; rounding to even would print -2.2.
TEST_F(TeamSeasonGames, NegativeAverageRatingRoundsAwayFromZero) {
    for (int e = tsgOpt::firstColumn; e < tsgOpt::endColumn; ++e) options[e] = 0;
    options[tsgOpt::rating] = options[tsgOpt::teamAvgs] = 1;
    // The two rows without statistics count as games and bring the divisor to 4. With A and B
    // alone the average would be -4.5 and no tie would be tested.
    d.games = {row("A", 0, {{plFouls, 5}}), row("B", 0, {{plFouls, 4}}), row("C", 0, {}), row("D", 0, {})};
    d.listCount = 4;
    const std::string text = fields();
    EXPECT_TRUE(sameReport(
        lines({"", "", run(23, '='), blanks(23), blanks(17) + "  Rtng", run(23, '-'),
               "A" + blanks(16) + "    -5", "B" + blanks(16) + "    -4", "C" + blanks(16) + "     0",
               "D" + blanks(16) + "     0", run(23, '-'), "    Team Averages  -2.3"}) +
            run(23, '='),
        text));
}

// The first block fills 80 characters: 17 for the label and 63 for twelve columns. The free throw
// percentage needs 6 more, so it opens the second block, which is 17 + 57 = 74 wide. Two empty
// lines stand before each block.
TEST(TeamSeasonGamesLayout, EveryColumnGivesTwoBlocksWithTheirHeaders) {
    tsgOptionVector options = filledWith<tsgOptionVector>(1);
    options[tsgOpt::gameSet] = 0;
    tsgReportData d;
    // A listed game without a row in d.games is enough for the ruled headers, since they depend on
    // listCount. No row or totals line is printed, so the test can leave d.rating unset.
    d.listCount = 1;
    std::ostringstream os;
    for (int e = tsgOpt::teamTotals; e <= tsgOpt::abbrKey; ++e) options[e] = 0;
    writeTSGFld(os, options, d);
    EXPECT_TRUE(sameReport(
        lines({"", "", run(80, '='),
               blanks(17) + "  Tot  3pt  3pt   3pt  2pt  2pt   2pt  2&3  2&3   2&3   FT   FT",
               blanks(17) + "  Pts  Att   Md    %   Att   Md    %   Att   Md    %   Att   Md", run(80, '-'),
               "", "", run(74, '='), blanks(17) + "    FT       Off  Def  Tot            Trn  Blk  Chg      ",
               blanks(17) + "    %   Ast  Reb  Reb  Reb Foul  Stl  ovr  Sht  Tkn  Rtng", run(74, '-')}),
        os.str()));
}

// Fixture for the table of the season players report. Columns and totals lines all start switched
// off and there are no players, so each test shows exactly what it selects.
class TeamSeasonPlayers : public ::testing::Test {
protected:
    TeamSeasonPlayers() : options{} {
        d.teamName = "Central Tigers";
        d.rating = defaultRating;
    }
    std::string fields() {
        std::ostringstream os;
        writeTSPFld(os, options, d);
        return os.str();
    }
    tsOptionVector options{};
    tsReportData d;
};

TEST_F(TeamSeasonPlayers, PerGameAndPerQuarterColumnsWithEveryTotalsLine) {
    for (int e : {tsOpt::colGames, tsOpt::colQuarters, tsOpt::colPtsQtr, tsOpt::colPtsGame, tsOpt::colAssists,
                  tsOpt::colAstGame, tsOpt::colRating})
        options[e] = 1;
    for (int e = tsOpt::showTeamTotals; e <= tsOpt::showOpntAvgs; ++e) options[e] = 1;
    // 325 team points in 5 games: 16.25 a quarter.
    d.players = {
        row("Adams, Tom", 5, {{plQuarters, 20}, {pl2ptAtt, 100}, {pl2ptMade, 100}, {plAssists, 10}}),
        row("Baker, Al", 4,
            {{plQuarters, 13},
             {pl2ptAtt, 50},
             {pl2ptMade, 50},
             {plFtAtt, 25},
             {plFtMade, 25},
             {plAssists, 3}}),
    };
    // This is the team's game count and the divisor of its averages. It is not the sum of the
    // players' games, which would be 9. The rating average is 338 / 5 = 67.6.
    d.listedGames = 5;
    // The opponent scores 240 + 20 = 260 points, which is 52.0 a game over 5 games and 13.0 a
    // quarter.
    d.opntTotals[op2ptMade] = 120;
    d.opntTotals[opFtMade] = 20;
    d.opntGames = 5;
    EXPECT_TRUE(sameReport(lines({
                               "",
                               "",
                               run(53, '='),
                               blanks(17) + "           Pts/ Pts/      Ast/      ",
                               blanks(17) + "Games Qtrs  Qtr Game  Ast Game  Rtng",
                               run(53, '-'),
                               "Adams, Tom           5   20 10.0 40.0   10  2.0   210",
                               "Baker, Al            4   13  9.6 31.3    3  0.8   128",
                               run(53, '-'),
                               "    Team Totals      5" + blanks(15) + "   13" + blanks(5) + "   338",
                               "    Team Averages" + blanks(10) + " 16.3 65.0" + blanks(5) + "  2.6  67.6",
                               "Opponent Totals      5" + blanks(31),
                               "Opponent Averages" + blanks(10) + " 13.0 52.0" + blanks(16),
                           }) + run(53, '='),
                           fields()));
}

// The percentage must be computed in single precision: an exact 26.25 would print as 26.3, not
// 26.2. Rating and assists are true ties and round away from zero, to -2.3 and 7.3. The assists
// average stands in the plain Ast column only because colAstGame is off; with both columns on, it
// appears under Ast/Game and the plain one stays blank.
TEST_F(TeamSeasonPlayers, SinglePrecisionPercentagesAndAverageCountsWithoutTheirPerGameColumn) {
    options[tsOpt::colFtPct] = options[tsOpt::colAssists] = options[tsOpt::colRating] = 1;
    options[tsOpt::showTeamAvgs] = 1;
    // 21 of 80 is 26.2499981 in single precision; the rating -9 over 4
    // games is -2.25; 29 assists over 4 games 7.25.
    d.players = {row("Cole, Ed", 4, {{plQuarters, 16}, {plFtAtt, 80}, {plFtMade, 21}, {plAssists, 29}})};
    d.listedGames = 4;
    EXPECT_TRUE(sameReport(
        lines({"", "", run(34, '='), blanks(17) + "    FT" + blanks(11), blanks(17) + "    %   Ast  Rtng",
               run(34, '-'), "Cole, Ed" + blanks(9) + "  26.2   29    -9", run(34, '-'),
               "    Team Averages  26.2  7.3  -2.3"}) +
            run(34, '='),
        fields()));
}

// The value rounds to zero at one decimal but is expected as "-0.0". Rounding through an integer,
// or adding a positive zero, would lose the sign.
TEST_F(TeamSeasonPlayers, ASmallNegativeAverageKeepsItsSign) {
    options[tsOpt::colRating] = options[tsOpt::showTeamAvgs] = 1;
    // A rating of -1 over 40 games is -0.025.
    d.players = {row("Adams, Tom", 1, {{plQuarters, 1}, {plFouls, 1}})};
    // The player has one game and the team 40, so the small quotient also shows that the team's
    // rating is divided by listedGames.
    d.listedGames = 40;
    EXPECT_TRUE(
        sameReport(lines({"", "", run(23, '='), blanks(23), blanks(17) + "  Rtng", run(23, '-'),
                          "Adams, Tom" + blanks(7) + "    -1", run(23, '-'), "    Team Averages  -0.0"}) +
                       run(23, '='),
                   fields()));
}

// Of these columns only the number of games has an opponent value, and it appears in the totals
// line alone. The averages line is its label and 51 blanks, which keeps the row 68 wide. The ruled
// header is written without any player because a totals line is chosen.
TEST_F(TeamSeasonPlayers, OpponentLinesLeaveThePlayerOnlyColumnsBlank) {
    for (int e :
         {tsOpt::colGames, tsOpt::colQuarters, tsOpt::colAssists, tsOpt::colAstGame, tsOpt::colSteals,
          tsOpt::colStlGame, tsOpt::colChgTaken, tsOpt::colPtsAgainst, tsOpt::colPAGame, tsOpt::colRating})
        options[e] = 1;
    options[tsOpt::showOpntTotals] = options[tsOpt::showOpntAvgs] = 1;
    d.opntGames = 3;
    // The values are nonzero on purpose for this test: a figure printed in a wrong column would
    // show up in the blank part.
    d.opntTotals = {10, 3, 35, 18, 10, 6, 8, 20, 14, 11, 2, 9, 7};
    EXPECT_TRUE(
        sameReport(lines({"", "", run(68, '='),
                          blanks(17) + blanks(15) + " Ast/" + blanks(5) + " Stl/  Chg  Pts  PA/" + blanks(6),
                          blanks(17) + "Games Qtrs  Ast Game  Stl Game  Tkn  Agn Game  Rtng", run(68, '-'),
                          "Opponent Totals      3" + blanks(46), "Opponent Averages" + blanks(51)}) +
                       run(68, '='),
                   fields()));
}

// All columns together make three sections. With no player and no totals line, each is reduced to
// its two leading line feeds, six in all.
TEST_F(TeamSeasonPlayers, NoNamesAndNoTotalsLeaveTwoEmptyLinesPerSection) {
    for (int e = tsOpt::colGames; e < tsOpt::endColumn; ++e) options[e] = 1;
    EXPECT_EQ(fields(), "\n\n\n\n\n\n");
    // The reverse case: a player and a totals line are present, but without a column nothing is
    // written, not even the line feeds.
    for (int e = tsOpt::colGames; e < tsOpt::endColumn; ++e) options[e] = 0;
    options[tsOpt::showTeamTotals] = 1;
    d.players = {row("Adams, Tom", 1, {{plQuarters, 4}})};
    EXPECT_EQ(fields(), "");
}

// Calls the key writer directly, without options or data. The 33 entries read down the left half
// and then the right, 17 and 16, so the last line has no partner. Adding an entry shifts the pairs
// below it.
TEST(TeamSeasonPlayersKey, SeventeenLines) {
    std::ostringstream os;
    writeTSPRAbbrev(os);
    EXPECT_TRUE(
        sameReport(lines({
                       "",
                       "",
                       "Abbreviation Key:",
                       "",
                       "   1st H:    First half                  FT Att:   Free throw attempts",
                       "   2nd H:    Second half                 FT Md:    Free throws made",
                       "   2pt Att:  2 point shot attempts       FT %:     Free throw shooting percent",
                       "   2pt Md:   2 point shots made          Games:    Games played",
                       "   2pt %:    2 point shooting percent    Off Reb:  Offensive rebounds",
                       "   2&3 Att:  2 and 3 point shot attempts OT:       Overtime",
                       "   2&3 Md:   2 and 3 point shots made    Pts/Game: Points per game",
                       "   2&3 %:    2 and 3 point shooting %    Pts/Qtr:  Points per quarter",
                       "   3pt Att:  3 point shot attempts       Qtrs:     Quarters played",
                       "   3pt Md:   3 point shots made          Rtng:     Rating",
                       "   3pt %:    3 point shooting percent    Stl:      Steals",
                       "   Ast:      Assists                     Stl/Game: Steals per game",
                       "   Ast/Game: Assists per game            Tot Pts:  Total points",
                       "   Blk Sht:  Blocked Shots               Tot Reb:  Total rebounds",
                       "   Chg Tkn:  Charges Taken               TO/Game:  Turnovers per game",
                       "   Def Reb:  Defensive rebounds          Trn ovr:  Turnovers",
                       "   Foul:     Personal fouls",
                   }),
                   os.str()));
}
