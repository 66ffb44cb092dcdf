// Posting a box score made from the events into the game: the values the
// score, opponent and player statistics dialogs would store for it, written
// through the same operations, with the same marks of statistics entered
// in the team file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/opResult.h"
#include "core/games/gameFile.h"
#include "core/games/statRecords.h"
#include "core/live/liveBox.h"
#include "core/teams/teamFile.h"

struct livePosting {
    // Q1 to Q4 of each side, all overtime periods together, the finals.
    scoreVector scores{};
    // The opponent's game values; its won-lost record as the game holds it.
    opntVector opponent{};
    // Every roster player's values, in roster order.
    std::vector<std::pair<std::string, statVector>> players;
};

// What the box gives the game `game`, or a game whose opponent's values are
// `storedOpponent`.
livePosting postingOf(const liveBox& box, const gameFile& game);
livePosting postingOf(const liveBox& box, const opntVector& storedOpponent);

// Why the dialogs would not take these values (a 0 to 0 score, a figure
// beyond a field's range), empty when they would.
std::string postingRefusal(const livePosting& posting);

// The game holds what posting would write.
bool postingStored(const livePosting& posting, const gameFile& game);
// The game holds no entered value: no score, no opponent value but its
// record, no player value.
bool nothingStored(const gameFile& game);

// Writes the posting into the game and marks the players written in the
// team file: the score, the opponent's values, then each player's record
// (a player with nothing in the box and nothing stored is passed over, as
// the by-team entry's Skip would). Stops at the first failure.
opResult postToGame(const livePosting& posting, gameFile& game, teamFile& team);
