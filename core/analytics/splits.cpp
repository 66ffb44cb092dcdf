/*
 * Cuts a season into overlapping rows of results and statistics, then turns those rows into a
 * table with a chart. computeSplits first filters the games into a pool and adds up each one's
 * statistics once, then runs the pool through a list of named tests, one per row. Its rows hold
 * plain sums; splitsTable does the dividing, so averages and percentages come from totals, not
 * from averaged game figures. Both functions must be given the same player, or the same absence of
 * one, because it decides which counts are filled and which divisors and columns are used.
 */
#include "core/analytics/splits.h"

#include <functional>

namespace {

using columnNames = std::vector<std::pair<const char*, const char*>>;
// The order here must match the order in which splitsTable pushes its cells: the three counts
// first, then the nine team figures. Cells are matched to columns by position alone. The chart
// also picks its figures by these keys.
const columnNames teamColumns = {
    {"games", "G"},
    {"won", "W"},
    {"lost", "L"},
    {"points_for_per_game", "PF/G"},
    {"points_allowed_per_game", "PA/G"},
    {"margin", "Margin"},
    {"fg_pct", "FG%"},
    {"three_pt_pct", "3P%"},
    {"ft_pct", "FT%"},
    {"rebounds_per_game", "REB/G"},
    {"assists_per_game", "AST/G"},
    {"turnovers_per_game", "TO/G"},
};
// Same rule as for the team columns: three counts, then the eight player figures in the order
// splitsTable pushes them.
const columnNames playerColumns = {
    {"games", "G"},
    {"won", "W"},
    {"lost", "L"},
    {"points_per_game", "PTS/G"},
    {"rebounds_per_game", "REB/G"},
    {"assists_per_game", "AST/G"},
    {"steals_per_game", "STL/G"},
    {"turnovers_per_game", "TO/G"},
    {"fg_pct", "FG%"},
    {"three_pt_pct", "3P%"},
    {"ft_pct", "FT%"},
};

struct splitKind {
    const char* label;
    // A std::function rather than a plain function pointer, because the "Last 5" test captures
    // local variables.
    std::function<bool(const seasonGame&)> takes;
};

}  // namespace

// The games must already be in date order: nothing here sorts them, and "Last 5" simply takes the
// end of the list. A row that no game fits is still returned, with zero sums.
std::vector<splitLine> computeSplits(const std::vector<seasonGame>& games,
                                     const std::optional<std::string>& player) {
    // The games a row can take: with a score, and for a player those he
    // played quarters in.
    std::vector<const seasonGame*> pool;
    // What each game of the pool adds to a row's counts: the player's
    // record, or the team's records with statistics, added up once per
    // game rather than once per row (the counts are whole numbers, exact
    // in any order). No value: the game adds none.
    std::vector<std::optional<sideCounts>> gameCounts;
    for (const seasonGame& g : games) {
        if (!g.hasScore()) continue;
        sideCounts counts;
        if (player) {
            const playerLine* line = g.findPlayer(*player);
            if (!line || line->stats[plQuarters] == 0) continue;
            counts.add(line->stats);
            gameCounts.emplace_back(counts);
        } else if (g.hasStatistics()) {
            for (const playerLine& p : g.players) counts.add(p.stats);
            gameCounts.emplace_back(counts);
        } else {
            // The empty entry keeps gameCounts in step with pool, so that index i means the same
            // game in both.
            gameCounts.emplace_back();
        }
        pool.push_back(&g);
    }
    // Counted over the pool, so for a player these are the last five games he played in, not the
    // team's. With 8 games the row starts at index 3 and takes 3 to 7; with 5 or fewer it takes
    // them all, and the test keeps the unsigned subtraction from wrapping.
    const std::size_t lastFrom = pool.size() > 5 ? pool.size() - 5 : 0;
    const auto inLastFive = [&](const seasonGame& g) {
        // Games are compared by address, so the test works only on the very objects the pool
        // points to, not on copies.
        for (std::size_t i = lastFrom; i < pool.size(); ++i)
            if (pool[i] == &g) return true;
        return false;
    };
    // One game can count in several rows: a home win in the conference adds to "All", "Home",
    // "Conference" and "Wins", so the rows don't sum to the season.
    const splitKind kinds[] = {
        {"All", [](const seasonGame&) { return true; }},
        {"Home", [](const seasonGame& g) { return g.item.home; }},
        {"Away", [](const seasonGame& g) { return !g.item.home; }},
        {"Conference", [](const seasonGame& g) { return g.item.category == catConference; }},
        {"Nonconference", [](const seasonGame& g) { return g.item.category == catNonConference; }},
        {"Tournament", [](const seasonGame& g) { return g.item.category == catTournament; }},
        {"Wins", [](const seasonGame& g) { return g.won(); }},
        {"Losses", [](const seasonGame& g) { return g.lost(); }},
        {"Last 5", inLastFive},
    };
    std::vector<splitLine> lines;
    lines.reserve(std::size(kinds));
    for (const splitKind& kind : kinds) {
        splitLine line;
        line.label = kind.label;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const seasonGame* g = pool[i];
            if (!kind.takes(*g)) continue;
            ++line.games;
            if (g->won()) ++line.won;
            // Tested apart from the win, since a tied score is neither: a 50-50 game raises games
            // but not won or lost.
            if (g->lost()) ++line.lost;
            line.pointsFor += g->scores[scTeamFinal];
            line.pointsAgainst += g->scores[scOpntFinal];
            // The score has been added by now, so a game without statistics still counts in the
            // results and points.
            if (!gameCounts[i]) continue;
            // Stays 0 for a player, whose pool holds only games with a record of his; there games
            // serves as the divisor.
            if (!player) ++line.statGames;
            line.counts.add(*gameCounts[i]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

analyticsTable splitsTable(const std::string& team, const std::vector<splitLine>& lines,
                           const std::optional<std::string>& player) {
    analyticsTable t;
    t.doc.report = "splits";
    t.doc.rowHeader = "Split";
    t.doc.reportName = "Splits";
    t.doc.team = team;
    t.doc.title = player ? "Splits: " + *player : "Splits";
    t.doc.player = player;
    const auto& columns = player ? playerColumns : teamColumns;
    t.doc.columns.reserve(columns.size());
    for (const auto& [key, label] : columns) t.doc.columns.push_back(tableColumn::numbers(key, label));
    t.doc.rows.reserve(lines.size());
    for (const splitLine& l : lines) {
        tableRow& row = t.doc.addRow("split", l.label);
        row.cells.reserve(columns.size());
        for (const int count : {l.games, l.won, l.lost}) row.cells.push_back(countCell(count));
        const sideCounts& c = l.counts;
        const auto cells = [&](std::initializer_list<double> values) {
            for (double v : values) row.cells.push_back(tenthsCell(v));
        };
        if (player) {
            const double g = l.games;
            cells({quotient(c.points(), g), quotient(c.rebounds(), g), quotient(c.assists, g),
                   quotient(c.steals, g), quotient(c.turnovers, g), percent(c.fgm(), c.fga()),
                   percent(c.threeMade, c.threeAtt), percent(c.ftMade, c.ftAtt)});
        } else {
            // Two divisors: the finals are known for every game of the row, the statistics only
            // for some. With 10 games of which 8 have statistics, points are divided by 10 and
            // rebounds by 8.
            const double g = l.games, s = l.statGames;
            cells({quotient(l.pointsFor, g), quotient(l.pointsAgainst, g),
                   quotient(l.pointsFor - l.pointsAgainst, g), percent(c.fgm(), c.fga()),
                   percent(c.threeMade, c.threeAtt), percent(c.ftMade, c.ftAtt), quotient(c.rebounds(), s),
                   quotient(c.assists, s), quotient(c.turnovers, s)});
        }
    }
    // Made after the rows are filled, since the chart is built from the document's cells.
    if (player)
        t.doc.charts.push_back(
            cellChart(t.doc, "points-by-split", "Points per game, by split", "split", {"points_per_game"}));
    else
        t.doc.charts.push_back(cellChart(t.doc, "points-by-split",
                                         "Points for and against per game, by split", "split",
                                         {"points_for_per_game", "points_allowed_per_game"}));
    return t;
}
