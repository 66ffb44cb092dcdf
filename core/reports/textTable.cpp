/*
 * Prints a report table one block at a time, going over all columns and rows again for each block
 * and picking out the columns that belong to it. Row labels are therefore repeated in every block.
 * The rules are as wide as the label column plus the block's own columns.
 */
#include "core/reports/textTable.h"

#include <algorithm>

#include "core/reports/reportFormat.h"

namespace {

void rule(std::ostream& os, int width, char c, bool lineEnd = true) {
    reportFormat::writeRun(os, width, c);
    if (lineEnd) os << '\n';
}

}  // namespace

// The highest block index plus one, so a gap counts: columns in blocks 0 and 2 give 3, and block 1
// prints labels without cells.
int textBlockCount(const reportDocument& doc) {
    int blocks = 0;
    for (const tableColumn& column : doc.columns) blocks = std::max(blocks, column.block + 1);
    return blocks;
}

void writeTextTable(std::ostream& os, const reportDocument& doc, const textTableStyle& style) {
    const int blocks = textBlockCount(doc);
    for (int b = 0; b < blocks; ++b) {
        int width = style.labelWidth;
        for (const tableColumn& column : doc.columns)
            if (column.block == b) width += column.width;
        os << style.blockStart;
        if (style.head) {
            rule(os, width, '=');
            reportFormat::writeBlanks(os, style.labelWidth);
            for (const tableColumn& column : doc.columns)
                if (column.block == b) os << column.header1;
            os << '\n';
            reportFormat::writeBlanks(os, style.labelWidth);
            for (const tableColumn& column : doc.columns)
                if (column.block == b) os << column.header2;
            os << '\n';
            rule(os, width, '-');
        }
        for (std::size_t r = 0; r < doc.rows.size(); ++r) {
            if (r == style.bodyRows && style.bodyRule) rule(os, width, '-');
            const tableRow& row = doc.rows[r];
            os << row.printedLabel;
            for (std::size_t c = 0; c < doc.columns.size(); ++c) {
                const tableColumn& column = doc.columns[c];
                if (column.block != b) continue;
                // Cells are matched by position among all the document's columns, not within the
                // block; a row with too few cells prints blanks.
                const std::string& value = c < row.cells.size() ? row.cells[c].value : std::string();
                reportFormat::writeRight(os, value, column.width);
            }
            os << '\n';
        }
        // Without summary rows the loop never reaches bodyRows, so the rule under the body is
        // written here instead.
        if (style.bodyRule && style.bodyRows >= doc.rows.size()) rule(os, width, '-');
        if (style.closingRule) rule(os, width, '=', style.closingLineEnd);
    }
}
