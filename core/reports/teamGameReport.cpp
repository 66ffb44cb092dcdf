/*
 * Turns the figures of one game into a report: a heading laid out for 80 columns, a table with
 * player, team and opponent rows, and a key to the abbreviations. The figures arrive complete in
 * tgReportData, and the option vector decides which parts appear. The table is first built as data
 * by addTGTable, which asks playerCell or opponentCell for the value behind each chosen option
 * element; writeFields then renders that same data as text. Apart from constant tables, nothing is
 * kept between calls.
 */
#include "core/reports/teamGameReport.h"

#include "core/reports/reportFormat.h"
#include "core/reports/reportTable.h"
#include "core/reports/seasonHeading.h"
#include "core/reports/textTable.h"

using namespace reportFormat;

namespace tgLayout {

// The entries stand in the order of option elements 13 to 38, so element e has index e - 13:
// colFtAtt, 25, is entry 12. A column added or moved here must move in tgOpt and in the option
// data's bits too, or titles and values part. Each width equals the length of its two title lines.
// The list is built once and handed out by reference.
const std::vector<columnLayout::columnSpec>& columns() {
    static const std::vector<columnLayout::columnSpec> specs = {
        {5, "     ", "  Qtr"},   {5, "  Tot", "  Pts"},   {5, " Pts/", "  Qtr"},   {5, "  3pt", "  Att"},
        {5, "  3pt", "   Md"},   {6, "   3pt", "    % "}, {5, "  2pt", "  Att"},   {5, "  2pt", "   Md"},
        {6, "   2pt", "    % "}, {5, "  2&3", "  Att"},   {5, "  2&3", "   Md"},   {6, "   2&3", "    % "},
        {5, "   FT", "  Att"},   {5, "   FT", "   Md"},   {6, "    FT", "    % "}, {5, "     ", "  Ast"},
        {5, "  Off", "  Reb"},   {5, "  Def", "  Reb"},   {5, "  Tot", "  Reb"},   {5, "     ", " Foul"},
        {5, "     ", "  Stl"},   {5, "  Trn", "  ovr"},   {5, "  Blk", "  Sht"},   {5, "  Chg", "  Tkn"},
        {5, "  Pts", "  Agn"},   {6, "      ", "  Rtng"},
    };
    return specs;
}

// The 16 is the width of the row labels; addTGTable cuts its labels to the same number and
// writeFields sets it as labelWidth, so the three must change together.
std::vector<columnLayout::block> blocks(tgOptionView options) {
    // A block stops at the first column, chosen or not, that would not fit;
    // further blocks follow until every chosen column has been printed.
    return columnLayout::layoutBlocks(options, tgOpt::firstColumn, columns(), 16,
                                      columnLayout::stopRule::atAnyColumn);
}

}  // namespace tgLayout

const char* tgCategoryWord(unsigned short category) {
    switch (category) {
        case 0:
            return "Conference";
        case 1:
            return "Nonconference";
        default:
            return "Tournament";
    }
}

namespace {

// A value of a player or of the team totals.
cell playerCell(int element, const statVector& s, bool teamTotals, const ratingFunction& rating) {
    switch (element) {
        case tgOpt::colQuarters:
            return cell::of(s[plQuarters]);
        case tgOpt::colTotPts:
            return cell::of(playerPoints(s));
        case tgOpt::colPtsQtr:
            // The team row divides by the 4 quarters of a game, because its plQuarters is the sum
            // over the players. Five players with 4 quarters each add up to 20; 60 points must
            // show as 60 / 4 = 15, not as 60 / 20 = 3.
            return cell::ofReal(teamTotals ? ratio(playerPoints(s), 4.0f)
                                           : ratio(playerPoints(s), s[plQuarters]));
        case tgOpt::col3ptAtt:
            return cell::of(s[pl3ptAtt]);
        case tgOpt::col3ptMade:
            return cell::of(s[pl3ptMade]);
        case tgOpt::col3ptPct:
            return cell::ofReal(percentRoundedToSingle(s[pl3ptMade], s[pl3ptAtt]));
        case tgOpt::col2ptAtt:
            return cell::of(s[pl2ptAtt]);
        case tgOpt::col2ptMade:
            return cell::of(s[pl2ptMade]);
        case tgOpt::col2ptPct:
            return cell::ofReal(percentRoundedToSingle(s[pl2ptMade], s[pl2ptAtt]));
        case tgOpt::col23Att:
            return cell::of(sum16(s[pl3ptAtt], s[pl2ptAtt]));
        case tgOpt::col23Made:
            return cell::of(sum16(s[pl3ptMade], s[pl2ptMade]));
        case tgOpt::col23Pct:
            // Uses the same two sums as the 2&3 Att and Md columns, so the percentage agrees with
            // the counts printed beside it.
            return cell::ofReal(
                percentRoundedToSingle(sum16(s[pl3ptMade], s[pl2ptMade]), sum16(s[pl3ptAtt], s[pl2ptAtt])));
        case tgOpt::colFtAtt:
            return cell::of(s[plFtAtt]);
        case tgOpt::colFtMade:
            return cell::of(s[plFtMade]);
        case tgOpt::colFtPct:
            return cell::ofReal(percentRoundedToSingle(s[plFtMade], s[plFtAtt]));
        case tgOpt::colAssists:
            return cell::of(s[plAssists]);
        case tgOpt::colOffReb:
            return cell::of(s[plOffReb]);
        case tgOpt::colDefReb:
            return cell::of(s[plDefReb]);
        case tgOpt::colTotReb:
            return cell::of(sum16(s[plOffReb], s[plDefReb]));
        case tgOpt::colFouls:
            return cell::of(s[plFouls]);
        case tgOpt::colSteals:
            return cell::of(s[plSteals]);
        case tgOpt::colTurnovers:
            return cell::of(s[plTurnovers]);
        case tgOpt::colBlkShots:
            return cell::of(s[plBlkShots]);
        case tgOpt::colChgTaken:
            return cell::of(s[plChgTaken]);
        case tgOpt::colPtsAgainst:
            return cell::of(s[plPtsAgainst]);
        case tgOpt::rating:
            // The rating function is optional; without one the column shows 0 rather than calling
            // an empty function. For the totals row it is applied to the summed statistics, so the
            // result is not the sum of the players' ratings.
            return rating ? cell::ofSigned(rating(s)) : cell::ofSigned(0);
        default:
            return cell::none();
    }
}

// A value of the opponent row; quarters, assists, steals, charges, points
// against and the rating are not kept for the opponent.
cell opponentCell(int element, const opntVector& o) {
    switch (element) {
        case tgOpt::colTotPts:
            return cell::of(opponentPoints(o));
        case tgOpt::colPtsQtr:
            return cell::ofReal(ratio(opponentPoints(o), 4.0f));
        case tgOpt::col3ptAtt:
            return cell::of(o[op3ptAtt]);
        case tgOpt::col3ptMade:
            return cell::of(o[op3ptMade]);
        case tgOpt::col3ptPct:
            return cell::ofReal(percentRoundedToSingle(o[op3ptMade], o[op3ptAtt]));
        case tgOpt::col2ptAtt:
            return cell::of(o[op2ptAtt]);
        case tgOpt::col2ptMade:
            return cell::of(o[op2ptMade]);
        case tgOpt::col2ptPct:
            return cell::ofReal(percentRoundedToSingle(o[op2ptMade], o[op2ptAtt]));
        case tgOpt::col23Att:
            return cell::of(sum16(o[op3ptAtt], o[op2ptAtt]));
        case tgOpt::col23Made:
            return cell::of(sum16(o[op3ptMade], o[op2ptMade]));
        case tgOpt::col23Pct:
            return cell::ofReal(
                percentRoundedToSingle(sum16(o[op3ptMade], o[op2ptMade]), sum16(o[op3ptAtt], o[op2ptAtt])));
        case tgOpt::colFtAtt:
            return cell::of(o[opFtAtt]);
        case tgOpt::colFtMade:
            return cell::of(o[opFtMade]);
        case tgOpt::colFtPct:
            return cell::ofReal(percentRoundedToSingle(o[opFtMade], o[opFtAtt]));
        case tgOpt::colOffReb:
            return cell::of(o[opOffReb]);
        case tgOpt::colDefReb:
            return cell::of(o[opDefReb]);
        case tgOpt::colTotReb:
            return cell::of(sum16(o[opOffReb], o[opDefReb]));
        case tgOpt::colFouls:
            return cell::of(o[opFouls]);
        case tgOpt::colTurnovers:
            return cell::of(o[opTurnovers]);
        case tgOpt::colBlkShots:
            return cell::of(o[opBlkShots]);
        default:
            return cell::none();
    }
}

// Each line holds two entries padded by hand so that the right-hand ones start in one column; a
// changed text on the left needs its padding adjusted.
const char* const abbreviationKey[] = {
    "   1st H:    First half                  Chg Tkn:  Charges Taken",
    "   2nd H:    Second half                 Def Reb:  Defensive rebounds",
    "   2pt Att:  2 point shot attempts       Foul:     Personal fouls",
    "   2pt Md:   2 point shots made          FT Att:   Free throw attempts",
    "   2pt %:    2 point shooting percent    FT Md:    Free throws made",
    "   2&3 Att:  2 and 3 point shot attempts FT %:     Free throw shooting percent",
    "   2&3 Md:   2 and 3 point shots made    Off Reb:  Offensive rebounds",
    "   2&3 %:    2 and 3 point shooting %    OT:       Overtime",
    "   3pt Att:  3 point shot attempts       Rtng:     Rating",
    "   3pt Md:   3 point shots made          Stl:      Steals",
    "   3pt %:    3 point shooting percent    Tot Reb:  Total rebounds",
    "   Ast:      Assists                     Trn ovr:  Turnovers",
    "   Blk Sht:  Blocked Shots",
};

}  // namespace

// Each chosen part ends with an empty line of its own, so a part that is left out leaves no gap
// behind.
void writeTGHd(std::ostream& os, tgOptionView options, const tgReportData& d) {
    os << '\n';
    const bool finalScore = options[tgOpt::finalScore] != 0;
    if (options[tgOpt::teamNames]) {
        // The 4 is the width of " -- ". Names 10 and 12 columns wide give (80 - 26) / 2 = 27
        // blanks. With final scores the line grows by a blank and the digits on each side, 6
        // columns for two-digit scores, so half of that, 3, is taken off and 24 remain.
        int blanks = (80 - (displayWidth(d.teamName) + displayWidth(d.opponent) + 4)) / 2;
        if (finalScore) blanks -= 3;
        writeBlanks(os, blanks);
        os << d.teamName;
        if (finalScore) {
            os << ' ';
            writeUnsigned(os, d.scores[scTeamFinal], 0);
        }
        os << " -- " << d.opponent;
        if (finalScore) {
            os << ' ';
            writeUnsigned(os, d.scores[scOpntFinal], 0);
        }
        os << "\n\n";
    }
    if (options[tgOpt::date]) {
        seasonHeading::writeCentred(os, d.longDate);
        os << "\n\n";
    }
    const bool category = options[tgOpt::category] != 0;
    const bool homeAway = options[tgOpt::homeAway] != 0;
    if (category && homeAway) {
        // Fixed indents that centre the home form: "Conference Game played at Home" has 30
        // columns, giving (80 - 30) / 2 = 25, and "Nonconference" makes it 33, giving 23. A
        // changed wording needs new numbers.
        writeBlanks(os, d.category == 1 ? 23 : 25);
        os << tgCategoryWord(d.category) << " Game played" << (d.home ? " at Home" : " Away") << "\n\n";
    } else if (category) {
        writeBlanks(os, 32);
        os << tgCategoryWord(d.category) << " Game\n\n";
    } else if (homeAway) {
        writeBlanks(os, d.home ? 33 : 31);
        os << (d.home ? "Played at Home" : "Played Away") << "\n\n";
    }
    const bool teamRecord = options[tgOpt::teamRecord] != 0;
    const bool opntRecord = options[tgOpt::opntRecord] != 0;
    if (teamRecord || opntRecord) {
        // With 38 blanks "Record:" ends in column 45, the W falls in column 48 and the L in column
        // 51. The widths 45, 3 and 3 used for the lines below depend on this.
        writeBlanks(os, 38);
        os << "Record:  W  L\n";
        // The name ends in column 45 and the counts under the W and the L.
        const auto line = [&](const std::string& name, unsigned short won, unsigned short lost) {
            writeRight(os, name, 45);
            writeUnsigned(os, won, 3);
            writeUnsigned(os, lost, 3);
            os << '\n';
        };
        // The two records have different sources: the team's is the season record in winLoss, the
        // opponent's is stored with the opponent's statistics of this game.
        if (teamRecord) line(d.teamName, d.winLoss[wlTotalWon], d.winLoss[wlTotalLost]);
        if (opntRecord) line(d.opponent, d.opnt[opGamesWon], d.opnt[opGamesLost]);
        os << '\n';
    }
    const bool quarters = options[tgOpt::quarterScores] != 0;
    const bool season = options[tgOpt::seasonQtrScores] != 0;
    if (quarters || season) {
        os << seasonHeading::quarterTitles << '\n';
        const auto nameRow = [&](const std::string& name, int side) {
            // Cutting the name to 25 columns keeps a long one from pushing the figures out from
            // under their titles. The season rows reach the same column with blanks plus label: 17
            // + 8 and 7 + 18.
            writeRight(os, cutToWidth(name, 25), 25);
            seasonHeading::writeQuarterFigures(os, d.scores, side);
            os << '\n';
        };
        const auto seasonRow = [&](int blanks, const char* label, int side) {
            writeBlanks(os, blanks);
            os << label;
            seasonHeading::writeQuarterFigures(os, d.seasonScores, side);
            os << '\n';
        };
        // Each season row follows directly under the game row of its side, so the four tests
        // cannot be grouped by option without changing the order of the rows.
        if (quarters) nameRow(d.teamName, 0);
        if (season) seasonRow(17, "(Season)", 0);
        if (quarters) nameRow(d.opponent, 1);
        if (season) seasonRow(7, "(Opponents Season)", 1);
        os << '\n';
    }
}

// Rows go in as players, team totals, opponent. writeFields counts on the players coming first,
// since it tells the text writer how many leading rows form the body.
void addTGTable(reportDocument& doc, tgOptionView options, const tgReportData& d) {
    const std::vector<int> elements = reportTable::addColumns(doc, options, tgLayout::blocks(options),
                                                              tgOpt::firstColumn, tgLayout::columns());
    if (elements.empty()) return;
    statVector totals{};
    wrapCheck totalsWrap;
    for (const reportRow& player : d.players) {
        reportTable::addRow(doc, "player", reportTable::labelText(player.label, 16), player.label, elements,
                            [&](int e) { return playerCell(e, player.stats, false, d.rating); });
        // The sums are gathered even when the totals row is not chosen; the wrap check must see
        // the same vectors as addStats, or the note on the totals row would not match its figures.
        addStats(totals, player.stats);
        totalsWrap.add(player.stats);
    }
    if (options[tgOpt::teamTotals]) {
        tableRow& row =
            reportTable::addRow(doc, "team-totals", reportTable::labelText(d.teamName, 16), d.teamName,
                                elements, [&](int e) { return playerCell(e, totals, true, d.rating); });
        // The wrapped figures stay in the row as they are; the note only tells the reader of the
        // table that a sum did not fit.
        if (totalsWrap.wrapped()) row.note = wrappedSumNote;
    }
    if (options[tgOpt::opntTotals])
        reportTable::addRow(doc, "opponent", reportTable::labelText(d.opponent, 16), d.opponent, elements,
                            [&](int e) { return opponentCell(e, d.opnt); });
}

std::span<const char* const> tgAbbreviationKey() { return abbreviationKey; }

void writeFields(std::ostream& os, tgOptionView options, const tgReportData& d) {
    reportDocument table;
    addTGTable(table, options, d);
    const bool teamRow = options[tgOpt::teamTotals] != 0;
    const bool opntRow = options[tgOpt::opntTotals] != 0;
    textTableStyle style;
    style.labelWidth = 16;
    style.blockStart = "\n";
    style.bodyRows = d.players.size();
    // The column heads are wanted only if at least one row can stand under them: a player, the
    // team totals or the opponent. The rules follow the same idea, one for the player rows and one
    // for the summary rows.
    style.head = !d.players.empty() || teamRow || opntRow;
    style.bodyRule = !d.players.empty();
    style.closingRule = teamRow || opntRow;
    writeTextTable(os, table, style);
    if (options[tgOpt::abbrKey]) reportTable::writeAbbreviationKey(os, abbreviationKey);
}
