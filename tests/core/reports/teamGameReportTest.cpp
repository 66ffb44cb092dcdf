/*
 * Checks the text of the team game report for one game, in two parts: the heading with title,
 * date, place, records and quarter scores, and the table of player, team and opponent rows with
 * its key. A fixture holds one complete game with every option off; a test switches options on,
 * adjusts the data and compares what heading() or fields() returns with literal text. Numbers are
 * chosen so that sums, averages and ties at one decimal can be checked by hand. Blanks count as
 * much as words, since the report is laid out by character position.
 */
#include "core/reports/teamGameReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/settings/rating.h"
#include "tests/support/reportText.h"

using reportText::blanks;
using reportText::lines;
using reportText::run;
using reportText::sameReport;

namespace {

// A player's line: the statistics given by index.
reportRow player(const char* name, std::initializer_list<std::pair<int, unsigned short>> values) {
    // The 0 is the row's games value, which the season players report prints; this report covers a
    // single game and has no such column.
    return reportText::row(name, 0, values);
}

// The two halves of the report are reached separately, through writeTGHd and writeFields, so a
// heading test needs no players and a table test needs no heading options.
class TeamGameReport : public ::testing::Test {
protected:
    TeamGameReport() : options{} {
        d.teamName = "Central Tigers";
        d.opponent = "Lincoln";
        d.longDate = "January 5, 1994";
        d.category = 0;
        d.home = true;
        // Team and opponent alternate by quarter, then overtime and the final score. The expected
        // halves are 12 + 15 = 27 and 20 + 10 + 0 = 30, together the final 57; the opponent has 24
        // + 27 = 51.
        d.scores = {12, 10, 15, 14, 20, 18, 10, 9, 0, 0, 57, 51};
        d.seasonScores = {40, 35, 45, 40, 50, 44, 38, 30, 3, 2, 176, 151};
        d.winLoss = {2, 0, 0, 1, 1, 0, 3, 1};
        // The opponent's wins and losses sit in the same array as its shooting figures, so a test
        // that assigns the whole array also replaces the record.
        d.opnt[opGamesWon] = 9;
        d.opnt[opGamesLost] = 7;
        d.rating = [](const statVector& s) { return calculateRating(s, ratingRecord()); };
    }
    std::string heading() {
        std::ostringstream os;
        writeTGHd(os, options, d);
        return os.str();
    }
    std::string fields() {
        std::ostringstream os;
        writeFields(os, options, d);
        return os.str();
    }
    tgOptionVector options{};
    tgReportData d;
};

}  // namespace

// Title, date and game line are centred in 80 characters: the title has 31, so (80 - 31) / 2 gives
// 24 blanks. The other labels are right-aligned, to position 45 in the record block and to 25 in
// the score rows. The team's record 3 and 1 is the season total of winLoss, while the opponent's 9
// and 7 come from d.opnt.
TEST_F(TeamGameReport, HeadingWithEveryLine) {
    for (int e = tgOpt::teamNames; e <= tgOpt::seasonQtrScores; ++e) options[e] = 1;
    EXPECT_TRUE(sameReport(lines({
                               "",
                               blanks(24) + "Central Tigers 57 -- Lincoln 51",
                               "",
                               blanks(32) + "January 5, 1994",
                               "",
                               blanks(25) + "Conference Game played at Home",
                               "",
                               blanks(38) + "Record:  W  L",
                               blanks(31) + "Central Tigers  3  1",
                               blanks(38) + "Lincoln  9  7",
                               "",
                               "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final",
                               blanks(11) + "Central Tigers   12   15     27   20   10    0     30     57",
                               blanks(17) + "(Season)   40   45     85   50   38    3     91    176",
                               blanks(18) + "Lincoln   10   14     24   18    9    0     27     51",
                               blanks(7) + "(Opponents Season)   35   40     75   44   30    2     76    151",
                               "",
                           }),
                           heading()));
}

// The scores are part of the text being centred: the title has 25 characters without them and gets
// 27 blanks. Two names of 30 with scores make 70 characters and get 5, and in the title neither
// name is cut.
TEST_F(TeamGameReport, TitleCentringWithAndWithoutFinalScores) {
    options[tgOpt::teamNames] = 1;
    EXPECT_EQ(heading(), "\n" + blanks(27) + "Central Tigers -- Lincoln\n\n");
    options[tgOpt::finalScore] = 1;
    d.teamName = std::string(30, 'T');
    d.opponent = std::string(30, 'O');
    EXPECT_EQ(heading(), "\n" + blanks(5) + d.teamName + " 57 -- " + d.opponent + " 51\n\n");
}

// Covers category and place together, each alone, and neither. The verb follows the selection:
// "played" after a category, "Played" when the place stands alone.
TEST_F(TeamGameReport, GameLineFollowsCategoryAndPlace) {
    struct Case {
        unsigned short category;
        bool home;
        bool showCategory;
        bool showPlace;
        std::string line;
    };
    // The blanks are written out for each case because they don't follow from the length of the
    // line. "Played Away" has 11 characters, which would give 34 when centred in 80, but its line
    // starts after 31; "Nonconference Game" starts after 32, not 31.
    const Case cases[] = {
        {0, true, true, true, blanks(25) + "Conference Game played at Home"},
        {1, false, true, true, blanks(23) + "Nonconference Game played Away"},
        {2, false, true, true, blanks(25) + "Tournament Game played Away"},
        {2, true, true, false, blanks(32) + "Tournament Game"},
        {1, true, true, false, blanks(32) + "Nonconference Game"},
        {0, true, false, true, blanks(33) + "Played at Home"},
        {0, false, false, true, blanks(31) + "Played Away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        d.category = c.category;
        d.home = c.home;
        options[tgOpt::category] = c.showCategory;
        options[tgOpt::homeAway] = c.showPlace;
        EXPECT_EQ(heading(), "\n" + c.line + "\n\n");
    }
    // With both parts off the game line disappears together with its line feeds, and only the
    // first line feed of the heading is left.
    options[tgOpt::category] = options[tgOpt::homeAway] = 0;
    EXPECT_EQ(heading(), "\n");
}

// The same name is treated differently in the two blocks. The record row keeps all 33 characters
// and fills up to position 45 with 12 blanks; the score row has room for 25 and cuts the rest.
// Only the opponent's record is chosen, yet the "Record:" line still appears.
TEST_F(TeamGameReport, RecordAndQuarterRowsCutLongNames) {
    options[tgOpt::opntRecord] = options[tgOpt::quarterScores] = 1;
    d.opponent = "Saint Bartholomew Academy of Fine";  // 33: cut to 25 in the score row
    EXPECT_TRUE(sameReport(lines({
                               "",
                               blanks(38) + "Record:  W  L",
                               blanks(12) + "Saint Bartholomew Academy of Fine  9  7",
                               "",
                               "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final",
                               blanks(11) + "Central Tigers   12   15     27   20   10    0     30     57",
                               "Saint Bartholomew Academy   10   14     24   18    9    0     27     51",
                               "",
                           }),
                           heading()));
}

// Names take 16 characters here, so Richardson-Smythe loses its last letter and the first name.
// Adams has 12 + 3 = 15 points in 4 quarters, 3.75, printed as 3.8. The second player has no
// quarters and no attempts, and both quotients print as 0.0. The team's rating 11 is 12 and -1
// together. The opponent's quarters, assists and rating stay blank.
TEST_F(TeamGameReport, TableWithTeamAndOpponentRows) {
    // By the expected headers, 13 is quarters, 15 points per quarter, 27 free throw percentage and
    // 28 assists. These indices differ from those of the season games report, where 24 and 25 hold
    // the last two.
    options[13] = options[15] = options[27] = options[28] = options[tgOpt::rating] = 1;
    options[tgOpt::teamTotals] = options[tgOpt::opntTotals] = 1;
    d.players = {
        player(
            "Adams, Tom",
            {{plQuarters, 4}, {pl2ptAtt, 10}, {pl2ptMade, 6}, {plFtAtt, 4}, {plFtMade, 3}, {plAssists, 2}}),
        player("Richardson-Smythe, Alexander", {{plFouls, 1}}),
    };
    // The opponent's 65 points make 16.25 a quarter.
    d.opnt[op3ptMade] = 3;
    d.opnt[op2ptMade] = 25;
    d.opnt[opFtAtt] = 8;
    d.opnt[opFtMade] = 6;
    EXPECT_TRUE(sameReport(lines({
                               "",
                               run(43, '='),
                               blanks(16) + "      Pts/    FT" + blanks(11),
                               blanks(16) + "  Qtr  Qtr    %   Ast  Rtng",
                               run(43, '-'),
                               "Adams, Tom          4  3.8  75.0    2    12",
                               "Richardson-Smyth    0  0.0   0.0    0    -1",
                               run(43, '-'),
                               "Central Tigers      4  3.8  75.0    2    11",
                               "Lincoln" + blanks(9) + blanks(5) + " 16.3  75.0" + blanks(11),
                               run(43, '='),
                           }),
                           fields()));
}

// A chosen totals row is enough to keep the ruled header, even with no players; the totals then
// follow the header's dash line directly, without a second one. The season games report drops its
// header when its list is empty.
TEST_F(TeamGameReport, NoPlayersSelectedStillShowsTheRuledHeaderAndTotals) {
    options[14] = options[tgOpt::teamTotals] = options[tgOpt::opntTotals] = 1;
    d.opnt[opFtMade] = 4;
    EXPECT_TRUE(sameReport(lines({"", run(21, '='), blanks(16) + "  Tot", blanks(16) + "  Pts", run(21, '-'),
                                  "Central Tigers      0", "Lincoln             4", run(21, '=')}),
                           fields()));
    // With neither players nor totals the block shrinks to its leading line feed, although a
    // column is still selected.
    options[tgOpt::teamTotals] = options[tgOpt::opntTotals] = 0;
    EXPECT_EQ(fields(), "\n");
}

// Players and totals don't produce a table without a column, not even an empty line. The key
// doesn't depend on columns and brings two empty lines of its own.
TEST_F(TeamGameReport, NoColumnMeansNoTableButTheKeyStays) {
    options[tgOpt::teamTotals] = options[tgOpt::opntTotals] = 1;
    d.players = {player("Adams, Tom", {{plQuarters, 4}})};
    EXPECT_EQ(fields(), "");
    options[tgOpt::abbrKey] = 1;
    EXPECT_TRUE(
        sameReport(lines({
                       "",
                       "",
                       "Abbreviation Key:",
                       "",
                       "   1st H:    First half                  Chg Tkn:  Charges Taken",
                       "   2nd H:    Second half                 Def Reb:  Defensive rebounds",
                       "   2pt Att:  2 point shot attempts       Foul:     Personal fouls",
                       "   2pt Md:   2 point shots made          FT Att:   Free throw attempts",
                       "   2pt %:    2 point shooting percent    FT Md:    Free throws made",
                       "   2&3 Att:  2 and 3 point shot attempts FT %:     Free throw shooting percent",
                       "   2&3 Md:   2 and 3 point shots made    Off Reb:  Offensive rebounds",
                       "   2&3 %:    2 and 3 point shooting %    OT:       Overtime",
                       "   3pt Att:  3 point shot attempts       Rtng:     Rating",
                       "   3pt Md:   3 point shots made          Stl:      Steals",
                       "   3pt %:    3 point shooting percent    Tot Reb:  Total rebounds",
                       "   Ast:      Assists                     Trn ovr:  Turnovers",
                       "   Blk Sht:  Blocked Shots",
                   }),
                   fields()));
}

// The widths explain the breaks. The first block is 16 for the name and 63 for twelve columns, 79
// in all; one more column of 5 would pass 80. The second is 77 for the same reason, and the last
// two columns form a block of 27. Names and rules are repeated in each block, with one empty line
// between blocks.
TEST_F(TeamGameReport, EveryColumnInThreeBlocks) {
    for (int e = tgOpt::firstColumn; e < tgOpt::endColumn; ++e) options[e] = 1;
    options[tgOpt::teamTotals] = options[tgOpt::opntTotals] = 1;
    // The points are 3 + 8 + 2 = 13, or 3.25 a quarter, printed as 3.3. The 2&3 columns add both
    // kinds of shot: 5 of 9 is 55.6 percent. Total rebounds are 2 + 5 = 7. Charges taken isn't
    // given and prints as 0.
    d.players = {player("Adams, Tom", {{plQuarters, 4},
                                       {pl3ptAtt, 3},
                                       {pl3ptMade, 1},
                                       {pl2ptAtt, 6},
                                       {pl2ptMade, 4},
                                       {plFtAtt, 2},
                                       {plFtMade, 2},
                                       {plOffReb, 2},
                                       {plDefReb, 5},
                                       {plFouls, 3},
                                       {plAssists, 4},
                                       {plSteals, 2},
                                       {plTurnovers, 1},
                                       {plBlkShots, 1},
                                       {plPtsAgainst, 6}})};
    // The order is attempts and made for three point, two point and free throws, then offensive
    // and defensive rebounds, fouls, turnovers, blocked shots, games won and games lost. The
    // points are 9 + 36 + 6 = 51, or 12.75 a quarter, printed as 12.8. The last two values appear
    // in no table row.
    d.opnt = {10, 3, 35, 18, 10, 6, 8, 20, 14, 11, 2, 9, 7};
    EXPECT_TRUE(
        sameReport(lines({
                       "",
                       run(79, '='),
                       blanks(16) + "       Tot Pts/  3pt  3pt   3pt  2pt  2pt   2pt  2&3  2&3   2&3",
                       blanks(16) + "  Qtr  Pts  Qtr  Att   Md    %   Att   Md    %   Att   Md    % ",
                       run(79, '-'),
                       "Adams, Tom          4   13  3.3    3    1  33.3    6    4  66.7    9    5  55.6",
                       run(79, '-'),
                       "Central Tigers      4   13  3.3    3    1  33.3    6    4  66.7    9    5  55.6",
                       "Lincoln                 51 12.8   10    3  30.0   35   18  51.4   45   21  46.7",
                       run(79, '='),
                       "",
                       run(77, '='),
                       blanks(16) + "   FT   FT    FT       Off  Def  Tot            Trn  Blk  Chg",
                       blanks(16) + "  Att   Md    %   Ast  Reb  Reb  Reb Foul  Stl  ovr  Sht  Tkn",
                       run(77, '-'),
                       "Adams, Tom          2    2 100.0    4    2    5    7    3    2    1    1    0",
                       run(77, '-'),
                       "Central Tigers      2    2 100.0    4    2    5    7    3    2    1    1    0",
                       "Lincoln            10    6  60.0         8   20   28   14        11    2     ",
                       run(77, '='),
                       "",
                       run(27, '='),
                       blanks(16) + "  Pts      ",
                       blanks(16) + "  Agn  Rtng",
                       run(27, '-'),
                       "Adams, Tom          6    13",
                       run(27, '-'),
                       "Central Tigers      6    13",
                       "Lincoln                    ",
                       run(27, '='),
                   }),
                   fields()));
}
