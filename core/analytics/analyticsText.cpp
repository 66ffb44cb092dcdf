#include "core/analytics/analyticsText.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "core/reports/textTable.h"

namespace {

// No line ends in blanks.
void putLine(std::string& text, std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    text += line;
    text += '\n';
}

// A note wider than the text goes on after its last blank that fits, the
// lines after the first indented by four blanks, as the audit's findings.
void putNote(std::string& text, const std::string& note) {
    std::string lead, rest = note;
    while (displayWidth(lead + rest) > textLineWidth) {
        std::size_t cut = std::string::npos;
        for (std::size_t i = 1; i < rest.size(); ++i)
            if (rest[i] == ' ' && displayWidth(lead + rest.substr(0, i)) <= textLineWidth) cut = i;
        if (cut == std::string::npos) break;
        putLine(text, lead + rest.substr(0, cut));
        rest = rest.substr(cut + 1);
        lead = "    ";
    }
    putLine(text, lead + rest);
}

// The text of `table`, its columns laid out in place.
void appendAnalyticsText(std::string& text, analyticsTable& table) {
    if (table.plainText) {
        std::size_t size = 0;
        for (const std::string& line : table.plainLines) size += line.size() + 1;
        text.reserve(text.size() + size);
        for (const std::string& line : table.plainLines) putLine(text, line);
        return;
    }
    if (!table.doc.team.empty()) putLine(text, centre(table.doc.team, textLineWidth));
    if (table.doc.title) putLine(text, centre(*table.doc.title, textLineWidth));

    // The layout is the text's own, made on the text's own table: a
    // document the data formats write keeps its columns unlaid.
    reportDocument& laidOut = table.doc;
    textTableStyle style;
    style.columnGap = 1;
    style.headRule = false;
    style.bodyRule = false;
    style.kindRule = true;
    style.closingRule = false;
    style.trimLines = true;
    fitTextColumns(laidOut, style, textLineWidth);
    appendTextTable(text, laidOut, style);

    if (!table.notes.empty()) {
        text += '\n';
        for (const std::string& note : table.notes) putNote(text, note);
    }
}

}  // namespace

void writeAnalyticsText(std::ostream& os, analyticsTable table) {
    // The whole text is built in one string and written at once.
    std::string text;
    appendAnalyticsText(text, table);
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
}
