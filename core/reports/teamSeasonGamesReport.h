// The team season games report: one row per game of a set, team and
// opponent totals and averages, under a season heading.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/reports/reportDocument.h"

#include "core/reports/columnLayout.h"
#include "core/reports/reportRows.h"
#include "core/reports/teamSeasonGamesOptions.h"

struct tsgReportData {
    std::string teamName;
    scoreVector seasonScores{};      // over all the team's games
    winLossVector winLoss{};         // over all the team's games
    int listCount = 0;               // entries of the game list
    std::vector<reportRow> games;    // the listed games with data entered; label: opponent
    unsigned short listedGames = 0;  // games of the list the team has
    opntVector opntTotals{};         // summed over the games of the list
    bool opntTotalsWrapped = false;  // a sum of them (or their points, rebounds) wrapped
    unsigned short opntGames = 0;    // games of the list summed into opntTotals
    ratingFunction rating;
};

namespace tsgLayout {
const std::vector<columnLayout::columnSpec>& columns();  // elements 12 to 34
std::vector<columnLayout::block> blocks(tsgOptionView options);
}  // namespace tsgLayout

void writeTSGHd(std::ostream& os, tsgOptionView options, const tsgReportData& data);
// The table blocks with the game rows, the team and the opponent rows, then
// the key.
void writeTSGFld(std::ostream& os, tsgOptionView options, const tsgReportData& data);

// The table writeTSGFld prints, as data (no rows when no column is chosen).
void addTSGTable(reportDocument& doc, tsgOptionView options, const tsgReportData& data);
std::span<const char* const> tsgAbbreviationKey();
