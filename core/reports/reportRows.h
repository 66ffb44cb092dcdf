// The figures a report writer prints, gathered from the team's files before
// any text is written, so the writers are plain functions of their input.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"

// One table line: its label (a player's display form, or a game's opponent),
// the 16 statistics and, for a season line, the number of games summed.
struct reportRow {
    std::string label;
    statVector stats{};
    unsigned short games = 0;
    // A game row of a season report: the game's date-opponent string, its
    // schedule and its final score (what a page's chart and the data
    // formats' identity columns show beside the table).
    std::string dateOpnt;
    std::optional<scheduleItem> schedule;
    unsigned short teamFinal = 0;
    unsigned short opntFinal = 0;
};

// The rating of a player statistics vector under the report's weights.
using ratingFunction = std::function<short(const statVector& stats)>;

// Derived values, in 16-bit arithmetic like the stored ones (playerPoints:
// core/games/statRecords.h).
inline unsigned short opponentPoints(const opntVector& o) {
    return static_cast<unsigned short>(3 * o[op3ptMade] + 2 * o[op2ptMade] + o[opFtMade]);
}
inline unsigned short sum16(unsigned a, unsigned b) { return static_cast<unsigned short>(a + b); }
// Adds the values of a line to `sums`, in 16-bit arithmetic.
inline void addStats(statVector& sums, const statVector& stats) {
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] = sum16(sums[k], stats[k]);
}
