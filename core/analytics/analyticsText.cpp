#include "core/analytics/analyticsText.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "core/reports/textTable.h"

namespace {

// No line ends in blanks.
void putLine(std::ostream& os, std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    os << line << '\n';
}

// A note wider than the text goes on after its last blank that fits, the
// lines after the first indented by four blanks, as the audit's findings.
void putNote(std::ostream& os, const std::string& note) {
    std::string lead, rest = note;
    while (displayWidth(lead + rest) > textLineWidth) {
        std::size_t cut = std::string::npos;
        for (std::size_t i = 1; i < rest.size(); ++i)
            if (rest[i] == ' ' && displayWidth(lead + rest.substr(0, i)) <= textLineWidth) cut = i;
        if (cut == std::string::npos) break;
        putLine(os, lead + rest.substr(0, cut));
        rest = rest.substr(cut + 1);
        lead = "    ";
    }
    putLine(os, lead + rest);
}

}  // namespace

void writeAnalyticsText(std::ostream& os, const analyticsTable& table) {
    if (table.plainText) {
        for (const std::string& line : table.plainLines) putLine(os, line);
        return;
    }
    if (!table.doc.team.empty()) putLine(os, centre(table.doc.team, textLineWidth));
    if (table.doc.title) putLine(os, centre(*table.doc.title, textLineWidth));

    // The layout is the text's own: the document the data formats write
    // keeps its columns unlaid.
    reportDocument laidOut = table.doc;
    textTableStyle style;
    style.columnGap = 1;
    style.headRule = false;
    style.bodyRule = false;
    style.kindRule = true;
    style.closingRule = false;
    style.trimLines = true;
    fitTextColumns(laidOut, style, textLineWidth);
    writeTextTable(os, laidOut, style);

    if (!table.notes.empty()) {
        os << '\n';
        for (const std::string& note : table.notes) putNote(os, note);
    }
}
