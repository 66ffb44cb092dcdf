/*
 * Turns season figures into a report with one row per game, followed by totals and averages for
 * the team and its opponents. The heading comes from the pieces in seasonHeading, steered by the
 * option vector. addTSGTable builds the table as data, summing the team's game rows as it adds
 * them, while the opponents' sums arrive already made in the report data. Every cell is chosen by
 * its option element and a rowKind, which decides between plain count, average and blank.
 * writeTSGFld renders that table as text and adds the key.
 */
#include "core/reports/teamSeasonGamesReport.h"

#include <optional>

#include "core/reports/reportFormat.h"
#include "core/reports/reportTable.h"
#include "core/reports/seasonHeading.h"
#include "core/reports/textTable.h"

using namespace reportFormat;

namespace tsgLayout {

// Entry i belongs to option element 12 + i, up to element 34, the rating; colFtPct, 24, is entry
// 12. The order must stay in step with tsgOpt, since titles are found by position and values by
// element number.
const std::vector<columnLayout::columnSpec>& columns() {
    static const std::vector<columnLayout::columnSpec> specs = {
        {5, "  Tot", "  Pts"},   {5, "  3pt", "  Att"},   {5, "  3pt", "   Md"},   {6, "   3pt", "    % "},
        {5, "  2pt", "  Att"},   {5, "  2pt", "   Md"},   {6, "   2pt", "    % "}, {5, "  2&3", "  Att"},
        {5, "  2&3", "   Md"},   {6, "   2&3", "    % "}, {5, "   FT", "  Att"},   {5, "   FT", "   Md"},
        {6, "    FT", "    % "}, {5, "     ", "  Ast"},   {5, "  Off", "  Reb"},   {5, "  Def", "  Reb"},
        {5, "  Tot", "  Reb"},   {5, "     ", " Foul"},   {5, "     ", "  Stl"},   {5, "  Trn", "  ovr"},
        {5, "  Blk", "  Sht"},   {5, "  Chg", "  Tkn"},   {6, "      ", "  Rtng"},
    };
    return specs;
}

// The 17 is the label width: game labels are cut to it and the four fixed summary labels are
// padded to exactly 17 characters.
std::vector<columnLayout::block> blocks(tsgOptionView options) {
    return columnLayout::layoutBlocks(options, tsgOpt::firstColumn, columns(), 17);
}

}  // namespace tsgLayout

namespace {

// Tells the cell functions how to treat the same sums: the averages kinds divide counts, and the
// totals kinds may leave percentages to the averages row.
enum class rowKind { game, teamTotals, teamAverages, opntTotals, opntAverages };

bool isPercent(int e) {
    return e == tsgOpt::col3ptPct || e == tsgOpt::col2ptPct || e == tsgOpt::col23Pct || e == tsgOpt::colFtPct;
}

// The count a column shows from a team vector; none for the percentages
// and the rating.
std::optional<unsigned short> teamCount(int e, const statVector& s) {
    switch (e) {
        case tsgOpt::colTotPts:
            return playerPoints(s);
        case tsgOpt::col3ptAtt:
            return s[pl3ptAtt];
        case tsgOpt::col3ptMade:
            return s[pl3ptMade];
        case tsgOpt::col2ptAtt:
            return s[pl2ptAtt];
        case tsgOpt::col2ptMade:
            return s[pl2ptMade];
        case tsgOpt::col23Att:
            return sum16(s[pl3ptAtt], s[pl2ptAtt]);
        case tsgOpt::col23Made:
            return sum16(s[pl3ptMade], s[pl2ptMade]);
        case tsgOpt::colFtAtt:
            return s[plFtAtt];
        case tsgOpt::colFtMade:
            return s[plFtMade];
        case tsgOpt::colAssists:
            return s[plAssists];
        case tsgOpt::colOffReb:
            return s[plOffReb];
        case tsgOpt::colDefReb:
            return s[plDefReb];
        case tsgOpt::colTotReb:
            return sum16(s[plOffReb], s[plDefReb]);
        case tsgOpt::colFouls:
            return s[plFouls];
        case tsgOpt::colSteals:
            return s[plSteals];
        case tsgOpt::colTurnovers:
            return s[plTurnovers];
        case tsgOpt::colBlkShots:
            return s[plBlkShots];
        case tsgOpt::colChgTaken:
            return s[plChgTaken];
        default:
            return std::nullopt;
    }
}

// Call it only for an element that isPercent accepts: the default branch stands for the free
// throws, so any other element would get their percentage.
float teamPercent(int e, const statVector& s) {
    switch (e) {
        case tsgOpt::col3ptPct:
            return percentRoundedToSingle(s[pl3ptMade], s[pl3ptAtt]);
        case tsgOpt::col2ptPct:
            return percentRoundedToSingle(s[pl2ptMade], s[pl2ptAtt]);
        case tsgOpt::col23Pct:
            return percentRoundedToSingle(sum16(s[pl3ptMade], s[pl2ptMade]), sum16(s[pl3ptAtt], s[pl2ptAtt]));
        default:
            return percentRoundedToSingle(s[plFtMade], s[plFtAtt]);
    }
}

// The opponent keeps no assists, steals, charges or rating.
std::optional<unsigned short> opntCount(int e, const opntVector& o) {
    switch (e) {
        case tsgOpt::colTotPts:
            return opponentPoints(o);
        case tsgOpt::col3ptAtt:
            return o[op3ptAtt];
        case tsgOpt::col3ptMade:
            return o[op3ptMade];
        case tsgOpt::col2ptAtt:
            return o[op2ptAtt];
        case tsgOpt::col2ptMade:
            return o[op2ptMade];
        case tsgOpt::col23Att:
            return sum16(o[op3ptAtt], o[op2ptAtt]);
        case tsgOpt::col23Made:
            return sum16(o[op3ptMade], o[op2ptMade]);
        case tsgOpt::colFtAtt:
            return o[opFtAtt];
        case tsgOpt::colFtMade:
            return o[opFtMade];
        case tsgOpt::colOffReb:
            return o[opOffReb];
        case tsgOpt::colDefReb:
            return o[opDefReb];
        case tsgOpt::colTotReb:
            return sum16(o[opOffReb], o[opDefReb]);
        case tsgOpt::colFouls:
            return o[opFouls];
        case tsgOpt::colTurnovers:
            return o[opTurnovers];
        case tsgOpt::colBlkShots:
            return o[opBlkShots];
        default:
            return std::nullopt;
    }
}

// As in teamPercent, the default branch is the free throw column, so isPercent must have been
// checked first.
float opntPercent(int e, const opntVector& o) {
    switch (e) {
        case tsgOpt::col3ptPct:
            return percentRoundedToSingle(o[op3ptMade], o[op3ptAtt]);
        case tsgOpt::col2ptPct:
            return percentRoundedToSingle(o[op2ptMade], o[op2ptAtt]);
        case tsgOpt::col23Pct:
            return percentRoundedToSingle(sum16(o[op3ptMade], o[op2ptMade]), sum16(o[op3ptAtt], o[op2ptAtt]));
        default:
            return percentRoundedToSingle(o[opFtMade], o[opFtAtt]);
    }
}

// Gives 0 when no rating function is set, so that neither the rows nor the averages call an empty
// one.
short ratingOf(const tsgReportData& d, const statVector& s) { return d.rating ? d.rating(s) : 0; }

// The divisor matters only for teamAverages; game rows therefore pass 0 without dividing by it.
// Percentages must be tested first, because teamCount has no value for them.
cell teamCell(int e, rowKind kind, const statVector& s, unsigned short divisor, tsgOptionView options,
              const tsgReportData& d) {
    if (isPercent(e)) {
        // Totals and averages would show the same percentage, as both come from the same sums: 40
        // of 100 over 5 games is 40 %, and dividing both counts by 5 changes nothing. With both
        // rows chosen it appears in the averages row only.
        if (kind == rowKind::teamTotals && options[tsgOpt::teamAvgs]) return cell::none();
        return cell::ofReal(teamPercent(e, s));
    }
    if (e == tsgOpt::rating) {
        // The average rating is the rating of the summed statistics divided by the number of
        // games, not the mean of the ratings in the game rows.
        if (kind == rowKind::teamAverages) return cell::ofReal(ratio(ratingOf(d, s), divisor));
        return cell::ofSigned(ratingOf(d, s));
    }
    // The fallback 0 is not reached for the table's own elements: percentages and rating have
    // returned above, and teamCount has a case for each of the others.
    const unsigned short value = teamCount(e, s).value_or(0);
    if (kind == rowKind::teamAverages) return cell::ofReal(ratio(value, divisor));
    return cell::of(value);
}

// Takes its sums straight from the report data, as no opponent figures are added up here. The
// rating needs no test of its own: opntCount has no value for it, and the cell stays empty.
cell opntCell(int e, rowKind kind, tsgOptionView options, const tsgReportData& d) {
    const opntVector& o = d.opntTotals;
    if (isPercent(e)) {
        if (kind == rowKind::opntTotals && options[tsgOpt::opntAvgs]) return cell::none();
        return cell::ofReal(opntPercent(e, o));
    }
    const std::optional<unsigned short> value = opntCount(e, o);
    if (!value) return cell::none();
    // Opponent averages have their own game count, opntGames, which is separate from the divisor
    // that addTSGTable works out for the team averages.
    if (kind == rowKind::opntAverages) return cell::ofReal(ratio(*value, d.opntGames));
    return cell::of(*value);
}

const char* const abbreviationKey[] = {
    "  1st H:    First half                   Def Reb:  Defensive rebounds",
    "  2nd H:    Second half                  Chg Tkn:  Charges Taken",
    "  2pt Att:  2 point shot attempts        Foul:     Personal fouls",
    "  2pt Md:   2 point shots made           FT Att:   Free throw attempts",
    "  2pt %:    2 point shooting percent     FT Md:    Free throws made",
    "  2&3 Att:  2 and 3 point shot attempts  FT %:     Free throw shooting percent",
    "  2&3 Md:   2 and 3 point shots made     Off Reb:  Offensive rebounds",
    "  2&3 %:    2 and 3 point shooting %     OT:       Overtime",
    "  3pt Att:  3 point shot attempts        Rtng:     Rating",
    "  3pt Md:   3 point shots made           Stl:      Steals",
    "  3pt %:    3 point shooting percent     Tot Reb:  Total rebounds",
    "  Ast:      Assists                      Trn ovr:  Turnovers",
    "  Blk Sht:  Blocked Shots",
};

}  // namespace

void writeTSGHd(std::ostream& os, tsgOptionView options, const tsgReportData& d) {
    os << '\n';
    if (options[tsgOpt::teamName]) {
        seasonHeading::writeCentred(os, d.teamName);
        os << '\n';
    }
    // The title brings its own empty line in front, which separates it from the team name. "Team
    // Season Report:  All Games" has 30 columns and so gets 25 blanks.
    if (options[tsgOpt::title]) {
        os << '\n';
        seasonHeading::writeCentred(os,
                                    seasonHeading::title("Team Season Report:", options[tsgOpt::gameSet]));
        os << '\n';
    }
    // The four flags fill recordChoice by position: conference, nonconference, tournament, total.
    // All are bool, so a swapped pair would compile and print the wrong lines.
    seasonHeading::writeRecordLines(os,
                                    {options[tsgOpt::confRecord] != 0, options[tsgOpt::nonconfRecord] != 0,
                                     options[tsgOpt::trmtRecord] != 0, options[tsgOpt::totalRecord] != 0},
                                    d.winLoss);
    seasonHeading::writeQuarterLines(os, options[tsgOpt::teamQtrScores] != 0,
                                     options[tsgOpt::opntQtrScores] != 0, d.seasonScores);
}

// The game rows go in first and the summary rows after them, an order writeTSGFld relies on for
// its body row count. When no column is chosen, the function returns before adding rows or setting
// gameRows.
void addTSGTable(reportDocument& doc, tsgOptionView options, const tsgReportData& d) {
    const std::vector<int> elements = reportTable::addColumns(doc, options, tsgLayout::blocks(options),
                                                              tsgOpt::firstColumn, tsgLayout::columns());
    if (elements.empty()) return;
    doc.gameRows = true;
    statVector totals{};
    wrapCheck totalsWrap;
    const auto noteIf = [](tableRow& row, bool wrapped) {
        if (wrapped) row.note = wrappedSumNote;
    };
    for (const reportRow& game : d.games) {
        tableRow& row =
            reportTable::addRow(doc, "game", reportTable::labelText(game.label, 17), game.label, elements,
                                [&](int e) { return teamCell(e, rowKind::game, game.stats, 0, options, d); });
        // The game's identity is attached only if the row has its schedule entry; otherwise the
        // row carries just its label and figures.
        if (game.schedule) row.game = gameIdentityOf(*game.schedule, game.teamFinal, game.opntFinal);
        // A game's statistics are themselves sums over players, so game.wrapped is passed along
        // with them. The same flag goes into totalsWrap, which lets a wrapped game mark the team
        // rows as well as its own.
        noteIf(row, wrapCheck::of(game.stats, game.wrapped));
        addStats(totals, game.stats);
        totalsWrap.add(game.stats, game.wrapped);
    }
    // The team averages divide by the game rows, or by the listed games
    // when no game of the list has data.
    const unsigned short divisor =
        d.games.empty() ? d.listedGames : static_cast<unsigned short>(d.games.size());
    // Both team rows are built from the same totals and differ only in the rowKind. Games with 60,
    // 70 and 65 points give 195 in the totals row and 195 / 3 = 65 in the averages row.
    if (options[tsgOpt::teamTotals])
        noteIf(reportTable::addRow(
                   doc, "team-totals", "    Team Totals  ", elements,
                   [&](int e) { return teamCell(e, rowKind::teamTotals, totals, divisor, options, d); }),
               totalsWrap.wrapped());
    if (options[tsgOpt::teamAvgs])
        noteIf(reportTable::addRow(
                   doc, "team-averages", "    Team Averages", elements,
                   [&](int e) { return teamCell(e, rowKind::teamAverages, totals, divisor, options, d); }),
               totalsWrap.wrapped());
    // The opponent rows take their note from opntTotalsWrapped, because totalsWrap has seen only
    // the team's sums.
    if (options[tsgOpt::opntTotals])
        noteIf(reportTable::addRow(doc, "opponent-totals", "Opponent Totals  ", elements,
                                   [&](int e) { return opntCell(e, rowKind::opntTotals, options, d); }),
               d.opntTotalsWrapped);
    if (options[tsgOpt::opntAvgs])
        noteIf(reportTable::addRow(doc, "opponent-averages", "Opponent Averages", elements,
                                   [&](int e) { return opntCell(e, rowKind::opntAverages, options, d); }),
               d.opntTotalsWrapped);
}

std::span<const char* const> tsgAbbreviationKey() { return abbreviationKey; }

void writeTSGFld(std::ostream& os, tsgOptionView options, const tsgReportData& d) {
    reportDocument table;
    addTSGTable(table, options, d);
    textTableStyle style;
    style.blockStart = "\n\n";
    style.bodyRows = d.games.size();
    // The heads depend on the length of the list, not on the game rows, so a list whose games have
    // no data still gets its column titles. The rule under the body does need at least one game
    // row.
    style.head = d.listCount > 0;
    style.bodyRule = !d.games.empty();
    // No line end of its own: what follows opens with line ends.
    style.closingRule = options[tsgOpt::teamTotals] || options[tsgOpt::teamAvgs] ||
                        options[tsgOpt::opntTotals] || options[tsgOpt::opntAvgs];
    style.closingLineEnd = false;
    writeTextTable(os, table, style);
    if (options[tsgOpt::abbrKey]) reportTable::writeAbbreviationKey(os, abbreviationKey);
}
