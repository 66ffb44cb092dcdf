#include "core/reports/reportMakers.h"

#include <array>
#include <memory>

#include "core/delivery/reportDelivery.h"
#include "core/reports/seasonFigures.h"
#include "core/session.h"
#include "core/settings/rating.h"
#include "core/teams/teamFile.h"

ratingFunction currentRating() {
    return [](const unsigned short* stats) { return calculateRating(stats); };
}

tgReportData gatherTGReport(const unsigned short* options, const std::string& teamName, gameFile& game,
                            gameFileMgr& gfm, const std::vector<playerRecord*>& players,
                            ratingFunction rating) {
    tgReportData d;
    d.teamName = teamName;
    d.opponent = game.schedItem.opponent;
    d.longDate = game.schedItem.getLDateStr();
    d.category = game.schedItem.category;
    d.home = game.schedItem.home;
    game.getScores(d.scores);
    game.opntRec.getOpntRecord(d.opnt);
    // The season figures cost a read of every game file.
    if (options[tgOpt::teamRecord] || options[tgOpt::seasonQtrScores])
        gfm.getScrRec(d.seasonScores, d.winLoss);
    for (const playerRecord* record : players) {
        if (!record) continue;
        reportRow row;
        row.label = record->name ? record->name->fullName : std::string();
        record->getStatRecord(row.stats);
        d.players.push_back(std::move(row));
    }
    d.rating = std::move(rating);
    return d;
}

namespace {

bool seasonHeadingNeeded(const unsigned short* options, int firstRecord, int lastQuarter) {
    for (int e = firstRecord; e <= lastQuarter; ++e)
        if (options[e]) return true;
    return false;
}

}  // namespace

tsgReportData gatherTSGReport(const unsigned short* options, const std::string& teamName, gameFileMgr& gfm,
                              const schedList& games, ratingFunction rating) {
    tsgReportData d;
    d.teamName = teamName;
    d.listCount = games.getCount();
    seasonFigureChoice choice;
    choice.seasonTotals = seasonHeadingNeeded(options, tsgOpt::confRecord, tsgOpt::opntQtrScores);
    const bool table = !tsgLayout::blocks(options).empty();
    choice.gameRows = table;
    choice.opponents = table && (options[tsgOpt::opntTotals] || options[tsgOpt::opntAvgs]);
    seasonFigures f = gatherSeasonFigures(gfm, games, choice);
    d.seasonScores = f.scores;
    d.winLoss = f.winLoss;
    d.games = std::move(f.gameRows);
    d.listedGames = static_cast<unsigned short>(f.listedGames);
    d.opntTotals = f.opntTotals;
    d.opntGames = static_cast<unsigned short>(f.listedGames);
    d.rating = std::move(rating);
    return d;
}

psReportData gatherPSReport(const std::string& teamName, const std::string& displayForm,
                            const playerGSList& rows, ratingFunction rating) {
    psReportData d;
    d.teamName = teamName;
    d.displayForm = displayForm;
    rows.forEach([&](const playerGameStats& game) {
        reportRow row;
        row.label = game.name;
        game.getPlStats(row.stats);
        d.games.push_back(std::move(row));
    });
    d.rating = std::move(rating);
    return d;
}

tsReportData gatherTSReport(const unsigned short* options, const std::string& teamName, gameFileMgr& gfm,
                            const schedList& games, const TStringCollection& names, ratingFunction rating) {
    tsReportData d;
    d.teamName = teamName;
    seasonFigureChoice choice;
    choice.seasonTotals = seasonHeadingNeeded(options, tsOpt::hdConfRecord, tsOpt::hdOpntQtrScores);
    const bool table = !tspLayout::sections(options).empty();
    TNSCollection<seasonRecord> records(25);
    if (table) {
        names.forEach([&](const std::string& name) { records.insert(std::make_unique<seasonRecord>(name)); });
        choice.seasonRecs = &records;
        choice.opponents = options[tsOpt::showOpntTotals] || options[tsOpt::showOpntAvgs];
    }
    const seasonFigures f = gatherSeasonFigures(gfm, games, choice);
    d.seasonScores = f.scores;
    d.winLoss = f.winLoss;
    records.forEach([&](const seasonRecord& record) {
        reportRow row;
        row.label = record.name;
        row.games = record.nGames;
        record.getStatRec(row.stats);
        d.players.push_back(std::move(row));
    });
    d.listedGames = static_cast<unsigned short>(f.listedGames);
    d.opntTotals = f.opntTotals;
    d.opntGames = static_cast<unsigned short>(f.listedGames);
    d.rating = std::move(rating);
    return d;
}

void writeTGReport(std::ostream& os, const unsigned short* options, const tgReportData& data) {
    writeTGHd(os, options, data);
    writeFields(os, options, data);
}

void writeTSGReport(std::ostream& os, const unsigned short* options, const tsgReportData& data) {
    writeTSGHd(os, options, data);
    writeTSGFld(os, options, data);
}

void writePSReport(std::ostream& os, const unsigned short* options, const psReportData& data) {
    writeHeading(os, options, data);
    writeFields(os, options, data);
    if (options[psOpt::showAbbrKey]) writePSAbbrKey(os);
}

void writeTSReport(std::ostream& os, const unsigned short* options, const tsReportData& data) {
    writeTSHd(os, options, data);
    writeTSPFld(os, options, data);
    if (options[tsOpt::showAbbrKey]) writeTSPRAbbrev(os);
}

namespace {

std::array<unsigned short, tgOpt::elementCount> tgOptions() {
    std::array<unsigned short, tgOpt::elementCount> v{};
    rptMgr.gmRpt.getGameReport(v.data());
    return v;
}
std::array<unsigned short, tsgOpt::elementCount> tsgOptions() {
    std::array<unsigned short, tsgOpt::elementCount> v{};
    rptMgr.tsgRpt.getTSGReport(v.data());
    return v;
}
std::array<unsigned short, psOpt::elementCount> psOptions() {
    std::array<unsigned short, psOpt::elementCount> v{};
    rptMgr.psRpt.getPSReport(v.data());
    return v;
}
std::array<unsigned short, tsOpt::elementCount> tsOptions() {
    std::array<unsigned short, tsOpt::elementCount> v{};
    rptMgr.tsRpt.getTSReport(v.data());
    return v;
}

}  // namespace

void writeTGReportText(std::ostream& os, const std::vector<playerRecord*>& players) {
    if (!currentGameFile || !currentGFM) return;
    const auto options = tgOptions();
    writeTGReport(os, options.data(),
                  gatherTGReport(options.data(), currentTeamFile.teamName, *currentGameFile, *currentGFM,
                                 players, currentRating()));
}

void writeTSGReportText(std::ostream& os, const schedList& games) {
    if (!currentGFM) return;
    const auto options = tsgOptions();
    writeTSGReport(
        os, options.data(),
        gatherTSGReport(options.data(), currentTeamFile.teamName, *currentGFM, games, currentRating()));
}

void writePSReportText(std::ostream& os, const std::string& displayForm, const playerGSList& rows) {
    const auto options = psOptions();
    writePSReport(os, options.data(),
                  gatherPSReport(currentTeamFile.teamName, displayForm, rows, currentRating()));
}

void writeTSReportText(std::ostream& os, const schedList& games, const TStringCollection& names) {
    if (!currentGFM) return;
    const auto options = tsOptions();
    writeTSReport(
        os, options.data(),
        gatherTSReport(options.data(), currentTeamFile.teamName, *currentGFM, games, names, currentRating()));
}

int makeTGReport(const std::string& fileName, const std::vector<playerRecord*>& players) {
    const auto options = tgOptions();
    return deliverReport(destinationsOf(options.data()), currentTeamFile.teamDir, tgReportTitle, fileName,
                         [&](std::ostream& out) { writeTGReportText(out, players); });
}

int makeTSGReport(const std::string& fileName, const schedList& games) {
    const auto options = tsgOptions();
    return deliverReport(destinationsOf(options.data()), currentTeamFile.teamDir, tsgReportTitle, fileName,
                         [&](std::ostream& out) { writeTSGReportText(out, games); });
}

int makePSReport(const std::string& displayForm, const std::string& fileName, const playerGSList& rows) {
    const auto options = psOptions();
    return deliverReport(destinationsOf(options.data()), currentTeamFile.teamDir, psReportTitle, fileName,
                         [&](std::ostream& out) { writePSReportText(out, displayForm, rows); });
}

int makeTSReport(const std::string& fileName, const schedList& games, const TStringCollection& names) {
    const auto options = tsOptions();
    return deliverReport(destinationsOf(options.data()), currentTeamFile.teamDir, tsReportTitle, fileName,
                         [&](std::ostream& out) { writeTSReportText(out, games, names); });
}
