/*
 * Turns a season's games into Four Factors lines, and those lines into the report's table.
 * computeFactors sums each used game's player records and opponent values into two sets of counts,
 * adds both to a running season line and puts that line last. factorsTable relies on this order to
 * tell the season from the games. Ratios are worked out from the counts only when a cell is
 * filled, so the season's figures come from summed counts and not from averaged percentages.
 */
#include "core/analytics/factors.h"

namespace {

// The team's figures, then the same of the opponent's side.
const std::pair<const char*, const char*> factorsColumns[] = {{"pace", "Pace"},
                                                              {"off_rating", "ORtg"},
                                                              {"def_rating", "DRtg"},
                                                              {"net_rating", "Net"},
                                                              {"efg_pct", "eFG%"},
                                                              {"tov_pct", "TOV%"},
                                                              {"orb_pct", "ORB%"},
                                                              {"ft_per_fga", "FT/FGA"},
                                                              {"fta_per_fga", "FTr"},
                                                              {"possessions", "Poss"},
                                                              {"opp_efg_pct", "Opp eFG%"},
                                                              {"opp_tov_pct", "Opp TOV%"},
                                                              {"opp_orb_pct", "Opp ORB%"},
                                                              {"opp_ft_per_fga", "Opp FT/FGA"},
                                                              {"opp_fta_per_fga", "Opp FTr"},
                                                              {"opp_possessions", "Opp Poss"}};

}  // namespace

// An offensive rebound continues the same possession, so it is taken off. With 80 shots, 10
// offensive rebounds, 12 turnovers and 20 free throws: 80 - 10 + 12 + 8.8 = 90.8.
double factorsLine::possessions(const sideCounts& s) {
    return s.fga() - s.offReb + s.turnovers + 0.44 * s.ftAtt;
}

// A made three counts as one and a half field goals: 40 made of 80, 10 of them threes, gives 45 /
// 80, or 56.25.
double factorsLine::effectiveFgPct(const sideCounts& s) {
    return percent(s.fgm() + 0.5 * s.threeMade, s.fga());
}

// Unlike possessions(), the divisor does not take off offensive rebounds: 12 turnovers with 80
// shots and 20 free throws give 12 / 100.8, about 11.9.
double factorsLine::turnoverPct(const sideCounts& s) {
    return percent(s.turnovers, s.fga() + 0.44 * s.ftAtt + s.turnovers);
}

// The rebounds at stake are those under one basket: this side's offensive and the other side's
// defensive ones. 10 against 30 gives 25.
double factorsLine::offReboundPct(const sideCounts& s, const sideCounts& other) {
    return percent(s.offReb, s.offReb + other.defReb);
}

// Scaled to 100 like the other factors: 16 made with 80 field goal attempts is 20, not 0.2. A side
// without attempts gets 0.
double factorsLine::freeThrowFactor(const sideCounts& s) { return percent(s.ftMade, s.fga()); }

double factorsLine::freeThrowRate(const sideCounts& s) { return percent(s.ftAtt, s.fga()); }

std::vector<factorsLine> computeFactors(const std::vector<seasonGame>& games,
                                        std::vector<std::string>* leftOut) {
    std::vector<factorsLine> lines;
    // A line per game and the season's: room for them at once, not moved
    // as the vector grows.
    lines.reserve(games.size() + 1);
    // The default of 1 game is for a game's line; the season starts from 0 and counts the games it
    // takes in, as pace() divides by that number.
    factorsLine season;
    season.label = "Season";
    season.games = 0;
    for (const seasonGame& g : games) {
        if (!g.hasStatistics()) continue;
        // Without the opponent's figures its possessions would count as 0:
        // the pace halved, the ratings doubled.
        if (!g.hasOpponentStatistics()) {
            // The label goes to the caller only if a list was passed; the game is skipped either
            // way, and adds nothing to the season.
            if (leftOut) leftOut->push_back(g.label);
            continue;
        }
        factorsLine line;
        line.label = g.label;
        line.game = gameIdentityOf(g.item, g.scores[scTeamFinal], g.scores[scOpntFinal]);
        for (const playerLine& p : g.players) line.team.add(p.stats);
        line.opponent.addOpponent(g.opnt);
        // Both sides' possessions are averaged, so one pace serves as the divisor of both ratings:
        // 90.8 and 93.2 give 92.
        line.paceSum = (factorsLine::possessions(line.team) + factorsLine::possessions(line.opponent)) / 2;
        season.team.add(line.team);
        season.opponent.add(line.opponent);
        // Season ratings divide by this sum, which weights games by pace: 99 points at pace 90 and
        // 90 points at pace 100 rate 100 x 189 / 190, about 99.5, where the mean of the two
        // ratings would be 100.
        season.paceSum += line.paceSum;
        ++season.games;
        lines.push_back(std::move(line));
    }
    // Without a usable game there is no season line either, so an empty result means nothing to
    // report.
    if (!lines.empty()) lines.push_back(std::move(season));
    return lines;
}

analyticsTable factorsTable(const std::string& team, const std::string& title,
                            const std::vector<factorsLine>& lines) {
    analyticsTable t;
    t.doc.report = "factors";
    t.doc.rowHeader = "Game";
    t.doc.reportName = "Four Factors";
    t.doc.team = team;
    t.doc.title = title;
    t.doc.columns.reserve(std::size(factorsColumns));
    for (const auto& [key, label] : factorsColumns) t.doc.columns.push_back(tableColumn::numbers(key, label));
    t.doc.gameRows = true;
    t.doc.rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const factorsLine& l = lines[i];
        // The last line is taken as the season by position alone, so the lines must come in the
        // order computeFactors leaves them.
        tableRow& row = t.doc.addRow(i + 1 == lines.size() ? "season" : "game", l.label);
        row.game = l.game;
        row.cells.reserve(std::size(factorsColumns));
        // The values stand in the order of factorsColumns, and nothing but position ties a cell to
        // its column: a figure added or moved here needs the same change there. The opponent's
        // half repeats the calls with the sides swapped.
        for (double v :
             {l.pace(), l.offensiveRating(), l.defensiveRating(), l.netRating(),
              factorsLine::effectiveFgPct(l.team), factorsLine::turnoverPct(l.team),
              factorsLine::offReboundPct(l.team, l.opponent), factorsLine::freeThrowFactor(l.team),
              factorsLine::freeThrowRate(l.team), factorsLine::possessions(l.team),
              factorsLine::effectiveFgPct(l.opponent), factorsLine::turnoverPct(l.opponent),
              factorsLine::offReboundPct(l.opponent, l.team), factorsLine::freeThrowFactor(l.opponent),
              factorsLine::freeThrowRate(l.opponent), factorsLine::possessions(l.opponent)})
            row.cells.push_back(tenthsCell(v));
    }
    // Built last because it reads the finished cells. Only "game" rows are drawn, which keeps the
    // season out of the bars.
    t.doc.charts.push_back(cellChart(t.doc, "ratings-by-game", "Offensive and defensive rating, by game",
                                     "game", {"off_rating", "def_rating"}));
    return t;
}
