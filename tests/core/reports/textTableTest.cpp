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

// A table with labels only, laid out to fit the line as the analytics
// print: one blank before each column, a text column from the left, a mark
// after its figure with the other figures of the column kept in line, a
// rule where the kind of row changes, a header line of blanks left out and
// no line ending in blanks.
TEST(TextTableTest, FittedColumnsGoOnInBlocksThatFitTheLine) {
    reportDocument doc;
    doc.columns = {tableColumn::texts("game", "Game"), tableColumn::numbers("quarters", "Qtrs"),
                   tableColumn::numbers("points", "Tot Pts")};
    tableRow& baker = doc.addRow("player", "Baker, Al");
    baker.cells = {tableCell::ofText("Lincoln"), tableCell::ofCount(3), tableCell::ofCount(12)};
    baker.cells[1].mark = "below_min";
    doc.addRow("player", "Li, Bo").cells = {tableCell::ofText("Washington"), tableCell::ofCount(4),
                                            tableCell::none()};
    doc.addRow("season", "Season").cells = {tableCell::none(), tableCell::ofCount(7), tableCell::ofCount(12)};
    textTableStyle style;
    style.columnGap = 1;
    style.headRule = false;
    style.bodyRule = false;
    style.kindRule = true;
    style.closingRule = false;
    style.trimLines = true;
    fitTextColumns(doc, style, 28);
    EXPECT_EQ(style.labelWidth, 9);
    EXPECT_EQ(
        text(doc, style),
        lines({"", blanks(16) + "Game Qtrs", run(25, '-'), "Baker, Al Lincoln   " + blanks(3) + "3*",
               "Li, Bo    Washington   4", run(25, '-'), "Season" + blanks(17) + "7", "", blanks(10) + "Tot",
               blanks(10) + "Pts", run(13, '-'), "Baker, Al  12", "Li, Bo", run(13, '-'), "Season     12"}));
}

// A cell's width is its text's display columns and the one of the place a
// mark keeps after it, whatever the text's bytes: an accent, a wide
// character, a sequence cut short.
TEST(TextTableTest, MarkedCellsKeepTheirColumnsWithTextThatIsNotAscii) {
    reportDocument doc;
    doc.columns = {tableColumn::texts("game", "Game"), tableColumn::numbers("quarters", "Qtrs")};
    doc.addRow("player", "Baker, Al").cells = {tableCell::ofText("Zürich"), tableCell::ofText("3")};
    doc.addRow("player", "Li, Bo").cells = {tableCell::ofText("東京"), tableCell::ofText("12")};
    doc.addRow("player", "Ng, Cy").cells = {tableCell::ofText("Cut\xC3"), tableCell::ofText("é")};
    doc.rows[0].cells[1].mark = "below_min";
    doc.rows[2].cells[1].mark = "below_min";
    textTableStyle style;
    style.columnGap = 1;
    style.headRule = false;
    style.bodyRule = false;
    style.closingRule = false;
    style.trimLines = true;
    fitTextColumns(doc, style, 80);
    EXPECT_EQ(text(doc, style), lines({"", blanks(12) + "Game Qtrs", run(21, '-'), "Baker, Al Zürich   3*",
                                       "Li, Bo    東京    12", "Ng, Cy    Cut\xC3" + blanks(5) + "é*"}));
}

TEST(TextTableTest, AColumnNameIsSplitWhereItsLongerLineIsShortest) {
    const struct {
        const char* label;
        const char* first;
        const char* second;
    } cases[] = {
        {"Pace", "", "Pace"},
        {"Opp eFG%", "Opp", "eFG%"},
        {"3 Point Made", "3 Point", "Made"},
        {"Free Throw Missed", "Free Throw", "Missed"},
        {"Per Point Scored", "Per Point", "Scored"},
        {"Last 5", "Last", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string first, second;
        headerLines(c.label, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        // The two lines joined by one blank give the name back.
        EXPECT_EQ(first.empty() ? second : first + " " + second, c.label);
    }
}

}  // namespace
