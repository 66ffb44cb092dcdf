/*
 * Sums one player's statistics season by season and sets the seasons out above a career row. Each
 * season's games are first reduced to one line of sums; the table then adds those lines up and
 * works out averages, percentages and the rating from the sums. A flag for wrapped sums travels
 * with each line and becomes the note on its row.
 */
#include "core/analytics/career.h"

#include <algorithm>

#include "core/analytics/figures.h"
#include "core/reports/reportRows.h"
#include "core/settings/rating.h"

namespace {

const std::pair<const char*, const char*> careerColumns[] = {
    {"games", "G"},
    {"quarters", "Qtrs"},
    {"points", "PTS"},
    {"points_per_game", "PPG"},
    {"rebounds_per_game", "REB/G"},
    {"assists_per_game", "AST/G"},
    {"steals_per_game", "STL/G"},
    {"fg_pct", "FG%"},
    {"three_pt_pct", "3P%"},
    {"ft_pct", "FT%"},
    {"rating", "Rtng"},
};

}  // namespace

std::optional<careerLine> careerSeasonLine(const std::vector<seasonGame>& games, const std::string& player) {
    careerLine line;
    line.label = seasonYears(games);
    bool found = false;
    wrapCheck wrap;
    for (const seasonGame& g : games) {
        const playerLine* p = g.findPlayer(player);
        if (!p || !g.hasStatistics()) continue;
        found = true;
        // Being listed in a game with statistics is enough for a season line: a player with 0
        // quarters throughout gets one with 0 games, an unlisted player gets none.
        if (p->stats[plQuarters] == 0) continue;
        ++line.games;
        addStats(line.sums, p->stats);
        wrap.add(p->stats);
    }
    if (!found) return std::nullopt;
    line.wrapped = wrap.wrapped();
    return line;
}

std::string seasonYears(const std::vector<seasonGame>& games) {
    if (games.empty()) return "";
    int first = games.front().item.fullYearOf(), last = first;
    for (const seasonGame& g : games) {
        first = std::min(first, g.item.fullYearOf());
        last = std::max(last, g.item.fullYearOf());
    }
    if (first == last) return std::to_string(first);
    // Games in 2024 and 2025 give "2024-25"; 1999 and 2000 give "1999-00", where the added zero
    // keeps two digits.
    const int two = last % 100;
    return std::to_string(first) + "-" + (two < 10 ? "0" : "") + std::to_string(two);
}

analyticsTable careerTable(const std::string& player, const std::vector<careerLine>& seasons,
                           const ratingRecord& weights) {
    analyticsTable t;
    t.doc.report = "career";
    t.doc.rowHeader = "Season";
    t.doc.reportName = "Career";
    t.doc.title = "Career: " + player;
    t.doc.player = player;
    for (const auto& [key, label] : careerColumns) t.doc.columns.push_back(tableColumn::numbers(key, label));
    careerLine career;
    career.label = "Career";
    wrapCheck wrap;
    for (const careerLine& s : seasons) {
        career.games += s.games;
        addStats(career.sums, s.sums);
        // Sums that wrapped within a season no longer show it, so the season's own flag is passed
        // on with them.
        wrap.add(s.sums, s.wrapped);
    }
    career.wrapped = wrap.wrapped();
    std::vector<const careerLine*> lines;
    for (const careerLine& s : seasons) lines.push_back(&s);
    lines.push_back(&career);
    for (const careerLine* l : lines) {
        const bool careerRow = l == &career;
        const statVector& s = l->sums;
        sideCounts c;
        c.add(s);
        const unsigned short points = playerPoints(s);
        // Dividing the summed points weighs games, not seasons: 200 points in 10 games and 160 in
        // 20 make 360 / 30 = 12.0, not the mean of 20.0 and 8.0.
        const double g = l->games;
        tableRow& row = t.doc.addRow(careerRow ? "career" : "season", l->label);
        if (l->wrapped) row.note = wrappedSumNote;
        // Only position ties a cell to its column, so the cells keep the order of careerColumns:
        // three counts, seven averages and percentages, the rating.
        row.cells = {countCell(l->games), countCell(s[plQuarters]), countCell(points)};
        for (double v :
             {quotient(points, g), quotient(c.rebounds(), g), quotient(c.assists, g), quotient(c.steals, g),
              percent(c.fgm(), c.fga()), percent(c.threeMade, c.threeAtt), percent(c.ftMade, c.ftAtt)})
            row.cells.push_back(tenthsCell(v));
        row.cells.push_back(tableCell::ofCount(calculateRating(s, weights)));
    }
    t.doc.charts.push_back(
        cellChart(t.doc, "points-by-season", "Points per game, by season", "season", {"points_per_game"}));
    return t;
}
