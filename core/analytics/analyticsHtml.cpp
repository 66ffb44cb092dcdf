/*
 * Turns an analytics table into the document its web page shows, working on a copy so that the
 * caller's table stays as it was, and hands that to the html writer.
 */
#include "core/analytics/analyticsHtml.h"

#include "core/export/htmlWriter.h"

reportDocument analyticsPageDocument(const analyticsTable& table) {
    reportDocument doc = table.doc;
    doc.headingLines.clear();
    if (!doc.team.empty()) doc.headingLines.push_back(doc.team);
    if (doc.title) doc.headingLines.push_back(*doc.title);
    for (const std::string& note : table.notes) doc.headingLines.push_back(note);
    for (tableRow& row : doc.rows)
        for (tableCell& cell : row.cells)
            if (!cell.mark.empty()) cell.value += '*';
    // A list of names is all Row; the page shows them as a column.
    if (doc.columns.empty()) {
        doc.columns.push_back(tableColumn::texts("name", "Name"));
        doc.rowHeader = "No.";
        int number = 0;
        for (tableRow& row : doc.rows) {
            // The label goes into the cell before the number takes its place; the other way round
            // the name would be lost.
            row.cells = {tableCell::ofText(row.label)};
            row.label = std::to_string(++number);
        }
    }
    return doc;
}

void writeAnalyticsHtml(std::ostream& os, const analyticsTable& table) {
    writeHtml(os, analyticsPageDocument(table));
}
