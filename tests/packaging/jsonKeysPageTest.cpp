// The DATA NAMES table of hooptally-report(1) is the vocabulary the tool
// writes: a key added, renamed or dropped in the code and not on the page
// (or the other way round), or a data name that differs, fails here, since
// scripts rely on the page. Every column of every table has its key in the
// vocabulary, and one name for it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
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

std::string unescaped(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\\') out += c;
    return out;
}

// The rows of the section's first table: key -> name, with the page's
// escapes removed; the heading row is no key.
std::map<std::string, std::string> pageNames() {
    std::ifstream page(HOOPTALLY_SOURCE_DIR "/packaging/man/hooptally-report.1.scd");
    std::map<std::string, std::string> names;
    bool inSection = false, inTable = false;
    std::string key;
    for (std::string line; std::getline(page, line);) {
        if (line.rfind("# ", 0) == 0) inSection = line == "# DATA NAMES";
        if (!inSection) continue;
        if (line.rfind("|[ ", 0) == 0) {
            inTable = true;
            key = unescaped(line.substr(3));
        } else if (inTable && line.rfind(":", 0) == 0 && line.size() > 3) {
            if (key[0] != '*') names[key] = unescaped(line.substr(3));
        } else if (inTable && line.empty()) {
            break;
        }
    }
    return names;
}

// The keys on a row, not in its values, with their names in csv.
const std::map<std::string, std::string> rowKeys = {
    {"kind", "Kind"},         {"label", "Row"},     {"date", "Date"},     {"home", "Home"},
    {"category", "Category"}, {"result", "Result"}, {"points_for", "PF"}, {"points_against", "PA"}};

void addKeys(const analyticsTable& table, std::set<std::string>& keys) {
    for (const tableColumn& column : table.doc.columns) {
        // A game of the playing-time table is keyed and named by its date.
        if (column.key[0] >= '0' && column.key[0] <= '9') {
            EXPECT_EQ(column.dataName(), column.key);
            continue;
        }
        keys.insert(column.key);
        EXPECT_EQ(column.dataName(), dataNameOfKey(column.key)) << column.key << " has no name of its own";
    }
}

TEST(JsonKeysPage, TheManualPageListsTheVocabularyEveryTableWrites) {
    std::set<std::string> written;
    for (const auto& [label, key] : reportColumnKeys()) {
        written.insert(std::string(key));
        EXPECT_FALSE(dataNameOfKey(key).empty()) << key;
    }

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

    std::map<std::string, std::string> vocabulary(rowKeys);
    for (const dataTerm& term : dataVocabulary()) {
        EXPECT_EQ(written.count(std::string(term.key)), 1u) << "no column has it: " << term.key;
        EXPECT_TRUE(vocabulary.emplace(term.key, term.name).second) << term.key << " twice";
    }
    // One name for one figure: no two keys share a name.
    std::set<std::string> names;
    for (const auto& [key, name] : vocabulary) EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_EQ(pageNames(), vocabulary);
}

}  // namespace
