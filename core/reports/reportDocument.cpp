/*
 * Turns figures into the cells, columns, rows and game identities of a report table. Cells taken
 * from a report writer go through one conversion, whether they are returned or made in place at
 * the end of a row, and reals use the same formatting as the fixed-width writers, so both show the
 * same digits. A row starts without cells; the caller fills it through the reference addRow
 * returns, before adding another row, since that may move the earlier ones.
 */
#include "core/reports/reportDocument.h"

#include <charconv>
#include <cstdio>

#include "core/games/scheduleItem.h"
#include "core/reports/columnKeys.h"
#include "core/reports/reportFormat.h"

tableCell tableCell::ofCount(long long n) {
    // The longest value, the lowest long long, takes 20 characters, so the conversion cannot run
    // out of room. to_chars writes no terminating zero, hence the string is built from the two
    // pointers.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return {integer, std::string(buffer, result.ptr), {}};
}

tableCell tableCell::ofReal(float value) { return {real, reportFormat::formatTenths(value), {}}; }

tableCell tableCell::ofRealText(std::string printed) { return {real, std::move(printed), {}}; }

tableCell tableCell::ofText(std::string text) {
    // An empty text becomes a blank cell, so the data formats see a missing value and not an empty
    // string.
    if (text.empty()) return none();
    // The qualifier is needed: the parameter text hides the enumerator of the same name.
    return {tableCell::text, std::move(text), {}};
}

namespace {

// `cell`, a blank one, becomes the cell a report writer prints for `c`.
void printedCell(tableCell& cell, const reportFormat::cell& c) {
    char buffer[24];
    switch (c.kind) {
        case reportFormat::cell::count:
            cell.kind = tableCell::integer;
            cell.value.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.u).ptr);
            return;
        case reportFormat::cell::signedCount:
            cell.kind = tableCell::integer;
            cell.value.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.i).ptr);
            return;
        case reportFormat::cell::real:
            cell.kind = tableCell::real;
            cell.value = reportFormat::formatTenths(c.f);
            return;
        case reportFormat::cell::blank:
            // Nothing is written here, which is why the cell passed in must already be blank.
            return;
    }
}

}  // namespace

tableCell tableCell::of(const reportFormat::cell& c) {
    tableCell cell;
    printedCell(cell, c);
    return cell;
}

void tableCell::appendTo(std::vector<tableCell>& cells, const reportFormat::cell& c) {
    printedCell(cells.emplace_back(), c);
}

tableColumn tableColumn::numbers(std::string key, std::string label) {
    tableColumn c;
    c.key = std::move(key);
    c.label = std::move(label);
    return c;
}

tableColumn tableColumn::texts(std::string key, std::string label) {
    tableColumn c = numbers(std::move(key), std::move(label));
    c.numeric = false;
    return c;
}

tableColumn tableColumn::printed(std::string key, int width, std::string header1, std::string header2,
                                 int block) {
    // columnLabel has to read both header lines before they are moved from below.
    tableColumn c = numbers(std::move(key), columnLabel(header1, header2));
    c.width = width;
    c.header1 = std::move(header1);
    c.header2 = std::move(header2);
    c.block = block;
    return c;
}

std::string tableColumn::dataName() const {
    if (!name.empty()) return name;
    const std::string_view vocabulary = dataNameOfKey(key);
    return vocabulary.empty() ? label : std::string(vocabulary);
}

std::string isoDateOf(const scheduleItem& item) {
    char text[32];
    // Zero padding gives month and day two digits, so January 5, 2026 becomes 2026-01-05 and
    // four-digit years sort as text in date order.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", item.fullYearOf(), item.month, item.day);
    return text;
}

const char* categoryKey(unsigned category) {
    switch (category) {
        case catConference:
            return "conference";
        case catNonConference:
            return "nonconference";
        // Any category other than the first two counts as tournament, including an unknown value.
        default:
            return "tournament";
    }
}

gameIdentity gameIdentityOf(const scheduleItem& item, unsigned teamFinal, unsigned opntFinal) {
    gameIdentity id;
    id.date = isoDateOf(item);
    id.home = item.home;
    id.category = categoryKey(item.category);
    // One final of 0 is still a score: 0 to 20 gives L with 0 points for. The points stay unset
    // when both are 0, so the data formats can tell no score from a score of 0.
    if (teamFinal != 0 || opntFinal != 0) {
        // A char, not a one-letter literal: GCC 12 warns falsely on the literal.
        id.result = teamFinal > opntFinal ? 'W' : teamFinal < opntFinal ? 'L' : 'T';
        id.pointsFor = teamFinal;
        id.pointsAgainst = opntFinal;
    }
    return id;
}

tableRow& reportDocument::addRow(std::string kind, std::string_view label) {
    return addRow(std::move(kind), label, label);
}

// Neither view may point into a row of this document, because adding the row can move the others
// before the views are read. printedLabel keeps its padding for the fixed-width text; label is
// trimmed.
tableRow& reportDocument::addRow(std::string kind, std::string_view printedLabel, std::string_view label) {
    tableRow& row = rows.emplace_back();
    row.kind = std::move(kind);
    row.label = trimBlanks(label);
    row.printedLabel = std::string(printedLabel);
    return row;
}

// Strips the space character alone; tabs stay. A text of nothing but spaces gives an empty string.
std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string columnLabel(std::string_view header1, std::string_view header2) {
    const std::string top = trimBlanks(header1);
    const std::string bottom = trimBlanks(header2);
    // Both empty cases must be settled before back() and front() below, which are undefined on an
    // empty string. A blank line over "  Qtr" gives "Qtr", and "  Tot" over "  Pts" gives "Tot
    // Pts".
    if (top.empty()) return bottom;
    if (bottom.empty()) return top;
    // A header split at its slash ("Pts/" over "Qtr", "Pts" over "/Qtr")
    // reads as one word, as the abbreviation key writes it.
    if (top.back() == '/' || bottom.front() == '/') return top + bottom;
    return top + ' ' + bottom;
}
