// The rating explained: each player's rating term by term, weight times
// season count, so that a coach can check the Rtng column by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/analytics/analyticsTable.h"
#include "core/analytics/seasonGames.h"
#include "core/settings/reportMgr.h"

struct ratingLine {
    std::string name;
    int games = 0;      // games with quarters
    statVector sums{};  // over those games, in 16 bits as the season players report adds them
};

// The season lines of the named players (in the order given) over the
// games, as the season players report adds them; only players with a game.
std::vector<ratingLine> ratingLines(const std::vector<seasonGame>& games,
                                    const std::vector<std::string>& names);

// The seventeen quantities the weights multiply: made, misses (attempts -
// made) of each kind, points, the two rebounds and all rebounds, fouls,
// assists, steals, turnovers, blocked shots, charges taken, points against.
std::vector<std::int64_t> ratingQuantities(const statVector& sums);

// The seventeen labels of the rating weights, without their colons.
const std::vector<std::string>& ratingLabels();
// The keys of the seventeen terms (and weights), in the same order.
const std::vector<std::string>& ratingTermKeys();

// A "Weight" row, then per player the seventeen terms and Rating: the
// rating exactly as the season players report prints it (16 bits). A note
// under the text table names every player whose terms add up beyond 16 bits.
analyticsTable ratingTable(const std::string& team, const std::string& title, const ratingRecord& weights,
                           const std::vector<ratingLine>& lines);
