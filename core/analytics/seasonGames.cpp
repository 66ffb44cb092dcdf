#include "core/analytics/seasonGames.h"

#include <algorithm>
#include <tuple>

#include "core/games/gameFile.h"

bool seasonGame::hasStatistics() const {
    return std::any_of(players.begin(), players.end(), [](const playerLine& p) {
        return std::any_of(p.stats.begin(), p.stats.end(), [](std::uint16_t v) { return v != 0; });
    });
}

bool seasonGame::hasScore() const { return scores[scTeamFinal] != 0 || scores[scOpntFinal] != 0; }

bool seasonGame::hasOpponentStatistics() const {
    return std::any_of(opnt.begin(), opnt.begin() + opGamesWon, [](std::uint16_t v) { return v != 0; });
}

const playerLine* seasonGame::findPlayer(std::string_view displayName) const {
    for (const playerLine& p : players)
        if (p.name == displayName) return &p;
    return nullptr;
}

std::vector<seasonGame> readSeasonGames(gameFileMgr& gfm) {
    const auto dateKey = [](const scheduleItem& s) {
        return std::tuple<int, int, int>(s.fullYearOf(), s.month, s.day);
    };
    std::vector<seasonGame> games;
    const TNSCollection<dateFileEntry>& entries = gfm.getDFList();
    games.reserve(static_cast<std::size_t>(entries.getCount()));
    for (int i = 0; i < entries.getCount(); ++i) {
        const std::unique_ptr<gameFile> read = gfm.openGame(i);
        const gameFile& file = *read;
        seasonGame g;
        g.readable = !file.stale;
        g.item = file.schedItem;
        g.dateOpnt = entries.at(i)->dateOpnt;
        g.label = compactDateOpnt(g.dateOpnt);
        g.scores = file.scores;
        g.opnt = file.opntRec.opntRec;
        file.playerRecs->forEach([&](const playerRecord& r) {
            g.players.push_back(playerLine{r.name->fullName, r.statRec});
        });
        // After the games of the same date, as the team's date list orders them.
        auto at = games.end();
        while (at != games.begin() && dateKey((at - 1)->item) > dateKey(g.item)) --at;
        games.insert(at, std::move(g));
    }
    return games;
}
