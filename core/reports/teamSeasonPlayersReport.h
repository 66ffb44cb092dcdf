// The team season players report: one line per player summed over a set of
// games, team and opponent totals and averages, under a season heading.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/reports/reportDocument.h"

#include "core/reports/columnLayout.h"
#include "core/reports/reportRows.h"
#include "core/reports/teamSeasonPlayersOptions.h"

struct tsReportData {
    std::string teamName;
    scoreVector seasonScores{};  // over all the team's games
    winLossVector winLoss{};     // over all the team's games
    // One line per listed player, in list order: label the display form,
    // games the games the player took part in, stats the sums over them.
    std::vector<reportRow> players;
    unsigned short listedGames = 0;  // N: games of the list the team has
    opntVector opntTotals{};         // O: summed over the games of the list
    bool opntTotalsWrapped = false;  // a sum of them (or their points, rebounds) wrapped
    unsigned short opntGames = 0;    // M: games summed into O
    ratingFunction rating;
};

namespace tspLayout {
const std::vector<columnLayout::columnSpec>& columns();  // elements 13 to 45
std::vector<columnLayout::block> sections(tsOptionView options);
}  // namespace tspLayout

void writeTSHd(std::ostream& os, tsOptionView options, const tsReportData& data);
// The table sections: player lines, team and opponent lines.
void writeTSPFld(std::ostream& os, tsOptionView options, const tsReportData& data);
void writeTSPRAbbrev(std::ostream& os);

// The table writeTSPFld prints, as data (no rows when no column is chosen).
void addTSTable(reportDocument& doc, tsOptionView options, const tsReportData& data);
std::span<const char* const> tsAbbreviationKey();
