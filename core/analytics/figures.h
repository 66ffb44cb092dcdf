// The counting conventions every analytics table shares: FGA = 2PA + 3PA,
// FGM = 2PM + 3PM, PTS = 3 x 3PM + 2 x 2PM + FTM, REB = OffReb + DefReb,
// for the team from its players' records and for the opponent from the
// opponent's values. Counts are added exactly (not in 16 bits); every
// quotient is computed in double and is 0 when its divisor is 0.
#pragma once

#include <string>
#include <vector>

#include "core/games/statRecords.h"
#include "core/reports/reportDocument.h"

struct sideCounts {
    double threeAtt = 0, threeMade = 0, twoAtt = 0, twoMade = 0, ftAtt = 0, ftMade = 0;
    double offReb = 0, defReb = 0, turnovers = 0, assists = 0, steals = 0;

    double fga() const { return twoAtt + threeAtt; }
    double fgm() const { return twoMade + threeMade; }
    double points() const { return 3 * threeMade + 2 * twoMade + ftMade; }
    double rebounds() const { return offReb + defReb; }

    void add(const statVector& s);  // one player record
    void addOpponent(const opntVector& o);
    void add(const sideCounts& other);
};

// a / b, or 0 when b is 0.
inline double quotient(double a, double b) { return b == 0 ? 0.0 : a / b; }
inline double percent(double made, double attempts) { return 100.0 * quotient(made, attempts); }

// A bar chart of the table's own cells: a group of bars per row of `kind`
// (its label), a bar per named column (its label names the series).
chartSpec cellChart(const reportDocument& doc, std::string id, std::string title, const std::string& kind,
                    const std::vector<std::string>& columnKeys);

// The cells: a count as an integer, a figure with one decimal by the
// reports' formatter (of its single-precision value).
tableCell countCell(double count);
tableCell tenthsCell(double value);
