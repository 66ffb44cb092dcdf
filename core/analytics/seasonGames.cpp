#include "core/analytics/seasonGames.h"

#include <algorithm>

#include "core/games/gameFile.h"
#include "core/games/seasonPass.h"

bool seasonGame::hasStatistics() const {
    return std::any_of(players.begin(), players.end(), [](const playerLine& p) {
        return std::any_of(p.stats.begin(), p.stats.end(), [](std::uint16_t v) { return v != 0; });
    });
}

bool seasonGame::hasScore() const { return scores[scTeamFinal] != 0 || scores[scOpntFinal] != 0; }

bool seasonGame::hasOpponentStatistics() const {
    return std::any_of(opnt.begin(), opnt.begin() + opGamesWon, [](std::uint16_t v) { return v != 0; });
}

// The pointer leads into this game's own list, so it lasts only while that list is unchanged; of
// two equal names the first is found.
const playerLine* seasonGame::findPlayer(std::string_view displayName) const {
    for (const playerLine& p : players)
        if (p.name == displayName) return &p;
    return nullptr;
}

playerFinder::playerFinder(const std::vector<std::string>& names) : found_(names.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) places_[names[i]].push_back(i);
}

const std::vector<const playerLine*>& playerFinder::in(const seasonGame& game) {
    std::fill(found_.begin(), found_.end(), nullptr);
    if (lastAt_.size() < game.players.size()) lastAt_.resize(game.players.size(), nullptr);
    for (std::size_t k = 0; k < game.players.size(); ++k) {
        const playerLine& p = game.players[k];
        // A team's games nearly always list their records in the same
        // order: the name found at this place in the last game is
        // compared before the name is looked up.
        const placesMap::value_type*& name = lastAt_[k];
        if (name == nullptr || name->first != p.name) {
            const auto found = places_.find(p.name);
            name = found == places_.end() ? nullptr : &*found;
        }
        // The first record of a name is the one findPlayer gives.
        if (name == nullptr || found_[name->second.front()] != nullptr) continue;
        for (const std::size_t place : name->second) found_[place] = &p;
    }
    return found_;
}

std::vector<seasonGame> readSeasonGames(gameFileMgr& gfm) {
    seasonPass pass(gfm);
    const TNSCollection<dateFileEntry>& entries = gfm.getDFList();
    std::vector<seasonGame> games;
    games.reserve(static_cast<std::size_t>(entries.getCount()));
    for (int i = 0; i < entries.getCount(); ++i) {
        const dateFileEntry& entry = *entries.at(i);
        const gameFile& file = pass.game(i);
        seasonGame& g = games.emplace_back();
        g.item = file.schedItem;
        g.dateOpnt = entry.dateOpnt;
        g.label = compactDateOpnt(g.dateOpnt);
        g.file = entry.path;
        g.fileName = g.file.filename().native();
        g.damaged = entry.damaged;
        g.scores = file.scores;
        g.opnt = file.opntRec.opntRec;
        g.players.reserve(static_cast<std::size_t>(file.playerRecs->getCount()));
        file.playerRecs->forEach([&](const playerRecord& r) {
            g.players.push_back(playerLine{r.name->fullName, r.statRec});
        });
        // Its figures are copied: the pass need not hold two images of
        // the season, and the next game reuses this one's memory.
        pass.release(i);
    }
    const auto before = [](const seasonGame& a, const seasonGame& b) { return dateBefore(a.item, b.item); };
    // The team's list is nearly always in date order already: a stable
    // sort would leave it as it is, only after moving every game.
    if (!std::is_sorted(games.begin(), games.end(), before))
        std::stable_sort(games.begin(), games.end(), before);
    return games;
}
