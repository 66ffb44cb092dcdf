/*
 * Builds one player's season as a table, with a row per game and then totals and averages, and
 * prints it with its heading and abbreviation key. A column is known by its option element number:
 * the chosen elements are laid out in blocks, and lineCell works out the value of one element in
 * one row from a stat vector. addPSTable adds up the games as it passes them, so the last two rows
 * are made from the sums, not from the printed game cells. writeFields builds this same table as
 * data and has it printed, so text and data formats share their figures.
 */
#include "core/reports/playerSeasonReport.h"

#include "core/reports/reportFormat.h"
#include "core/reports/reportTable.h"
#include "core/reports/seasonHeading.h"
#include "core/reports/textTable.h"

using namespace reportFormat;

namespace psLayout {

// Entry k describes element colQuarters + k, so the order must follow the option enumeration:
// entry 2 is element 9, points per quarter, and entry 25, the last, is element 32, the rating. An
// entry moved, added or dropped without the same change there puts headers over the wrong figures.
// Both header lines are padded to the entry's width.
const std::vector<columnLayout::columnSpec>& columns() {
    static const std::vector<columnLayout::columnSpec> specs = {
        {5, "     ", "  Qtr"},   {5, "  Tot", "  Pts"},   {5, "  Pts", " /Qtr"},   {5, "  3pt", "  Att"},
        {5, "  3pt", "   Md"},   {6, "   3pt", "    % "}, {5, "  2pt", "  Att"},   {5, "  2pt", "   Md"},
        {6, "   2pt", "    % "}, {5, "  2&3", "  Att"},   {5, "  2&3", "   Md"},   {6, "   2&3", "    % "},
        {5, "   FT", "  Att"},   {5, "   FT", "   Md"},   {6, "    FT", "    % "}, {5, "     ", "  Ast"},
        {5, "  Off", "  Reb"},   {5, "  Def", "  Reb"},   {5, "  Tot", "  Reb"},   {5, "     ", " Foul"},
        {5, "     ", "  Stl"},   {5, "  Trn", "  ovr"},   {5, "  Blk", "  Sht"},   {5, "  Chg", "  Tkn"},
        {5, "  Pts", "  Agn"},   {6, "      ", "  Rtng"},
    };
    return specs;
}

// The 17 matches the width addPSTable cuts opponents to and the length of its Totals and Averages
// labels; change them together.
std::vector<columnLayout::block> sections(psOptionView options) {
    return columnLayout::layoutBlocks(options, psOpt::colQuarters, columns(), 17);
}

}  // namespace psLayout

namespace {

enum class lineKind { game, totals, averages };

// The rating is left out because lineCell treats it separately. An element added here also needs a
// case in quotient, which takes an unlisted one for the free throw percentage.
bool isQuotient(int e) {
    return e == psOpt::colPtsQtr || e == psOpt::col3ptPct || e == psOpt::col2ptPct || e == psOpt::col23Pct ||
           e == psOpt::colFtPct;
}

float quotient(int e, const statVector& s) {
    switch (e) {
        case psOpt::colPtsQtr:
            return ratio(playerPoints(s), s[plQuarters]);
        case psOpt::col3ptPct:
            return percentInSingle(s[pl3ptMade], s[pl3ptAtt]);
        case psOpt::col2ptPct:
            return percentInSingle(s[pl2ptMade], s[pl2ptAtt]);
        // Made and attempted shots are added before dividing, since the two percentages cannot be
        // averaged: 2 of 5 twos and 1 of 3 threes give 3 of 8, 37.5.
        case psOpt::col23Pct:
            return percentInSingle(sum16(s[pl2ptMade], s[pl3ptMade]), sum16(s[pl2ptAtt], s[pl3ptAtt]));
        default:
            return percentInSingle(s[plFtMade], s[plFtAtt]);
    }
}

// Expects a column that is neither a quotient nor the rating; an element without a case of its own
// yields the points against.
unsigned short count(int e, const statVector& s) {
    switch (e) {
        case psOpt::colQuarters:
            return s[plQuarters];
        case psOpt::colTotPts:
            return playerPoints(s);
        case psOpt::col3ptAtt:
            return s[pl3ptAtt];
        case psOpt::col3ptMade:
            return s[pl3ptMade];
        case psOpt::col2ptAtt:
            return s[pl2ptAtt];
        case psOpt::col2ptMade:
            return s[pl2ptMade];
        case psOpt::col23Att:
            return sum16(s[pl2ptAtt], s[pl3ptAtt]);
        case psOpt::col23Made:
            return sum16(s[pl2ptMade], s[pl3ptMade]);
        case psOpt::colFtAtt:
            return s[plFtAtt];
        case psOpt::colFtMade:
            return s[plFtMade];
        case psOpt::colAssists:
            return s[plAssists];
        case psOpt::colOffReb:
            return s[plOffReb];
        case psOpt::colDefReb:
            return s[plDefReb];
        case psOpt::colTotReb:
            return sum16(s[plOffReb], s[plDefReb]);
        case psOpt::colFouls:
            return s[plFouls];
        case psOpt::colSteals:
            return s[plSteals];
        case psOpt::colTurnovers:
            return s[plTurnovers];
        case psOpt::colBlkShots:
            return s[plBlkShots];
        case psOpt::colChgTaken:
            return s[plChgTaken];
        default:
            return s[plPtsAgainst];
    }
}

// For the totals and averages lines, s holds the sums over the games. The quotient and rating
// tests must come before the last two lines, because count has no case for those columns.
cell lineCell(int e, lineKind kind, const statVector& s, psOptionView options, const psReportData& d) {
    const float n = static_cast<float>(d.games.size());
    if (isQuotient(e)) {
        // With an averages line below, the totals line leaves the quotients
        // to it: a quotient of sums is not a total.
        if (kind == lineKind::totals && options[psOpt::showAverages]) return cell::none();
        // On the averages line this is the quotient of the sums, not the mean of the game figures:
        // 1 of 2 and 3 of 10 threes print 50.0 and 30.0 for the games, but 4 of 12, 33.3, below.
        return cell::ofReal(quotient(e, s));
    }
    if (e == psOpt::colRating) {
        // Without a rating function the column shows 0. The averages line rates the summed stats
        // once and divides that by the number of games.
        const short r = d.rating ? d.rating(s) : 0;
        if (kind == lineKind::averages) return cell::ofReal(ratio(r, n));
        return cell::ofSigned(r);
    }
    if (kind == lineKind::averages) return cell::ofReal(ratio(count(e, s), n));
    return cell::of(count(e, s));
}

const char* const abbreviationKey[] = {
    "  2pt Att:  2 point shot attempts        Foul:     Personal fouls",
    "  2pt Md:   2 point shots made           FT Att:   Free throw attempts",
    "  2pt %:    2 point shooting percent     FT Md:    Free throws made",
    "  2&3 Att:  2 and 3 point shot attempts  FT %:     Free throw shooting percent",
    "  2&3 Md:   2 and 3 point shots made     Off Reb:  Offensive rebounds",
    "  2&3 %:    2 and 3 point shooting %     Pts Agn:  Points scored against",
    "  3pt Att:  3 point shot attempts        Pts/Qtr:  Points per quarter average",
    "  3pt Md:   3 point shots made           Qtr:      Quarters played",
    "  3pt %:    3 point shooting percent     Rtng:     Rating",
    "  Ast:      Assists                      Stl:      Steals",
    "  Blk Sht:  Blocked Shots                Tot Pts:  Total points",
    "  Chg Tkn:  Charges Taken                Tot Reb:  Total rebounds",
    "  Def Reb:  Defensive rebounds           Trn ovr:  Turnovers",
};

}  // namespace

void writeHeading(std::ostream& os, psOptionView options, const psReportData& d) {
    os << '\n';
    // The team name is printed above the title, although its option element comes after the
    // title's.
    if (options[psOpt::hdTeamName]) {
        seasonHeading::writeCentred(os, d.teamName);
        os << "\n\n";
    }
    if (options[psOpt::hdTitle]) {
        seasonHeading::writeCentred(os,
                                    seasonHeading::title("Player Season Report:", options[psOpt::gameSet]));
        os << "\n\n";
    }
    if (options[psOpt::hdPlayerName]) {
        // "Player name:  " takes 14 columns, so the pair is centred on 80.
        writeBlanks(os, centringBlanks(d.displayForm, 66));
        os << "Player name:  " << d.displayForm << "\n\n";
    }
}

// The reference to a new row is used up before the next row is added, because growing the
// document's row list may move the earlier rows.
void addPSTable(reportDocument& doc, psOptionView options, const psReportData& d) {
    const std::vector<int> elements = reportTable::addColumns(doc, options, psLayout::sections(options),
                                                              psOpt::colQuarters, psLayout::columns());
    // Leaves before gameRows is set, so without a chosen column this function adds no row and does
    // not mark the table as one of games.
    if (elements.empty()) return;
    doc.gameRows = true;
    statVector sums{};
    wrapCheck sumsWrap;
    for (const reportRow& game : d.games) {
        tableRow& row =
            reportTable::addRow(doc, "game", reportTable::labelText(game.label, 17), game.label, elements,
                                [&](int e) { return lineCell(e, lineKind::game, game.stats, options, d); });
        // A game without a schedule entry still gets its line, but no identity for the data
        // formats.
        if (game.schedule) row.game = gameIdentityOf(*game.schedule, game.teamFinal, game.opntFinal);
        if (wrapCheck::of(game.stats)) row.note = wrappedSumNote;
        // sums and sumsWrap must be fed the same games, or the note on the totals and averages
        // rows would not match their figures.
        addStats(sums, game.stats);
        sumsWrap.add(game.stats);
    }
    if (options[psOpt::showTotals]) {
        tableRow& row = reportTable::addRow(doc, "totals", "         Totals: ", elements, [&](int e) {
            return lineCell(e, lineKind::totals, sums, options, d);
        });
        if (sumsWrap.wrapped()) row.note = wrappedSumNote;
    }
    // Without games the averages line is dropped, while a chosen totals line is still written from
    // the zeroed sums.
    if (options[psOpt::showAverages] && !d.games.empty()) {
        tableRow& row = reportTable::addRow(doc, "averages", "       Averages: ", elements, [&](int e) {
            return lineCell(e, lineKind::averages, sums, options, d);
        });
        if (sumsWrap.wrapped()) row.note = wrappedSumNote;
    }
}

std::span<const char* const> psAbbreviationKey() { return abbreviationKey; }

void writeFields(std::ostream& os, psOptionView options, const psReportData& d) {
    reportDocument table;
    addPSTable(table, options, d);
    textTableStyle style;
    style.blockStart = "\n";
    // Relies on addPSTable putting the game rows first, one per game, ahead of totals and
    // averages.
    style.bodyRows = d.games.size();
    style.bodyRule = options[psOpt::showTotals] || options[psOpt::showAverages];
    writeTextTable(os, table, style);
}

void writePSAbbrKey(std::ostream& os) { reportTable::writeAbbreviationKey(os, abbreviationKey); }
