// The html page of a document built by hand: escaping, the table's
// structure and the chart marks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/export/htmlWriter.h"

namespace {

// Counts occurrences that don't overlap, since each search resumes after the whole piece. The
// piece must not be empty: an empty one would be found at the same place again and the loop would
// never end.
std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// Holds the five characters that html escaping replaces. A change here needs the same change in
// the escaped form, and a new width sum in the test of the scrolling boxes, which rests on these 8
// characters.
const std::string hostile = "<b>&\"x\"'";
const std::string hostileEscaped = "&lt;b&gt;&amp;&quot;x&quot;&#39;";

// Puts the hostile text into the team, heading, record, quarters, column header, row labels, cell,
// abbreviation and chart, so one page shows whether each place escapes it. Later tests also rely
// on its exact numbers and its three tables.
reportDocument hostileDocument() {
    reportDocument doc;
    doc.report = "team-game";
    doc.reportName = "Game Report";
    doc.team = hostile;
    // On a page without a heading of its own the first line becomes the h1 and the next a
    // paragraph. Both also go into the page's description.
    doc.headingLines = {hostile + " 54 -- Lincoln 48", "January 5, 2026"};
    doc.records = {{"total", hostile, 7, 3}};
    doc.quarters = {{hostile, {10, 12, 22, 14, 18, 0, 32, 54}}};
    doc.columns = {tableColumn::numbers("points", "Tot Pts"), tableColumn::texts("note", hostile)};
    tableRow& row = doc.addRow("player", hostile);
    row.cells = {tableCell::ofCount(12), tableCell::ofText(hostile)};
    // The mark ends up as the class mark-below_min on this cell.
    row.cells[0].mark = "below_min";
    doc.addRow("team-totals", hostile).cells = {tableCell::ofCount(12), tableCell::none()};
    doc.abbreviations = {{"Tot Pts", hostile}};
    chartSpec chart;
    chart.id = "points-by-player";
    chart.title = "Points by " + hostile;
    chart.categories = {hostile, "Baker, Al"};
    // Tags go with the categories by position. Each gives its category a band, and loss also puts
    // an L after Baker, Al.
    chart.categoryTags = {"win", "loss"};
    // Each value pairs the number that sets the bar's length with the text printed beside it.
    chart.series = {{hostile, {{12, "12"}, {0, "0"}}}};
    doc.charts.push_back(chart);
    return doc;
}

// Renders a single document through writeHtml. Pages with several documents or a heading of their
// own go through writeHtmlPage.
std::string page(const reportDocument& doc) {
    std::ostringstream os;
    writeHtml(os, doc);
    return os.str();
}

TEST(HtmlWriterTest, EscapesEveryCharacterThatMeansSomething) {
    // The explicit length matters for nul: without it the string would stop at the zero byte. The
    // literals with a bad byte are split because the b of byte is a hex digit and would join the
    // escape before it.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {hostile, hostileEscaped},
        {"Sé Ñ 東", "Sé Ñ 東"},
        {std::string("bad\xff") + "byte",
         "bad\xEF\xBF\xBD"
         "byte"},
        {std::string("bell\x07", 5), "bell\xEF\xBF\xBD"},
        {std::string("nul\0x", 5), "nul\xEF\xBF\xBDx"},
        {"tab\tkept", "tab\tkept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Controls and bad bytes turn into U+FFFD, but a tab stays, and letters outside ASCII pass
        // unchanged.
        EXPECT_EQ(htmlEscape(c.in), c.out);
    }
}

TEST(HtmlWriterTest, NoTextOfTheDocumentReachesThePageUnescaped) {
    const std::string html = page(hostileDocument());
    EXPECT_EQ(count(html, "<b>"), 0u);
    // This covers the fixed parts of the page as well: an apostrophe in the style sheet or in a
    // caption would fail here even with the escaping intact.
    EXPECT_EQ(count(html, "'"), 0u);
    // Title, heading, record, quarters, row label twice, column, cell, key,
    // chart caption and svg title, category label, series name in the
    // legend-free single series title of its bar, and the bar's title.
    EXPECT_GE(count(html, hostileEscaped), 12u);
}

TEST(HtmlWriterTest, PageIsSelfContained) {
    const std::string html = page(hostileDocument());
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
    EXPECT_NE(html.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
              std::string::npos);
    // The tags are left open so that they match with or without attributes.
    EXPECT_EQ(count(html, "<script"), 0u);
    EXPECT_EQ(count(html, "<link"), 0u);
    EXPECT_EQ(count(html, "<img"), 0u);
    // A style sheet can load fonts and pictures through url( without any tag, so it is ruled out
    // separately.
    EXPECT_EQ(count(html, "url("), 0u);
    // The only address is the svg name space, which is never fetched.
    EXPECT_EQ(count(html, "http"), count(html, "xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_TRUE(html.ends_with("</html>\n"));
}

TEST(HtmlWriterTest, TablesHaveHeaderCellsWithScopeAndNumbersRightAligned) {
    const std::string html = page(hostileDocument());
    // No rowHeader is set, so the first column is headed Row. Number columns carry the class n and
    // the text column doesn't.
    EXPECT_NE(html.find("<thead><tr><th scope=\"col\">Row</th><th scope=\"col\" class=\"n\">Tot Pts</th>"
                        "<th scope=\"col\">" +
                        hostileEscaped + "</th></tr></thead>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr class=\"player\"><th scope=\"row\">" + hostileEscaped +
                        "</th><td class=\"n mark-below_min\">12</td><td>" + hostileEscaped + "</td></tr>"),
              std::string::npos);
    // The totals row gets the extra class sum. Its blank cell is still written, as an empty td, so
    // the columns stay in line.
    EXPECT_NE(html.find("<tr class=\"team-totals sum\"><th scope=\"row\">" + hostileEscaped +
                        "</th><td class=\"n\">12</td><td></td></tr>"),
              std::string::npos);
    // These two come from the other tables: a header of the quarters, then won and lost of the
    // record.
    EXPECT_NE(html.find("<th scope=\"col\" class=\"n\">2nd H</th>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"n\">7</td><td class=\"n\">3</td>"), std::string::npos);
    EXPECT_NE(html.find("<dt>Tot Pts</dt><dd>" + hostileEscaped + "</dd>"), std::string::npos);
    EXPECT_NE(html.find("<h1>" + hostileEscaped + " 54 -- Lincoln 48</h1>\n<p>January 5, 2026</p>"),
              std::string::npos);
}

TEST(HtmlWriterTest, ChartsDrawABarAndItsNumberForEveryValue) {
    reportDocument doc = hostileDocument();
    chartSpec& chart = doc.charts[0];
    // chart refers into doc, so this changes the document before it is rendered. The largest value
    // is now 61, which sets the scale for both series.
    chart.series.push_back({"Against", {{48, "48"}, {61, "61"}}});
    const std::string html = page(doc);
    // Two categories by two series give four bars: the value 0 has its rect too.
    EXPECT_EQ(count(html, "<rect class=\"bar "), 4u);
    EXPECT_EQ(count(html, "<rect class=\"band win\""), 1u);
    EXPECT_EQ(count(html, "<rect class=\"band loss\""), 1u);
    // The second category starts 52 pixels down (its label's line, two bars
    // and the gap); its second bar, the longest, fills the room for bars.
    EXPECT_NE(
        html.find("<text class=\"label\" x=\"2\" y=\"64\">Baker, Al<tspan class=\"tag\"> L</tspan></text>"),
        std::string::npos);
    // Bars have 82 percent of the width, and their lengths are in proportion to the largest value:
    // 48 would get 48 / 61 × 82, about 64.5 percent. The y of 82 is 30 below the category's start,
    // past its label and first bar.
    EXPECT_NE(html.find("<rect class=\"bar s1\" x=\"0\" y=\"82\" width=\"82.00%\" height=\"12\">"),
              std::string::npos);
    // The number stands 4 pixels past the end of the bar, and its baseline is 11 below the bar's
    // top, within the height of 12.
    EXPECT_NE(html.find("<text class=\"value\" x=\"82.00%\" dx=\"4\" y=\"93\">61</text>"), std::string::npos);
    EXPECT_NE(html.find("<title>Baker, Al, Against: 61</title>"), std::string::npos);
    // The svg is named by its own title through this id. Ids must be unique in a page, so the
    // number in it matters once there are several charts.
    EXPECT_NE(html.find("role=\"img\" aria-labelledby=\"chart-0-t\"><title id=\"chart-0-t\">Points by " +
                        hostileEscaped + "</title>"),
              std::string::npos);
    // Two series: a legend names them.
    EXPECT_NE(html.find("<ul class=\"legend\"><li><span class=\"swatch s0\"></span>" + hostileEscaped +
                        "</li><li><span class=\"swatch s1\"></span>Against</li></ul>"),
              std::string::npos);
}

TEST(HtmlWriterTest, ALongChartIsCutIntoFiguresThatFitAPage) {
    reportDocument doc;
    doc.report = "season-games";
    chartSpec chart;
    chart.id = "points-by-game";
    chart.title = "Points";
    chartSeries series{"Points for", {}};
    chartSeries against{"Points against", {}};
    // Each value is the game's own number, so the expected length of a bar can be worked out from
    // its name.
    for (int g = 1; g <= 40; ++g) {
        chart.categories.push_back("Game " + std::to_string(g));
        series.values.push_back({static_cast<double>(g), std::to_string(g)});
        against.values.push_back({static_cast<double>(g), std::to_string(g)});
    }
    // The braces copy both series, so this has to come after the loop that fills them.
    chart.series = {series, against};
    doc.charts.push_back(chart);
    const std::string html = page(doc);
    // 52 pixels a game: 11 games fit 600 pixels, so four parts.
    EXPECT_EQ(count(html, "<figure class=\"chart\" data-chart=\"points-by-game\">"), 4u);
    // The cut is even: four parts of 10, not 11, 11, 11 and 7.
    EXPECT_NE(html.find("<figcaption>Points (1\u201310 of 40)</figcaption>"), std::string::npos);
    EXPECT_NE(html.find("<figcaption>Points (31\u201340 of 40)</figcaption>"), std::string::npos);
    // 40 games by two series: a bar lost or drawn twice at a cut would change this count.
    EXPECT_EQ(count(html, "<rect class=\"bar "), 80u);
    // One scale over the parts: game 40 has the longest bar, game 20 half of it.
    EXPECT_NE(html.find("<title>Game 20, Points for: 20</title></rect><text class=\"value\" x=\"41.00%\""),
              std::string::npos);
}

TEST(HtmlWriterTest, PagesOfSeveralDocumentsWithLinks) {
    reportDocument games;
    games.report = "season-games";
    games.reportName = "Team Season Games Report";
    games.team = "Eagles";
    games.rowHeader = "Game";
    games.columns = {tableColumn::numbers("points", "Tot Pts")};
    // The link turns the row's label into an anchor inside its header cell.
    games.addRow("game", "Jan 5 Lincoln HOME").link = "games/2026-01-05-lincoln.html";
    // The copy keeps the report name, which is why the h2 below is counted twice.
    reportDocument players = games;
    players.report = "season-players";
    htmlPage p;
    p.title = "Eagles";
    // The last field marks the current page, which gets aria-current. The empty third field gives
    // no rel attribute, unlike the prev of the pager below.
    p.site = htmlSiteHeader{
        "Eagles", "2025-26 season", {{"index.html", "Season", "", true}, {"audit.html", "Audit"}}};
    p.nav = {{"a.html", "Previous game: Jan 1 X HOME", "prev"}};
    p.navLabel = "Games";
    // The page holds pointers, so both documents must live until writeHtmlPage returns.
    p.documents = {&games, &players};
    p.linkLists = {{"Games", {{"games/a.html", "Jan 5 Lincoln HOME"}}, "games"}};
    std::ostringstream os;
    writeHtmlPage(os, p);
    const std::string html = os.str();
    EXPECT_NE(
        html.find(
            "<body>\n<header class=\"site\">\n<p>Eagles<span class=\"season\">2025-26 season</span></p>\n"
            "<nav aria-label=\"Site\"><ul><li><a href=\"index.html\" aria-current=\"page\">Season</a></li>"
            "<li><a href=\"audit.html\">Audit</a></li></ul></nav>\n</header>\n<main>\n<h1>Eagles</h1>\n"
            "<nav class=\"pager\" aria-label=\"Games\"><ul><li><a href=\"a.html\" rel=\"prev\">Previous "
            "game: Jan 1 X HOME</a></li></ul></nav>\n"),
        std::string::npos);
    EXPECT_EQ(count(html, "<h2>Team Season Games Report</h2>"), 2u);
    EXPECT_NE(html.find("<th scope=\"col\">Game</th>"), std::string::npos);
    EXPECT_NE(
        html.find("<th scope=\"row\"><a href=\"games/2026-01-05-lincoln.html\">Jan 5 Lincoln HOME</a></th>"),
        std::string::npos);
    // The table of contents comes before the reports.
    const auto contents = html.find(
        "<nav class=\"contents\" aria-label=\"Contents\">\n<section class=\"links\" id=\"games\">\n"
        "<h2>Games</h2>\n<ul class=\"links\">\n<li><a href=\"games/a.html\">Jan 5 Lincoln HOME</a></li>");
    EXPECT_NE(contents, std::string::npos);
    EXPECT_LT(contents, html.find("<section class=\"report\""));
}

// The levels of the page's headings, in order.
std::vector<int> headingLevels(const std::string& html) {
    // The search also stops at the html, head and header tags, so a digit from 1 to 6 has to
    // follow. Closing tags don't match because of their slash, so each heading counts once.
    std::vector<int> levels;
    for (auto at = html.find("<h"); at != std::string::npos; at = html.find("<h", at + 2))
        if (at + 2 < html.size() && html[at + 2] >= '1' && html[at + 2] <= '6')
            levels.push_back(html[at + 2] - '0');
    return levels;
}

TEST(HtmlWriterTest, HeadingsGoDownOneLevelAtATime) {
    const reportDocument doc = hostileDocument();
    // A page heading takes level 1 even above a single report, which pushes the report's heading
    // to 2 and its abbreviation key to 3.
    htmlPage headed;
    headed.title = "Adams, Tom";
    headed.heading = "Adams, Tom";
    headed.documents = {&doc};
    // No heading is set, so the title serves as the h1. The Games list follows at 2, then each
    // report at 2 with its key at 3.
    htmlPage several;
    several.title = "Eagles";
    several.documents = {&doc, &doc};
    several.linkLists = {{"Games", {{"a.html", "A"}}}};
    const struct {
        const char* name;
        std::string html;
        std::vector<int> levels;
    } cases[] = {
        {"one report", page(doc), {1, 2}},
        {"a page heading above a report",
         [&] {
             std::ostringstream os;
             writeHtmlPage(os, headed);
             return os.str();
         }(),
         {1, 2, 3}},
        {"several reports with contents",
         [&] {
             std::ostringstream os;
             writeHtmlPage(os, several);
             return os.str();
         }(),
         {1, 2, 2, 3, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Charts and tables add no heading of their own; a new one would show up as an extra
        // level.
        EXPECT_EQ(headingLevels(c.html), c.levels);
    }
    EXPECT_NE(page(doc).find("<h2>Abbreviation Key</h2>"), std::string::npos);
}

TEST(HtmlWriterTest, EveryTableBoxIsAFocusableLabelledRegionThatSaysItScrolls) {
    reportDocument doc = hostileDocument();
    doc.rowHeader = "Player";
    // Ten columns, keyed c0 to c9, widen the statistics table alone. The rows get no cells for
    // them, so the headers set their width.
    for (int c = 0; c < 10; ++c)
        doc.columns.push_back(tableColumn::numbers('c' + std::to_string(c), "Column"));
    const std::string html = page(doc);
    // One box each for the record, the quarters and the statistics. The copy made for print adds
    // none.
    EXPECT_EQ(count(html, "role=\"region\""), 3u);
    EXPECT_EQ(count(html, "tabindex=\"0\""), 3u);
    EXPECT_NE(html.find("<div class=\"box\" id=\"box-0\" role=\"region\" aria-label=\"Record, Game Report\" "
                        "tabindex=\"0\"><table class=\"small record\">"),
              std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Quarter/Half Scores, Game Report\""), std::string::npos);
    EXPECT_NE(html.find("aria-label=\"Statistics, Game Report\""), std::string::npos);
    EXPECT_NE(html.find("<thead><tr><th scope=\"col\">Player</th>"), std::string::npos);
    // The wide table says that it scrolls until the page is as wide as the
    // table; the narrow record table never does. (In print it comes in
    // blocks: its box is "split".)
    EXPECT_NE(
        html.find("<p class=\"hint\" id=\"box-2-hint\">Scroll the table sideways for more columns.</p>\n"
                  "<div class=\"box split\" id=\"box-2\""),
        std::string::npos);
    EXPECT_EQ(html.find("box-0-hint"), std::string::npos);
    // 9 pixels a character and 16 around each cell: 88 for the labels and
    // for the text column, 79 for Tot Pts, 70 for each other column, and
    // the page's padding.
    const auto rule = html.find("@media (min-width:987px){#box-2-hint{display:none}}\n");
    // In full, 88 + 88 + 79 + 10 × 70 = 955, and 32 of padding makes 987. The hostile text counts
    // as its 8 characters, 8 × 9 + 16 = 88, not as its longer escaped form. Column gives 6 × 9 +
    // 16 = 70.
    ASSERT_NE(rule, std::string::npos);
    EXPECT_LT(rule, html.find("</style>"));
    // The description is the report name and the heading lines, escaped for use in an attribute.
    EXPECT_NE(html.find("<meta name=\"description\" content=\"Game Report: " + hostileEscaped +
                        " 54 -- Lincoln 48, "
                        "January 5, 2026\">"),
              std::string::npos);
}

TEST(HtmlWriterTest, AWideTableIsPrintedInBlocksThatRepeatTheRowNames) {
    reportDocument doc;
    doc.report = "team-game";
    doc.rowHeader = "Player";
    // The last argument puts a column into a print block: points alone in 0, assists and steals
    // together in 1. The captions count columns over the whole table, so the second block reads 2
    // to 3 of 3.
    doc.columns = {tableColumn::printed("points", 5, "  Tot", "  Pts", 0),
                   tableColumn::printed("assists", 5, "     ", "  Ast", 1),
                   tableColumn::printed("steals", 5, "     ", "  Stl", 1)};
    doc.addRow("player", "Adams, Tom").cells = {tableCell::ofCount(12), tableCell::ofCount(3),
                                                tableCell::ofCount(1)};
    const std::string html = page(doc);
    EXPECT_NE(html.find("<div class=\"box split\""), std::string::npos);
    EXPECT_NE(
        html.find(
            "<div class=\"print-copy\">\n<table class=\"print-block\">\n<caption>Statistics, columns "
            "1\u20131 of 3</caption>\n<thead><tr><th scope=\"col\">Player</th><th scope=\"col\" "
            "class=\"n\">Tot Pts</th></tr></thead>\n<tbody>\n<tr class=\"player\"><th scope=\"row\">"
            "Adams, Tom</th><td class=\"n\">12</td></tr>\n</tbody>\n</table>\n<table class=\"print-block\">"
            "\n<caption>Statistics, columns 2\u20133 of 3</caption>\n<thead><tr><th scope=\"col\">Player</th>"
            "<th scope=\"col\" class=\"n\">Ast</th><th scope=\"col\" class=\"n\">Stl</th></tr></thead>\n"
            "<tbody>\n<tr class=\"player\"><th scope=\"row\">Adams, Tom</th><td class=\"n\">3</td>"
            "<td class=\"n\">1</td></tr>\n</tbody>\n</table>\n</div>\n"),
        std::string::npos);
    // One block: the table prints as it is.
    doc.columns.resize(1);
    // The whole attribute is searched for, since the bare class name could also stand in the style
    // sheet.
    EXPECT_EQ(page(doc).find("class=\"print-block\""), std::string::npos);
}

TEST(HtmlWriterTest, ATableWithoutItsOwnLayoutIsSplitWhereTheTextWouldSplitIt) {
    // Row labels of 20 columns; each column one blank wider than its widest
    // header line or cell.
    const auto table = [](int columns, const std::string& label, const std::string& cell) {
        // One key for all columns will do, because only widths count in this test.
        reportDocument doc;
        for (int c = 0; c < columns; ++c) doc.columns.push_back(tableColumn::numbers("k", label));
        doc.addRow("split", "Nonconference games")
            .cells.assign(static_cast<std::size_t>(columns), tableCell::ofText(cell));
        return doc;
    };
    // Columns of 4 characters and a blank are 5 wide: 20 + 12 × 5 = 80 still fits, a thirteenth
    // would make 85. Opp eFG% breaks into two lines, so it is 5 wide too, not 9, and 20 columns
    // give 12 and 8. The cell of 43 characters takes 44: one column makes 64, a second would make
    // 108.
    const struct {
        const char* name;
        reportDocument doc;
        std::vector<std::size_t> blockSizes;
    } cases[] = {
        {"all fit", table(12, "PF/G", "54.3"), {12}},
        {"five-wide columns: twelve to a block", table(13, "PF/G", "54.3"), {12, 1}},
        {"a two-line header is as wide as its longer line", table(20, "Opp eFG%", "41.0"), {12, 8}},
        {"a wide cell", table(3, "G", "a finding of forty characters, give or take"), {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> sizes;
        // Only the number of columns in each block is compared, not which ones they are.
        for (const auto& block : printBlocks(c.doc)) sizes.push_back(block.size());
        EXPECT_EQ(sizes, c.blockSizes);
    }
}

TEST(HtmlWriterTest, TheKeyNamesEveryColumnAndQuarterTermShownAndNothingElse) {
    reportDocument doc;
    // The numbers don't matter: one line is enough to show the quarters table and bring its terms
    // into the key.
    doc.quarters = {{"Eagles", {}}};
    doc.columns = {tableColumn::numbers("quarters", "Qtr"), tableColumn::numbers("points", "Tot Pts"),
                   tableColumn::numbers("assists", "Ast"), tableColumn::numbers("points_against", "Pts Agn")};
    // Stl is listed but heads no column, so it is left out. 2nd H, Qtr, Tot Pts and Pts Agn are
    // shown but not listed, and their texts don't come from the document.
    doc.abbreviations = {{"Ast", "Assists"}, {"Stl", "Steals"}, {"OT", "Overtime"}, {"1st H", "First half"}};
    // The quarter terms come first, in the order of their columns with overtime before the second
    // half, then the table's columns from left to right.
    const std::vector<std::pair<std::string, std::string>> key = {{"1st H", "First half"},
                                                                  {"OT", "Overtime"},
                                                                  {"2nd H", "Second half"},
                                                                  {"Qtr", "Quarters played"},
                                                                  {"Tot Pts", "Total points"},
                                                                  {"Ast", "Assists"},
                                                                  {"Pts Agn", "Points scored against"}};
    EXPECT_EQ(htmlAbbreviationKey(doc), key);
    // Not shown: no key at all.
    doc.abbreviations.clear();
    // An empty list turns the whole key off, although the columns that had texts without being
    // listed are still shown.
    EXPECT_TRUE(htmlAbbreviationKey(doc).empty());
}

}  // namespace
