/*
 * Builds the season table of players and writes it, with its heading and abbreviation key, as
 * text. An option vector chooses the heading lines, the columns and the closing lines, while
 * tsReportData brings sums already made for each player and for the opponents. The table is first
 * put into a reportDocument, with a cell computed for each chosen element and line, and the text
 * writer then prints that document, so the data form and the printed form show the same figures.
 * The team's sums are added up here from the player lines, which is why those lines have to come
 * first.
 */
#include "core/reports/teamSeasonPlayersReport.h"

#include <optional>

#include "core/reports/reportFormat.h"
#include "core/reports/reportTable.h"
#include "core/reports/seasonHeading.h"
#include "core/reports/textTable.h"

using namespace reportFormat;

namespace tspLayout {

// Entry i belongs to option element 13 + i, so the order here has to follow the enum: entry 7, the
// 3 point percent, is element 20. The header texts are padded to the column width, and percent and
// rating columns are 6 wide instead of 5. The list is built on the first call and the reference
// stays good afterwards.
const std::vector<columnLayout::columnSpec>& columns() {
    static const std::vector<columnLayout::columnSpec> specs = {
        {5, "     ", "Games"},   {5, "     ", " Qtrs"},   {5, "  Tot", "  Pts"},   {5, " Pts/", "  Qtr"},
        {5, " Pts/", " Game"},   {5, "  3pt", "  Att"},   {5, "  3pt", "   Md"},   {6, "   3pt", "    % "},
        {5, "  2pt", "  Att"},   {5, "  2pt", "   Md"},   {6, "   2pt", "    % "}, {5, "  2&3", "  Att"},
        {5, "  2&3", "   Md"},   {6, "   2&3", "    % "}, {5, "   FT", "  Att"},   {5, "   FT", "   Md"},
        {6, "    FT", "    % "}, {5, "     ", "  Ast"},   {5, " Ast/", " Game"},   {5, "  Off", "  Reb"},
        {5, "  Def", "  Reb"},   {5, "  Tot", "  Reb"},   {5, " Reb/", " Game"},   {5, "     ", " Foul"},
        {5, "     ", "  Stl"},   {5, " Stl/", " Game"},   {5, "  Trn", "  ovr"},   {5, "  TO/", " Game"},
        {5, "  Blk", "  Sht"},   {5, "  Chg", "  Tkn"},   {5, "  Pts", "  Agn"},   {5, "  PA/", " Game"},
        {6, "      ", "  Rtng"},
    };
    return specs;
}

// The 17 is the width of the label at the left of a line; addTSTable cuts its player labels with
// the same number and the four totals labels are exactly that long, so all of these must change
// together.
std::vector<columnLayout::block> sections(tsOptionView options) {
    return columnLayout::layoutBlocks(options, tsOpt::colGames, columns(), 17);
}

}  // namespace tspLayout

namespace {

enum class lineKind { player, teamTotals, teamAverages, opntTotals, opntAverages };

// The figure a column is built on, from a player or team vector.
unsigned short teamBase(int e, const statVector& s) {
    // A count and its quotients share one base: Tot Pts, Pts/Qtr and Pts/Game all start from the
    // points, and the caller does the division.
    switch (e) {
        case tsOpt::colQuarters:
            return s[plQuarters];
        case tsOpt::colTotPts:
        case tsOpt::colPtsQtr:
        case tsOpt::colPtsGame:
            return playerPoints(s);
        case tsOpt::col3ptAtt:
            return s[pl3ptAtt];
        case tsOpt::col3ptMade:
            return s[pl3ptMade];
        case tsOpt::col2ptAtt:
            return s[pl2ptAtt];
        case tsOpt::col2ptMade:
            return s[pl2ptMade];
        case tsOpt::col23Att:
            return sum16(s[pl2ptAtt], s[pl3ptAtt]);
        case tsOpt::col23Made:
            return sum16(s[pl2ptMade], s[pl3ptMade]);
        case tsOpt::colFtAtt:
            return s[plFtAtt];
        case tsOpt::colFtMade:
            return s[plFtMade];
        case tsOpt::colAssists:
        case tsOpt::colAstGame:
            return s[plAssists];
        case tsOpt::colOffReb:
            return s[plOffReb];
        case tsOpt::colDefReb:
            return s[plDefReb];
        case tsOpt::colTotReb:
        case tsOpt::colRebGame:
            return sum16(s[plOffReb], s[plDefReb]);
        case tsOpt::colFouls:
            return s[plFouls];
        case tsOpt::colSteals:
        case tsOpt::colStlGame:
            return s[plSteals];
        case tsOpt::colTurnovers:
        case tsOpt::colTOGame:
            return s[plTurnovers];
        case tsOpt::colBlkShots:
            return s[plBlkShots];
        case tsOpt::colChgTaken:
            return s[plChgTaken];
        // Reached for Pts Agn and PA/Game. The games, rating and percent columns would land here
        // too, so callers must deal with those before asking for a base.
        default:
            return s[plPtsAgainst];
    }
}

// The same from the opponent vector; none where the opponent keeps nothing.
std::optional<unsigned short> opntBase(int e, const opntVector& o) {
    switch (e) {
        case tsOpt::colTotPts:
        case tsOpt::colPtsQtr:
        case tsOpt::colPtsGame:
            return opponentPoints(o);
        case tsOpt::col3ptAtt:
            return o[op3ptAtt];
        case tsOpt::col3ptMade:
            return o[op3ptMade];
        case tsOpt::col2ptAtt:
            return o[op2ptAtt];
        case tsOpt::col2ptMade:
            return o[op2ptMade];
        case tsOpt::col23Att:
            return sum16(o[op2ptAtt], o[op3ptAtt]);
        case tsOpt::col23Made:
            return sum16(o[op2ptMade], o[op3ptMade]);
        case tsOpt::colFtAtt:
            return o[opFtAtt];
        case tsOpt::colFtMade:
            return o[opFtMade];
        case tsOpt::colOffReb:
            return o[opOffReb];
        case tsOpt::colDefReb:
            return o[opDefReb];
        case tsOpt::colTotReb:
        case tsOpt::colRebGame:
            return sum16(o[opOffReb], o[opDefReb]);
        case tsOpt::colFouls:
            return o[opFouls];
        case tsOpt::colTurnovers:
        case tsOpt::colTOGame:
            return o[opTurnovers];
        case tsOpt::colBlkShots:
            return o[opBlkShots];
        // Quarters, assists, steals, charges taken and points against, with their per-game
        // columns, end here and leave the opponent cell blank.
        default:
            return std::nullopt;
    }
}

// Percents come from summed shots, not from a mean of percents: with 20 of 40 two pointers and 5
// of 20 three pointers the 2&3 column is 25 of 60, about 41.7, not the 37.5 halfway between 50 and
// 25. The default case is the free throw percent, so call this only when isPercent holds.
float teamPercent(int e, const statVector& s) {
    switch (e) {
        case tsOpt::col3ptPct:
            return percentInSingle(s[pl3ptMade], s[pl3ptAtt]);
        case tsOpt::col2ptPct:
            return percentInSingle(s[pl2ptMade], s[pl2ptAtt]);
        case tsOpt::col23Pct:
            return percentInSingle(sum16(s[pl2ptMade], s[pl3ptMade]), sum16(s[pl2ptAtt], s[pl3ptAtt]));
        default:
            return percentInSingle(s[plFtMade], s[plFtAtt]);
    }
}

// Same rule as teamPercent, over the opponent vector: made and attempted shots are summed before
// dividing, and free throws are the default case.
float opntPercent(int e, const opntVector& o) {
    switch (e) {
        case tsOpt::col3ptPct:
            return percentInSingle(o[op3ptMade], o[op3ptAtt]);
        case tsOpt::col2ptPct:
            return percentInSingle(o[op2ptMade], o[op2ptAtt]);
        case tsOpt::col23Pct:
            return percentInSingle(sum16(o[op2ptMade], o[op3ptMade]), sum16(o[op2ptAtt], o[op3ptAtt]));
        default:
            return percentInSingle(o[opFtMade], o[opFtAtt]);
    }
}

bool isPercent(int e) {
    return e == tsOpt::col3ptPct || e == tsOpt::col2ptPct || e == tsOpt::col23Pct || e == tsOpt::colFtPct;
}
// Pts/Qtr is left out since its divisor is quarters; both cell functions handle it on its own.
bool isPerGame(int e) {
    return e == tsOpt::colPtsGame || e == tsOpt::colAstGame || e == tsOpt::colRebGame ||
           e == tsOpt::colStlGame || e == tsOpt::colTOGame || e == tsOpt::colPAGame;
}
// The per-game column whose averages make a count column's average redundant.
int perGameOf(int e) {
    // Total points are missing from this list because sideCell blanks their average whatever other
    // columns are chosen. The -1 means that no per-game column repeats the figure, as for fouls or
    // offensive rebounds.
    switch (e) {
        case tsOpt::colAssists:
            return tsOpt::colAstGame;
        case tsOpt::colTotReb:
            return tsOpt::colRebGame;
        case tsOpt::colSteals:
            return tsOpt::colStlGame;
        case tsOpt::colTurnovers:
            return tsOpt::colTOGame;
        case tsOpt::colPtsAgainst:
            return tsOpt::colPAGame;
        default:
            return -1;
    }
}

// A team or opponent line: the sums it shows and the games they were summed
// over (N or M).
struct lineInput {
    // Decides which pointer below is set: teamSums for the two team kinds, opntSums for the two
    // opponent kinds. The other one is null and must not be read.
    lineKind kind;
    const statVector* teamSums;  // the team lines
    const opntVector* opntSums;  // the opponent lines
    unsigned short games;
};

// The special columns are tested first because teamBase would answer them with points against.
// Without a rating function the rating is 0.
cell playerLineCell(int e, const statVector& s, unsigned short g, const tsReportData& d) {
    if (e == tsOpt::colGames) return cell::of(g);
    if (e == tsOpt::colRating) return cell::ofSigned(d.rating ? d.rating(s) : 0);
    if (isPercent(e)) return cell::ofReal(teamPercent(e, s));
    // A player's divisor is the quarters he played: 30 points in 12 quarters give 2.5. The team
    // and opponent lines count four quarters a game instead.
    if (e == tsOpt::colPtsQtr) return cell::ofReal(ratio(teamBase(e, s), s[plQuarters]));
    if (isPerGame(e)) return cell::ofReal(ratio(teamBase(e, s), g));
    return cell::of(teamBase(e, s));
}

// Works out one cell of a team or opponent line. Totals and averages lines get the same sums, and
// the kind decides whether a count is shown whole, divided by the games or left blank.
cell sideCell(int e, const lineInput& in, tsOptionView options, const tsReportData& d) {
    const bool team = in.kind == lineKind::teamTotals || in.kind == lineKind::teamAverages;
    const bool averages = in.kind == lineKind::teamAverages || in.kind == lineKind::opntAverages;
    // Each side looks at its own averages option, so the team's quotients can move to its averages
    // line while the opponent's stay in the totals line.
    const bool avgsShown = options[team ? tsOpt::showTeamAvgs : tsOpt::showOpntAvgs] != 0;
    const float games = in.games;
    // Quotients stand in the averages line when it is shown.
    const bool quotientBlank = !averages && avgsShown;

    if (e == tsOpt::colGames) return averages ? cell::none() : cell::of(in.games);
    if (e == tsOpt::colQuarters) return cell::none();
    if (e == tsOpt::colRating) {
        if (!team) return cell::none();
        // The function is applied once to the summed statistics, and the averages line divides
        // that result by the games; it is not a mean of the players' ratings.
        const short r = d.rating ? d.rating(*in.teamSums) : 0;
        return averages ? cell::ofReal(ratio(r, games)) : cell::ofSigned(r);
    }
    if (isPercent(e)) {
        if (quotientBlank) return cell::none();
        // The percent is the same on either line, since games do not enter into it; it is only
        // placed on one of them.
        return cell::ofReal(team ? teamPercent(e, *in.teamSums) : opntPercent(e, *in.opntSums));
    }
    std::optional<unsigned short> base = team ? teamBase(e, *in.teamSums) : opntBase(e, *in.opntSums);
    // Tests whether a figure exists, not whether it is zero: an opponent sum of 0 is still carried
    // on as a figure.
    if (!base) return cell::none();
    if (e == tsOpt::colPtsQtr) {
        if (quotientBlank) return cell::none();
        // Four quarters are counted for each game: 480 points over 10 games give 480 / 40 = 12.
        return cell::ofReal(ratio(*base, 4.0f * games));
    }
    if (isPerGame(e)) {
        if (quotientBlank) return cell::none();
        return cell::ofReal(ratio(*base, games));
    }
    if (e == tsOpt::colTotPts) return averages ? cell::none() : cell::of(*base);
    if (!averages) return cell::of(*base);
    const int perGame = perGameOf(e);
    // With both Ast and Ast/Game chosen, the average stands under Ast/Game only; with Ast alone it
    // stands under Ast, so it is not lost.
    if (perGame >= 0 && options[perGame]) return cell::none();
    return cell::ofReal(ratio(*base, games));
}

const char* const abbreviationKey[] = {
    "   1st H:    First half                  FT Att:   Free throw attempts",
    "   2nd H:    Second half                 FT Md:    Free throws made",
    "   2pt Att:  2 point shot attempts       FT %:     Free throw shooting percent",
    "   2pt Md:   2 point shots made          Games:    Games played",
    "   2pt %:    2 point shooting percent    Off Reb:  Offensive rebounds",
    "   2&3 Att:  2 and 3 point shot attempts OT:       Overtime",
    "   2&3 Md:   2 and 3 point shots made    Pts/Game: Points per game",
    "   2&3 %:    2 and 3 point shooting %    Pts/Qtr:  Points per quarter",
    "   3pt Att:  3 point shot attempts       Qtrs:     Quarters played",
    "   3pt Md:   3 point shots made          Rtng:     Rating",
    "   3pt %:    3 point shooting percent    Stl:      Steals",
    "   Ast:      Assists                     Stl/Game: Steals per game",
    "   Ast/Game: Assists per game            Tot Pts:  Total points",
    "   Blk Sht:  Blocked Shots               Tot Reb:  Total rebounds",
    "   Chg Tkn:  Charges Taken               TO/Game:  Turnovers per game",
    "   Def Reb:  Defensive rebounds          Trn ovr:  Turnovers",
    "   Foul:     Personal fouls",
};

// Decides in writeTSPFld whether a table without players still gets a head, and whether a closing
// rule is drawn.
bool anyTotals(tsOptionView options) {
    return options[tsOpt::showTeamTotals] || options[tsOpt::showTeamAvgs] || options[tsOpt::showOpntTotals] ||
           options[tsOpt::showOpntAvgs];
}

}  // namespace

// The title names the chosen set of games, but the records and quarter scores below it come from
// all the team's games, so they need not agree with the table.
void writeTSHd(std::ostream& os, tsOptionView options, const tsReportData& d) {
    os << '\n';
    if (options[tsOpt::hdTeamName]) {
        seasonHeading::writeCentred(os, d.teamName);
        os << '\n';
    }
    if (options[tsOpt::hdTitle]) {
        os << '\n';
        seasonHeading::writeCentred(os, seasonHeading::title("Team Season Report:", options[tsOpt::gameSet]));
        os << '\n';
    }
    seasonHeading::writeRecordLines(os,
                                    {options[tsOpt::hdConfRecord] != 0, options[tsOpt::hdNonconfRecord] != 0,
                                     options[tsOpt::hdTrmtRecord] != 0, options[tsOpt::hdTotalRecord] != 0},
                                    d.winLoss);
    seasonHeading::writeQuarterLines(os, options[tsOpt::hdTeamQtrScores] != 0,
                                     options[tsOpt::hdOpntQtrScores] != 0, d.seasonScores);
}

// Appends the columns, then the player rows, then up to four team and opponent rows. writeTSPFld
// counts on that order, as it places its rule by the number of players.
void addTSTable(reportDocument& doc, tsOptionView options, const tsReportData& d) {
    const std::vector<int> elements = reportTable::addColumns(doc, options, tspLayout::sections(options),
                                                              tsOpt::colGames, tspLayout::columns());
    // With no column chosen no rows are added, not even labels.
    if (elements.empty()) return;
    // A row for each player and each totals line, none of them moved.
    doc.rows.reserve(doc.rows.size() + d.players.size() + 4);
    // Holds the listed players only, so a player left out of the list is missing from the team
    // lines too. It must be complete before the first call of side, which reads it through a
    // pointer.
    statVector sums{};
    wrapCheck sumsWrap;
    for (const reportRow& player : d.players) {
        tableRow& row = reportTable::addRow(
            doc, "player", reportTable::labelText(player.label, 17), player.label, elements,
            [&](int e) { return playerLineCell(e, player.stats, player.games, d); });
        // The player's own wrapped flag goes to this row's check and also to the running one used
        // for the team lines. The note is kept in the document row; the text table does not print
        // it.
        if (wrapCheck::of(player.stats, player.wrapped)) row.note = wrappedSumNote;
        addStats(sums, player.stats);
        sumsWrap.add(player.stats, player.wrapped);
    }
    const auto side = [&](const char* kind, const char* label, lineInput in) {
        tableRow& row = reportTable::addRow(doc, kind, label, elements,
                                            [&](int e) { return sideCell(e, in, options, d); });
        // A null teamSums marks an opponent line, whose flag arrives ready made in the data.
        if (in.teamSums != nullptr ? sumsWrap.wrapped() : d.opntTotalsWrapped) row.note = wrappedSumNote;
    };
    // The team lines divide by the games of the list the team has, the opponent lines by the games
    // summed into the opponent totals; the two numbers are kept apart because they can differ.
    if (options[tsOpt::showTeamTotals])
        side("team-totals", "    Team Totals  ", {lineKind::teamTotals, &sums, nullptr, d.listedGames});
    if (options[tsOpt::showTeamAvgs])
        side("team-averages", "    Team Averages", {lineKind::teamAverages, &sums, nullptr, d.listedGames});
    if (options[tsOpt::showOpntTotals])
        side("opponent-totals", "Opponent Totals  ",
             {lineKind::opntTotals, nullptr, &d.opntTotals, d.opntGames});
    if (options[tsOpt::showOpntAvgs])
        side("opponent-averages", "Opponent Averages",
             {lineKind::opntAverages, nullptr, &d.opntTotals, d.opntGames});
}

std::span<const char* const> tsAbbreviationKey() { return abbreviationKey; }

void writeTSPFld(std::ostream& os, tsOptionView options, const tsReportData& d) {
    reportDocument table;
    addTSTable(table, options, d);
    textTableStyle style;
    style.blockStart = "\n\n";
    // Puts the rule between players and totals: with 12 players it is drawn before row 12, counted
    // from 0. Without totals lines the same rule follows the last player and closes the block.
    style.bodyRows = d.players.size();
    style.head = !d.players.empty() || anyTotals(options);
    // Without players a body rule would fall before row 0, directly under the rule that ends the
    // head.
    style.bodyRule = !d.players.empty();
    // No line end of its own: what follows opens with line ends.
    style.closingRule = anyTotals(options);
    style.closingLineEnd = false;
    writeTextTable(os, table, style);
}

void writeTSPRAbbrev(std::ostream& os) { reportTable::writeAbbreviationKey(os, abbreviationKey); }
