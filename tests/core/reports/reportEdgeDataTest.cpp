// The four report writers on data at the edges: percentages that sit on an
// exact half in one precision and not in the other, names whose bytes,
// code points and display columns all differ, and the largest 16-bit values.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/reports/playerSeasonReport.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"
#include "tests/support/reportText.h"

using reportText::blanks;
using reportText::lines;
using reportText::row;
using reportText::run;
using reportText::sameReport;

namespace {

reportRow allAt(const std::string& label, unsigned short value) {
    reportRow r;
    r.label = label;
    r.stats.fill(value);
    return r;
}

}  // namespace

// 21 free throws of 80 are 26.25 when the quotient is taken in double
// precision and only the result is rounded to single, but 26.2499981 when
// the quotient itself is single precision. The game and season games
// reports take the first way, the player season and season players reports
// the second, so the same shots print differently and must keep doing so.
TEST(ReportEdgeData, EachReportKeepsItsOwnPercentagePrecision) {
    struct Case {
        const char* report;
        std::function<std::string()> write;
        std::string expected;
    };
    const std::string hd17 = blanks(17) + "    FT";
    const std::string pct17 = blanks(17) + "    % ";
    const Case cases[] = {
        {"team game",
         [] {
             tgOptionVector o{};
             o[27] = 1;
             tgReportData d;
             d.players = {row("Adams, Tom", 0, {{plFtAtt, 80}, {plFtMade, 21}})};
             std::ostringstream os;
             writeFields(os, o, d);
             return os.str();
         },
         lines({"", run(22, '='), blanks(16) + "    FT", blanks(16) + "    % ", run(22, '-'),
                "Adams, Tom        26.3", run(22, '-')})},
        {"team season games",
         [] {
             tsgOptionVector o{};
             o[24] = 1;
             tsgReportData d;
             d.listCount = 1;
             d.listedGames = 1;
             d.games = {row("Lincoln", 0, {{plFtAtt, 80}, {plFtMade, 21}})};
             std::ostringstream os;
             writeTSGFld(os, o, d);
             return os.str();
         },
         lines({"", "", run(23, '='), hd17, pct17, run(23, '-'), "Lincoln            26.3", run(23, '-')})},
        {"player season",
         [] {
             psOptionVector o{};
             o[psOpt::colFtPct] = 1;
             psReportData d;
             d.games = {row("Lincoln", 0, {{plQuarters, 4}, {plFtAtt, 80}, {plFtMade, 21}})};
             std::ostringstream os;
             writeFields(os, o, d);
             return os.str();
         },
         lines({"", run(23, '='), hd17, pct17, run(23, '-'), "Lincoln            26.2", run(23, '=')})},
        {"team season players",
         [] {
             tsOptionVector o{};
             o[tsOpt::colFtPct] = 1;
             tsReportData d;
             d.players = {row("Adams, Tom", 1, {{plQuarters, 4}, {plFtAtt, 80}, {plFtMade, 21}})};
             std::ostringstream os;
             writeTSPFld(os, o, d);
             return os.str();
         },
         lines({"", "", run(23, '='), hd17, pct17, run(23, '-'), "Adams, Tom         26.2", run(23, '-')})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_TRUE(sameReport(c.expected, c.write()));
    }
}

// Two-byte letters and double-width characters: every centring, right
// alignment and cut counts display columns, never bytes or code points.
TEST(ReportEdgeData, NamesOutsideAsciiAlignByTheirDisplayColumns) {
    const std::string team =
        "\xC3\x86r\xC3\xB8sk\xC3\xB8"
        "bing Fj\xC3\xB8lnir";  // "Ærøskøbing Fjølnir": 18 columns, 21 bytes
    // Thirteen double-width characters: 26 columns, 39 bytes.
    const std::string cjk[] = {"\xE6\x9D\xB1", "\xE4\xBA\xAC", "\xE5\xAD\xA6", "\xE8\x8A\xB8", "\xE5\xA4\xA7",
                               "\xE5\xAD\xA6", "\xE9\x99\x84", "\xE5\xB1\x9E", "\xE9\xAB\x98", "\xE7\xAD\x89",
                               "\xE5\xAD\xA6", "\xE6\xA0\xA1", "\xE5\x89\x8D"};
    std::string opponent;
    for (const std::string& c : cjk) opponent += c;
    const auto firstWide = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += cjk[i];
        return s;
    };

    tgReportData d;
    d.teamName = team;
    d.opponent = opponent;
    d.scores = {12, 10, 15, 14, 20, 18, 10, 9, 0, 0, 57, 51};
    d.winLoss = {2, 0, 0, 1, 1, 0, 3, 1};
    d.opnt[opGamesWon] = 9;
    d.opnt[opGamesLost] = 7;
    d.players = {
        row("M\xC3\xBCller-L\xC3\xBC"
            "denscheidt, \xC3\x85se",
            0, {{plFtMade, 3}})};
    tgOptionVector options{};
    for (int e : std::initializer_list<int>{tgOpt::teamNames, tgOpt::teamRecord, tgOpt::opntRecord,
                                            tgOpt::quarterScores, 14, tgOpt::teamTotals, tgOpt::opntTotals})
        options[e] = 1;
    std::ostringstream os;
    writeTGHd(os, options, d);
    writeFields(os, options, d);
    EXPECT_TRUE(sameReport(lines({
                               "",
                               // (80 - (18 + 26 + 4)) / 2
                               blanks(16) + team + " -- " + opponent,
                               "",
                               blanks(38) + "Record:  W  L",
                               blanks(27) + team + "  3  1",
                               blanks(19) + opponent + "  9  7",
                               "",
                               "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final",
                               blanks(7) + team + "   12   15     27   20   10    0     30     57",
                               // Cut to 12 characters (24 columns): a 13th would not fit in 25.
                               " " + firstWide(12) + "   10   14     24   18    9    0     27     51",
                               "",
                               "",
                               run(21, '='),
                               blanks(16) + "  Tot",
                               blanks(16) + "  Pts",
                               run(21, '-'),
                               "M\xC3\xBCller-L\xC3\xBC"
                               "densche    3",
                               run(21, '-'),
                               "\xC3\x86r\xC3\xB8sk\xC3\xB8"
                               "bing Fj\xC3\xB8ln    3",
                               firstWide(8) + "    0",
                               run(21, '='),
                           }),
                           os.str()));

    psReportData p;
    p.teamName = team;
    p.displayForm =
        "\xC3\x86r\xC3\xB8sk\xC3\xB8"
        "bing, \xC3\x85se";  // 15 columns
    psOptionVector ps{};
    ps[psOpt::hdTeamName] = ps[psOpt::hdPlayerName] = 1;
    std::ostringstream heading;
    writeHeading(heading, ps, p);
    EXPECT_TRUE(
        sameReport(lines({"", blanks(31) + team, "", blanks(25) + "Player name:  " + p.displayForm, ""}),
                   heading.str()));
}

// The largest stored value: derived sums wrap in 16 bits as the stored sums
// do, and a value wider than its column pushes the rest of the line right.
TEST(ReportEdgeData, LargestValuesWrapTheirSumsAndWidenTheirColumns) {
    tgReportData d;
    d.teamName = "Central Tigers";
    d.players = {allAt("Max, Value", 65535), allAt("Most, Value", 65535)};
    tgOptionVector options{};
    for (int e : std::initializer_list<int>{13, 14, 15, 27, tgOpt::teamTotals}) options[e] = 1;
    std::ostringstream os;
    writeFields(os, options, d);
    // 6 x 65535 points wrap to 65530; two players' 65535s sum to 65534,
    // their points to 65524, which over 4 quarters is 16381.0.
    EXPECT_TRUE(sameReport(lines({
                               "",
                               run(37, '='),
                               blanks(16) + "       Tot Pts/    FT",
                               blanks(16) + "  Qtr  Pts  Qtr    % ",
                               run(37, '-'),
                               "Max, Value      6553565530  1.0 100.0",
                               "Most, Value     6553565530  1.0 100.0",
                               run(37, '-'),
                               "Central Tigers  655346552416381.0 100.0",
                               run(37, '='),
                           }),
                           os.str()));
}
