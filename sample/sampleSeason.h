// The bundled sample season: two invented teams, written into the current
// directory through the program's own team and game classes, exactly as the
// commands would write them.
//
// The Alderwick Comets play a fifteen-game season (conference,
// nonconference and tournament games, two of them in overtime) with every
// score, the opponents' statistics and a line for every player who played.
// The Quillmont Owls have a roster and four games: both meetings with the
// Comets (the same games, seen from the other bench), one game of their own
// and one not played yet.
//
// Everything comes from the tables of sampleSeason.cpp and one fixed-seed
// generator with its own arithmetic, so every run on every machine writes
// the same bytes. The season is checked before anything is written:
// quarters add up to the finals, every player's points add up to the team's
// final and the opponent's made baskets to the opponent's final, made never
// exceeds attempted, fouls stay at 5 or fewer, quarters at 4 or fewer and
// every value within what the entry dialogs accept.
//
// The tests link this library, so they run the very generator that made the
// checked-in files. After a change of sampleSeason.cpp or of the file
// formats, write the files again in sample/:
//   rm sample/*.HTT sample/*.HTG
//   (cd sample && ../build/sample/hooptally-make-sample)
#pragma once

#include <string>
#include <vector>

#include "base/storageResult.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"

namespace sampleSeason {

// How a player plays (the tables of sampleSeason.cpp).
struct Profile;

using BoxScore = std::vector<statVector>;  // one line per roster player

// One game ready to be written.
struct PlannedGame {
    scheduleItem item;
    bool played = false;
    scoreVector scores{};
    opntVector opnt{};
    BoxScore box;  // empty for a game not played yet
};

struct PlannedTeam {
    std::string name;
    const std::vector<Profile>* roster;
    std::vector<PlannedGame> games;
};

// The whole season, in memory: every team with its games, from the tables
// and the fixed-seed generator.
std::vector<PlannedTeam> planSeason();

// Throws std::logic_error when a game breaks what the entry dialogs and the
// score entry would let through, or when its figures do not add up.
void checkGame(const PlannedTeam& team, const PlannedGame& g);

}  // namespace sampleSeason

// Writes the sample season into the current directory: TEAM001.HTT and
// TEAM002.HTT with their game files, through the program-wide team objects
// (a session must run). Refuses a directory that already holds team or game
// files, since the files' numbers would then differ. storageDone, or
// storageFailed after telling the user. Leaves no team or game selected.
int makeSampleSeason();
