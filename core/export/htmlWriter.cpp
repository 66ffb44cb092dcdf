#include "core/export/htmlWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <concepts>
#include <map>
#include <ostream>

#include "base/decimal.h"
#include "base/text.h"
#include "core/reports/playerSeasonReport.h"
#include "core/reports/reportTable.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"

namespace {

// Phone first: the table box scrolls sideways on its own (on a phone the
// row names wrap, so that the figures beside them get the room), charts
// stretch to the width, their text keeps its size. Every link is at least 24 pixels
// high. Print: no navigation and no hint, a table wider than the page as
// its print copy, in a smaller type; no chart, small table or row cut by a
// page end.
constexpr const char* styles = R"css(
:root{color-scheme:light}
*{box-sizing:border-box}
body{margin:0;padding:1rem;font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;font-size:16px;line-height:1.4;color:#1b1b1b;background:#fff}
main,header.site{max-width:74rem;margin:0 auto}
header.site{margin-bottom:.75rem;padding-bottom:.25rem;border-bottom:1px solid #d4d4d4}
header.site p{margin:0;font-weight:600}
header.site .season{font-weight:normal;margin-left:.5rem}
nav ul{list-style:none;margin:0;padding:0;display:flex;flex-wrap:wrap;gap:0 .25rem}
nav a{display:inline-block;min-height:24px;padding:.2rem .4rem .2rem 0;margin-right:.6rem}
nav a[aria-current="page"]{font-weight:600;text-decoration:none}
nav.pager{margin:0 0 .5rem}
a{color:#1a4f8b}
h1{font-size:1.45rem;margin:0 0 .35rem}
h2{font-size:1.2rem;margin:1.5rem 0 .35rem}
h3{font-size:1rem;margin:1rem 0 .25rem}
section.report header p{margin:.1rem 0}
section.report{margin-bottom:2rem}
.box{max-width:100%;overflow-x:auto;-webkit-overflow-scrolling:touch;margin:.5rem 0 1rem}
.box:focus-visible{outline:2px solid #1a4f8b;outline-offset:2px}
.hint{margin:.5rem 0 -.25rem;font-size:.9rem;color:#4a4a4a}
table{border-collapse:collapse;font-variant-numeric:tabular-nums}
caption{text-align:left;font-weight:600;padding:0 0 .25rem}
th,td{padding:.2rem .45rem;border-bottom:1px solid #d4d4d4;white-space:nowrap;text-align:left}
thead th{border-bottom:2px solid #444;vertical-align:bottom}
tbody th{font-weight:normal}
tbody th a{display:inline-block;min-height:24px;line-height:24px}
table.stats tbody th,table.stats thead th:first-child{position:sticky;left:0;background:#fff}
.n{text-align:right}
tr.sum th,tr.sum td{font-weight:600;background:#f3f5f8}
tr.opponent th,tr.opponent td,tr.opponent-totals th,tr.opponent-totals td,tr.opponent-averages th,tr.opponent-averages td{background:#f8f3ef}
td[class*="mark-"]{text-decoration:underline dotted}
.print-copy{display:none}
figure.chart{margin:1rem 0 1.5rem;max-width:42rem;break-inside:avoid;page-break-inside:avoid}
figure.chart figcaption{font-weight:600;margin-bottom:.25rem}
ul.legend{list-style:none;margin:0 0 .25rem;padding:0;font-size:.9rem}
ul.legend li{display:inline-block;margin-right:1rem}
.swatch{display:inline-block;width:.8rem;height:.8rem;margin-right:.3rem;vertical-align:-.05rem}
svg.bars{display:block;width:100%;overflow:visible}
svg.bars text{font-size:12px;fill:#1b1b1b}
svg.bars text.value{font-size:11px}
svg.bars text.tag{font-weight:700}
.s0{fill:#2a6db3;background:#2a6db3}
.s1{fill:#d3642a;background:#d3642a}
.s2{fill:#3f8f3a;background:#3f8f3a}
.s3{fill:#7a4fa3;background:#7a4fa3}
rect.band.win{fill:#e6f2e4}
rect.band.loss{fill:#f7e3e1}
rect.band.tie{fill:#eeeeee}
dl.key{display:grid;grid-template-columns:max-content 1fr;gap:.1rem .75rem;margin:.5rem 0}
dl.key dt{font-weight:600}
dl.key dd{margin:0}
ul.links{columns:14rem;padding-left:1.2rem;margin:.25rem 0 1rem}
ul.links a{display:inline-block;min-height:24px;padding:.15rem 0}
@media (min-width:48rem){dl.key{grid-template-columns:max-content 1fr max-content 1fr}}
@media (max-width:30rem){body{padding:.5rem;font-size:15px}th,td{padding:.15rem .3rem}table.stats tbody th{white-space:normal;min-width:10.5rem}}
@media print{
@page{margin:12mm}
body{padding:0;font-size:10pt}
header.site,nav,.hint{display:none}
a{color:inherit;text-decoration:none}
tbody th a{display:inline;min-height:0;line-height:inherit}
.box{overflow:visible}
.box.split{display:none}
.print-copy{display:block}
table.print-block{margin:0 0 .75rem}
table{font-size:8pt}
th,td{padding:.1rem .3rem}
tr,table.small,section.report>header,figure.chart{break-inside:avoid;page-break-inside:avoid}
h2,h3,caption{break-after:avoid;page-break-after:avoid}
tr.sum th,tr.sum td{background:none}
}
)css";

// Printable ASCII that stands for itself in a page (tab and newline too).
bool passesAsIs(char c) {
    switch (c) {
        case '&':
        case '<':
        case '>':
        case '"':
        case '\'':
            return false;
        case '\t':
        case '\n':
            return true;
        default:
            return c >= 0x20 && c < 0x7F;
    }
}

void appendEscaped(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Most of a page's text is plain: copied a run at a time.
        std::size_t run = pos;
        while (run < text.size() && passesAsIs(text[run])) ++run;
        out.append(text, pos, run - pos);
        pos = run;
        if (pos == text.size()) break;
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(text, pos);
        switch (cp) {
            case '&':
                out += "&amp;";
                continue;
            case '<':
                out += "&lt;";
                continue;
            case '>':
                out += "&gt;";
                continue;
            case '"':
                out += "&quot;";
                continue;
            case '\'':
                out += "&#39;";
                continue;
            default:
                break;
        }
        const bool control =
            (cp < 0x20 && cp != '\t' && cp != '\n') || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
        if (control || cp == 0xFFFD) {
            appendUtf8(out, 0xFFFD);
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
}

// A page as it is made, in one string written out at the end: a page is
// thousands of short pieces, and a stream's insertion (a sentry each) cost
// more than making the pieces.
class pageText {
public:
    explicit pageText(std::size_t expected = 0) { text_.reserve(expected); }
    pageText& operator<<(std::string_view piece) {
        text_.append(piece);
        return *this;
    }
    pageText& operator<<(char c) {
        text_ += c;
        return *this;
    }
    // A count (a char is a character, above).
    template <std::integral Number>
    pageText& operator<<(Number n) {
        static_assert(!std::same_as<Number, bool>, "a flag is no count");
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        text_.append(digits, end);
        return *this;
    }
    // `piece` with what a page must not hold as it is escaped.
    void escaped(std::string_view piece) { appendEscaped(text_, piece); }
    std::string_view view() const { return text_; }

private:
    std::string text_;
};

// The first heading line wins; without one the name is put together from team and report, as in
// "Hawks: Team Season", or is whichever of the two is not empty. Both the page title and the
// report's own heading use it, so they start alike.
std::string headingOf(const reportDocument& doc) {
    if (!doc.headingLines.empty()) return doc.headingLines.front();
    if (doc.reportName.empty()) return doc.team;
    return doc.team.empty() ? doc.reportName : doc.team + ": " + doc.reportName;
}

// What a search result shows of the page: "Team Game Report: Eagles 54 --
// Lincoln 48, January 5, 2026, Conference Game played at Home".
std::string describe(const htmlPage& page) {
    if (!page.description.empty()) return page.description;
    std::string text;
    for (const reportDocument* doc : page.documents) {
        std::string part = doc->reportName;
        std::string lines;
        for (const std::string& line : doc->headingLines) lines += (lines.empty() ? "" : ", ") + line;
        if (!lines.empty()) part += (part.empty() ? "" : ": ") + lines;
        if (!part.empty()) text += (text.empty() ? "" : ". ") + part;
    }
    if (text.empty()) text = page.title;
    // One blank between words, as a search result shows it.
    std::string out;
    for (const char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The meanings of every abbreviation a report column or quarter table can
// show: the four reports' keys, then the columns no key names.
const std::map<std::string, std::string>& knownMeanings() {
    static const std::map<std::string, std::string> meanings = [] {
        std::map<std::string, std::string> m = {
            {"Qtr", "Quarters played"},        {"Tot Pts", "Total points"},
            {"Pts/Qtr", "Points per quarter"}, {"Pts Agn", "Points scored against"},
            {"Reb/Game", "Rebounds per game"}, {"PA/Game", "Points scored against per game"},
        };
        for (const auto key :
             {tgAbbreviationKey(), tsgAbbreviationKey(), psAbbreviationKey(), tsAbbreviationKey()})
            for (auto& [term, meaning] : reportTable::abbreviationPairs(key)) m.insert({term, meaning});
        return m;
    }();
    return meanings;
}

// Display columns of `text` on its widest line when split in two at the
// blank that keeps the longer line shortest, as the text tables head a
// column.
int headerWidth(std::string_view label) {
    int best = displayWidth(label);
    for (std::size_t at = label.find(' '); at != std::string_view::npos; at = label.find(' ', at + 1))
        best =
            std::min(best, std::max(displayWidth(label.substr(0, at)), displayWidth(label.substr(at + 1))));
    return best;
}

std::string cellText(const tableRow& row, std::size_t i) {
    return i < row.cells.size() ? row.cells[i].value : "";
}

// The pixels the screen table needs at least (16-pixel type), to tell from
// which width on its box no longer scrolls.
int screenWidth(const reportDocument& doc) {
    const auto pixels = [](int characters) { return characters * 9 + 16; };
    int label = displayWidth(doc.rowHeader.empty() ? "Row" : doc.rowHeader);
    for (const tableRow& row : doc.rows) label = std::max(label, displayWidth(row.label));
    int width = pixels(label);
    for (std::size_t c = 0; c < doc.columns.size(); ++c) {
        int column = displayWidth(doc.columns[c].label);
        for (const tableRow& row : doc.rows) column = std::max(column, displayWidth(cellText(row, c)));
        width += pixels(column);
    }
    return width;
}

constexpr int mainWidth = 74 * 16;  // main's widest, in pixels
constexpr int pagePadding = 2 * 16;
constexpr int phoneWidth = 320;  // the narrowest screen a page is laid out for

class pageWriter {
public:
    explicit pageWriter(pageText& os) : os_(os) {}

    // The page's head here, its body and end in `body`.
    void page(const htmlPage& page, pageText& body);

private:
    pageText& os_;
    int figureCount_ = 0;
    int boxCount_ = 0;
    // Per-page rules: from which width on a box's hint is hidden.
    std::string extraStyles_;

    void text(std::string_view t) { os_.escaped(t); }
    void link(const htmlLink& l);
    void siteHeader(const htmlSiteHeader& site);
    void linkList(const htmlLinkList& list);
    void document(const reportDocument& doc, int headingLevel, int index);
    void heading(const reportDocument& doc, int level);
    // A table in a box of its own that scrolls sideways: a region the
    // keyboard can reach, named by the caption, and a hint that it scrolls
    // shown while the page is narrower than `width` pixels.
    // `name` tells it from the other boxes of the page.
    template <class Body>
    void box(const std::string& caption, const std::string& name, const std::string& classes, int width,
             Body body);
    void records(const reportDocument& doc);
    void quarters(const reportDocument& doc);
    void table(const reportDocument& doc);
    void tableRows(const reportDocument& doc, const std::vector<std::size_t>& columns);
    void printCopy(const reportDocument& doc, const std::vector<std::vector<std::size_t>>& blocks);
    void abbreviations(const reportDocument& doc, int level);
    void chart(const chartSpec& chart);
    void chartFigure(const chartSpec& chart, std::size_t first, std::size_t end, bool part);
    // The series' names with their colours, when there is more than one.
    void chartLegend(const chartSpec& chart);
    // One category of a figure: its label on a line, a bar per series below.
    void chartCategory(const chartSpec& chart, std::size_t i, int top, double chartMax);
};

void pageWriter::link(const htmlLink& l) {
    os_ << "<a href=\"";
    text(l.href);
    os_ << '"';
    if (!l.rel.empty()) {
        os_ << " rel=\"";
        text(l.rel);
        os_ << '"';
    }
    if (l.current) os_ << " aria-current=\"page\"";
    os_ << '>';
    text(l.text);
    os_ << "</a>";
}

void pageWriter::siteHeader(const htmlSiteHeader& site) {
    os_ << "<header class=\"site\">\n<p>";
    text(site.team);
    if (!site.season.empty()) {
        os_ << "<span class=\"season\">";
        text(site.season);
        os_ << "</span>";
    }
    os_ << "</p>\n<nav aria-label=\"Site\"><ul>";
    for (const htmlLink& l : site.links) {
        os_ << "<li>";
        link(l);
        os_ << "</li>";
    }
    os_ << "</ul></nav>\n</header>\n";
}

void pageWriter::linkList(const htmlLinkList& list) {
    os_ << "<section class=\"links\"";
    if (!list.id.empty()) {
        os_ << " id=\"";
        text(list.id);
        os_ << '"';
    }
    os_ << ">\n<h2>";
    text(list.title);
    os_ << "</h2>\n<ul class=\"links\">\n";
    for (const htmlLink& l : list.links) {
        os_ << "<li>";
        link(l);
        os_ << "</li>\n";
    }
    os_ << "</ul>\n</section>\n";
}

void pageWriter::page(const htmlPage& page, pageText& body) {
    pageText& head = os_;
    // The body first: its boxes add the rules of their hints to the styles.
    {
        pageWriter inner(body);
        inner.figureCount_ = figureCount_;
        if (page.site) inner.siteHeader(*page.site);
        body << "<main>\n";
        std::string h1 = page.heading;
        if (h1.empty() && page.documents.size() != 1) h1 = page.title;
        if (!h1.empty()) {
            body << "<h1>";
            inner.text(h1);
            body << "</h1>\n";
        }
        if (!page.nav.empty()) {
            body << "<nav class=\"pager\" aria-label=\"";
            inner.text(page.navLabel.empty() ? "Pages" : page.navLabel);
            body << "\"><ul>";
            for (const htmlLink& l : page.nav) {
                body << "<li>";
                inner.link(l);
                body << "</li>";
            }
            body << "</ul></nav>\n";
        }
        for (const std::string& note : page.notes) {
            body << "<p class=\"note\">";
            inner.text(note);
            body << "</p>\n";
        }
        if (!page.linkLists.empty()) {
            body << "<nav class=\"contents\" aria-label=\"Contents\">\n";
            for (const htmlLinkList& list : page.linkLists) inner.linkList(list);
            body << "</nav>\n";
        }
        for (std::size_t i = 0; i < page.documents.size(); ++i) {
            inner.document(*page.documents[i], h1.empty() ? 1 : 2, static_cast<int>(i));
            if (i < page.afterDocument.size()) body << page.afterDocument[i];
        }
        body << "</main>\n</body>\n</html>\n";
        extraStyles_ = inner.extraStyles_;
    }
    head << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    text(page.title);
    head << "</title>\n<meta name=\"description\" content=\"";
    text(describe(page));
    head << "\">\n<style>" << styles << extraStyles_ << "</style>\n</head>\n<body>\n";
}

void pageWriter::document(const reportDocument& doc, int level, int index) {
    os_ << "<section class=\"report\" id=\"report-" << index << "\" data-report=\"";
    text(doc.report);
    os_ << "\">\n";
    heading(doc, level);
    records(doc);
    quarters(doc);
    table(doc);
    for (const chartSpec& c : doc.charts) chart(c);
    abbreviations(doc, level + 1);
    os_ << "</section>\n";
}

void pageWriter::heading(const reportDocument& doc, int level) {
    // A page's one report is headed by its own first line; below a page
    // heading, each report by its name and then all its lines.
    const bool own = level == 1 || doc.reportName.empty();
    os_ << "<header>\n<h" << level << '>';
    text(own ? headingOf(doc) : doc.reportName);
    os_ << "</h" << level << ">\n";
    // Starts at 1 when the first line already stands in the heading, so it is not printed twice.
    // With no heading lines at all, headingOf has used its fallback and nothing is written here.
    for (std::size_t i = own ? 1 : 0; i < doc.headingLines.size(); ++i) {
        os_ << "<p>";
        text(doc.headingLines[i]);
        os_ << "</p>\n";
    }
    os_ << "</header>\n";
}

template <class Body>
void pageWriter::box(const std::string& caption, const std::string& name, const std::string& classes,
                     int width, Body body) {
    const std::string id = "box-" + std::to_string(boxCount_++);
    const std::string label = name.empty() ? caption : caption + ", " + name;
    // Wider than the narrowest phone: a line says the box scrolls, until
    // the page is wide enough for the whole table.
    if (width + pagePadding > phoneWidth) {
        os_ << "<p class=\"hint\" id=\"" << id << "-hint\">Scroll the table sideways for more columns.</p>\n";
        if (width <= mainWidth)
            extraStyles_ += "@media (min-width:" + std::to_string(width + pagePadding) + "px){#" + id +
                            "-hint{display:none}}\n";
    }
    os_ << "<div class=\"box";
    if (!classes.empty()) os_ << ' ' << classes;
    os_ << "\" id=\"" << id << "\" role=\"region\" aria-label=\"";
    text(label);
    os_ << "\" tabindex=\"0\">";
    body();
    os_ << "</div>\n";
}

void pageWriter::records(const reportDocument& doc) {
    if (doc.records.empty()) return;
    int label = 0;
    for (const recordLine& line : doc.records) label = std::max(label, displayWidth(line.label));
    box("Record", doc.reportName, "", label * 9 + 16 + 2 * 40, [&] {
        os_ << "<table class=\"small record\">\n<caption>Record</caption>\n"
               "<thead><tr><td></td><th scope=\"col\" class=\"n\">W</th><th scope=\"col\" "
               "class=\"n\">L</th></tr></thead>\n<tbody>\n";
        for (const recordLine& line : doc.records) {
            os_ << "<tr><th scope=\"row\">";
            text(line.label);
            os_ << "</th><td class=\"n\">" << line.won << "</td><td class=\"n\">" << line.lost
                << "</td></tr>\n";
        }
        os_ << "</tbody>\n</table>";
    });
}

void pageWriter::quarters(const reportDocument& doc) {
    if (doc.quarters.empty()) return;
    int label = 0;
    for (const quarterLine& line : doc.quarters) label = std::max(label, displayWidth(line.label));
    box("Quarter/Half Scores", doc.reportName, "", label * 9 + 16 + 8 * 56, [&] {
        os_ << "<table class=\"small quarters\">\n<caption>Quarter/Half "
               "Scores</caption>\n<thead><tr><td></td>";
        for (const char* l : quarterLabels) os_ << "<th scope=\"col\" class=\"n\">" << l << "</th>";
        os_ << "</tr></thead>\n<tbody>\n";
        for (const quarterLine& line : doc.quarters) {
            os_ << "<tr><th scope=\"row\">";
            text(line.label);
            os_ << "</th>";
            for (const unsigned v : line.values) os_ << "<td class=\"n\">" << v << "</td>";
            os_ << "</tr>\n";
        }
        os_ << "</tbody>\n</table>";
    });
}

// Picks the rows the style sheet sets in bold on a tinted ground. Kinds are matched by their
// ending, so opponent-totals counts as well as totals, while plain opponent has to be named on its
// own.
bool isSumRow(const std::string& kind) {
    return kind.ends_with("totals") || kind.ends_with("averages") || kind == "opponent";
}

// The header row and the body of a table of `doc` with these columns.
void pageWriter::tableRows(const reportDocument& doc, const std::vector<std::size_t>& columns) {
    os_ << "<thead><tr><th scope=\"col\">";
    text(doc.rowHeader.empty() ? "Row" : doc.rowHeader);
    os_ << "</th>";
    for (const std::size_t c : columns) {
        const tableColumn& column = doc.columns[c];
        os_ << "<th scope=\"col\"" << (column.numeric ? " class=\"n\"" : "") << '>';
        text(column.label);
        os_ << "</th>";
    }
    os_ << "</tr></thead>\n<tbody>\n";
    for (const tableRow& row : doc.rows) {
        os_ << "<tr class=\"";
        text(row.kind);
        if (isSumRow(row.kind)) os_ << " sum";
        os_ << "\"><th scope=\"row\">";
        if (!row.link.empty()) {
            link({row.link, row.label});
        } else {
            text(row.label);
        }
        os_ << "</th>";
        for (const std::size_t i : columns) {
            static const tableCell none = tableCell::none();
            const tableCell& cell = i < row.cells.size() ? row.cells[i] : none;
            const bool numeric = doc.columns[i].numeric;
            if (cell.mark.empty()) {
                // The usual cell, a figure or a plain one, in two pieces.
                os_ << (numeric ? "<td class=\"n\">" : "<td>");
                text(cell.value);
                os_ << "</td>";
                continue;
            }
            os_ << (numeric ? "<td class=\"n mark-" : "<td class=\"mark-");
            text(cell.mark);
            os_ << "\">";
            text(cell.value);
            os_ << "</td>";
        }
        os_ << "</tr>\n";
    }
    os_ << "</tbody>\n";
}

void pageWriter::table(const reportDocument& doc) {
    if (doc.columns.empty()) return;
    const std::vector<std::vector<std::size_t>> blocks = printBlocks(doc);
    std::vector<std::size_t> all(doc.columns.size());
    for (std::size_t c = 0; c < all.size(); ++c) all[c] = c;
    box("Statistics", doc.reportName, blocks.size() > 1 ? "split" : "", screenWidth(doc), [&] {
        os_ << "<table class=\"stats\">\n<caption>Statistics</caption>\n";
        tableRows(doc, all);
        os_ << "</table>";
    });
    if (blocks.size() > 1) printCopy(doc, blocks);
}

// The table once more, for print only: a table per block of columns, each
// with the row names, as the text report prints a wide table.
void pageWriter::printCopy(const reportDocument& doc, const std::vector<std::vector<std::size_t>>& blocks) {
    os_ << "<div class=\"print-copy\">\n";
    const std::string total = std::to_string(doc.columns.size());
    for (const std::vector<std::size_t>& block : blocks) {
        os_ << "<table class=\"print-block\">\n<caption>Statistics, columns " << block.front() + 1 << "\u2013"
            << block.back() + 1 << " of " << total << "</caption>\n";
        tableRows(doc, block);
        os_ << "</table>\n";
    }
    os_ << "</div>\n";
}

void pageWriter::abbreviations(const reportDocument& doc, int level) {
    const auto key = htmlAbbreviationKey(doc);
    if (key.empty()) return;
    os_ << "<h" << level << ">Abbreviation Key</h" << level << ">\n<dl class=\"key\">\n";
    for (const auto& [term, meaning] : key) {
        os_ << "<dt>";
        text(term);
        os_ << "</dt><dd>";
        text(meaning);
        os_ << "</dd>\n";
    }
    os_ << "</dl>\n";
}

// Bar geometry: down in pixels, across in per cent of the width, so the
// chart fills any width while its text keeps its size. A category's label
// has a line of its own above its bars: it is never cut, however narrow the
// page, and the bars keep the room for their numbers after them.
constexpr int labelHeight = 16;    // the label's line
constexpr double barRoom = 82;     // the longest bar's length, per cent
constexpr int groupGap = 8;        // between two categories
constexpr int figureHeight = 600;  // at most, so a figure fits a printed page
// A label longer than this is shortened; its whole text is its <title>.
constexpr std::size_t labelLimit = 40;

int barHeight(std::size_t series) { return series >= 3 ? 12 : 14; }
int groupHeight(std::size_t series) {
    return labelHeight + static_cast<int>(std::max<std::size_t>(series, 1)) * barHeight(series) + groupGap;
}

std::string percentText(double value) { return fixedText(value, 2) + "%"; }

void pageWriter::chart(const chartSpec& c) {
    if (c.categories.empty() || c.series.empty()) return;
    // At three series 600 / 38 gives 15 categories a figure. The lower bound of 1 covers a chart
    // with so many series that one category is taller than a figure.
    const std::size_t perFigure =
        std::max<std::size_t>(1, static_cast<std::size_t>(figureHeight / groupHeight(c.series.size())));
    const std::size_t n = c.categories.size();
    // Rounds up. With 32 categories at 15 a figure this is 46 / 15 = 3 figures, and the bounds 0,
    // 10, 21 and 32 give parts of 10, 11 and 11, none above the limit.
    const std::size_t figures = (n + perFigure - 1) / perFigure;
    // Parts of nearly equal size rather than a short last one.
    for (std::size_t f = 0; f < figures; ++f)
        chartFigure(c, n * f / figures, n * (f + 1) / figures, figures > 1);
}

// The value of series `s` for category `i`; none past its values.
chartValue valueAt(const chartSeries& s, std::size_t i) {
    return i < s.values.size() ? s.values[i] : chartValue{};
}

void pageWriter::chartLegend(const chartSpec& c) {
    if (c.series.size() <= 1) return;
    os_ << "<ul class=\"legend\">";
    for (std::size_t s = 0; s < c.series.size(); ++s) {
        // Has to be the same rule as for the bars in chartCategory. There are four colours, so a
        // fifth series takes the first one again.
        os_ << "<li><span class=\"swatch s" << s % 4 << "\"></span>";
        text(c.series[s].name);
        os_ << "</li>";
    }
    os_ << "</ul>\n";
}

// `text` cut to `limit` code points with an ellipsis; false when it fits.
bool shortened(const std::string& text, std::size_t limit, std::string& cut) {
    std::size_t pos = 0;
    std::size_t count = 0;
    std::size_t end = 0;
    while (pos < text.size()) {
        decodeUtf8(text, pos);
        if (++count == limit - 1) end = pos;
    }
    if (count <= limit) return false;
    cut = trimBlanks(text.substr(0, end)) + "\u2026";
    return true;
}

void pageWriter::chartCategory(const chartSpec& c, std::size_t i, int top, double chartMax) {
    const int gh = groupHeight(c.series.size());
    const int bh = barHeight(c.series.size());
    const std::string tag = i < c.categoryTags.size() ? c.categoryTags[i] : std::string();
    os_ << "<g class=\"category";
    if (!tag.empty()) {
        os_ << ' ';
        text(tag);
    }
    os_ << "\">";
    if (!tag.empty()) {
        os_ << "<rect class=\"band ";
        text(tag);
        os_ << "\" x=\"0\" y=\"" << top << "\" width=\"100%\" height=\"" << gh - groupGap / 2 << "\"/>";
    }
    os_ << "<text class=\"label\" x=\"2\" y=\"" << top + labelHeight - 4 << "\">";
    std::string cut;
    if (shortened(c.categories[i], labelLimit, cut)) {
        os_ << "<title>";
        text(c.categories[i]);
        os_ << "</title>";
        text(cut);
    } else {
        text(c.categories[i]);
    }
    if (!tag.empty()) {
        os_ << "<tspan class=\"tag\"> ";
        // The first letter, upper case: W, L, T.
        std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(tag[0]))));
        text(letter);
        os_ << "</tspan>";
    }
    os_ << "</text>\n";
    for (std::size_t s = 0; s < c.series.size(); ++s) {
        const chartValue v = valueAt(c.series[s], i);
        const double share = chartMax > 0 ? std::clamp(v.value / chartMax, 0.0, 1.0) : 0.0;
        const double length = barRoom * share;
        const int y = top + labelHeight + static_cast<int>(s) * bh;
        os_ << "<rect class=\"bar s" << s % 4 << "\" x=\"0\" y=\"" << y << "\" width=\""
            << percentText(length) << "\" height=\"" << bh - 2 << "\"><title>";
        text(c.categories[i] + ", " + c.series[s].name + ": " + v.text);
        os_ << "</title></rect><text class=\"value\" x=\"" << percentText(length) << "\" dx=\"4\" y=\""
            << y + bh - 3 << "\">";
        text(v.text);
        os_ << "</text>\n";
    }
    os_ << "</g>\n";
}

void pageWriter::chartFigure(const chartSpec& c, std::size_t first, std::size_t end, bool part) {
    const std::string uid = "chart-" + std::to_string(figureCount_++);
    std::string title = c.title;
    // first counts from 0 and end is exclusive, so first + 1 and end are the numbers a reader
    // counts: the part from 0 to 10 of 32 reads "(1–10 of 32)".
    if (part)
        title += " (" + std::to_string(first + 1) + "\u2013" + std::to_string(end) + " of " +
                 std::to_string(c.categories.size()) + ")";
    // One scale for the whole chart (not only this part), so parts compare.
    double chartMax = c.scaleMax;
    // A positive scaleMax is taken as it is; otherwise the largest value of any series sets the
    // scale. chartCategory ignores the result when it scales per category.
    if (chartMax <= 0)
        for (const chartSeries& s : c.series)
            for (const chartValue& v : s.values) chartMax = std::max(chartMax, v.value);

    os_ << "<figure class=\"chart\" data-chart=\"";
    text(c.id);
    os_ << "\">\n<figcaption>";
    text(title);
    os_ << "</figcaption>\n";
    chartLegend(c);
    const int gh = groupHeight(c.series.size());
    // Ten categories of three series make 380 pixels. The svg has no viewBox, so heights stay in
    // pixels while the width follows the page.
    const int height = static_cast<int>(end - first) * gh;
    os_ << "<svg class=\"bars\" xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"" << height
        << "\" role=\"img\" aria-labelledby=\"" << uid << "-t\"><title id=\"" << uid << "-t\">";
    text(title);
    os_ << "</title>\n";
    // top is counted from the start of this figure, not of the chart, or later parts would be
    // drawn below their own svg.
    for (std::size_t i = first; i < end; ++i) chartCategory(c, i, static_cast<int>(i - first) * gh, chartMax);
    os_ << "</svg>\n</figure>\n";
}

}  // namespace

std::string htmlEscape(std::string_view text) {
    std::string out;
    // The extra 8 bytes leave room for a reference or two; the string still grows when more are
    // needed.
    out.reserve(text.size() + 8);
    appendEscaped(out, text);
    return out;
}

std::vector<std::pair<std::string, std::string>> htmlAbbreviationKey(const reportDocument& doc) {
    std::vector<std::pair<std::string, std::string>> key;
    if (doc.abbreviations.empty()) return key;
    const std::map<std::string, std::string>& known = knownMeanings();
    const auto add = [&](const std::string& term) {
        if (std::any_of(key.begin(), key.end(), [&](const auto& entry) { return entry.first == term; }))
            return;
        const auto own = std::find_if(doc.abbreviations.begin(), doc.abbreviations.end(),
                                      [&](const auto& entry) { return entry.first == term; });
        if (own != doc.abbreviations.end()) {
            key.push_back(*own);
        } else if (const auto found = known.find(term); found != known.end()) {
            key.emplace_back(term, found->second);
        }
    };
    if (!doc.quarters.empty())
        for (const char* label : quarterLabels) add(label);
    for (const tableColumn& column : doc.columns) add(column.label);
    return key;
}

std::vector<std::vector<std::size_t>> printBlocks(const reportDocument& doc) {
    std::vector<std::vector<std::size_t>> blocks;
    if (doc.columns.empty()) return blocks;
    const bool laidOut = std::any_of(doc.columns.begin(), doc.columns.end(),
                                     [](const tableColumn& column) { return column.width > 0; });
    if (laidOut) {
        std::map<int, std::vector<std::size_t>> byBlock;
        for (std::size_t c = 0; c < doc.columns.size(); ++c) byBlock[doc.columns[c].block].push_back(c);
        for (auto& [number, columns] : byBlock) blocks.push_back(std::move(columns));
        return blocks;
    }
    // A table without a text layout of its own: as many columns to a block
    // as fit 80 columns beside the row labels, each a blank wider than its
    // widest cell or header line.
    constexpr int lineWidth = 80;
    int label = displayWidth(doc.rowHeader.empty() ? "Row" : doc.rowHeader);
    for (const tableRow& row : doc.rows) label = std::max(label, displayWidth(row.label));
    int used = lineWidth;
    for (std::size_t c = 0; c < doc.columns.size(); ++c) {
        int width = headerWidth(doc.columns[c].label);
        for (const tableRow& row : doc.rows) width = std::max(width, displayWidth(cellText(row, c)));
        ++width;
        if (blocks.empty() || used + width > lineWidth) {
            blocks.emplace_back();
            used = label;
        }
        blocks.back().push_back(c);
        used += width;
    }
    return blocks;
}

void writeHtmlPage(std::ostream& os, const htmlPage& page) {
    pageText head;
    // A page of a full team's table with its print copy is some 80 KB.
    // Under the allocator's 128 KB, so that it may come from memory the
    // games were read into rather than from new pages.
    pageText body(std::size_t{96} << 10);
    pageWriter(head).page(page, body);
    for (const pageText* part : {&head, &body})
        os.write(part->view().data(), static_cast<std::streamsize>(part->view().size()));
}

void writeHtml(std::ostream& os, const reportDocument& doc) {
    htmlPage page;
    page.title = headingOf(doc);
    // The report's name is added only after a heading line, since headingOf has already used it
    // when there is none.
    if (!doc.headingLines.empty() && !doc.reportName.empty()) page.title += " \u2014 " + doc.reportName;
    // The page keeps a pointer to the caller's document, which is enough as the page does not
    // outlive this call.
    page.documents.push_back(&doc);
    writeHtmlPage(os, page);
}
