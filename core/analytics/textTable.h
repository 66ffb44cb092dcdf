// The text form of an analytics table: the team and the title centred on
// 80 columns, then the table in blocks of columns that fit 80 columns, each
// block repeating the row labels, as the reports lay out their sections. A
// rule of '-' stands under the header lines and where the kind of row
// changes (before a season or career row, after the weights).
#pragma once

#include <ostream>
#include <string>

#include "core/analytics/analyticsTable.h"

inline constexpr int textLineWidth = 80;

void writeTextTable(std::ostream& os, const analyticsTable& table);

// A column's name split into the two header lines the text table prints:
// at the blank that keeps the longer line shortest; a one-word name stands
// on the second line.
void headerLines(const std::string& label, std::string& first, std::string& second);
