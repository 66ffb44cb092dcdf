#include "core/games/seasonPass.h"

#include <algorithm>
#include <functional>

#include "base/text.h"

seasonPass::seasonPass(gameFileMgr& gfm)
    : gfm_(gfm), entries_(gfm.getDFList()), read_(static_cast<std::size_t>(entries_.getCount())) {}

int seasonPass::indexOf(std::string_view dateOpnt) const {
    // Every query looks up each game it is given: the strings are sorted
    // once, with their entries' indexes, and searched. Of equal strings the
    // first entry sorts first.
    if (byDateOpnt_.empty() && entries_.getCount() > 0) {
        byDateOpnt_.reserve(static_cast<std::size_t>(entries_.getCount()));
        for (int i = 0; i < entries_.getCount(); ++i) byDateOpnt_.emplace_back(entries_.at(i)->dateOpnt, i);
        std::sort(byDateOpnt_.begin(), byDateOpnt_.end());
    }
    const auto found =
        std::lower_bound(byDateOpnt_.begin(), byDateOpnt_.end(), dateOpnt,
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    return found != byDateOpnt_.end() && found->first == dateOpnt ? found->second : -1;
}

const gameFile& seasonPass::game(int index) {
    std::unique_ptr<gameFile>& slot = read_[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = gfm_.openGame(index, std::move(spareRecords_));
        ++filesRead_;
    }
    return *slot;
}

void seasonPass::release(int index) {
    std::unique_ptr<gameFile>& slot = read_[static_cast<std::size_t>(index)];
    if (slot) spareRecords_ = std::move(slot->playerRecs);
    slot.reset();
}

void seasonPass::addScores(const gameFile& g, scoreVector& scores, winLossVector& winLoss) {
    for (std::size_t k = 0; k < scores.size(); ++k)
        scores[k] = static_cast<std::uint16_t>(scores[k] + g.scores[k]);
    // A tie, and a game without a score, counts nowhere.
    if (g.getTeamScore() == g.getOpntScore()) return;
    const bool won = g.getTeamScore() > g.getOpntScore();
    ++winLoss[won ? wlTotalWon : wlTotalLost];
    const unsigned category = g.schedItem.category;
    if (category <= catTournament) ++winLoss[wlConfWon + 2 * category + (won ? 0 : 1)];
}

void seasonPass::addOpponent(const gameFile& g, opntVector& totals) {
    const opntVector& values = g.opntRec.opntRec;
    for (std::size_t k = 0; k < totals.size(); ++k)
        totals[k] = static_cast<std::uint16_t>(totals[k] + values[k]);
}

bool seasonPass::gameTotals(const gameFile& g, std::string& opponent, statVector& totals) {
    if (!g.dataEntered()) return false;
    opponent = cutCodePoints(g.schedItem.opponent, scheduleItem::opponentLimit);
    g.getStatTotals(totals);
    return true;
}

void seasonPass::addSeasonStats(const gameFile& g, TNSCollection<seasonRecord>& seasonRecs) {
    // Every season record looks for its player by display form, the first
    // record of that form in list order: the game's display forms are laid
    // side by side once for those searches.
    const playerRecordList& records = *g.getPlayerRecList();
    std::vector<std::string_view> names;
    names.reserve(static_cast<std::size_t>(records.getCount()));
    records.forEach([&](const playerRecord& r) { names.emplace_back(r.name->fullName); });
    // Sorted by last then first name, the records nearly always have their
    // display forms in strictly rising order too, no two alike: then a
    // form is found at the place after the one found before (the season
    // records come in the same order), or else by halves. Otherwise every
    // search goes through the list from the start.
    const bool rising = std::adjacent_find(names.begin(), names.end(), std::greater_equal<>()) == names.end();
    std::size_t next = 0;
    seasonRecs.forEach([&](seasonRecord& season) {
        const std::string_view name = season.name;
        auto found = names.end();
        if (!rising) {
            found = std::find(names.begin(), names.end(), name);
        } else if (next < names.size() && names[next] == name) {
            found = names.begin() + static_cast<std::ptrdiff_t>(next);
        } else {
            found = std::lower_bound(names.begin(), names.end(), name);
            if (found != names.end() && *found != name) found = names.end();
        }
        if (found == names.end()) return;
        next = static_cast<std::size_t>(found - names.begin()) + 1;
        const playerRecord& record = *records.at(static_cast<int>(found - names.begin()));
        if (record.statRec[plQuarters] != 0) season.incStatRec(record.statRec);
    });
}

void seasonPass::getScrRec(scoreVector& scores, winLossVector& winLoss) {
    scores.fill(0);
    winLoss.fill(0);
    for (int i = 0; i < entries_.getCount(); ++i) addScores(game(i), scores, winLoss);
}

const gameFile* seasonPass::findGame(std::string_view dateOpnt) {
    const int index = indexOf(dateOpnt);
    return index < 0 ? nullptr : &game(index);
}

bool seasonPass::getGameTotals(std::string_view dateOpnt, std::string& opponent, statVector& totals) {
    const gameFile* g = findGame(dateOpnt);
    return g && gameTotals(*g, opponent, totals);
}

// Works from the list alone and opens no file. A string given twice counts twice.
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
        addOpponent(game(index), totals);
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
        if (index >= 0) addSeasonStats(game(index), seasonRecs);
    });
    return games.getCount();
}
