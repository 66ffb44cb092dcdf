// The html page of a document built by hand: escaping, the table's
// structure and the chart marks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/export/htmlWriter.h"

namespace {

// Counts matches that do not overlap: after each hit the search goes on past the whole piece. The
// piece must not be empty, or the search would stay at one place and never end.
std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// Holds the five characters that html escaping replaces: both angle brackets, the ampersand and
// both quotes. The escaped form below has to change together with it, since the cases search the
// page for that form.
const std::string hostile = "<b>&\"x\"'";
const std::string hostileEscaped = "&lt;b&gt;&amp;&quot;x&quot;&#39;";

reportDocument hostileDocument() {
    reportDocument doc;
    doc.report = "team-game";
    doc.reportName = "Game Report";
    doc.team = hostile;
    doc.headingLines = {hostile + " 54 -- Lincoln 48", "January 5, 2026"};
    doc.records = {{"total", hostile, 7, 3}};
    // The eight numbers agree with each other: 10 + 12 = 22, 14 + 18 + 0 = 32 and 22 + 32 = 54.
    doc.quarters = {{hostile, {10, 12, 22, 14, 18, 0, 32, 54}}};
    doc.columns = {tableColumn::numbers("points", "Tot Pts"), tableColumn::texts("note", hostile)};
    tableRow& row = doc.addRow("player", hostile);
    row.cells = {tableCell::ofCount(12), tableCell::ofText(hostile)};
    // The mark ends up in the cell's class as mark-below_min, beside the n of a number column.
    row.cells[0].mark = "below_min";
    doc.addRow("team-totals", hostile).cells = {tableCell::ofCount(12), tableCell::none()};
    doc.abbreviations = {{"Tot Pts", hostile}};
    chartSpec chart;
    chart.id = "points-by-player";
    chart.title = "Points by " + hostile;
    chart.categories = {hostile, "Baker, Al"};
    chart.categoryTags = {"win", "loss"};
    // One value per category, in the order of the categories; each pairs the number that sets the
    // bar's length with the text printed beside it. A single series gets no legend, so the chart
    // case below adds a second one.
    chart.series = {{hostile, {{12, "12"}, {0, "0"}}}};
    doc.charts.push_back(chart);
    return doc;
}

std::string page(const reportDocument& doc) {
    std::ostringstream os;
    writeHtml(os, doc);
    return os.str();
}

TEST(HtmlWriterTest, EscapesEveryCharacterThatMeansSomething) {
    // The byte ff is not UTF-8, and bell and nul are control characters; each becomes U+FFFD, the
    // bytes ef bf bd, while a tab stays. The literals are split before "byte" because a hex escape
    // would swallow the b that follows, and the nul case gives its length because a plain C string
    // would end at the nul.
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
        EXPECT_EQ(htmlEscape(c.in), c.out);
    }
}

TEST(HtmlWriterTest, NoTextOfTheDocumentReachesThePageUnescaped) {
    const std::string html = page(hostileDocument());
    // These two counts cover the page's own markup and style too: a bare b element or a single
    // quote anywhere in them would make the count more than zero.
    EXPECT_EQ(count(html, "<b>"), 0u);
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
    EXPECT_EQ(count(html, "<script"), 0u);
    EXPECT_EQ(count(html, "<link"), 0u);
    EXPECT_EQ(count(html, "<img"), 0u);
    EXPECT_EQ(count(html, "url("), 0u);
    // The only address is the svg name space, which is never fetched.
    EXPECT_EQ(count(html, "http"), count(html, "xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_TRUE(html.ends_with("</html>\n"));
}

TEST(HtmlWriterTest, TablesHaveHeaderCellsWithScopeAndNumbersRightAligned) {
    const std::string html = page(hostileDocument());
    EXPECT_NE(html.find("<thead><tr><th scope=\"col\">Row</th><th scope=\"col\" class=\"n\">Tot Pts</th>"
                        "<th scope=\"col\">" +
                        hostileEscaped + "</th></tr></thead>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr class=\"player\"><th scope=\"row\">" + hostileEscaped +
                        "</th><td class=\"n mark-below_min\">12</td><td>" + hostileEscaped + "</td></tr>"),
              std::string::npos);
    // The row's kind becomes its class, and a team-totals row gets sum as well; the player row
    // above does not.
    EXPECT_NE(html.find("<tr class=\"team-totals sum\"><th scope=\"row\">" + hostileEscaped +
                        "</th><td class=\"n\">12</td><td></td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<th scope=\"col\" class=\"n\">2nd H</th>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"n\">7</td><td class=\"n\">3</td>"), std::string::npos);
    EXPECT_NE(html.find("<dt>Tot Pts</dt><dd>" + hostileEscaped + "</dd>"), std::string::npos);
    EXPECT_NE(html.find("<h1>" + hostileEscaped + " 54 -- Lincoln 48</h1>\n<p>January 5, 2026</p>"),
              std::string::npos);
}

TEST(HtmlWriterTest, ChartsDrawABarAndItsNumberForEveryValue) {
    reportDocument doc = hostileDocument();
    chartSpec& chart = doc.charts[0];
    chart.series.push_back({"Against", {{48, "48"}, {61, "61"}}});
    const std::string html = page(doc);
    // Two series of two values give four bars, so the 0 of the first series gets a bar element
    // too. The bands are counted per category instead: one for the win, one for the loss.
    EXPECT_EQ(count(html, "<rect class=\"bar "), 4u);
    EXPECT_EQ(count(html, "<rect class=\"band win\""), 1u);
    EXPECT_EQ(count(html, "<rect class=\"band loss\""), 1u);
    // 61 is the largest of the four values, so its bar is the longest and its number stands at 83
    // percent. Together with the 59 percent of a half-length bar in the next case, this gives bars
    // that start at 35 percent and run for at most 48: 35 + 48 = 83 and 35 + 24 = 59.
    EXPECT_NE(html.find("<text class=\"value\" x=\"83.00%\" dx=\"4\" y=\"57\">61</text>"), std::string::npos);
    EXPECT_NE(html.find("<title>Baker, Al, Against: 61</title>"), std::string::npos);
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
    for (int g = 1; g <= 40; ++g) {
        chart.categories.push_back("Game " + std::to_string(g));
        series.values.push_back({static_cast<double>(g), std::to_string(g)});
        against.values.push_back({static_cast<double>(g), std::to_string(g)});
    }
    chart.series = {series, against};
    doc.charts.push_back(chart);
    const std::string html = page(doc);
    // 34 pixels a game: 17 games fit 600 pixels, so three parts.
    EXPECT_EQ(count(html, "<figure class=\"chart\" data-chart=\"points-by-game\">"), 3u);
    // The parts are evened out: 13, 13 and 14 games rather than 17, 17 and 6. With the first
    // ending at 13 and the last starting at 27, the middle one holds 14 to 26.
    EXPECT_NE(html.find("<figcaption>Points (1\u201313 of 40)</figcaption>"), std::string::npos);
    EXPECT_NE(html.find("<figcaption>Points (27\u201340 of 40)</figcaption>"), std::string::npos);
    EXPECT_EQ(count(html, "<rect class=\"bar "), 80u);
    // One scale over the parts: game 40 has the longest bar, game 20 half of it.
    EXPECT_NE(html.find("<title>Game 20, Points for: 20</title></rect><text class=\"value\" x=\"59.00%\""),
              std::string::npos);
}

TEST(HtmlWriterTest, PagesOfSeveralDocumentsWithLinks) {
    reportDocument games;
    games.report = "season-games";
    games.reportName = "Team Season Games Report";
    games.team = "Eagles";
    games.columns = {tableColumn::numbers("points", "Tot Pts")};
    games.addRow("game", "Lincoln").link = "games/2026-01-05-lincoln.html";
    // A copy that differs only in report, so both documents carry the same reportName and its h2
    // is counted twice below.
    reportDocument players = games;
    players.report = "season-players";
    htmlPage p;
    p.title = "Eagles";
    p.nav = {{"index.html", "Season"}};
    // The page holds pointers, so both documents must live until writeHtmlPage returns.
    p.documents = {&games, &players};
    p.linkLists = {{"Games", {{"games/a.html", "Jan 5 Lincoln HOME"}}}};
    std::ostringstream os;
    writeHtmlPage(os, p);
    const std::string html = os.str();
    EXPECT_NE(html.find("<nav><a href=\"index.html\">Season</a></nav>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Eagles</h1>"), std::string::npos);
    EXPECT_EQ(count(html, "<h2>Team Season Games Report</h2>"), 2u);
    EXPECT_NE(html.find("<th scope=\"row\"><a href=\"games/2026-01-05-lincoln.html\">Lincoln</a></th>"),
              std::string::npos);
    EXPECT_NE(html.find("<h2>Games</h2>\n<ul class=\"links\">\n<li><a href=\"games/a.html\">Jan 5 Lincoln "
                        "HOME</a></li>"),
              std::string::npos);
}

}  // namespace
