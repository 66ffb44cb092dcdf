// A player's career: a line per season (each season a team in its own data
// directory), then the career line from their sums.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analyticsTable.h"
#include "core/analytics/seasonGames.h"
#include "core/settings/reportMgr.h"

struct careerLine {
    std::string label;
    int games = 0;         // records with quarters
    statVector sums{};     // over those records, in 16 bits as the season players report adds them
    bool wrapped = false;  // a sum (or the points, rebounds, shots made of them) wrapped
};

// The season line of `player` (exact display form), labelled with the
// years of the season's games; none when the player has no record in a game
// with statistics.
std::optional<careerLine> careerSeasonLine(const std::vector<seasonGame>& games, const std::string& player);

// "2026" when every game of the season falls in one calendar year,
// "2025-26" when they span two (first year, last year's two digits).
std::string seasonYears(const std::vector<seasonGame>& games);

// The season lines, then "Career" from their sums. Rtng is each line's
// rating of its sums under `weights`.
analyticsTable careerTable(const std::string& player, const std::vector<careerLine>& seasons,
                           const ratingRecord& weights);
