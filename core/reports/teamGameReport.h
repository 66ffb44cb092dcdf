// The team game report: heading, the player table in blocks and the key.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/reports/reportDocument.h"

#include "core/reports/columnLayout.h"
#include "core/reports/reportRows.h"
#include "core/reports/teamGameOptions.h"

// Everything the team game report prints about one game.
struct tgReportData {
    std::string teamName;
    std::string opponent;
    std::string longDate;
    std::string isoDate;          // YYYY-MM-DD
    unsigned short category = 1;  // 0 conference, 1 nonconference, 2 tournament
    bool home = true;
    scoreVector scores{};            // this game
    opntVector opnt{};               // the opponent's statistics in this game
    scoreVector seasonScores{};      // summed over all the team's games
    winLossVector winLoss{};         // over all the team's games
    std::vector<reportRow> players;  // label: the player's display form
    ratingFunction rating;
};

namespace tgLayout {
// The table's columns, elements 13 to 38.
const std::vector<columnLayout::columnSpec>& columns();
// The blocks of the table for these options.
std::vector<columnLayout::block> blocks(tgOptionView options);
}  // namespace tgLayout

// The category's word in the heading's game line: "Conference",
// "Nonconference", or "Tournament" for any other value.
const char* tgCategoryWord(unsigned short category);

// The heading: title, date, game line, records and quarter scores as chosen.
void writeTGHd(std::ostream& os, tgOptionView options, const tgReportData& data);
// The table blocks (player rows, team and opponent rows) and the key.
void writeFields(std::ostream& os, tgOptionView options, const tgReportData& data);

// The table writeFields prints, as data: its columns and its rows (none
// when no column is chosen).
void addTGTable(reportDocument& doc, tgOptionView options, const tgReportData& data);
// The lines of the abbreviation key.
std::span<const char* const> tgAbbreviationKey();
