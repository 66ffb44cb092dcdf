// The JSON KEYS table of hooptally-report(1) is the keys the tool writes:
// a key added, renamed or dropped in the code and not on the page (or the
// other way round) fails here, since scripts rely on the page.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/analytics/audit.h"
#include "core/analytics/career.h"
#include "core/analytics/factors.h"
#include "core/analytics/playingTime.h"
#include "core/analytics/ratingTerms.h"
#include "core/analytics/splits.h"
#include "core/reports/columnKeys.h"
#include "core/settings/reportMgr.h"
#include "tests/support/analyticsFixture.h"

namespace {

// The last cell of each row of the section's first table (the key), with
// the page's escapes removed; the heading cell and the quarters' date
// pattern are no key.
std::set<std::string> pageKeys() {
    std::ifstream page(HOOPTALLY_SOURCE_DIR "/packaging/man/hooptally-report.1.scd");
    std::set<std::string> keys;
    bool inSection = false;
    int cell = 0;
    for (std::string line; std::getline(page, line);) {
        if (line.rfind("# ", 0) == 0) inSection = line == "# JSON KEYS";
        if (!inSection) continue;
        if (line.rfind("|", 0) == 0) {
            cell = 0;
            continue;
        }
        if (line.rfind(":", 0) != 0 || ++cell != 2 || line.size() < 4) continue;
        std::string key;
        for (char c : line.substr(3))
            if (c != '\\') key += c;
        if (key[0] != '*' && key.rfind("YYYY", 0) != 0) keys.insert(key);
    }
    return keys;
}

void addKeys(const analyticsTable& table, std::set<std::string>& keys) {
    for (const tableColumn& column : table.doc.columns)
        // A game of the playing-time table is keyed by its date.
        if (column.key[0] < '0' || column.key[0] > '9') keys.insert(column.key);
}

TEST(JsonKeysPage, TheManualPageListsEveryColumnKeyTheToolWrites) {
    std::set<std::string> written;
    for (const auto& [label, key] : reportColumnKeys()) written.insert(std::string(key));

    const std::string adams = "Adams, Tom";
    const std::vector<seasonGame> games = {fixtureGame("1/5/26", "Lincoln", true, catConference, 10, 8,
                                                       {{adams, playerValues({4, 2, 1, 4, 2, 2, 1})}},
                                                       opponentValues({3, 1, 4, 2, 2, 1}))};
    const ratingRecord weights;
    addKeys(auditTable("Eagles", auditSeason(games)), written);
    addKeys(factorsTable("Eagles", "Four Factors", computeFactors(games)), written);
    addKeys(splitsTable("Eagles", computeSplits(games, std::nullopt), std::nullopt), written);
    addKeys(splitsTable("Eagles", computeSplits(games, adams), adams), written);
    const std::optional<careerLine> season = careerSeasonLine(games, adams);
    ASSERT_TRUE(season);
    addKeys(careerTable(adams, {*season}, weights), written);
    addKeys(ratingTable("Eagles", "Rating Terms", weights, ratingLines(games, {adams})), written);
    addKeys(playingTimeTable("Eagles", "Quarters Played", {adams}, games, std::nullopt), written);

    const std::set<std::string> listed = pageKeys();
    for (const std::string& key : written) EXPECT_EQ(listed.count(key), 1u) << "not on the page: " << key;
    for (const std::string& key : listed) EXPECT_EQ(written.count(key), 1u) << "no column has it: " << key;
}

}  // namespace
