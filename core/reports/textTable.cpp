#include "core/reports/textTable.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "core/reports/reportFormat.h"

namespace {

bool columnMarked(const reportDocument& doc, std::size_t column) {
    for (const tableRow& row : doc.rows)
        if (column < row.cells.size() && !row.cells[column].mark.empty()) return true;
    return false;
}

std::string cellText(const tableRow& row, std::size_t column, bool marked) {
    if (column >= row.cells.size()) return {};
    const tableCell& cell = row.cells[column];
    if (!cell.mark.empty()) return cell.value + '*';
    return marked && !cell.isBlank() ? cell.value + ' ' : cell.value;
}

// One line of the table, collected so that a trimming style can cut its
// trailing blanks before it is written.
class lineOut {
public:
    lineOut(std::ostream& os, const textTableStyle& style) : os_(os), style_(style) {}
    std::ostream& line() { return style_.trimLines ? buffer_ : os_; }
    // Ends the line; `lineEnd` false leaves it open for what follows.
    void end(bool lineEnd = true) {
        if (style_.trimLines) {
            std::string text = buffer_.str();
            buffer_.str({});
            text.erase(text.find_last_not_of(' ') + 1);
            os_ << text;
        }
        if (lineEnd) os_ << '\n';
    }
    // A header line: left out when it holds blanks only and the style trims.
    void endHead() {
        if (style_.trimLines && buffer_.str().find_first_not_of(' ') == std::string::npos) {
            buffer_.str({});
            return;
        }
        end();
    }
    void rule(int width, char c, bool lineEnd = true) {
        reportFormat::writeRun(line(), width, c);
        end(lineEnd);
    }

private:
    std::ostream& os_;
    const textTableStyle& style_;
    std::ostringstream buffer_;
};

}  // namespace

int textBlockCount(const reportDocument& doc) {
    int blocks = 0;
    for (const tableColumn& column : doc.columns) blocks = std::max(blocks, column.block + 1);
    return blocks;
}

void writeTextTable(std::ostream& os, const reportDocument& doc, const textTableStyle& style) {
    const int blocks = textBlockCount(doc);
    std::vector<bool> marked(doc.columns.size());
    for (std::size_t c = 0; c < doc.columns.size(); ++c) marked[c] = columnMarked(doc, c);
    lineOut out(os, style);
    for (int b = 0; b < blocks; ++b) {
        int width = style.labelWidth;
        for (const tableColumn& column : doc.columns)
            if (column.block == b) width += style.columnGap + column.width;
        os << style.blockStart;
        if (style.head) {
            if (style.headRule) out.rule(width, '=');
            for (const std::string tableColumn::*header : {&tableColumn::header1, &tableColumn::header2}) {
                reportFormat::writeBlanks(out.line(), style.labelWidth);
                for (const tableColumn& column : doc.columns) {
                    if (column.block != b) continue;
                    reportFormat::writeBlanks(out.line(), style.columnGap);
                    out.line() << column.*header;
                }
                out.endHead();
            }
            out.rule(width, '-');
        }
        for (std::size_t r = 0; r < doc.rows.size(); ++r) {
            const tableRow& row = doc.rows[r];
            if ((r == style.bodyRows && style.bodyRule) ||
                (style.kindRule && r > 0 && row.kind != doc.rows[r - 1].kind))
                out.rule(width, '-');
            out.line() << row.printedLabel;
            for (std::size_t c = 0; c < doc.columns.size(); ++c) {
                const tableColumn& column = doc.columns[c];
                if (column.block != b) continue;
                reportFormat::writeBlanks(out.line(), style.columnGap);
                const std::string text = cellText(row, c, marked[c]);
                if (column.numeric) {
                    reportFormat::writeRight(out.line(), text, column.width);
                } else {
                    out.line() << text;
                    reportFormat::writeBlanks(out.line(), column.width - reportFormat::displayWidth(text));
                }
            }
            out.end();
        }
        if (style.bodyRule && style.bodyRows >= doc.rows.size()) out.rule(width, '-');
        if (style.closingRule) out.rule(width, '=', style.closingLineEnd);
    }
}

void fitTextColumns(reportDocument& doc, textTableStyle& style, int lineWidth) {
    int labelWidth = 0;
    for (const tableRow& row : doc.rows) labelWidth = std::max(labelWidth, displayWidth(row.label));
    style.labelWidth = labelWidth;
    for (tableRow& row : doc.rows) row.printedLabel = padRight(row.label, labelWidth);

    std::string first, second;
    for (std::size_t c = 0; c < doc.columns.size(); ++c) {
        tableColumn& column = doc.columns[c];
        headerLines(column.label, first, second);
        column.width = std::max(displayWidth(first), displayWidth(second));
        const bool marked = columnMarked(doc, c);
        for (const tableRow& row : doc.rows)
            column.width = std::max(column.width, displayWidth(cellText(row, c, marked)));
        column.header1 = padLeft(first, column.width);
        column.header2 = padLeft(second, column.width);
    }

    int block = 0;
    int width = labelWidth;
    bool blockEmpty = true;
    for (tableColumn& column : doc.columns) {
        const int more = style.columnGap + column.width;
        // Each block takes the columns that fit; one at least.
        if (!blockEmpty && width + more > lineWidth) {
            ++block;
            width = labelWidth;
        }
        width += more;
        blockEmpty = false;
        column.block = block;
    }
}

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
