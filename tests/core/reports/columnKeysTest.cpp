// Every column the four reports print has a json key: lower-case, unique
// within its report, the same for the same name everywhere.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/reports/columnKeys.h"
#include "core/reports/playerSeasonReport.h"
#include "core/reports/reportDocument.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"

namespace {

TEST(ColumnKeysTest, EveryReportColumnHasAUniqueLowerCaseKey) {
    const struct {
        const char* report;
        const std::vector<columnLayout::columnSpec>& columns;
    } reports[] = {
        {"team-game", tgLayout::columns()},
        {"season-games", tsgLayout::columns()},
        {"player-season", psLayout::columns()},
        {"season-players", tspLayout::columns()},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.report);
        std::set<std::string> keys;
        for (const columnLayout::columnSpec& column : r.columns) {
            const std::string label = columnLabel(column.header1, column.header2);
            SCOPED_TRACE(label);
            const std::string key(reportColumnKey(label));
            ASSERT_FALSE(key.empty());
            EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos);
            EXPECT_TRUE(keys.insert(key).second) << "key used twice: " << key;
        }
    }
}

TEST(ColumnKeysTest, KeysAreDistinctAcrossNames) {
    // Two names share a key only when they name the same figure.
    std::set<std::string_view> seen;
    for (const auto& [name, key] : reportColumnKeys()) {
        SCOPED_TRACE(std::string(name));
        if (name == "Qtrs") {
            EXPECT_EQ(key, reportColumnKey("Qtr"));
            continue;
        }
        EXPECT_TRUE(seen.insert(key).second);
    }
    EXPECT_EQ(reportColumnKey("Nothing"), "");
}

}  // namespace
