// The text table of a document: blocks, rules and the cells in their widths.
#include <gtest/gtest.h>

#include <sstream>

#include "core/reports/textTable.h"
#include "tests/support/reportText.h"

namespace {

using reportText::blanks;
using reportText::lines;
using reportText::run;

// Two blocks: Tot Pts and 3pt % in the first, Rtng in the second.
reportDocument twoBlocks() {
    reportDocument doc;
    // The last argument is the block number. A row name takes 17 characters, so the first block is
    // 17 + 5 + 6 = 28 wide and the second 17 + 6 = 23; the rules expected below have these
    // lengths.
    doc.columns = {tableColumn::printed("points", 5, "  Tot", "  Pts", 0),
                   tableColumn::printed("three_pt_pct", 6, "   3pt", "    % ", 0),
                   tableColumn::printed("rating", 6, "      ", "  Rtng", 1)};
    // 33.25 is exact in a float and lies halfway between 33.2 and 33.3. The expected text is 33.3,
    // so a half goes up here, where rounding to the even digit would give 33.2.
    doc.addRow("game", "Lincoln          ").cells = {tableCell::ofCount(54), tableCell::ofReal(33.25f),
                                                     tableCell::ofCount(-7)};
    // Six digits in a column of width 5: the number is printed whole and pushes the rest of its
    // row one place to the right instead of being cut.
    doc.addRow("game", "Washington Height").cells = {tableCell::ofCount(123456), tableCell::ofReal(0),
                                                     tableCell::ofCount(0)};
    // none() fills the width of its column with blanks, unlike a real 0, which prints as 0.0.
    doc.addRow("totals", "         Totals: ").cells = {tableCell::ofCount(54), tableCell::none(),
                                                       tableCell::ofCount(12)};
    return doc;
}

std::string text(const reportDocument& doc, const textTableStyle& style) {
    std::ostringstream os;
    writeTextTable(os, doc, style);
    return os.str();
}

TEST(TextTableTest, BlocksRepeatTheRowsWithTheirOwnColumns) {
    textTableStyle style;
    // The third row then counts as a summary row, so a '-' rule parts it from the body in both
    // blocks.
    style.bodyRows = 2;
    EXPECT_TRUE(reportText::sameReport(lines({"",
                                              run(28, '='),
                                              blanks(17) + "  Tot   3pt",
                                              blanks(17) + "  Pts    % ",
                                              run(28, '-'),
                                              "Lincoln             54  33.3",
                                              "Washington Height123456   0.0",
                                              run(28, '-'),
                                              "         Totals:    54      ",
                                              run(28, '='),
                                              "",
                                              run(23, '='),
                                              blanks(17) + "      ",
                                              blanks(17) + "  Rtng",
                                              run(23, '-'),
                                              "Lincoln              -7",
                                              "Washington Height     0",
                                              run(23, '-'),
                                              "         Totals:     12",
                                              run(23, '=')}),
                                       text(twoBlocks(), style)));
}

TEST(TextTableTest, StyleChoicesForHeadRulesAndLineEnds) {
    reportDocument doc = twoBlocks();
    // With all the columns in one block a row is 17 + 5 + 6 + 6 = 34 wide.
    for (tableColumn& c : doc.columns) c.block = 0;
    textTableStyle style;
    style.blockStart = "\n\n";
    style.bodyRows = 3;  // no summary rows: the '-' rule closes the body
    style.head = false;
    // This drops only the line end after the closing '=' rule. Once that rule is switched off
    // below, the last row still keeps its own line end.
    style.closingLineEnd = false;
    EXPECT_EQ(text(doc, style),
              "\n\n" +
                  lines({"Lincoln             54  33.3    -7", "Washington Height123456   0.0     0",
                         "         Totals:    54          12", run(34, '-')}) +
                  run(34, '='));
    style.bodyRule = false;
    style.closingRule = false;
    EXPECT_EQ(text(doc, style),
              "\n\n" + lines({"Lincoln             54  33.3    -7", "Washington Height123456   0.0     0",
                              "         Totals:    54          12"}));
    // Without columns there is no block to open, so not even blockStart is written.
    doc.columns.clear();
    EXPECT_EQ(text(doc, style), "");
}

}  // namespace
