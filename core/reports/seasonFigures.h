// The figures a season report needs, gathered in one season pass over the
// team's game files (core/games/seasonPass.h), so each file is read once:
// getScrRec over all games, getNGames and getOpntTotals over the listed
// games, and, when asked for, getGameTotals of every listed game and
// getSnPlStats over the listed games. They are those queries' figures,
// taken game by game (each game's at one visit, the game let go after).
#pragma once

#include <vector>

#include "base/collections.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/reports/gameSet.h"
#include "core/reports/reportRows.h"

struct seasonFigures {
    scoreVector scores{};             // summed over all the team's games
    winLossVector winLoss{};          // over all the team's games
    int listedGames = 0;              // strings of the list that name a game
    opntVector opntTotals{};          // summed over those games
    bool opntTotalsWrapped = false;   // a sum of them (or their points, rebounds) wrapped
    std::vector<reportRow> gameRows;  // listed games with data entered: opponent and player sums
};

struct seasonFigureChoice {
    bool seasonTotals = false;  // scores and winLoss
    bool opponents = false;     // opntTotals
    bool gameRows = false;      // gameRows
    // When not null, every record gets its player's games of the list in
    // which the player played quarters.
    TNSCollection<seasonRecord>* seasonRecs = nullptr;
};

seasonFigures gatherSeasonFigures(gameFileMgr& gfm, const schedList& games, const seasonFigureChoice& choice);

// The date-opponent strings of a season report's game choice: the
// conference, the nonconference or the tournament games, or, for any other
// value, every game (Select starts from every game and lets the user pick).
void getGameSetStrings(gameFileMgr& gfm, unsigned short gameSet, schedList& games);
