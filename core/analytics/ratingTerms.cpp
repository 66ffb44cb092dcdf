/*
 * Breaks each player's rating down into weight times season count. ratingLines first adds up the
 * games in which a player has quarters; ratingTable then makes a row of each such line, with the
 * counts from ratingQuantities and the columns from ratingTermKeys and ratingLabels. Quantities,
 * labels, keys and the weights of a ratingRecord are matched by position alone, so their orders
 * must change together. The season database names its weight columns by the same keys.
 */
#include "core/analytics/ratingTerms.h"

#include <array>

#include "core/reports/reportRows.h"
#include "core/settings/rating.h"

// Keeps one slot per name while it goes through the games, so that record n of a game is added to
// slot n. Empty slots are dropped only at the end, which leaves the lines in the order of `names`.
std::vector<ratingLine> ratingLines(const std::vector<seasonGame>& games,
                                    const std::vector<std::string>& names) {
    std::vector<ratingLine> all(names.size());
    for (std::size_t n = 0; n < names.size(); ++n) all[n].name = names[n];
    playerFinder finder(names);
    for (const seasonGame& g : games) {
        const std::vector<const playerLine*>& records = finder.in(g);
        for (std::size_t n = 0; n < names.size(); ++n) {
            const playerLine* p = records[n];
            // A record with 0 quarters adds neither a game nor its other values: quarters of 4, 0
            // and 3 in three games make 2 games.
            if (!p || p->stats[plQuarters] == 0) continue;
            ++all[n].games;
            addStats(all[n].sums, p->stats);
        }
    }
    std::vector<ratingLine> lines;
    lines.reserve(all.size());
    // The lines are moved out, names and all, so `all` is of no use after this loop.
    for (ratingLine& line : all)
        if (line.games > 0) lines.push_back(std::move(line));
    return lines;
}

// Widens the 16-bit sums before it calculates with them. With 2 of 5 threes, 4 of 9 twos and 3 of
// 4 free throws the list begins 2, 3, 4, 5, 3, 1, and the points are 3 * 2 + 2 * 4 + 3 = 17.
std::vector<std::int64_t> ratingQuantities(const statVector& s) {
    const auto v = [&](int index) { return static_cast<std::int64_t>(s[index]); };
    return {v(pl3ptMade),
            v(pl3ptAtt) - v(pl3ptMade),
            v(pl2ptMade),
            v(pl2ptAtt) - v(pl2ptMade),
            v(plFtMade),
            v(plFtAtt) - v(plFtMade),
            3 * v(pl3ptMade) + 2 * v(pl2ptMade) + v(plFtMade),
            v(plOffReb),
            v(plDefReb),
            v(plOffReb) + v(plDefReb),
            v(plFouls),
            v(plAssists),
            v(plSteals),
            v(plTurnovers),
            v(plBlkShots),
            v(plChgTaken),
            v(plPtsAgainst)};
}

const std::vector<std::string>& ratingLabels() {
    static const std::vector<std::string> labels = {"3 Point Made",
                                                    "3 Point Missed",
                                                    "2 Point Made",
                                                    "2 Point Missed",
                                                    "Free Throw Made",
                                                    "Free Throw Missed",
                                                    "Per Point Scored",
                                                    "Offensive Rebounds",
                                                    "Defensive Rebounds",
                                                    "Per Rebound",
                                                    "Fouls",
                                                    "Assists",
                                                    "Steals",
                                                    "Turnovers",
                                                    "Blocked Shots",
                                                    "Charges Taken",
                                                    "Points Against"};
    return labels;
}

const std::vector<std::string>& ratingTermKeys() {
    // A term is not the figure it weighs ("three_pt_made" is a count of made
    // threes in every other table), so each key says it is a term.
    static const std::vector<std::string> keys = {
        "three_pt_made_term",  "three_pt_missed_term", "two_pt_made_term",   "two_pt_missed_term",
        "ft_made_term",        "ft_missed_term",       "per_point_term",     "off_reb_term",
        "def_reb_term",        "per_rebound_term",     "fouls_term",         "assists_term",
        "steals_term",         "turnovers_term",       "blocked_shots_term", "charges_taken_term",
        "points_given_up_term"};
    return keys;
}

analyticsTable ratingTable(const std::string& team, const std::string& title, const ratingRecord& weights,
                           const std::vector<ratingLine>& lines) {
    analyticsTable t;
    t.doc.report = "rating";
    t.doc.rowHeader = "Player";
    t.doc.reportName = "Rating Terms";
    t.doc.team = team;
    t.doc.title = title;
    t.doc.columns.reserve(ratingLabels().size() + 1);
    for (std::size_t k = 0; k < ratingLabels().size(); ++k)
        t.doc.columns.push_back(tableColumn::numbers(ratingTermKeys()[k], ratingLabels()[k]));
    t.doc.columns.push_back(tableColumn::numbers("rating", "Rating"));
    std::array<int, ratingRecord::count> w{};
    weights.getRatingRecord(w);

    // The weights' row and a row per line, each with a cell per column:
    // their room is made at once.
    t.doc.rows.reserve(lines.size() + 1);
    tableRow& weightRow = t.doc.addRow("weight", "Weight");
    weightRow.cells.reserve(t.doc.columns.size());
    for (int k = 0; k < ratingRecord::count; ++k) weightRow.cells.push_back(tableCell::ofCount(w[k]));
    // The weights have no rating of their own; the blank cell keeps this row as long as the
    // others.
    weightRow.cells.push_back(tableCell::none());

    for (const ratingLine& l : lines) {
        tableRow& row = t.doc.addRow("player", l.name);
        row.cells.reserve(t.doc.columns.size());
        const std::vector<std::int64_t> q = ratingQuantities(l.sums);
        std::int64_t sum = 0;
        for (int k = 0; k < ratingRecord::count; ++k) {
            // The 64-bit quantity makes the product 64 bits wide too, so `sum` holds the full
            // total that is compared with the rating below.
            const std::int64_t term = w[k] * q[static_cast<std::size_t>(k)];
            sum += term;
            row.cells.push_back(tableCell::ofCount(term));
        }
        // Taken from calculateRating and not from `sum`, so that the two can differ: terms that
        // add up to 40000 do not fit a short, and their low 16 bits read as -25536. The note then
        // tells the reader why the row does not add up.
        const short rating = calculateRating(l.sums, weights);
        row.cells.push_back(tableCell::ofCount(rating));
        if (sum != rating)
            t.notes.push_back(l.name + ": the terms add up to " + std::to_string(sum) +
                              "; the rating keeps the low 16 bits, " + std::to_string(rating) + ".");
    }
    return t;
}
