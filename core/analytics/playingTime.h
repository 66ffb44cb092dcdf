// Playing time: the quarters every roster player played in each game, so
// that a youth coach can see that everyone got the time the league asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analyticsTable.h"
#include "core/analytics/seasonGames.h"

// A row per name (roster order), a column per game with statistics of those
// given (date order, named M/D; keyed by the full date, "2026-01-05", a
// second game of a date "2026-01-05-2"); a cell is the quarters of the
// player's record, blank without one. Total adds the quarters, Avg divides
// by the games with a record. With `minimum`, every cell of a record below
// it is marked "below_min", and so is its row.
analyticsTable playingTimeTable(const std::string& team, const std::string& title,
                                const std::vector<std::string>& roster, const std::vector<seasonGame>& games,
                                std::optional<int> minimum);

// What the table takes from the games: the dates of those with statistics
// and each name's quarters in them. The games can go before the table is
// made.
struct playingTimeGrid {
    struct gameDate {
        int year, month, day;  // the full year
    };
    std::vector<gameDate> games;
    // Of game c and name r at c x the number of names + r; -1 where the
    // game has no record of the name.
    std::vector<int> quarters;
};
playingTimeGrid playingTimeOf(const std::vector<std::string>& roster, const std::vector<seasonGame>& games);
analyticsTable playingTimeTable(const std::string& team, const std::string& title,
                                const std::vector<std::string>& roster, const playingTimeGrid& grid,
                                std::optional<int> minimum);
