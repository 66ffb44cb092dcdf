#include "core/analytics/textTable.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"

void headerLines(const std::string& label, std::string& first, std::string& second) {
    first.clear();
    second = label;
    int best = displayWidth(label);
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] != ' ') continue;
        const int longer = std::max(displayWidth(label.substr(0, i)), displayWidth(label.substr(i + 1)));
        if (longer < best) {
            best = longer;
            first = label.substr(0, i);
            second = label.substr(i + 1);
        }
    }
}

namespace {

// A marked cell has a "*" after it; in a column with marks the other cells
// keep that place blank, so the figures stay aligned.
std::string cellText(const tableRow& row, std::size_t column, bool columnMarked) {
    if (column >= row.cells.size()) return {};
    const tableCell& cell = row.cells[column];
    if (!cell.mark.empty()) return cell.value + '*';
    return columnMarked && !cell.isBlank() ? cell.value + ' ' : cell.value;
}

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

void writeTextTable(std::ostream& os, const analyticsTable& table) {
    if (table.plainText) {
        for (const std::string& line : table.plainLines) putLine(os, line);
        return;
    }
    const reportDocument& doc = table.doc;
    if (!doc.team.empty()) putLine(os, centre(doc.team, textLineWidth));
    if (doc.title) putLine(os, centre(*doc.title, textLineWidth));

    int labelWidth = 0;
    for (const tableRow& row : doc.rows) labelWidth = std::max(labelWidth, displayWidth(row.label));
    struct columnText {
        std::string first, second;
        int width = 0;
        bool marked = false;
    };
    std::vector<columnText> columns(doc.columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        columnText& col = columns[c];
        headerLines(doc.columns[c].label, col.first, col.second);
        col.width = std::max(displayWidth(col.first), displayWidth(col.second));
        for (const tableRow& row : doc.rows)
            if (c < row.cells.size() && !row.cells[c].mark.empty()) col.marked = true;
        for (const tableRow& row : doc.rows)
            col.width = std::max(col.width, displayWidth(cellText(row, c, col.marked)));
    }

    for (std::size_t start = 0; start < columns.size();) {
        // Each block takes the columns that fit; one at least.
        std::size_t end = start;
        int width = labelWidth;
        while (end < columns.size() && (end == start || width + 1 + columns[end].width <= textLineWidth)) {
            width += 1 + columns[end].width;
            ++end;
        }
        os << '\n';
        std::string first(static_cast<std::size_t>(labelWidth), ' ');
        std::string second = first;
        for (std::size_t c = start; c < end; ++c) {
            first += ' ' + padLeft(columns[c].first, columns[c].width);
            second += ' ' + padLeft(columns[c].second, columns[c].width);
        }
        // A block whose names all fit on one line takes one header line.
        if (first.find_first_not_of(' ') != std::string::npos) putLine(os, first);
        putLine(os, second);
        const std::string rule(static_cast<std::size_t>(width), '-');
        putLine(os, rule);
        for (std::size_t r = 0; r < doc.rows.size(); ++r) {
            const tableRow& row = doc.rows[r];
            if (r > 0 && row.kind != doc.rows[r - 1].kind) putLine(os, rule);
            std::string line = padRight(row.label, labelWidth);
            for (std::size_t c = start; c < end; ++c) {
                const std::string text = cellText(row, c, columns[c].marked);
                // Text cells (a game's name) read from the left.
                line += ' ' + (doc.columns[c].numeric ? padLeft(text, columns[c].width)
                                                      : padRight(text, columns[c].width));
            }
            putLine(os, line);
        }
        start = end;
    }
    if (!table.notes.empty()) {
        os << '\n';
        for (const std::string& note : table.notes) putNote(os, note);
    }
}
