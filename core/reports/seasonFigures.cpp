#include "core/reports/seasonFigures.h"

#include <string>
#include <utility>

#include "core/games/seasonPass.h"

seasonFigures gatherSeasonFigures(gameFileMgr& gfm, const schedList& games,
                                  const seasonFigureChoice& choice) {
    seasonFigures f;
    // One pass for every figure: each game file is read at most once, the
    // first time a figure needs it.
    seasonPass pass(gfm);
    if (choice.seasonTotals) pass.getScrRec(f.scores, f.winLoss);
    f.listedGames = pass.getNGames(games);
    if (choice.opponents) pass.getOpntTotals(games, f.opntTotals);
    if (choice.gameRows)
        games.forEach([&](const std::string& dateOpnt) {
            reportRow row;
            if (!pass.getGameTotals(dateOpnt, row.label, row.stats)) return;
            const gameFile& g = *pass.findGame(dateOpnt);
            row.dateOpnt = dateOpnt;
            row.schedule = g.schedItem;
            row.teamFinal = g.getTeamScore();
            row.opntFinal = g.getOpntScore();
            f.gameRows.push_back(std::move(row));
        });
    if (choice.seasonRecs) pass.getSnPlStats(games, *choice.seasonRecs);
    return f;
}

void getGameSetStrings(gameFileMgr& gfm, unsigned short gameSet, schedList& games) {
    switch (gameSet) {
        case gamesConference:
            gfm.getConfDOStrings(games);
            break;
        case gamesNonconference:
            gfm.getNConfDOStrings(games);
            break;
        case gamesTournament:
            gfm.getTrmtDOStrings(games);
            break;
        default:
            gfm.getDateOpntStrings(games);
            break;
    }
}
