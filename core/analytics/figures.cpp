/*
 * Gathers counts from player records, opponent values or earlier sums into sideCounts, and turns
 * finished figures into table cells and charts. The add methods accumulate, so a line is built by
 * calling them repeatedly on counts that start at zero. cellChart reads cells already in the
 * document, so the rows must be filled before it is called.
 */
#include "core/analytics/figures.h"

#include <cmath>
#include <cstdlib>

#include "base/decimal.h"

void sideCounts::add(const statVector& s) {
    threeAtt += s[pl3ptAtt];
    threeMade += s[pl3ptMade];
    twoAtt += s[pl2ptAtt];
    twoMade += s[pl2ptMade];
    ftAtt += s[plFtAtt];
    ftMade += s[plFtMade];
    offReb += s[plOffReb];
    defReb += s[plDefReb];
    turnovers += s[plTurnovers];
    assists += s[plAssists];
    steals += s[plSteals];
}

// Assists and steals are left as they were, so they stay 0 for a side built only from opponent
// values.
void sideCounts::addOpponent(const opntVector& o) {
    threeAtt += o[op3ptAtt];
    threeMade += o[op3ptMade];
    twoAtt += o[op2ptAtt];
    twoMade += o[op2ptMade];
    ftAtt += o[opFtAtt];
    ftMade += o[opFtMade];
    offReb += o[opOffReb];
    defReb += o[opDefReb];
    turnovers += o[opTurnovers];
}

void sideCounts::add(const sideCounts& other) {
    threeAtt += other.threeAtt;
    threeMade += other.threeMade;
    twoAtt += other.twoAtt;
    twoMade += other.twoMade;
    ftAtt += other.ftAtt;
    ftMade += other.ftMade;
    offReb += other.offReb;
    defReb += other.defReb;
    turnovers += other.turnovers;
    assists += other.assists;
    steals += other.steals;
}

chartSpec cellChart(const reportDocument& doc, std::string id, std::string title, const std::string& kind,
                    const std::vector<std::string>& columnKeys) {
    chartSpec chart;
    chart.id = std::move(id);
    chart.title = std::move(title);
    // The series follow the order of the keys asked for, not of the columns; a key that matches no
    // column adds no series.
    for (const std::string& key : columnKeys) {
        for (std::size_t c = 0; c < doc.columns.size(); ++c) {
            if (doc.columns[c].key != key) continue;
            chartSeries series;
            series.name = doc.columns[c].label;
            for (const tableRow& row : doc.rows) {
                if (row.kind != kind) continue;
                // A row shorter than its columns gives an empty text. The conditional yields a
                // temporary string, which the reference keeps alive to the end of the loop body.
                const std::string& text = c < row.cells.size() ? row.cells[c].value : std::string();
                // The bar's height is read back from the cell's text, so chart and table show the
                // same rounded figure. An empty cell becomes a bar of 0 with no text.
                series.values.push_back({text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr), text});
            }
            chart.series.push_back(std::move(series));
        }
    }
    // The same filter and row order as for the values, so category i belongs to value i of each
    // series.
    for (const tableRow& row : doc.rows)
        if (row.kind == kind) chart.categories.push_back(row.label);
    return chart;
}

tableCell countCell(double count) { return tableCell::ofCount(roundToLong(count)); }

tableCell tenthsCell(double value) { return tableCell::ofReal(static_cast<float>(value)); }
