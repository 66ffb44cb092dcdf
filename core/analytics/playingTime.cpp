/*
 * Collects the quarters each roster player has in each game with statistics, then lays them out as
 * a table with totals and averages. playingTimeOf makes a flat grid, game after game and in roster
 * order within a game; playingTimeTable reads it back by position. The roster given to the table
 * must therefore be the one the grid was made from, in the same order.
 */
#include "core/analytics/playingTime.h"

#include <map>

#include "core/analytics/figures.h"

namespace {

const char* const belowMinimum = "below_min";

// A character plus a string joins them, so 3 becomes "03"; this gives the date keys a fixed width.
std::string twoDigits(int n) { return n < 10 ? '0' + std::to_string(n) : std::to_string(n); }

}  // namespace

playingTimeGrid playingTimeOf(const std::vector<std::string>& roster, const std::vector<seasonGame>& games) {
    playingTimeGrid grid;
    grid.games.reserve(games.size());
    grid.quarters.reserve(games.size() * roster.size());
    playerFinder finder(roster);
    for (const seasonGame& g : games) {
        if (!g.hasStatistics()) continue;
        grid.games.push_back({g.item.fullYearOf(), g.item.month, g.item.day});
        // -1 stands for no record in the game, which is different from a record with 0 quarters.
        for (const playerLine* p : finder.in(g)) grid.quarters.push_back(p ? p->stats[plQuarters] : -1);
    }
    return grid;
}

analyticsTable playingTimeTable(const std::string& team, const std::string& title,
                                const std::vector<std::string>& roster, const std::vector<seasonGame>& games,
                                std::optional<int> minimum) {
    return playingTimeTable(team, title, roster, playingTimeOf(roster, games), minimum);
}

analyticsTable playingTimeTable(const std::string& team, const std::string& title,
                                const std::vector<std::string>& roster, const playingTimeGrid& grid,
                                std::optional<int> minimum) {
    analyticsTable t;
    t.doc.report = "quarters";
    t.doc.rowHeader = "Player";
    t.doc.reportName = "Quarters Played";
    t.doc.team = team;
    t.doc.title = title;
    std::map<std::string, int> keysUsed;
    // A column per game, then the total and the average.
    t.doc.columns.reserve(grid.games.size() + 2);
    for (const playingTimeGrid::gameDate& date : grid.games) {
        std::string key = std::to_string(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
        // The first game of a day keeps the plain date and later ones get a number: a second game
        // on 2026-01-05 has the key "2026-01-05-2".
        if (const int n = ++keysUsed[key]; n > 1) key += "-" + std::to_string(n);
        tableColumn column =
            tableColumn::numbers(key, std::to_string(date.month) + "/" + std::to_string(date.day));
        // In the data a game's column is named by its whole date: M/D says
        // no year, and two games of a day would share it.
        column.name = key;
        t.doc.columns.push_back(std::move(column));
    }
    t.doc.columns.push_back(tableColumn::numbers("total", "Total"));
    t.doc.columns.push_back(tableColumn::numbers("average", "Avg"));
    t.doc.rows.reserve(roster.size());
    for (std::size_t r = 0; r < roster.size(); ++r) {
        tableRow& row = t.doc.addRow("player", roster[r]);
        row.cells.reserve(grid.games.size() + 2);
        double total = 0;
        int withRecord = 0;
        bool marked = false;
        for (std::size_t c = 0; c < grid.games.size(); ++c) {
            // Each game takes one block of roster size: with 3 players, the first player's value
            // in the second game is at 1 x 3 + 0 = 3.
            const int quarters = grid.quarters[c * roster.size() + r];
            // No record leaves the cell empty and counts neither towards the average nor as below
            // the minimum.
            if (quarters < 0) {
                row.cells.push_back(tableCell::none());
                continue;
            }
            tableCell cell = tableCell::ofCount(quarters);
            // A record of 0 quarters is marked under a positive minimum. Without a minimum nothing
            // is marked.
            if (minimum && quarters < *minimum) {
                cell.mark = belowMinimum;
                marked = true;
            }
            row.cells.push_back(std::move(cell));
            total += quarters;
            ++withRecord;
        }
        row.cells.push_back(countCell(total));
        // Averaged over the games with a record: 4, 0 and no record give 4 / 2 = 2.0. A player
        // with no records gets 0.
        row.cells.push_back(tenthsCell(quotient(total, withRecord)));
        // Added once per row, however many of its cells are marked.
        if (marked) row.flags.push_back(belowMinimum);
    }
    // Reads the total cells, so it has to follow the loop that fills them.
    t.doc.charts.push_back(
        cellChart(t.doc, "quarters-by-player", "Quarters played, by player", "player", {"total"}));
    if (minimum) t.notes.push_back("* fewer than " + std::to_string(*minimum) + " quarters");
    return t;
}
