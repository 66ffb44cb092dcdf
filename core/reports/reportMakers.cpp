/*
 * Carries each of the four reports from its figures to its destinations in three layers. A make
 * function hands deliverReport a callback; the callback gathers the figures into a plain data
 * struct and then writes that struct as text, so gathering is finished before the first character
 * goes out. The same option vector goes to both steps, because it decides which season and table
 * figures are collected as well as which are printed. The player season report differs: its rows
 * arrive ready, and its gathering consults no option.
 */
#include "core/reports/reportMakers.h"

#include <cstdio>
#include <memory>

#include "core/delivery/reportDelivery.h"
#include "core/reports/reportDocument.h"
#include "core/reports/seasonFigures.h"
#include "core/settings/rating.h"

// The settings store holds the vectors the writers read.
static_assert(gameReport::count == tgOpt::elementCount);
static_assert(TSGReport::count == tsgOpt::elementCount);
static_assert(PSReport::count == psOpt::elementCount);
static_assert(TSReport::count == tsOpt::elementCount);

ratingFunction ratingWith(const ratingRecord& weights) {
    return [&weights](const statVector& stats) { return calculateRating(stats, weights); };
}

// The game's own figures are copied whatever the options say. Only the season scores and the
// win-loss record depend on them, and when neither option is set they stay as tgReportData
// initialises them.
tgReportData gatherTGReport(tgOptionView options, const std::string& teamName, const gameFile& game,
                            gameFileMgr& gfm, const std::vector<const playerRecord*>& players,
                            ratingFunction rating) {
    tgReportData d;
    d.teamName = teamName;
    d.opponent = game.schedItem.opponent;
    d.longDate = game.schedItem.getLDateStr();
    d.isoDate = isoDateOf(game.schedItem);
    d.category = game.schedItem.category;
    d.home = game.schedItem.home;
    game.getScores(d.scores);
    game.opntRec.getOpntRecord(d.opnt);
    // The season figures cost a read of every game file.
    if (options[tgOpt::teamRecord] || options[tgOpt::seasonQtrScores])
        gfm.getScrRec(d.seasonScores, d.winLoss);
    // Null entries are dropped, so there may be fewer rows than entries; the rest keep the list's
    // order.
    for (const playerRecord* record : players) {
        if (!record) continue;
        reportRow row;
        // A record without a name still gets its row, with an empty label, so its statistics are
        // not lost.
        row.label = record->name ? record->name->fullName : std::string();
        record->getStatRecord(row.stats);
        d.players.push_back(std::move(row));
    }
    d.rating = std::move(rating);
    return d;
}

namespace {

// True when an option from firstRecord to lastQuarter is set, both ends included. The season
// options of a vector must therefore lie together between those two elements: one added outside
// the range would not cause the season totals to be gathered.
bool seasonHeadingNeeded(std::span<const unsigned short> options, int firstRecord, int lastQuarter) {
    for (int e = firstRecord; e <= lastQuarter; ++e)
        if (options[e]) return true;
    return false;
}

}  // namespace

tsgReportData gatherTSGReport(tsgOptionView options, const std::string& teamName, gameFileMgr& gfm,
                              const schedList& games, ratingFunction rating) {
    tsgReportData d;
    d.teamName = teamName;
    // Counts every string in the list, while listedGames counts those that name a game on file: 12
    // strings, one of them matching no game, give 12 and 11.
    d.listCount = games.getCount();
    seasonFigureChoice choice;
    // Season totals make the pass visit every game on file, not just the listed ones, so the
    // heading covers the whole season even when the list is short.
    choice.seasonTotals = seasonHeadingNeeded(options, tsgOpt::confRecord, tsgOpt::opntQtrScores);
    const bool table = !tsgLayout::blocks(options).empty();
    choice.gameRows = table;
    // With no column block selected there is no table to hold opponent lines, so their options
    // alone cause no game to be read.
    choice.opponents = table && (options[tsgOpt::opntTotals] || options[tsgOpt::opntAvgs]);
    seasonFigures f = gatherSeasonFigures(gfm, games, choice);
    d.seasonScores = f.scores;
    d.winLoss = f.winLoss;
    d.games = std::move(f.gameRows);
    d.listedGames = static_cast<unsigned short>(f.listedGames);
    d.opntTotals = f.opntTotals;
    d.opntTotalsWrapped = f.opntTotalsWrapped;
    // The opponent sums run over the same listed games, a game listed twice counting twice, so
    // their game count is the same number.
    d.opntGames = static_cast<unsigned short>(f.listedGames);
    d.rating = std::move(rating);
    return d;
}

psReportData gatherPSReport(const std::string& teamName, const std::string& displayForm,
                            const playerGSList& rows, ratingFunction rating) {
    psReportData d;
    d.teamName = teamName;
    d.displayForm = displayForm;
    // The games and wrapped fields of each row keep their defaults, since a line here stands for
    // one game and sums nothing.
    rows.forEach([&](const playerGameStats& game) {
        reportRow row;
        row.label = game.name;
        row.schedule = game.game;
        row.teamFinal = game.teamFinal;
        row.opntFinal = game.opntFinal;
        game.getPlStats(row.stats);
        d.games.push_back(std::move(row));
    });
    d.rating = std::move(rating);
    return d;
}

// The two lists do separate work: games chooses which games are summed, names which players are
// summed over them.
tsReportData gatherTSReport(tsOptionView options, const std::string& teamName, gameFileMgr& gfm,
                            const schedList& games, const TStringCollection& names, ratingFunction rating) {
    tsReportData d;
    d.teamName = teamName;
    seasonFigureChoice choice;
    choice.seasonTotals = seasonHeadingNeeded(options, tsOpt::hdConfRecord, tsOpt::hdOpntQtrScores);
    const bool table = !tspLayout::sections(options).empty();
    // Declared outside the branch because choice keeps a pointer to it during the gathering and
    // the rows are read from it afterwards. Without a table it stays empty, and the loop below
    // adds no player.
    TNSCollection<seasonRecord> records(25);
    if (table) {
        names.forEach([&](const std::string& name) { records.insert(std::make_unique<seasonRecord>(name)); });
        // The non-null pointer is itself the switch that makes the pass sum player statistics.
        choice.seasonRecs = &records;
        choice.opponents = options[tsOpt::showOpntTotals] || options[tsOpt::showOpntAvgs];
    }
    const seasonFigures f = gatherSeasonFigures(gfm, games, choice);
    d.seasonScores = f.scores;
    d.winLoss = f.winLoss;
    // Must follow gatherSeasonFigures, which fills the records through the pointer in choice.
    records.forEach([&](const seasonRecord& record) {
        reportRow row;
        row.label = record.name;
        row.games = record.nGames;
        record.getStatRec(row.stats);
        row.wrapped = record.wrapped;
        d.players.push_back(std::move(row));
    });
    d.listedGames = static_cast<unsigned short>(f.listedGames);
    d.opntTotals = f.opntTotals;
    d.opntTotalsWrapped = f.opntTotalsWrapped;
    d.opntGames = static_cast<unsigned short>(f.listedGames);
    d.rating = std::move(rating);
    return d;
}

void writeTGReport(std::ostream& os, tgOptionView options, const tgReportData& data) {
    writeTGHd(os, options, data);
    writeFields(os, options, data);
}

void writeTSGReport(std::ostream& os, tsgOptionView options, const tsgReportData& data) {
    writeTSGHd(os, options, data);
    writeTSGFld(os, options, data);
}

void writePSReport(std::ostream& os, psOptionView options, const psReportData& data) {
    writeHeading(os, options, data);
    writeFields(os, options, data);
    if (options[psOpt::showAbbrKey]) writePSAbbrKey(os);
}

void writeTSReport(std::ostream& os, tsOptionView options, const tsReportData& data) {
    writeTSHd(os, options, data);
    writeTSPFld(os, options, data);
    if (options[tsOpt::showAbbrKey]) writeTSPRAbbrev(os);
}

// The gathered data is a temporary that lives until the write returns. The rating function inside
// it refers to weights, which the caller keeps alive for at least that long.
void writeTGReportText(std::ostream& os, tgOptionView options, const ratingRecord& weights,
                       const teamFile& team, const gameFile& game, gameFileMgr& gfm,
                       const std::vector<const playerRecord*>& players) {
    writeTGReport(os, options,
                  gatherTGReport(options, team.teamName, game, gfm, players, ratingWith(weights)));
}

void writeTSGReportText(std::ostream& os, tsgOptionView options, const ratingRecord& weights,
                        const teamFile& team, gameFileMgr& gfm, const schedList& games) {
    writeTSGReport(os, options, gatherTSGReport(options, team.teamName, gfm, games, ratingWith(weights)));
}

void writePSReportText(std::ostream& os, psOptionView options, const ratingRecord& weights,
                       const teamFile& team, const std::string& displayForm, const playerGSList& rows) {
    writePSReport(os, options, gatherPSReport(team.teamName, displayForm, rows, ratingWith(weights)));
}

void writeTSReportText(std::ostream& os, tsOptionView options, const ratingRecord& weights,
                       const teamFile& team, gameFileMgr& gfm, const schedList& games,
                       const TStringCollection& names) {
    writeTSReport(os, options,
                  gatherTSReport(options, team.teamName, gfm, games, names, ratingWith(weights)));
}

// Nothing is gathered before deliverReport calls the lambda. The lambda captures the parameters by
// reference, so it is valid only while this call runs and must not be kept for later.
opResult makeTGReport(tgOptionView options, const ratingRecord& weights, const teamFile& team,
                      const gameFile& game, gameFileMgr& gfm, const std::string& fileName,
                      const std::vector<const playerRecord*>& players, const noticePresenter& present) {
    return deliverReport(
        destinationsOf(options), team.teamDir, tgReportTitle, fileName,
        [&](std::ostream& out) { writeTGReportText(out, options, weights, team, game, gfm, players); },
        present);
}

opResult makeTSGReport(tsgOptionView options, const ratingRecord& weights, const teamFile& team,
                       gameFileMgr& gfm, const std::string& fileName, const schedList& games,
                       const noticePresenter& present) {
    return deliverReport(
        destinationsOf(options), team.teamDir, tsgReportTitle, fileName,
        [&](std::ostream& out) { writeTSGReportText(out, options, weights, team, gfm, games); }, present);
}

opResult makePSReport(psOptionView options, const ratingRecord& weights, const teamFile& team,
                      const std::string& displayForm, const std::string& fileName, const playerGSList& rows,
                      const noticePresenter& present) {
    return deliverReport(
        destinationsOf(options), team.teamDir, psReportTitle, fileName,
        [&](std::ostream& out) { writePSReportText(out, options, weights, team, displayForm, rows); },
        present);
}

opResult makeTSReport(tsOptionView options, const ratingRecord& weights, const teamFile& team,
                      gameFileMgr& gfm, const std::string& fileName, const schedList& games,
                      const TStringCollection& names, const noticePresenter& present) {
    return deliverReport(
        destinationsOf(options), team.teamDir, tsReportTitle, fileName,
        [&](std::ostream& out) { writeTSReportText(out, options, weights, team, gfm, games, names); },
        present);
}
