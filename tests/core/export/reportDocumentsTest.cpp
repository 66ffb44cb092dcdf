// The four reports as documents with the built-in options (every column
// shown): what their pages head the rows with, the key their pages show,
// and charts that each draw figures of one unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/export/htmlWriter.h"
#include "core/export/reportDocuments.h"
#include "core/settings/reportMgr.h"
#include "tests/support/scratchDir.h"

namespace {

// All statistics of the row get one value, so a figure in a document can be traced back to its row
// by size.
reportRow row(const std::string& label, unsigned short value) {
    reportRow r;
    r.label = label;
    r.stats.fill(value);
    r.games = 2;
    r.dateOpnt = " 1/ 5/26Lincoln";
    return r;
}

// The documents are held by value, so they outlive the report data, the options and the scratch
// directory that documents() builds them from.
struct fourDocuments {
    reportDocument tg, tsg, ps, ts;
};

// Nothing is written to the path "none" in the new scratch directory, so the settings have no
// saved options to load and the get calls below hand out the built-in ones.
fourDocuments documents() {
    const ScratchDir scratch;
    const reportMgr settings(scratch.path() / "none");
    // A constant rating keeps the rating formula of the settings out of the documents; the same
    // function serves all four reports.
    const ratingFunction rating = [](const statVector&) -> short { return 3; };
    tgOptionVector tg{};
    settings.gmRpt.getGameReport(tg);
    tgReportData game;
    game.teamName = "Eagles";
    game.opponent = "Lincoln";
    game.players = {row("Adams, Tom", 4), row("Baker, Al", 2)};
    game.opnt.fill(3);
    game.rating = rating;
    tsgOptionVector tsg{};
    settings.tsgRpt.getTSGReport(tsg);
    tsgReportData games;
    games.teamName = "Eagles";
    games.games = {row("Lincoln", 40)};
    games.rating = rating;
    psOptionVector ps{};
    settings.psRpt.getPSReport(ps);
    psReportData player;
    player.teamName = "Eagles";
    player.displayForm = "Adams, Tom";
    player.games = {row("Lincoln", 4)};
    player.rating = rating;
    tsOptionVector ts{};
    settings.tsRpt.getTSReport(ts);
    tsReportData players;
    players.teamName = "Eagles";
    players.players = {row("Adams, Tom", 4)};
    players.rating = rating;
    return {tgDocument(tg, game), tsgDocument(tsg, games), psDocument(ps, player), tsDocument(ts, players)};
}

TEST(ReportDocumentsTest, EveryPageHeadsItsRowsAndKeysEveryColumnItShows) {
    const fourDocuments d = documents();
    // The cases refer to the documents inside d instead of copying them, so d must live as long as
    // the table does.
    const struct {
        const char* name;
        const reportDocument& doc;
        const char* rowHeader;
    } cases[] = {
        {"team game", d.tg, "Player"},
        {"season games", d.tsg, "Opponent"},
        {"player season", d.ps, "Opponent"},
        {"season players", d.ts, "Player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.doc.rowHeader, c.rowHeader);
        // Ends the test when a document has too few columns, since the column loop below would
        // check nothing on an empty list.
        ASSERT_GT(c.doc.columns.size(), 20u);
        const auto key = htmlAbbreviationKey(c.doc);
        std::set<std::string> keyed;
        for (const auto& [term, meaning] : key) {
            EXPECT_NE(meaning, "") << term;
            keyed.insert(term);
        }
        // Every column shown has its line in the key, and the key names
        // nothing else but the quarter table's halves and overtime.
        std::set<std::string> shown;
        for (const tableColumn& column : c.doc.columns) {
            EXPECT_EQ(keyed.count(column.label), 1u) << column.label;
            shown.insert(column.label);
        }
        for (const std::string& term : keyed) {
            if (!shown.count(term)) {
                EXPECT_TRUE(term == "1st H" || term == "2nd H" || term == "OT") << term;
            }
        }
    }
    // The key of the team game report once had no line for these.
    const auto key = htmlAbbreviationKey(d.tg);
    // The loop above compares the key only with the columns present, so it would still pass if one
    // of these columns were dropped together with its line in the key.
    for (const char* term : {"Qtr", "Tot Pts", "Pts/Qtr", "Pts Agn"})
        EXPECT_TRUE(std::any_of(key.begin(), key.end(), [&](const auto& entry) {
            return entry.first == term;
        })) << term;
}

TEST(ReportDocumentsTest, TheTeamAgainstItsOpponentIsDrawnOneUnitToAChart) {
    const reportDocument doc = documents().tg;
    // Entries are compared by position, so the order of the charts is part of the check. Only the
    // shooting chart, whose figures are percentages, has a scaleMax of 100.
    const struct {
        const char* id;
        std::vector<std::string> categories;
        double scaleMax;
    } charts[] = {
        {"quarter-scores", {"1st", "2nd", "3rd", "4th", "OT"}, 0},
        {"team-against-opponent-points", {"Tot Pts"}, 0},
        {"team-against-opponent-shooting", {"2&3 %", "3pt %", "FT %"}, 100},
        {"team-against-opponent-counts", {"Off Reb", "Tot Reb", "Trn ovr", "Foul"}, 0},
        {"points-by-player", {"Adams, Tom", "Baker, Al"}, 0},
    };
    // Both arrays are indexed together below, and charts[3] is used after the loop, so a wrong
    // count must end the test first.
    ASSERT_EQ(doc.charts.size(), std::size(charts));
    for (std::size_t i = 0; i < doc.charts.size(); ++i) {
        SCOPED_TRACE(charts[i].id);
        EXPECT_EQ(doc.charts[i].id, charts[i].id);
        EXPECT_EQ(doc.charts[i].categories, charts[i].categories);
        EXPECT_EQ(doc.charts[i].scaleMax, charts[i].scaleMax);
    }
    // Each figure stands beside its opponent's, on the chart's one scale.
    const chartSpec& counts = doc.charts[3];
    ASSERT_EQ(counts.series.size(), 2u);
    EXPECT_EQ(counts.series[0].name, "Eagles");
    EXPECT_EQ(counts.series[1].name, "Lincoln");
    // Each opponent value was filled with 3, so offensive rebounds read 3 while total rebounds
    // read 6, the sum of two such values.
    EXPECT_EQ(counts.series[1].values[0].text, "3");
    EXPECT_EQ(counts.series[1].values[1].text, "6");
}

}  // namespace
