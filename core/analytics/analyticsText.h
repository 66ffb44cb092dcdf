// The text form of an analytics table: the team and the title centred on
// 80 columns, then the table in blocks of columns that fit 80 columns, each
// block repeating the row labels, as the reports lay out their sections
// (the reports' own text table writer, core/reports/textTable.h). A rule of
// '-' stands under the header lines and where the kind of row changes
// (before a season or career row, after the weights). No line ends in
// blanks.
#pragma once

#include <ostream>

#include "core/analytics/analyticsTable.h"

inline constexpr int textLineWidth = 80;

// Takes its own table: the text lays its columns out in place.
void writeAnalyticsText(std::ostream& os, analyticsTable table);
