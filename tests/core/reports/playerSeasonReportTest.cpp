/*
 * Compares the printed season report of one player with its expected text, character by character
 * in most tests. A test switches on options, fills in the games and calls one of two helpers,
 * which write the table or the heading to a string. The expected tables are built from a label 17
 * wide followed by the chosen columns, so a change of any column width shows up in the rules, the
 * header and the rows alike. The numbers are picked to tell quotients of sums from means of
 * quotients, and to land on exact halves when rounding.
 */
#include "core/reports/playerSeasonReport.h"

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

// A game's line: the player's statistics given by index.
reportRow game(const char* opponent, std::initializer_list<std::pair<int, unsigned short>> values) {
    // Statistics that are not listed count as 0, so a row needs only the values its test is about.
    return reportText::row(opponent, 0, values);
}

// Every test gets a fresh fixture with all options at 0, so nothing is printed unless the test
// asks for it.
class PlayerSeasonReport : public ::testing::Test {
protected:
    PlayerSeasonReport() : options{} {
        data.teamName = "Central Tigers";
        data.displayForm = "Adams, Tom";
        // The report does not work out ratings itself but calls this function with a game's
        // statistics. A default ratingRecord supplies the weights, so the expected ratings below
        // depend on those defaults.
        data.rating = [](const statVector& s) { return calculateRating(s, ratingRecord()); };
    }
    // Each call writes to a new stream, so a test can change an option and call again without the
    // earlier text in the way.
    std::string fields() {
        std::ostringstream os;
        writeFields(os, options, data);
        return os.str();
    }
    std::string heading() {
        std::ostringstream os;
        writeHeading(os, options, data);
        return os.str();
    }
    psOptionVector options{};
    psReportData data;
};

}  // namespace

// Lincoln has 3 + 2 x 3 + 3 = 12 points in 4 quarters, 3.0 each, and 3 of 4 free throws. The
// second game has no free throw attempts, which prints 0.0 instead of dividing by zero, and its
// opponent's name is cut to the 17 characters of the label.
TEST_F(PlayerSeasonReport, WorkedExampleLineByLine) {
    options[psOpt::colQuarters] = options[psOpt::colTotPts] = options[psOpt::colPtsQtr] = 1;
    options[psOpt::colFtPct] = options[psOpt::showTotals] = options[psOpt::showAverages] = 1;
    data.games = {
        game("Lincoln", {{plQuarters, 4},
                         {pl3ptAtt, 2},
                         {pl3ptMade, 1},
                         {pl2ptAtt, 5},
                         {pl2ptMade, 3},
                         {plFtAtt, 4},
                         {plFtMade, 3}}),
        game("Washington Heights", {{plQuarters, 2}, {pl2ptAtt, 3}, {pl2ptMade, 1}}),
    };
    // On the averages line, quarters and points are divided by the two games, but points per
    // quarter is 14 / 6 = 2.3, not the mean of 3.0 and 1.0. The totals line leaves the last 11
    // characters blank, because the averages line already shows these two quotients.
    EXPECT_TRUE(sameReport(lines({
                               "",
                               run(38, '='),
                               blanks(17) + "       Tot  Pts    FT",
                               blanks(17) + "  Qtr  Pts /Qtr    % ",
                               run(38, '-'),
                               "Lincoln" + blanks(10) + "    4   12  3.0  75.0",
                               "Washington Height    2    2  1.0   0.0",
                               run(38, '-'),
                               "         Totals:     6   14" + blanks(11),
                               "       Averages:   3.0  7.0  2.3  75.0",
                               run(38, '='),
                           }),
                           fields()));
}

TEST_F(PlayerSeasonReport, TotalsShowQuotientsOfTheSumsWhenAveragesAreOff) {
    // Without the averages line the quotients move to the totals line. In the first row, 11 points
    // in 4 quarters make 2.75, which prints as 2.8.
    options[psOpt::colPtsQtr] = options[psOpt::colFtPct] = options[psOpt::showTotals] = 1;
    data.games = {
        game("Lincoln", {{plQuarters, 4}, {pl2ptMade, 5}, {plFtAtt, 1}, {plFtMade, 1}}),
        game("Adams", {{plQuarters, 2}, {pl2ptMade, 1}, {plFtAtt, 3}, {plFtMade, 1}}),
    };
    // 14 points in 6 quarters; free throws 1 of 1 and 1 of 3 give 50.0 of
    // the sums (2 of 4), not the mean of 100.0 and 33.3.
    EXPECT_TRUE(sameReport(lines({
                               "",
                               run(28, '='),
                               blanks(17) + "  Pts    FT",
                               blanks(17) + " /Qtr    % ",
                               run(28, '-'),
                               "Lincoln" + blanks(10) + "  2.8 100.0",
                               "Adams" + blanks(12) + "  1.5  33.3",
                               run(28, '-'),
                               "         Totals:   2.3  50.0",
                               run(28, '='),
                           }),
                           fields()));
}

TEST_F(PlayerSeasonReport, AveragesOnlyAndNeitherLine) {
    options[psOpt::colTotPts] = 1;
    data.games = {game("Lincoln", {{plQuarters, 1}, {pl2ptMade, 2}}), game("Adams", {{plQuarters, 1}})};
    // The average is 4 points over 2 games. The game in which no points were made counts in the
    // divisor.
    options[psOpt::showAverages] = 1;
    EXPECT_TRUE(sameReport(lines({"", run(22, '='), blanks(17) + "  Tot", blanks(17) + "  Pts", run(22, '-'),
                                  "Lincoln              4", "Adams                0", run(22, '-'),
                                  "       Averages:   2.0", run(22, '=')}),
                           fields()));
    // With neither summary line chosen, the dashed rule that would set them off goes too, and the
    // closing rule follows the last game directly.
    options[psOpt::showAverages] = 0;
    EXPECT_TRUE(sameReport(lines({"", run(22, '='), blanks(17) + "  Tot", blanks(17) + "  Pts", run(22, '-'),
                                  "Lincoln              4", "Adams                0", run(22, '=')}),
                           fields()));
}

// Both 6.25 and -2.25 are exact in binary, so these are true halves. They must print as 6.3 and
// -2.3; rounding halves to the even digit would give 6.2 and -2.2.
TEST_F(PlayerSeasonReport, AverageRatingAndPercentagesRoundExactHalvesAwayFromZero) {
    options[psOpt::col3ptPct] = options[psOpt::colRating] = options[psOpt::showAverages] = 1;
    // 1 of 16 threes is 6.25 %; ratings -3, -2, -2 and -2 make -9 over 4
    // games, -2.25 on average.
    data.games = {
        game("A", {{plQuarters, 1}, {pl3ptAtt, 4}, {pl3ptMade, 1}, {plFouls, 3}}),
        game("B", {{plQuarters, 1}, {pl3ptAtt, 4}, {plAssists, 2}}),
        game("C", {{plQuarters, 1}, {pl3ptAtt, 4}, {plAssists, 2}}),
        game("D", {{plQuarters, 1}, {pl3ptAtt, 4}, {plAssists, 2}}),
    };
    EXPECT_TRUE(
        sameReport(lines({"", run(29, '='), blanks(17) + "   3pt      ", blanks(17) + "    %   Rtng",
                          run(29, '-'), "A" + blanks(16) + "  25.0    -3", "B" + blanks(16) + "   0.0    -2",
                          "C" + blanks(16) + "   0.0    -2", "D" + blanks(16) + "   0.0    -2", run(29, '-'),
                          "       Averages:    6.3  -2.3", run(29, '=')}),
                   fields()));
}

// Totals and averages are asked for and a game is present, yet without a column the text is empty,
// without even the blank line that opens a table.
TEST_F(PlayerSeasonReport, NoColumnWritesNoTableAtAll) {
    options[psOpt::showTotals] = options[psOpt::showAverages] = 1;
    data.games = {game("Lincoln", {{plQuarters, 4}})};
    EXPECT_EQ(fields(), "");
}

TEST_F(PlayerSeasonReport, EveryColumnGivesThreeSections) {
    // The loop covers just the column options; the two summary lines are switched on separately
    // because they lie outside that range.
    for (int e = psOpt::colQuarters; e < psOpt::endColumn; ++e) options[e] = 1;
    options[psOpt::showTotals] = options[psOpt::showAverages] = 1;
    // The derived columns follow from these values: points 3 + 2 x 4 + 2 = 13, per quarter 13 / 4
    // = 3.25 shown as 3.3, both kinds of shots 3 + 6 = 9 tried and 1 + 4 = 5 made, or 55.6 %, and
    // rebounds 2 + 5 = 7. Charges are not given and print as 0.
    data.games = {game("Lincoln", {{plQuarters, 4},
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
    // Each section opens with a blank line and repeats the game labels, the header and its own
    // summary lines, so it can be read alone. The totals line is blank under percentages and
    // points per quarter, but it does show the rating, which is added up over the games like a
    // count.
    EXPECT_TRUE(
        sameReport(lines({
                       "",
                       run(80, '='),
                       blanks(17) + "       Tot  Pts  3pt  3pt   3pt  2pt  2pt   2pt  2&3  2&3   2&3",
                       blanks(17) + "  Qtr  Pts /Qtr  Att   Md    %   Att   Md    %   Att   Md    % ",
                       run(80, '-'),
                       "Lincoln              4   13  3.3    3    1  33.3    6    4  66.7    9    5  55.6",
                       run(80, '-'),
                       "         Totals:     4   13" + blanks(5) + "    3    1" + blanks(6) + "    6    4" +
                           blanks(6) + "    9    5" + blanks(6),
                       "       Averages:   4.0 13.0  3.3  3.0  1.0  33.3  6.0  4.0  66.7  9.0  5.0  55.6",
                       run(80, '='),
                       "",
                       run(78, '='),
                       blanks(17) + "   FT   FT    FT       Off  Def  Tot            Trn  Blk  Chg",
                       blanks(17) + "  Att   Md    %   Ast  Reb  Reb  Reb Foul  Stl  ovr  Sht  Tkn",
                       run(78, '-'),
                       "Lincoln              2    2 100.0    4    2    5    7    3    2    1    1    0",
                       run(78, '-'),
                       "         Totals:     2    2          4    2    5    7    3    2    1    1    0",
                       "       Averages:   2.0  2.0 100.0  4.0  2.0  5.0  7.0  3.0  2.0  1.0  1.0  0.0",
                       run(78, '='),
                       "",
                       run(28, '='),
                       blanks(17) + "  Pts      ",
                       blanks(17) + "  Agn  Rtng",
                       run(28, '-'),
                       "Lincoln              6    13",
                       run(28, '-'),
                       "         Totals:     6    13",
                       "       Averages:   6.0  13.0",
                       run(28, '='),
                   }),
                   fields()));
}

// A line is centred by putting half of the unused 80 columns before it. The team name has 14
// characters, giving (80 - 14) / 2 = 33 blanks, and the player line has 24, giving 28.
TEST_F(PlayerSeasonReport, HeadingCentresEachChosenLine) {
    options[psOpt::hdTitle] = options[psOpt::hdTeamName] = options[psOpt::hdPlayerName] = 1;
    struct Case {
        unsigned short gameSet;
        const char* title;
    };
    // The values 0 to 3 each have a title of their own. A value outside the known ones, such as
    // 77, gets the same title as 4 instead of failing.
    const Case cases[] = {
        {0, "Player Season Report:  All Games"},           {1, "Player Season Report:  Conference Games"},
        {2, "Player Season Report:  Nonconference Games"}, {3, "Player Season Report:  Tournament Games"},
        {4, "Player Season Report:  Selected Games"},      {77, "Player Season Report:  Selected Games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        options[psOpt::gameSet] = c.gameSet;
        // Integer division leaves the odd blank of an uneven remainder on the right, where it is
        // not printed.
        const int titleBlanks = (80 - static_cast<int>(std::string(c.title).size())) / 2;
        EXPECT_TRUE(sameReport(lines({"", blanks(33) + "Central Tigers", "", blanks(titleBlanks) + c.title,
                                      "", blanks(28) + "Player name:  Adams, Tom", ""}),
                               heading()));
    }
    options[psOpt::hdTitle] = options[psOpt::hdTeamName] = 0;
    // The label of 14 characters and this name make 46, so 17 blanks go before them and the
    // longest display form still fits the line uncut.
    data.displayForm = "Abernathy-Wellington, Christophe";  // 32 characters
    EXPECT_TRUE(sameReport(lines({"", blanks(17) + "Player name:  Abernathy-Wellington, Christophe", ""}),
                           heading()));
    // With every heading line off, a single newline is still written; an empty table, by contrast,
    // writes nothing.
    options[psOpt::hdPlayerName] = 0;
    EXPECT_EQ(heading(), "\n");
}

// The key takes neither options nor data, so it is the same whatever columns were printed. Its 26
// entries, one for each column of the report, run down the left half first and then down the
// right. A column that is added or renamed needs its entry here as well.
TEST_F(PlayerSeasonReport, AbbreviationKey) {
    std::ostringstream os;
    writePSAbbrKey(os);
    EXPECT_TRUE(
        sameReport(lines({
                       "",
                       "",
                       "Abbreviation Key:",
                       "",
                       "  2pt Att:  2 point shot attempts        Foul:     Personal fouls",
                       "  2pt Md:   2 point shots made           FT Att:   Free throw attempts",
                       "  2pt %:    2 point shooting percent     FT Md:    Free throws made",
                       "  2&3 Att:  2 and 3 point shot attempts  FT %:     Free throw shooting percent",
                       "  2&3 Md:   2 and 3 point shots made     Off Reb:  Offensive rebounds",
                       "  2&3 %:    2 and 3 point shooting %     Pts Agn:  Points scored against",
                       "  3pt Att:  3 point shot attempts        Pts/Qtr:  Points per quarter average",
                       "  3pt Md:   3 point shots made           Qtr:      Quarters played",
                       "  3pt %:    3 point shooting percent     Rtng:     Rating",
                       "  Ast:      Assists                      Stl:      Steals",
                       "  Blk Sht:  Blocked Shots                Tot Pts:  Total points",
                       "  Chg Tkn:  Charges Taken                Tot Reb:  Total rebounds",
                       "  Def Reb:  Defensive rebounds           Trn ovr:  Turnovers",
                   }),
                   os.str()));
}
