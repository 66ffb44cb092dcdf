#include "core/analytics/analyticsText.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/text.h"

namespace {

// Twenty columns do not fit 80 columns: the table goes on in blocks, each
// repeating the row labels, none wider than 80; a rule where the kind of
// row changes.
TEST(AnalyticsTextTest, WideTablesGoOnInBlocksOfAtMostEightyColumns) {
    analyticsTable t;
    t.doc.team = "Eagles";
    t.doc.title = "Wide";
    for (int c = 0; c < 20; ++c)
        t.doc.columns.push_back(tableColumn::numbers('c' + std::to_string(c), "Column " + std::to_string(c)));
    for (const char* kind : {"game", "game", "season"}) {
        tableRow& row = t.doc.addRow(kind, std::string(kind) + " row");
        for (int c = 0; c < 20; ++c) row.cells.push_back(tableCell::ofReal(100.0f * static_cast<float>(c)));
    }
    std::ostringstream os;
    writeAnalyticsText(os, t);
    const std::string text = os.str();
    std::istringstream lines(text);
    std::string line;
    int labelLines = 0, rules = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(displayWidth(line), 80) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
        if (line.rfind("season row", 0) == 0) ++labelLines;
        if (!line.empty() && line.find_first_not_of('-') == std::string::npos) ++rules;
    }
    EXPECT_GT(labelLines, 1);
    EXPECT_EQ(rules, 2 * labelLines);
    EXPECT_NE(text.find("1900.0"), std::string::npos);
}

}  // namespace
