#include "core/games/seasonPass.h"

#include <algorithm>

#include "base/text.h"

namespace {

// Adds one game's score values and counts it in `winLoss` by its finals
// and its category.
void countGame(const gameFile& g, scoreVector& scores, winLossVector& winLoss) {
    for (std::size_t k = 0; k < scores.size(); ++k)
        scores[k] = static_cast<std::uint16_t>(scores[k] + g.scores[k]);
    if (g.getTeamScore() == g.getOpntScore()) return;
    const bool won = g.getTeamScore() > g.getOpntScore();
    ++winLoss[won ? wlTotalWon : wlTotalLost];
    const unsigned category = g.schedItem.category;
    if (category <= catTournament) ++winLoss[wlConfWon + 2 * category + (won ? 0 : 1)];
}

}  // namespace

seasonPass::seasonPass(gameFileMgr& gfm)
    : gfm_(gfm), entries_(gfm.getDFList()), read_(static_cast<std::size_t>(entries_.getCount())) {}

int seasonPass::filesRead() const {
    return static_cast<int>(
        std::count_if(read_.begin(), read_.end(), [](const auto& g) { return g != nullptr; }));
}

int seasonPass::indexOf(std::string_view dateOpnt) const {
    for (int i = 0; i < entries_.getCount(); ++i)
        if (entries_.at(i)->dateOpnt == dateOpnt) return i;
    return -1;
}

const gameFile& seasonPass::game(int index) {
    std::unique_ptr<gameFile>& slot = read_[static_cast<std::size_t>(index)];
    if (!slot) slot = gfm_.openGame(index);
    return *slot;
}

void seasonPass::getScrRec(scoreVector& scores, winLossVector& winLoss) {
    scores.fill(0);
    winLoss.fill(0);
    for (int i = 0; i < entries_.getCount(); ++i) countGame(game(i), scores, winLoss);
}

const gameFile* seasonPass::findGame(std::string_view dateOpnt) {
    const int index = indexOf(dateOpnt);
    return index < 0 ? nullptr : &game(index);
}

bool seasonPass::getGameTotals(std::string_view dateOpnt, std::string& opponent, statVector& totals) {
    const gameFile* g = findGame(dateOpnt);
    if (!g || !g->dataEntered()) return false;
    opponent = cutCodePoints(g->schedItem.opponent, scheduleItem::opponentLimit);
    g->getStatTotals(totals);
    return true;
}

int seasonPass::getNGames(const schedList& games) const {
    int n = 0;
    games.forEach([&](const std::string& s) {
        if (indexOf(s) >= 0) ++n;
    });
    return n;
}

int seasonPass::getOpntTotals(const schedList& games, opntVector& totals) {
    int n = 0;
    games.forEach([&](const std::string& s) {
        const int index = indexOf(s);
        if (index < 0) return;
        ++n;
        const opntVector& values = game(index).opntRec.opntRec;
        for (std::size_t k = 0; k < totals.size(); ++k)
            totals[k] = static_cast<std::uint16_t>(totals[k] + values[k]);
    });
    return n;
}

int seasonPass::getPlGSList(std::string_view displayName, const schedList& games, playerGSList& out) {
    games.forEach([&](const std::string& s) {
        const int index = indexOf(s);
        if (index < 0) return;
        const gameFile& g = game(index);
        const playerRecord* record = g.getPlayerRec(displayName);
        if (!record || record->statRec[plQuarters] == 0) return;
        auto row = std::make_unique<playerGameStats>(g.schedItem.opponent, *record);
        row->game = g.schedItem;
        row->teamFinal = g.getTeamScore();
        row->opntFinal = g.getOpntScore();
        out.insert(std::move(row));
    });
    return games.getCount();
}

int seasonPass::getSnPlStats(const schedList& games, TNSCollection<seasonRecord>& seasonRecs) {
    games.forEach([&](const std::string& s) {
        const int index = indexOf(s);
        if (index < 0) return;
        const gameFile& g = game(index);
        seasonRecs.forEach([&](seasonRecord& season) {
            const playerRecord* record = g.getPlayerRec(std::string_view(season.name));
            if (record && record->statRec[plQuarters] != 0) season.incStatRec(record->statRec);
        });
    });
    return games.getCount();
}
