#include "core/reports/seasonFigures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/games/seasonPass.h"

seasonFigures gatherSeasonFigures(gameFileMgr& gfm, const schedList& games,
                                  const seasonFigureChoice& choice) {
    seasonFigures f;
    seasonPass pass(gfm);
    const int count = pass.entryCount();
    // The entry each listed string names (-1 for none), and how many times
    // each game is listed: a game listed twice counts twice.
    std::vector<int> listed;
    listed.reserve(static_cast<std::size_t>(games.getCount()));
    std::vector<int> times(static_cast<std::size_t>(count), 0);
    games.forEach([&](const std::string& dateOpnt) {
        const int index = pass.indexOf(dateOpnt);
        listed.push_back(index);
        if (index >= 0) ++times[static_cast<std::size_t>(index)];
    });
    f.listedGames =
        static_cast<int>(std::count_if(listed.begin(), listed.end(), [](int i) { return i >= 0; }));

    // Every figure of a game is taken at one visit, and the game let go
    // before the next one is read: the gathering holds one game's records
    // at a time, not the season's. The games are visited in the order the
    // figures first need them, so that the files that cannot be read are
    // told in that order: every game in file order for the season totals,
    // otherwise the listed ones as listed. The sums come out the same in
    // any order (16-bit sums, and a sum that wrapped has wrapped in any).
    const bool listedFigures = choice.opponents || choice.gameRows || choice.seasonRecs != nullptr;
    std::vector<int> order;
    if (choice.seasonTotals) {
        for (int i = 0; i < count; ++i) order.push_back(i);
    } else if (listedFigures) {
        std::vector<bool> seen(static_cast<std::size_t>(count), false);
        for (const int index : listed)
            if (index >= 0 && !seen[static_cast<std::size_t>(index)]) {
                seen[static_cast<std::size_t>(index)] = true;
                order.push_back(index);
            }
    }

    // The opponents' sums wide as well, to tell whether the 16-bit ones
    // wrapped.
    std::array<unsigned long long, opntRecSize> wide{};
    std::vector<std::optional<reportRow>> rows(choice.gameRows ? static_cast<std::size_t>(count) : 0);
    for (const int index : order) {
        const gameFile& g = pass.game(index);
        if (choice.seasonTotals) seasonPass::addScores(g, f.scores, f.winLoss);
        const int n = listedFigures ? times[static_cast<std::size_t>(index)] : 0;
        for (int k = 0; k < n; ++k) {
            if (choice.opponents) {
                seasonPass::addOpponent(g, f.opntTotals);
                for (std::size_t v = 0; v < wide.size(); ++v) wide[v] += g.opntRec.opntRec[v];
            }
            if (choice.seasonRecs) seasonPass::addSeasonStats(g, *choice.seasonRecs);
        }
        if (choice.gameRows && n > 0) {
            reportRow row;
            if (seasonPass::gameTotals(g, row.label, row.stats)) {
                wrapCheck players;
                g.getPlayerRecList()->forEach([&](const playerRecord& r) { players.add(r.statRec); });
                row.wrapped = players.wrapped();
                row.schedule = g.schedItem;
                row.teamFinal = g.getTeamScore();
                row.opntFinal = g.getOpntScore();
                rows[static_cast<std::size_t>(index)] = std::move(row);
            }
        }
        pass.release(index);
    }
    if (choice.opponents) f.opntTotalsWrapped = opntWrapped(wide);
    // A row for every listed string whose game has data entered, in the
    // list's order.
    if (choice.gameRows) {
        int position = 0;
        games.forEach([&](const std::string& dateOpnt) {
            const int index = listed[static_cast<std::size_t>(position++)];
            if (index < 0 || !rows[static_cast<std::size_t>(index)]) return;
            reportRow& row = f.gameRows.emplace_back(*rows[static_cast<std::size_t>(index)]);
            row.dateOpnt = dateOpnt;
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
