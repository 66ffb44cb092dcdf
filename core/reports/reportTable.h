// The table of a report, as every report writer lays it out: per block of
// columns a head (a rule of '=', two header lines, a rule of '-'), then its
// lines, each a label and the selected cells right-aligned in their columns.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <vector>

#include "core/reports/columnLayout.h"
#include "core/reports/reportFormat.h"

namespace reportTable {

// `width` copies of `c` and a line end.
void writeRule(std::ostream& os, int width, char c);

// The head of block `b`: a rule of '=' as wide as the block, the two header
// lines of its selected columns after `labelWidth` blanks, a rule of '-'.
// specs[i] describes option element firstElement + i.
void writeHead(std::ostream& os, std::span<const unsigned short> options, const columnLayout::block& b,
               int firstElement, const std::vector<columnLayout::columnSpec>& specs, int labelWidth);

// The selected cells of elements [first, end), cellOf(e) each in its
// column's width, then a line end.
template <class CellOf>
void writeCells(std::ostream& os, std::span<const unsigned short> options, int first, int end,
                int firstElement, const std::vector<columnLayout::columnSpec>& specs, CellOf cellOf) {
    for (int e = first; e < end; ++e)
        if (options[e]) reportFormat::writeCell(os, cellOf(e), specs[e - firstElement].width);
    os << '\n';
}

// The "Abbreviation Key:" title after two line ends, an empty line, then
// each line of the key ended.
template <std::size_t N>
void writeAbbreviationKey(std::ostream& os, const char* const (&lines)[N]) {
    os << "\n\nAbbreviation Key:\n\n";
    for (const char* line : lines) os << line << '\n';
}

}  // namespace reportTable
