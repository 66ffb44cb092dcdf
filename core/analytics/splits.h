// Splits: the season cut nine ways (all, home, away, by category, wins,
// losses, the last five), for the team or for one player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analyticsTable.h"
#include "core/analytics/figures.h"
#include "core/analytics/seasonGames.h"

struct splitLine {
    std::string label;
    int games = 0, won = 0, lost = 0;
    double pointsFor = 0, pointsAgainst = 0;  // the finals
    int statGames = 0;                        // team: the games of the row with statistics
    sideCounts counts;                        // team: over those games; player: the player's records
};

// The nine rows over the games given (date order) that have a score. With a
// player: only the games in which that player has a record with quarters,
// and the player's own figures.
std::vector<splitLine> computeSplits(const std::vector<seasonGame>& games,
                                     const std::optional<std::string>& player);

analyticsTable splitsTable(const std::string& team, const std::vector<splitLine>& lines,
                           const std::optional<std::string>& player);
