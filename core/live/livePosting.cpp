/*
 * Turns a box score into the values a game stores, checks them against the entry limits, compares
 * them with what the game holds and writes them. postingOf builds the livePosting that the refusal
 * check, the stored check and the write all take, so each works on the same numbers. The
 * opponent's won-lost record is carried over from the game, which keeps it from causing a
 * difference or being changed by a posting. postToGame checks no limits itself, so postingRefusal
 * has to be asked beforehand.
 */
#include "core/live/livePosting.h"

#include <algorithm>

namespace {

// The dialogs' fields: quarters and overtime 0 to 99, finals 0 to 300,
// every statistic 0 to 99, a player's quarters at most 4 and fouls at most 5.
constexpr int quarterLimit = 99;
constexpr int finalLimit = 300;
// The limits are inclusive: 99 passes and 100 is refused.
constexpr int valueLimit = 99;

bool allZero(const statVector& v) {
    return std::all_of(v.begin(), v.end(), [](std::uint16_t x) { return x == 0; });
}

// Indexed by position in a player's statVector, so the order must match that of the statistics. A
// list shorter than statRecSize would still compile and leave null pointers at its end.
const char* const statWords[statRecSize] = {"quarters",
                                            "3-point attempts",
                                            "3-point made",
                                            "2-point attempts",
                                            "2-point made",
                                            "free throw attempts",
                                            "free throws made",
                                            "offensive rebounds",
                                            "defensive rebounds",
                                            "fouls",
                                            "assists",
                                            "steals",
                                            "turnovers",
                                            "blocked shots",
                                            "charges taken",
                                            "points against"};

// Covers the opponent's values below opGamesWon; the won-lost record that follows is never checked
// against a limit and needs no words.
const char* const opntWords[opGamesWon] = {"3-point attempts",   "3-point made",        "2-point attempts",
                                           "2-point made",       "free throw attempts", "free throws made",
                                           "offensive rebounds", "defensive rebounds",  "fouls",
                                           "turnovers",          "blocked shots"};

}  // namespace

livePosting postingOf(const liveBox& box, const gameFile& game) {
    return postingOf(box, game.opntRec.opntRec);
}

// Needs only the opponent's stored values, so a posting can be made without a gameFile; the other
// overload passes on the game's own.
livePosting postingOf(const liveBox& box, const opntVector& storedOpponent) {
    livePosting posting;
    int teamOT = 0, opntOT = 0;
    const std::vector<livePeriodLine>& periods = box.periods();
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (i < static_cast<std::size_t>(regulationPeriods)) {
            // Team and opponent alternate: the third quarter, i = 2, goes to scores[4] and
            // scores[5].
            posting.scores[2 * i] = static_cast<std::uint16_t>(periods[i].teamPoints);
            posting.scores[2 * i + 1] = static_cast<std::uint16_t>(periods[i].opntPoints);
        } else {
            // The game has one overtime score a side, so overtimes of 7 to 7 and 9 to 4 are stored
            // as 16 to 11.
            teamOT += periods[i].teamPoints;
            opntOT += periods[i].opntPoints;
        }
    }
    posting.scores[scTeamOT] = static_cast<std::uint16_t>(teamOT);
    posting.scores[scOpntOT] = static_cast<std::uint16_t>(opntOT);
    posting.scores[scTeamFinal] = static_cast<std::uint16_t>(box.teamPoints());
    posting.scores[scOpntFinal] = static_cast<std::uint16_t>(box.opntPoints());
    posting.opponent = box.opponent();
    // The box knows nothing of the opponent's season record, so both figures are taken from the
    // stored values; otherwise writing the posting would replace them.
    posting.opponent[opGamesWon] = storedOpponent[opGamesWon];
    posting.opponent[opGamesLost] = storedOpponent[opGamesLost];
    for (const livePlayerLine& p : box.players()) posting.players.emplace_back(p.name, p.stats);
    return posting;
}

// Returns the first reason found, in the order scores, opponent, players. The 0 to 0 test comes
// first, so an empty box is refused for that.
std::string postingRefusal(const livePosting& posting) {
    const scoreVector& s = posting.scores;
    if (s[scTeamFinal] == 0 && s[scOpntFinal] == 0) return "A zero to zero game score cannot be entered.";
    for (int i = 0; i < scTeamFinal; ++i)
        if (s[static_cast<std::size_t>(i)] > quarterLimit)
            return "A period score above " + std::to_string(quarterLimit) + " cannot be entered.";
    if (s[scTeamFinal] > finalLimit || s[scOpntFinal] > finalLimit)
        return "A final score above " + std::to_string(finalLimit) + " cannot be entered.";
    for (int i = 0; i < opGamesWon; ++i)
        if (posting.opponent[static_cast<std::size_t>(i)] > valueLimit)
            return "The opponent's " + std::string(opntWords[i]) + " are more than " +
                   std::to_string(valueLimit) + ".";
    for (const auto& [name, values] : posting.players)
        for (int i = 0; i < statRecSize; ++i)
            if (values[static_cast<std::size_t>(i)] > valueLimit)
                return name + "'s " + statWords[i] + " are more than " + std::to_string(valueLimit) + ".";
    return {};
}

// Exact equality is required for the scores and the opponent's values. A player without a record
// in the game matches only if the box has nothing for him.
bool postingStored(const livePosting& posting, const gameFile& game) {
    if (game.scores != posting.scores) return false;
    if (game.opntRec.opntRec != posting.opponent) return false;
    for (const auto& [name, values] : posting.players) {
        const playerRecord* record = game.getPlayerRec(std::string_view(name));
        if (record == nullptr ? !allZero(values) : record->statRec != values) return false;
    }
    return true;
}

bool nothingStored(const gameFile& game) {
    if (std::any_of(game.scores.begin(), game.scores.end(), [](std::uint16_t x) { return x != 0; }))
        return false;
    // Stops before opGamesWon, so a game whose opponent has just a won-lost record entered still
    // counts as empty.
    for (int i = 0; i < opGamesWon; ++i)
        if (game.opntRec.opntRec[static_cast<std::size_t>(i)] != 0) return false;
    const playerRecordList* records = game.getPlayerRecList();
    // A missing record list counts as no player values.
    for (int i = 0; records != nullptr && i < records->getCount(); ++i)
        if (!allZero(records->at(i)->statRec)) return false;
    return true;
}

// The writes go in a fixed order, and a failure returns at once without taking back those already
// made.
opResult postToGame(const livePosting& posting, gameFile& game, teamFile& team) {
    opResult result = game.setScores(posting.scores);
    if (!result.ok()) return result;
    opntRecord opponent;
    opponent.setOpntRecord(posting.opponent);
    result.also(game.setOpntRec(opponent));
    if (!result.ok()) return result;
    for (const auto& [name, values] : posting.players) {
        const playerRecord* record = game.getPlayerRec(std::string_view(name));
        // A player whose box values are all zero is still written when the game holds figures for
        // him, so that old values are cleared; he is passed over only when both are zero.
        if (record == nullptr || (allZero(values) && allZero(record->statRec))) continue;
        // The name is copied out first, so the two calls below do not depend on the record while
        // it is being written.
        const playerName player = *record->name;
        result.also(game.setPlayerRec(player, values));
        if (!result.ok()) return result;
        // The mark in the team file follows the player's own write, so a failed write leaves him
        // unmarked by this call.
        result.also(team.setDataEntered(player));
        if (!result.ok()) return result;
    }
    return result;
}
