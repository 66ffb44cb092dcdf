#include "core/reports/seasonFigures.h"

#include <memory>
#include <string>

#include "base/text.h"
#include "core/games/gameFile.h"

seasonFigures gatherSeasonFigures(gameFileMgr& gfm, const schedList& games,
                                  const seasonFigureChoice& choice) {
    seasonFigures f;
    const TNSCollection<dateFileEntry>& entries = gfm.getDFList();
    // Each game file is read at most once, the first time it is needed.
    std::vector<std::unique_ptr<gameFile>> read(static_cast<std::size_t>(entries.getCount()));
    const auto game = [&](int index) -> gameFile& {
        auto& slot = read[static_cast<std::size_t>(index)];
        if (!slot) slot = gfm.openGame(index);
        return *slot;
    };

    if (choice.seasonTotals) {
        for (int i = 0; i < entries.getCount(); ++i) {
            const gameFile& g = game(i);
            for (std::size_t k = 0; k < f.scores.size(); ++k)
                f.scores[k] = static_cast<std::uint16_t>(f.scores[k] + g.scores[k]);
            // A tie, or a game without a score, counts nowhere.
            if (g.getTeamScore() == g.getOpntScore()) continue;
            const bool won = g.getTeamScore() > g.getOpntScore();
            ++f.winLoss[won ? wlTotalWon : wlTotalLost];
            const unsigned category = g.schedItem.category;
            if (category <= catTournament) ++f.winLoss[wlConfWon + 2 * category + (won ? 0 : 1)];
        }
    }

    const bool perGame = choice.opponents || choice.gameRows || choice.seasonRecs;
    for (int s = 0; s < games.getCount(); ++s) {
        const std::string& dateOpnt = *games.at(s);
        int index = -1;
        for (int i = 0; i < entries.getCount(); ++i)
            if (entries.at(i)->dateOpnt == dateOpnt) {
                index = i;
                break;
            }
        if (index < 0) continue;
        ++f.listedGames;
        if (!perGame) continue;
        gameFile& g = game(index);
        if (choice.opponents)
            for (std::size_t k = 0; k < f.opntTotals.size(); ++k)
                f.opntTotals[k] = static_cast<std::uint16_t>(f.opntTotals[k] + g.opntRec.opntRec[k]);
        if (g.stale != 0) continue;
        if (choice.gameRows && g.dataEntered() == 1) {
            reportRow row;
            row.label = cutCodePoints(g.schedItem.opponent, scheduleItem::opponentLimit);
            g.getStatTotals(row.stats);
            row.dateOpnt = dateOpnt;
            row.teamFinal = g.getTeamScore();
            row.opntFinal = g.getOpntScore();
            f.gameRows.push_back(std::move(row));
        }
        if (choice.seasonRecs)
            choice.seasonRecs->forEach([&](seasonRecord& season) {
                const playerRecord* record =
                    g.playerRecs ? g.playerRecs->findPlayerRec(season.name) : nullptr;
                if (record && record->statRec[plQuarters] != 0) season.incStatRec(record->statRec);
            });
    }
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
