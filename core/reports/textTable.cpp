#include "core/reports/textTable.h"

#include <algorithm>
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

// A cell as printed: its text, then the place a mark keeps (the '*' of a
// marked cell, a blank after any other figure of a column with marks).
// The two stay apart so that no cell is copied to be printed; the suffix
// is ASCII, one column wide, and never joins the text's last character.
struct printedCell {
    std::string_view text;
    std::string_view suffix;
    int width() const { return reportFormat::displayWidth(text) + static_cast<int>(suffix.size()); }
};

printedCell cellText(const tableRow& row, std::size_t column, bool marked) {
    if (column >= row.cells.size()) return {};
    const tableCell& cell = row.cells[column];
    if (!cell.mark.empty()) return {cell.value, "*"};
    return {cell.value, marked && !cell.isBlank() ? " " : ""};
}

// The table's text, built in one string line by line: a trimming style
// cuts a line's trailing blanks when it ends.
class lineOut {
public:
    lineOut(std::string& text, const textTableStyle& style)
        : text_(text), style_(style), lineStart_(text.size()) {}
    std::string& line() { return text_; }
    // Text between the lines (the line ends that open a block).
    void between(std::string_view text) {
        text_ += text;
        lineStart_ = text_.size();
    }
    // Ends the line; `lineEnd` false leaves it open for what follows.
    void end(bool lineEnd = true) {
        if (style_.trimLines) {
            std::size_t last = text_.size();
            while (last > lineStart_ && text_[last - 1] == ' ') --last;
            text_.resize(last);
        }
        if (lineEnd) text_ += '\n';
        lineStart_ = text_.size();
    }
    // A header line: left out when it holds blanks only and the style trims.
    void endHead() {
        if (style_.trimLines && text_.find_first_not_of(' ', lineStart_) == std::string::npos) {
            text_.resize(lineStart_);
            return;
        }
        end();
    }
    void rule(int width, char c, bool lineEnd = true) {
        reportFormat::appendRun(text_, width, c);
        end(lineEnd);
    }

private:
    std::string& text_;
    const textTableStyle& style_;
    std::size_t lineStart_;
};

}  // namespace

// The highest block index plus one, so a gap counts: columns in blocks 0 and 2 give 3, and block 1
// prints labels without cells.
int textBlockCount(const reportDocument& doc) {
    int blocks = 0;
    for (const tableColumn& column : doc.columns) blocks = std::max(blocks, column.block + 1);
    return blocks;
}

void writeTextTable(std::ostream& os, const reportDocument& doc, const textTableStyle& style) {
    std::string text;
    appendTextTable(text, doc, style);
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void appendTextTable(std::string& text, const reportDocument& doc, const textTableStyle& style) {
    const int blocks = textBlockCount(doc);
    std::vector<bool> marked(doc.columns.size());
    for (std::size_t c = 0; c < doc.columns.size(); ++c) marked[c] = columnMarked(doc, c);
    lineOut out(text, style);
    // The columns of the block, looked up once for all its rows.
    std::vector<std::size_t> columns;
    for (int b = 0; b < blocks; ++b) {
        int width = style.labelWidth;
        columns.clear();
        for (std::size_t c = 0; c < doc.columns.size(); ++c) {
            if (doc.columns[c].block != b) continue;
            width += style.columnGap + doc.columns[c].width;
            columns.push_back(c);
        }
        // Every line of the block, rules and head included, at about its width.
        text.reserve(text.size() + (doc.rows.size() + 8) * static_cast<std::size_t>(width + 1));
        out.between(style.blockStart);
        if (style.head) {
            if (style.headRule) out.rule(width, '=');
            for (const std::string tableColumn::*header : {&tableColumn::header1, &tableColumn::header2}) {
                reportFormat::appendBlanks(out.line(), style.labelWidth);
                for (const std::size_t c : columns) {
                    reportFormat::appendBlanks(out.line(), style.columnGap);
                    out.line() += doc.columns[c].*header;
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
            out.line() += row.printedLabel;
            for (const std::size_t c : columns) {
                const tableColumn& column = doc.columns[c];
                reportFormat::appendBlanks(out.line(), style.columnGap);
                const printedCell cell = cellText(row, c, marked[c]);
                // Numbers stand at the right of the column, text at the left.
                if (column.numeric) reportFormat::appendBlanks(out.line(), column.width - cell.width());
                out.line() += cell.text;
                out.line() += cell.suffix;
                if (!column.numeric) reportFormat::appendBlanks(out.line(), column.width - cell.width());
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
        for (const tableRow& row : doc.rows) {
            const printedCell cell = cellText(row, c, marked);
            column.width =
                std::max(column.width, displayWidth(cell.text) + static_cast<int>(cell.suffix.size()));
        }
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
        const std::string_view whole = label;
        const int longer = std::max(displayWidth(whole.substr(0, i)), displayWidth(whole.substr(i + 1)));
        if (longer < best) {
            best = longer;
            first = label.substr(0, i);
            second = label.substr(i + 1);
        }
    }
}
