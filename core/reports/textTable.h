// The fixed-width text table of a reportDocument, as the reports print it:
// per block of columns a ruled head (a rule of '=', the two header lines
// after the label column's blanks, a rule of '-'), the body rows, a rule of
// '-', the summary rows and a closing rule of '='. Each row is its printed
// label and its cells right-aligned in their columns' widths; a blank cell
// is the width in blanks, a cell wider than its column is printed whole.
//
// The reports differ in small ways (how many line ends open a block, when
// the head and the rules are written, whether the closing rule ends its
// line); textTableStyle names them, so the text and the data formats come
// from the same cells.
#pragma once

#include <cstddef>
#include <ostream>

#include "core/reports/reportDocument.h"

struct textTableStyle {
    int labelWidth = 17;
    // Written before each block: "\n" or "\n\n".
    const char* blockStart = "\n";
    // The rows before this index are the body rows; the rest are summary rows.
    std::size_t bodyRows = 0;
    bool head = true;
    bool bodyRule = true;
    bool closingRule = true;
    bool closingLineEnd = true;
};

// The blocks in the order of tableColumn::block; nothing without columns.
void writeTextTable(std::ostream& os, const reportDocument& doc, const textTableStyle& style);

// The number of blocks the document's columns are printed in.
int textBlockCount(const reportDocument& doc);
