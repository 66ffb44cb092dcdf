#include "core/reports/seasonFigures.h"

#include <array>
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
    if (choice.opponents) {
        pass.getOpntTotals(games, f.opntTotals);
        // The same sums wide, game by game as the pass took them.
        std::array<unsigned long long, opntRecSize> wide{};
        games.forEach([&](const std::string& dateOpnt) {
            if (const gameFile* g = pass.findGame(dateOpnt))
                for (std::size_t k = 0; k < wide.size(); ++k) wide[k] += g->opntRec.opntRec[k];
        });
        f.opntTotalsWrapped = opntWrapped(wide);
    }
    if (choice.gameRows)
        games.forEach([&](const std::string& dateOpnt) {
            reportRow row;
            if (!pass.getGameTotals(dateOpnt, row.label, row.stats)) return;
            const gameFile& g = *pass.findGame(dateOpnt);
            wrapCheck players;
            g.getPlayerRecList()->forEach([&](const playerRecord& r) { players.add(r.statRec); });
            row.wrapped = players.wrapped();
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
