// The fixed-width text table of a reportDocument, the one writer of every
// table the programs print (the four reports and the report tool's
// analytics): per block of columns a head (a rule of '=', the two header
// lines after the label column's blanks, a rule of '-'), the body rows, a
// rule of '-', the summary rows and a closing rule of '='. Each row is its
// printed label and its cells in their columns' widths, numbers
// right-aligned and text from the left; a blank cell is the width in
// blanks, a cell wider than its column is printed whole. A marked cell has
// a '*' after it, and in a column with marks every other figure keeps that
// place blank, so the figures stay aligned.
//
// The tables differ in small ways (how many line ends open a block, when
// the head and the rules are written, whether the closing rule ends its
// line, whether lines keep their trailing blanks); textTableStyle names
// them, so the text and the data formats come from the same cells.
//
// The four reports lay out their columns themselves (tableColumn::width,
// header1, header2, block; tableRow::printedLabel). A table that has only
// labels gets that layout from fitTextColumns: its columns in blocks that
// fit the line, as the analytics print.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "core/reports/reportDocument.h"

struct textTableStyle {
    int labelWidth = 17;
    // Blanks before each column, inside the block's width.
    int columnGap = 0;
    // Written before each block: "\n" or "\n\n".
    const char* blockStart = "\n";
    // The rows before this index are the body rows; the rest are summary rows.
    std::size_t bodyRows = 0;
    bool head = true;
    // The '=' rule that opens the head.
    bool headRule = true;
    bool bodyRule = true;
    // A '-' rule between two rows of different kinds.
    bool kindRule = false;
    bool closingRule = true;
    bool closingLineEnd = true;
    // No line ends in blanks, and a header line of blanks only is left out.
    bool trimLines = false;
};

// The blocks in the order of tableColumn::block; nothing without columns.
void writeTextTable(std::ostream& os, const reportDocument& doc, const textTableStyle& style);
// The same appended to `text`: the table is built in one string and
// written at once.
void appendTextTable(std::string& text, const reportDocument& doc, const textTableStyle& style);

// The number of blocks the document's columns are printed in.
int textBlockCount(const reportDocument& doc);

// Lays out a document whose columns have only their labels: each label in
// two header lines (headerLines), each column as wide as its widest line or
// cell, the row labels padded to the widest, and the columns in blocks that
// fit `lineWidth` with `style.columnGap` blanks before each (one column a
// block at least). Sets style.labelWidth.
void fitTextColumns(reportDocument& doc, textTableStyle& style, int lineWidth);

// A column's name split into the two header lines the text table prints:
// at the blank that keeps the longer line shortest; a one-word name stands
// on the second line.
void headerLines(const std::string& label, std::string& first, std::string& second);
