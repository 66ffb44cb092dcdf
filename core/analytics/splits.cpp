#include "core/analytics/splits.h"

#include <functional>

namespace {

using columnNames = std::vector<std::pair<const char*, const char*>>;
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
    std::function<bool(const seasonGame&)> takes;
};

}  // namespace

std::vector<splitLine> computeSplits(const std::vector<seasonGame>& games,
                                     const std::optional<std::string>& player) {
    // The games a row can take: with a score, and for a player those he
    // played quarters in.
    std::vector<const seasonGame*> pool;
    for (const seasonGame& g : games) {
        if (!g.hasScore()) continue;
        if (player) {
            const playerLine* line = g.findPlayer(*player);
            if (!line || line->stats[plQuarters] == 0) continue;
        }
        pool.push_back(&g);
    }
    const std::size_t lastFrom = pool.size() > 5 ? pool.size() - 5 : 0;
    const auto inLastFive = [&](const seasonGame& g) {
        for (std::size_t i = lastFrom; i < pool.size(); ++i)
            if (pool[i] == &g) return true;
        return false;
    };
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
        for (const seasonGame* g : pool) {
            if (!kind.takes(*g)) continue;
            ++line.games;
            if (g->won()) ++line.won;
            if (g->lost()) ++line.lost;
            line.pointsFor += g->scores[scTeamFinal];
            line.pointsAgainst += g->scores[scOpntFinal];
            if (player) {
                const playerLine* p = g->findPlayer(*player);
                line.counts.add(p->stats);
            } else if (g->hasStatistics()) {
                ++line.statGames;
                for (const playerLine& p : g->players) line.counts.add(p.stats);
            }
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
            const double g = l.games, s = l.statGames;
            cells({quotient(l.pointsFor, g), quotient(l.pointsAgainst, g),
                   quotient(l.pointsFor - l.pointsAgainst, g), percent(c.fgm(), c.fga()),
                   percent(c.threeMade, c.threeAtt), percent(c.ftMade, c.ftAtt), quotient(c.rebounds(), s),
                   quotient(c.assists, s), quotient(c.turnovers, s)});
        }
    }
    if (player)
        t.doc.charts.push_back(
            cellChart(t.doc, "points-by-split", "Points per game, by split", "split", {"points_per_game"}));
    else
        t.doc.charts.push_back(cellChart(t.doc, "points-by-split",
                                         "Points for and against per game, by split", "split",
                                         {"points_for_per_game", "points_allowed_per_game"}));
    return t;
}
