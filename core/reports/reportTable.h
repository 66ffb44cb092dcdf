// The table of a report, as every report writer builds it: the selected
// columns of each block, in printed order, and per row a label and the
// cells of those columns. The writers fill a reportDocument once; the text
// report prints it in fixed columns (core/reports/textTable.h) and the data
// formats write the same cells.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/reports/columnLayout.h"
#include "core/reports/reportDocument.h"
#include "core/reports/reportFormat.h"

namespace reportTable {

// Adds the selected columns of `blocks` to `doc`, block by block, each with
// its key, width, header lines and block number; specs[i] describes option
// element firstElement + i. Returns the option element of every column
// added, in the same order.
std::vector<int> addColumns(reportDocument& doc, std::span<const unsigned short> options,
                            const std::vector<columnLayout::block>& blocks, int firstElement,
                            const std::vector<columnLayout::columnSpec>& specs);

// Adds a row printed as `printedLabel` whose whole label is `label`, and
// cellOf(e) for each element of `elements`.
template <class CellOf>
tableRow& addRow(reportDocument& doc, std::string kind, std::string_view printedLabel, std::string_view label,
                 const std::vector<int>& elements, CellOf cellOf) {
    tableRow& row = doc.addRow(std::move(kind), printedLabel, label);
    row.cells.reserve(elements.size());
    for (const int e : elements) tableCell::appendTo(row.cells, cellOf(e));
    return row;
}
// The same for a row whose printed label is whole (a fixed text).
template <class CellOf>
tableRow& addRow(reportDocument& doc, std::string kind, std::string_view label,
                 const std::vector<int>& elements, CellOf cellOf) {
    return addRow(doc, std::move(kind), label, label, elements, cellOf);
}

// `text` cut to `columns` display columns and padded with blanks to them:
// the label column of a row.
std::string labelText(std::string_view text, int columns);

// The "Abbreviation Key:" title after two line ends, an empty line, then
// each line of the key ended.
void writeAbbreviationKey(std::ostream& os, std::span<const char* const> lines);

// The abbreviations of a key printed in two columns, each with its meaning,
// in reading order: down the left column, then down the right one.
std::vector<std::pair<std::string, std::string>> abbreviationPairs(std::span<const char* const> lines);

}  // namespace reportTable
