// The player season report: one line per game of one player, totals and
// averages, under a short heading.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/reports/reportDocument.h"

#include "core/reports/columnLayout.h"
#include "core/reports/playerSeasonOptions.h"
#include "core/reports/reportRows.h"

struct psReportData {
    std::string teamName;
    std::string displayForm;       // the player, "Last, First"
    std::vector<reportRow> games;  // the games the player took part in; label: opponent
    ratingFunction rating;
};

namespace psLayout {
const std::vector<columnLayout::columnSpec>& columns();  // elements 7 to 32
std::vector<columnLayout::block> sections(psOptionView options);
}  // namespace psLayout

void writeHeading(std::ostream& os, psOptionView options, const psReportData& data);
// The table sections with the game lines, totals and averages.
void writeFields(std::ostream& os, psOptionView options, const psReportData& data);
void writePSAbbrKey(std::ostream& os);

// The table writeFields prints, as data (no rows when no column is chosen).
void addPSTable(reportDocument& doc, psOptionView options, const psReportData& data);
std::span<const char* const> psAbbreviationKey();
