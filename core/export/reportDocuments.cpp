/*
 * Turns the computed figures of four basketball reports into reportDocuments, the form from which
 * a writer can print them. Each of the four public functions works in the same order: it names the
 * report and team, adds the heading lines, records and quarter scores its options choose, adds the
 * table, sets the row header and abbreviation key, and last builds the charts. The document is
 * passed by reference through the helpers, which append to it, so the order of the calls is the
 * order of its lines. The three season reports need the table before the charts, since they return
 * without charts while doc.rows is empty.
 */
#include "core/export/reportDocuments.h"

#include <charconv>

#include "core/delivery/reportDelivery.h"
#include "core/games/scheduleItem.h"
#include "core/reports/reportFormat.h"
#include "core/reports/reportTable.h"
#include "core/reports/seasonHeading.h"

namespace {

using reportFormat::formatTenths;
using reportFormat::percentInSingle;
using reportFormat::percentRoundedToSingle;
using reportFormat::ratio;

// A chart value is a number paired with the text shown for it; a count of 12 becomes 12.0 and
// "12".
chartValue count(unsigned value) { return {static_cast<double>(value), std::to_string(value)}; }
// The number stays the float as computed while the text goes through formatTenths, so the two can
// differ by the rounding.
chartValue real(float value) { return {static_cast<double>(value), formatTenths(value)}; }

// A table row's label as the chart's category: the same text the table shows.
std::vector<std::string> rowLabels(const reportDocument& doc, const char* kind) {
    // Rows of another kind are passed over. The charts pair these labels with values by position,
    // so the table must hold one row of `kind` for each game or player, in the order of the report
    // data.
    std::vector<std::string> labels;
    for (const tableRow& row : doc.rows)
        if (row.kind == kind) labels.push_back(row.label);
    return labels;
}

// `won` is the index of the wins; the losses are read from the slot right after it, so
// winLossVector must keep each pair together in that order.
void addRecord(reportDocument& doc, bool shown, const char* key, const char* label, const winLossVector& wl,
               int won) {
    if (shown)
        doc.records.push_back(
            {key, label, wl[static_cast<std::size_t>(won)], wl[static_cast<std::size_t>(won) + 1]});
}

// `side` is 0 for the team and 1 for the opponent. The figures are copied without a bounds check,
// so quarterLine::values must have room for all that quarterFigures returns.
void addQuarters(reportDocument& doc, bool shown, std::string label, const scoreVector& scores, int side) {
    if (!shown) return;
    quarterLine line;
    line.label = trimBlanks(label);
    const auto figures = seasonHeading::quarterFigures(scores, side);
    std::copy(figures.begin(), figures.end(), line.values.begin());
    doc.quarters.push_back(std::move(line));
}

// The title is read back from the line just added, so the heading and doc.title hold the same
// trimmed text. Heading lines pushed directly leave doc.title as it was.
void addTitle(reportDocument& doc, std::string title) {
    doc.headingLines.push_back(trimBlanks(title));
    doc.title = doc.headingLines.back();
}

// The season reports' record lines and season quarter scores.
void addSeasonHeading(reportDocument& doc, seasonHeading::recordChoice records, const winLossVector& wl,
                      bool teamQuarters, bool opntQuarters, const scoreVector& scores) {
    // All four records come from one winLossVector, each by the index of its wins; a record or
    // quarter line that is not chosen leaves no gap.
    addRecord(doc, records.conference, "conference", "Conference", wl, wlConfWon);
    addRecord(doc, records.nonconference, "nonconference", "Nonconference", wl, wlNConfWon);
    addRecord(doc, records.tournament, "tournament", "Tournament", wl, wlTrmtWon);
    addRecord(doc, records.total, "total", "Season Total", wl, wlTotalWon);
    addQuarters(doc, teamQuarters, "Team Season", scores, 0);
    addQuarters(doc, opntQuarters, "Opponents Season", scores, 1);
}

// Field goal, three-point and free throw percentages of the rows, by the
// percentage rule of the report.
template <class Percent>
chartSpec shootingChart(std::vector<std::string> categories, const std::vector<reportRow>& rows,
                        Percent percent) {
    // `categories` must have one entry for each row, in the same order. `percent` is called with
    // the shots made and then the shots attempted.
    chartSpec chart;
    chart.id = "shooting-by-game";
    chart.title = "Shooting by game: 2&3 %, 3pt % and FT %";
    chart.categories = std::move(categories);
    chart.scaleMax = 100;
    // The three series must exist before the loop, which appends to them by index.
    chart.series = {{"2&3 %", {}}, {"3pt %", {}}, {"FT %", {}}};
    for (const reportRow& row : rows) {
        const statVector& s = row.stats;
        // Threes count in the first series as well as in their own: with 2 of 5 threes and 6 of 11
        // twos, the first gets the percentage of 8 in 16 and the second that of 2 in 5.
        chart.series[0].values.push_back(
            real(percent(sum16(s[pl3ptMade], s[pl2ptMade]), sum16(s[pl3ptAtt], s[pl2ptAtt]))));
        chart.series[1].values.push_back(real(percent(s[pl3ptMade], s[pl3ptAtt])));
        chart.series[2].values.push_back(real(percent(s[plFtMade], s[plFtAtt])));
    }
    return chart;
}

}  // namespace

namespace {

// The team game report's heading: title, date, game line, records and
// quarter scores as chosen.
void addTGHeading(reportDocument& doc, tgOptionView options, const tgReportData& d) {
    // The final score is part of the title line, so this option has no effect unless teamNames is
    // chosen too. With both, a game gives "Lions 61 -- Bears 54"; with teamNames alone, "Lions --
    // Bears".
    const bool finalScore = options[tgOpt::finalScore] != 0;
    if (options[tgOpt::teamNames]) {
        std::string title = d.teamName;
        if (finalScore) title += ' ' + std::to_string(d.scores[scTeamFinal]);
        title += " -- " + d.opponent;
        if (finalScore) title += ' ' + std::to_string(d.scores[scOpntFinal]);
        addTitle(doc, title);
    }
    if (options[tgOpt::date]) doc.headingLines.push_back(trimBlanks(d.longDate));
    const bool category = options[tgOpt::category] != 0;
    const bool homeAway = options[tgOpt::homeAway] != 0;
    // The two options share one line: both give the category word with " Game played at Home" or "
    // Game played Away", one gives its own shorter wording, and neither adds no line.
    if (category && homeAway)
        doc.headingLines.push_back(std::string(tgCategoryWord(d.category)) + " Game played" +
                                   (d.home ? " at Home" : " Away"));
    else if (category)
        doc.headingLines.push_back(std::string(tgCategoryWord(d.category)) + " Game");
    else if (homeAway)
        doc.headingLines.push_back(d.home ? "Played at Home" : "Played Away");
    if (options[tgOpt::teamRecord])
        doc.records.push_back(
            {"total", trimBlanks(d.teamName), d.winLoss[wlTotalWon], d.winLoss[wlTotalLost]});
    // The opponent's record comes from the opponent's stats, not from winLoss, which holds the
    // team's.
    if (options[tgOpt::opntRecord])
        doc.records.push_back({"opponent", trimBlanks(d.opponent), d.opnt[opGamesWon], d.opnt[opGamesLost]});
    const bool quarters = options[tgOpt::quarterScores] != 0;
    const bool season = options[tgOpt::seasonQtrScores] != 0;
    // The calls alternate so that each season line follows the game line of its own side. A blank
    // left at the end by the cut to 25 is trimmed in addQuarters.
    addQuarters(doc, quarters, std::string(reportFormat::cutToWidth(d.teamName, 25)), d.scores, 0);
    addQuarters(doc, season, "(Season)", d.seasonScores, 0);
    addQuarters(doc, quarters, std::string(reportFormat::cutToWidth(d.opponent, 25)), d.scores, 1);
    addQuarters(doc, season, "(Opponents Season)", d.seasonScores, 1);
}

// The team game report's charts: the quarter scores, the team against its
// opponent and, when there are players, the points by player.
void addTGCharts(reportDocument& doc, const tgReportData& d) {
    chartSpec byQuarter;
    byQuarter.id = "quarter-scores";
    byQuarter.title = "Quarter scores";
    byQuarter.categories = {"1st", "2nd", "3rd", "4th", "OT"};
    byQuarter.series = {{d.teamName, {}}, {d.opponent, {}}};
    // Adding `side` to a team index gives the opponent's score for the same quarter, so the score
    // vector must hold each opponent score right after the team's.
    for (int side = 0; side < 2; ++side)
        for (const int q : {scTeamQ1, scTeamQ2, scTeamQ3, scTeamQ4, scTeamOT})
            byQuarter.series[static_cast<std::size_t>(side)].values.push_back(count(d.scores[q + side]));
    doc.charts.push_back(std::move(byQuarter));

    // The team's totals are summed from its players and must start at zero; without players they
    // stay zero. The opponent's figures come as totals already.
    statVector t{};
    for (const reportRow& player : d.players) addStats(t, player.stats);
    const opntVector& o = d.opnt;
    // The team against its opponent in three charts, one unit each: points
    // and counts on one scale would draw 8 rebounds as long as 52 points.
    const auto against = [&](const char* id, const char* title) {
        // The team is series 0 and the opponent series 1, which `add` below relies on.
        chartSpec chart;
        chart.id = id;
        chart.title = title;
        chart.series = {{d.teamName, {}}, {d.opponent, {}}};
        return chart;
    };
    const auto add = [](chartSpec& chart, const char* category, chartValue team, chartValue opponent) {
        // One category and one value for each side are added together, so the three lists stay the
        // same length.
        chart.categories.push_back(category);
        chart.series[0].values.push_back(std::move(team));
        chart.series[1].values.push_back(std::move(opponent));
    };
    chartSpec points = against("team-against-opponent-points", "Points: team against opponent");
    // The team's points are worked out from the summed player stats, not taken from d.scores,
    // which supplies the final score in the heading.
    add(points, "Tot Pts", count(playerPoints(t)), count(opponentPoints(o)));
    doc.charts.push_back(std::move(points));
    chartSpec shooting = against("team-against-opponent-shooting", "Shooting: team against opponent");
    shooting.scaleMax = 100;
    add(shooting, "2&3 %",
        real(percentRoundedToSingle(sum16(t[pl3ptMade], t[pl2ptMade]), sum16(t[pl3ptAtt], t[pl2ptAtt]))),
        real(percentRoundedToSingle(sum16(o[op3ptMade], o[op2ptMade]), sum16(o[op3ptAtt], o[op2ptAtt]))));
    add(shooting, "3pt %", real(percentRoundedToSingle(t[pl3ptMade], t[pl3ptAtt])),
        real(percentRoundedToSingle(o[op3ptMade], o[op3ptAtt])));
    add(shooting, "FT %", real(percentRoundedToSingle(t[plFtMade], t[plFtAtt])),
        real(percentRoundedToSingle(o[opFtMade], o[opFtAtt])));
    doc.charts.push_back(std::move(shooting));
    chartSpec counts =
        against("team-against-opponent-counts", "Rebounds, turnovers and fouls: team against opponent");
    add(counts, "Off Reb", count(t[plOffReb]), count(o[opOffReb]));
    // Total rebounds include the offensive ones shown above them: 8 offensive and 20 defensive are
    // drawn as 8 and 28.
    add(counts, "Tot Reb", count(sum16(t[plOffReb], t[plDefReb])), count(sum16(o[opOffReb], o[opDefReb])));
    add(counts, "Trn ovr", count(t[plTurnovers]), count(o[opTurnovers]));
    add(counts, "Foul", count(t[plFouls]), count(o[opFouls]));
    doc.charts.push_back(std::move(counts));

    // Without players this chart is left out, while the four before it are still added.
    if (!d.players.empty()) {
        chartSpec byPlayer;
        byPlayer.id = "points-by-player";
        byPlayer.title = "Points by player";
        byPlayer.series = {{"Points", {}}};
        for (const reportRow& player : d.players) {
            byPlayer.categories.push_back(trimBlanks(reportFormat::cutToWidth(player.label, 16)));
            byPlayer.series[0].values.push_back(count(playerPoints(player.stats)));
        }
        doc.charts.push_back(std::move(byPlayer));
    }
}

}  // namespace

// Unlike the season reports, this one adds its charts whatever the options and table hold.
reportDocument tgDocument(tgOptionView options, const tgReportData& d) {
    reportDocument doc;
    doc.report = "team-game";
    doc.reportName = tgReportTitle;
    doc.team = d.teamName;
    doc.game = gameInfo{d.isoDate, d.longDate, d.opponent, d.home, categoryKey(d.category)};
    addTGHeading(doc, options, d);
    addTGTable(doc, options, d);
    doc.rowHeader = "Player";
    if (options[tgOpt::abbrKey]) doc.abbreviations = reportTable::abbreviationPairs(tgAbbreviationKey());
    addTGCharts(doc, d);
    return doc;
}

reportDocument tsgDocument(tsgOptionView options, const tsgReportData& d) {
    reportDocument doc;
    doc.report = "season-games";
    doc.reportName = tsgReportTitle;
    doc.team = d.teamName;
    // The team name is a plain heading line; doc.title is set only when the title option is
    // chosen.
    if (options[tsgOpt::teamName]) doc.headingLines.push_back(trimBlanks(d.teamName));
    if (options[tsgOpt::title])
        addTitle(doc, seasonHeading::title("Team Season Report:", options[tsgOpt::gameSet]));
    // The record choices are filled by position: conference, nonconference, tournament, total.
    addSeasonHeading(doc,
                     {options[tsgOpt::confRecord] != 0, options[tsgOpt::nonconfRecord] != 0,
                      options[tsgOpt::trmtRecord] != 0, options[tsgOpt::totalRecord] != 0},
                     d.winLoss, options[tsgOpt::teamQtrScores] != 0, options[tsgOpt::opntQtrScores] != 0,
                     d.seasonScores);
    addTSGTable(doc, options, d);
    doc.rowHeader = "Opponent";
    if (options[tsgOpt::abbrKey]) doc.abbreviations = reportTable::abbreviationPairs(tsgAbbreviationKey());

    // With no table rows or no games there is nothing to plot, so the document is returned with
    // its heading and table as they stand.
    if (doc.rows.empty() || d.games.empty()) return doc;
    // The games as the schedule names them (month/day and opponent), so two
    // games against one opponent stay apart.
    std::vector<std::string> games;
    // The first seven characters of dateOpnt, or fewer if it is shorter, go through
    // compactDateOpnt. If that returns "12/5", the game is named "12/5 Bears"; if it returns
    // nothing, the name stands alone.
    for (const reportRow& game : d.games) {
        std::string name = trimBlanks(game.label);
        const std::string date = compactDateOpnt(trimBlanks(std::string_view(game.dateOpnt).substr(0, 7)));
        games.push_back(date.empty() ? name : date + ' ' + name);
    }
    chartSpec points;
    points.id = "points-by-game";
    points.title = "Points for and against, by game (W won, L lost, T tied)";
    // Copied rather than moved, because the shooting chart below needs the same names.
    points.categories = games;
    points.series = {{"Points for", {}}, {"Points against", {}}};
    for (const reportRow& game : d.games) {
        points.series[0].values.push_back(count(game.teamFinal));
        points.series[1].values.push_back(count(game.opntFinal));
        // Every game gets a tag, so tags and categories stay in step. A 61 to 54 game is a "win"
        // and 50 to 50 a "tie", but 0 to 0 gets an empty tag, not a tie.
        const char* tag = "";
        if (game.teamFinal != 0 || game.opntFinal != 0)
            tag = game.teamFinal > game.opntFinal ? "win" : game.teamFinal < game.opntFinal ? "loss" : "tie";
        points.categoryTags.push_back(tag);
    }
    doc.charts.push_back(std::move(points));
    doc.charts.push_back(shootingChart(games, d.games, percentRoundedToSingle));
    return doc;
}

reportDocument psDocument(psOptionView options, const psReportData& d) {
    reportDocument doc;
    doc.report = "player-season";
    doc.reportName = psReportTitle;
    doc.team = d.teamName;
    doc.player = d.displayForm;
    if (options[psOpt::hdTeamName]) doc.headingLines.push_back(trimBlanks(d.teamName));
    if (options[psOpt::hdTitle])
        addTitle(doc, seasonHeading::title("Player Season Report:", options[psOpt::gameSet]));
    if (options[psOpt::hdPlayerName])
        doc.headingLines.push_back(trimBlanks("Player name:  " + d.displayForm));
    addPSTable(doc, options, d);
    doc.rowHeader = "Opponent";
    if (options[psOpt::showAbbrKey]) doc.abbreviations = reportTable::abbreviationPairs(psAbbreviationKey());

    if (doc.rows.empty()) return doc;
    // The categories come from the table's rows but the values from d.games, so both must list the
    // same games in the same order.
    const std::vector<std::string> games = rowLabels(doc, "game");
    chartSpec points;
    points.id = "points-by-game";
    points.title = "Points by game";
    points.categories = games;
    points.series = {{"Points", {}}};
    for (const reportRow& game : d.games) points.series[0].values.push_back(count(playerPoints(game.stats)));
    doc.charts.push_back(std::move(points));
    // This report's percentages follow percentInSingle, where the season games report uses
    // percentRoundedToSingle; each chart has to keep the rule of its own report.
    doc.charts.push_back(shootingChart(games, d.games, percentInSingle));
    return doc;
}

reportDocument tsDocument(tsOptionView options, const tsReportData& d) {
    reportDocument doc;
    doc.report = "season-players";
    doc.reportName = tsReportTitle;
    doc.team = d.teamName;
    if (options[tsOpt::hdTeamName]) doc.headingLines.push_back(trimBlanks(d.teamName));
    if (options[tsOpt::hdTitle])
        addTitle(doc, seasonHeading::title("Team Season Report:", options[tsOpt::gameSet]));
    addSeasonHeading(doc,
                     {options[tsOpt::hdConfRecord] != 0, options[tsOpt::hdNonconfRecord] != 0,
                      options[tsOpt::hdTrmtRecord] != 0, options[tsOpt::hdTotalRecord] != 0},
                     d.winLoss, options[tsOpt::hdTeamQtrScores] != 0, options[tsOpt::hdOpntQtrScores] != 0,
                     d.seasonScores);
    addTSTable(doc, options, d);
    doc.rowHeader = "Player";
    if (options[tsOpt::showAbbrKey]) doc.abbreviations = reportTable::abbreviationPairs(tsAbbreviationKey());

    if (doc.rows.empty() || d.players.empty()) return doc;
    chartSpec perGame;
    perGame.id = "per-game-by-player";
    perGame.title = "Points, rebounds and assists per game, by player";
    // These labels are matched by position with d.players in the loop below.
    perGame.categories = rowLabels(doc, "player");
    perGame.series = {{"Pts/Game", {}}, {"Reb/Game", {}}, {"Ast/Game", {}}};
    for (const reportRow& player : d.players) {
        const statVector& s = player.stats;
        // Each average divides by the player's own number of games, not the team's: 45 points in 6
        // games give 7.5.
        perGame.series[0].values.push_back(real(ratio(playerPoints(s), player.games)));
        perGame.series[1].values.push_back(real(ratio(sum16(s[plOffReb], s[plDefReb]), player.games)));
        perGame.series[2].values.push_back(real(ratio(s[plAssists], player.games)));
    }
    doc.charts.push_back(std::move(perGame));
    return doc;
}
