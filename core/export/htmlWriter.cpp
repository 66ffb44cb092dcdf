/*
 * Turns reportDocuments into one html page, written straight to a stream with no tree built in
 * between. writeHtml wraps a single document in an htmlPage and hands it to writeHtmlPage, which
 * makes a pageWriter for that page alone. Its page() writes the frame, links and notes around the
 * documents; document() writes heading, records, quarter scores, table, charts and abbreviations
 * in that order, and the parts after the heading leave themselves out when they have nothing to
 * show. Text taken from a document passes through text() and so through appendEscaped. Only the
 * figure counter carries over from one document to the next; it keeps the chart ids apart.
 */
#include "core/export/htmlWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace {

// Phone first: the table box scrolls sideways on its own, charts stretch to
// the width, their text keeps its size. Print: no navigation, tables at
// full width in a smaller type, no chart or small table cut by a page end.
constexpr const char* styles = R"css(
:root{color-scheme:light}
*{box-sizing:border-box}
body{margin:0;padding:1rem;font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;font-size:16px;line-height:1.4;color:#1b1b1b;background:#fff}
main{max-width:74rem;margin:0 auto}
nav{max-width:74rem;margin:0 auto .75rem;font-size:.95rem}
nav a{margin-right:1rem}
a{color:#1a4f8b}
h1{font-size:1.45rem;margin:0 0 .35rem}
h2{font-size:1.2rem;margin:1.5rem 0 .35rem}
h3{font-size:1rem;margin:1rem 0 .25rem}
header p{margin:.1rem 0}
section.report{margin-bottom:2rem}
.box{max-width:100%;overflow-x:auto;-webkit-overflow-scrolling:touch;margin:.5rem 0 1rem}
table{border-collapse:collapse;font-variant-numeric:tabular-nums}
caption{text-align:left;font-weight:600;padding:0 0 .25rem}
th,td{padding:.2rem .45rem;border-bottom:1px solid #d4d4d4;white-space:nowrap;text-align:left}
thead th{border-bottom:2px solid #444;vertical-align:bottom}
tbody th{font-weight:normal}
table.stats tbody th,table.stats thead th:first-child{position:sticky;left:0;background:#fff}
.n{text-align:right}
tr.sum th,tr.sum td{font-weight:600;background:#f3f5f8}
tr.opponent th,tr.opponent td,tr.opponent-totals th,tr.opponent-totals td,tr.opponent-averages th,tr.opponent-averages td{background:#f8f3ef}
td[class*="mark-"]{text-decoration:underline dotted}
figure.chart{margin:1rem 0 1.5rem;max-width:42rem;break-inside:avoid;page-break-inside:avoid}
figure.chart figcaption{font-weight:600;margin-bottom:.25rem}
ul.legend{list-style:none;margin:0 0 .25rem;padding:0;font-size:.9rem}
ul.legend li{display:inline-block;margin-right:1rem}
.swatch{display:inline-block;width:.8rem;height:.8rem;margin-right:.3rem;vertical-align:-.05rem}
svg.bars{display:block;width:100%;overflow:visible}
svg.bars text{font-size:12px;fill:#1b1b1b}
svg.bars text.label{text-anchor:end}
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
ul.links{columns:14rem;padding-left:1.2rem}
@media (min-width:48rem){dl.key{grid-template-columns:max-content 1fr max-content 1fr}}
@media (max-width:30rem){body{padding:.5rem;font-size:15px}th,td{padding:.15rem .3rem}}
@media print{
body{padding:0;font-size:10pt}
nav{display:none}
a{color:inherit;text-decoration:none}
.box{overflow:visible}
table{font-size:8.5pt}
table.small,header,figure.chart{break-inside:avoid;page-break-inside:avoid}
h2,h3{break-after:avoid;page-break-after:avoid}
tr.sum th,tr.sum td{background:none}
}
)css";

// Works one code point at a time. decodeUtf8 must move pos forward on every call, or the loop
// would not end. R&D comes out as R&amp;D.
void appendEscaped(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Kept so that an accepted character is copied as the bytes it came in, not encoded again.
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(text, pos);
        // The continue in these cases goes on with the while loop, past the control character test
        // below.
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
        // The ranges are the control characters below the blank except tab and line feed, then
        // DEL, then 0x80 to 0x9F. A carriage return is among them, so CR LF comes out as U+FFFD
        // and a line feed.
        const bool control =
            (cp < 0x20 && cp != '\t' && cp != '\n') || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
        // A U+FFFD that was already in the text takes this branch too and comes out unchanged.
        if (control || cp == 0xFFFD) {
            appendUtf8(out, 0xFFFD);
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
}

// Lives for one page. A second page written through the same object would go on counting figures
// where the first one stopped.
class pageWriter {
public:
    explicit pageWriter(std::ostream& os) : os_(os) {}

    void page(const htmlPage& page);

private:
    // Borrowed from the caller, who keeps the stream alive while the page is written.
    std::ostream& os_;
    // Number of the next figure, counted over all documents of the page. Each svg refers to its
    // title by an id made from it, so two figures must not get the same number.
    int figureCount_ = 0;

    // Serves element content and attribute values alike, because both kinds of quote are escaped
    // along with the angle brackets. Attributes filled through it still need their own quotes
    // around them.
    void text(std::string_view t) { os_ << htmlEscape(t); }
    void document(const reportDocument& doc, int headingLevel, int index);
    void heading(const reportDocument& doc, int level);
    void records(const reportDocument& doc);
    void quarters(const reportDocument& doc);
    void table(const reportDocument& doc);
    void abbreviations(const reportDocument& doc);
    void chart(const chartSpec& chart);
    // Draws the categories from first up to but not including end. part says that the chart is
    // split, which puts the range into the title.
    void chartFigure(const chartSpec& chart, std::size_t first, std::size_t end, bool part);
    // The series' names with their colours, when there is more than one.
    void chartLegend(const chartSpec& chart);
    // One category of a figure: its label and a bar per series, from `top`.
    void chartCategory(const chartSpec& chart, std::size_t i, int top, double chartMax);
};

// The first heading line wins; without one the name is put together from team and report, as in
// "Hawks: Team Season", or is whichever of the two is not empty. Both the page title and the
// report's own heading use it, so they start alike.
std::string headingOf(const reportDocument& doc) {
    if (!doc.headingLines.empty()) return doc.headingLines.front();
    if (doc.reportName.empty()) return doc.team;
    return doc.team.empty() ? doc.reportName : doc.team + ": " + doc.reportName;
}

void pageWriter::page(const htmlPage& page) {
    os_ << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    text(page.title);
    os_ << "</title>\n<style>" << styles << "</style>\n</head>\n<body>\n";
    if (!page.nav.empty()) {
        os_ << "<nav>";
        for (const htmlLink& link : page.nav) {
            os_ << "<a href=\"";
            text(link.href);
            os_ << "\">";
            text(link.text);
            os_ << "</a>";
        }
        os_ << "</nav>\n";
    }
    os_ << "<main>\n";
    // True for no documents as well as for two or more, so a page of nothing but notes or links
    // still gets a main heading from its title.
    const bool several = page.documents.size() != 1;
    if (several) {
        os_ << "<h1>";
        text(page.title);
        os_ << "</h1>\n";
    }
    for (const std::string& note : page.notes) {
        os_ << "<p class=\"note\">";
        text(note);
        os_ << "</p>\n";
    }
    int index = 0;
    // The pointers are followed without a test, so none may be null. Reports go one heading level
    // down when the page has a heading of its own; index makes the section ids report-0, report-1
    // and so on.
    for (const reportDocument* doc : page.documents) document(*doc, several ? 2 : 1, index++);
    for (const htmlLinkList& list : page.linkLists) {
        os_ << "<section class=\"links\">\n<h2>";
        text(list.title);
        os_ << "</h2>\n<ul class=\"links\">\n";
        for (const htmlLink& link : list.links) {
            os_ << "<li><a href=\"";
            text(link.href);
            os_ << "\">";
            text(link.text);
            os_ << "</a></li>\n";
        }
        os_ << "</ul>\n</section>\n";
    }
    os_ << "</main>\n</body>\n</html>\n";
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
    abbreviations(doc);
    os_ << "</section>\n";
}

void pageWriter::heading(const reportDocument& doc, int level) {
    // A page's one report is headed by its own first line; among several,
    // each report by its name and then all its lines.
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

void pageWriter::records(const reportDocument& doc) {
    if (doc.records.empty()) return;
    os_ << "<div class=\"box\"><table class=\"small record\">\n<caption>Record</caption>\n"
           "<thead><tr><td></td><th scope=\"col\" class=\"n\">W</th><th scope=\"col\" "
           "class=\"n\">L</th></tr></thead>\n<tbody>\n";
    for (const recordLine& line : doc.records) {
        os_ << "<tr><th scope=\"row\">";
        text(line.label);
        os_ << "</th><td class=\"n\">" << line.won << "</td><td class=\"n\">" << line.lost << "</td></tr>\n";
    }
    os_ << "</tbody>\n</table></div>\n";
}

void pageWriter::quarters(const reportDocument& doc) {
    if (doc.quarters.empty()) return;
    os_ << "<div class=\"box\"><table class=\"small quarters\">\n<caption>Quarter/Half Scores</caption>\n"
           "<thead><tr><td></td>";
    // The cells below follow line.values, not these labels, so both need the same length and order
    // for the columns to line up.
    for (const char* label : quarterLabels) os_ << "<th scope=\"col\" class=\"n\">" << label << "</th>";
    os_ << "</tr></thead>\n<tbody>\n";
    for (const quarterLine& line : doc.quarters) {
        os_ << "<tr><th scope=\"row\">";
        text(line.label);
        os_ << "</th>";
        for (const unsigned v : line.values) os_ << "<td class=\"n\">" << v << "</td>";
        os_ << "</tr>\n";
    }
    os_ << "</tbody>\n</table></div>\n";
}

// Picks the rows the style sheet sets in bold on a tinted ground. Kinds are matched by their
// ending, so opponent-totals counts as well as totals, while plain opponent has to be named on its
// own.
bool isSumRow(const std::string& kind) {
    return kind.ends_with("totals") || kind.ends_with("averages") || kind == "opponent";
}

void pageWriter::table(const reportDocument& doc) {
    if (doc.columns.empty()) return;
    os_ << "<div class=\"box\"><table class=\"stats\">\n<caption>Statistics</caption>\n"
           "<thead><tr><th scope=\"col\">Row</th>";
    for (const tableColumn& column : doc.columns) {
        os_ << "<th scope=\"col\"" << (column.numeric ? " class=\"n\"" : "") << '>';
        text(column.label);
        os_ << "</th>";
    }
    os_ << "</tr></thead>\n<tbody>\n";
    for (const tableRow& row : doc.rows) {
        os_ << "<tr class=\"";
        // The kind serves as the class name, which is how the style rules for opponent rows find
        // them; renaming a kind means changing the styles too.
        text(row.kind);
        if (isSumRow(row.kind)) os_ << " sum";
        os_ << "\"><th scope=\"row\">";
        if (!row.link.empty()) {
            os_ << "<a href=\"";
            text(row.link);
            os_ << "\">";
            text(row.label);
            os_ << "</a>";
        } else {
            text(row.label);
        }
        os_ << "</th>";
        // The columns decide how many cells are written: a row with fewer gets blank ones, and
        // cells beyond the last column are left out. That keeps the rows equally wide.
        for (std::size_t i = 0; i < doc.columns.size(); ++i) {
            const tableCell cell = i < row.cells.size() ? row.cells[i] : tableCell::none();
            std::string classes = doc.columns[i].numeric ? "n" : "";
            // A marked cell in a numeric column gets both classes, "n mark-x", and one in a text
            // column just "mark-x". The styles look for the "mark-" part to underline it.
            if (!cell.mark.empty()) classes += (classes.empty() ? "mark-" : " mark-") + cell.mark;
            os_ << "<td";
            if (!classes.empty()) {
                os_ << " class=\"";
                text(classes);
                os_ << '"';
            }
            os_ << '>';
            text(cell.value);
            os_ << "</td>";
        }
        os_ << "</tr>\n";
    }
    os_ << "</tbody>\n</table></div>\n";
}

void pageWriter::abbreviations(const reportDocument& doc) {
    if (doc.abbreviations.empty()) return;
    os_ << "<h3>Abbreviation Key</h3>\n<dl class=\"key\">\n";
    for (const auto& [term, meaning] : doc.abbreviations) {
        os_ << "<dt>";
        text(term);
        os_ << "</dt><dd>";
        text(meaning);
        os_ << "</dd>\n";
    }
    os_ << "</dl>\n";
}

// Bar geometry, in pixels down and in per cent of the width across, so the
// chart fills any width while its text keeps its size.
constexpr double labelEnd = 33;    // category labels end here
// Bars span 35 to at most 83 per cent of the width, which leaves the last 17 for the value written
// after the bar.
constexpr double barStart = 35;    // bars start here
constexpr double barRoom = 48;     // the longest bar's length
constexpr int groupGap = 8;        // between two categories
constexpr int figureHeight = 600;  // at most, so a figure fits a printed page

// The step from one bar to the next. The bar itself is drawn two pixels lower than this, which
// makes the gap between neighbours.
int barHeight(std::size_t series) { return series >= 3 ? 10 : 13; }
// One series gives 21 pixels, two give 34, and three give 38 because the bars get thinner. The
// result is never zero, so chart() can divide by it.
int groupHeight(std::size_t series) {
    return static_cast<int>(std::max<std::size_t>(series, 1)) * barHeight(series) + groupGap;
}

// to_chars ignores the locale, so the decimal sign is a point, as svg needs. The callers pass 0 to
// 83, for which the buffer is ample; 24 gives "24.00%".
std::string percentText(double value) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, r.ptr) + "%";
}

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

void pageWriter::chartCategory(const chartSpec& c, std::size_t i, int top, double chartMax) {
    const int gh = groupHeight(c.series.size());
    const int bh = barHeight(c.series.size());
    const std::string tag = i < c.categoryTags.size() ? c.categoryTags[i] : std::string();
    // Normally the bars share the chart's scale. With scalePerCategory the largest value of this
    // category fills the room instead, so 8 beside 12 is drawn at 32 and 48 per cent of the width.
    double scale = chartMax;
    if (c.scalePerCategory) {
        scale = 0;
        for (const chartSeries& s : c.series) scale = std::max(scale, valueAt(s, i).value);
    }
    os_ << "<g class=\"category";
    if (!tag.empty()) {
        os_ << ' ';
        text(tag);
    }
    os_ << "\">";
    // Written before the label and the bars because svg paints in document order; later it would
    // cover them. It stops half a gap short, so neighbouring bands stay apart.
    if (!tag.empty()) {
        os_ << "<rect class=\"band ";
        text(tag);
        os_ << "\" x=\"0\" y=\"" << top << "\" width=\"100%\" height=\"" << gh - groupGap / 2 << "\"/>";
    }
    // y is the baseline of the text, so 4 pixels are added to the middle of the bars to centre the
    // label by eye. Three series at top 0 give 30 / 2 + 4 = 19.
    const int labelY = top + (gh - groupGap) / 2 + 4;
    os_ << "<text class=\"label\" x=\"" << labelEnd << "%\" y=\"" << labelY << "\">";
    text(c.categories[i]);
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
        // The clamp keeps a value above a fixed scale inside the bar room and a negative one from
        // giving a negative width. A scale of zero gives empty bars instead of a division by zero;
        // the value's text is shown in either case.
        const double share = scale > 0 ? std::clamp(v.value / scale, 0.0, 1.0) : 0.0;
        const double length = barRoom * share;
        const int y = top + static_cast<int>(s) * bh;
        os_ << "<rect class=\"bar s" << s % 4 << "\" x=\"" << barStart << "%\" y=\"" << y << "\" width=\""
            << percentText(length) << "\" height=\"" << bh - 2 << "\"><title>";
        text(c.categories[i] + ", " + c.series[s].name + ": " + v.text);
        // The text starts where the bar ends. Its place is a percentage, so the 4 pixel gap has to
        // come through dx.
        os_ << "</title></rect><text class=\"value\" x=\"" << percentText(barStart + length)
            << "\" dx=\"4\" y=\"" << y + bh - 3 << "\">";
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

void writeHtmlPage(std::ostream& os, const htmlPage& page) { pageWriter(os).page(page); }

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
