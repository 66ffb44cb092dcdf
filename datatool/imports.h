// The data tool's changes to a season: a new team, and a roster, a schedule
// or a box score from a csv table. Each checks every line first, with the
// rules and texts of the terminal program's dialogs, and writes nothing when
// one is refused; a dry run stops after the checks.
//
// Every change is written through the season's objects, in the order whose
// interruption the program mends when the team is next selected
// (gameFileMgr::mendRoster): the team file before the game files when
// players join the roster (a game that missed them gets their empty
// records), and a game file before the team file when statistics are stored
// (the team file's marks follow the games).
#pragma once

#include <ostream>
#include <string>

#include "core/season.h"
#include "datatool/csvTable.h"

// Exit statuses of the data tool.
enum : int {
    dataToolDone = 0,
    dataToolRefused = 1,  // a rule refused a line (or the directory is another copy's): nothing changed
    dataToolFailed = 2,   // a bad argument, an unknown name, a file that cannot be read or written
};

// One import or new team: the season (its team selected), the input's name
// in messages ("roster.csv", "standard input"), and where the messages go.
struct importRun {
    season& data;
    std::string source;
    bool dryRun = false;
    std::ostream& out;
    std::ostream& err;
};

int newTeam(importRun& run, const std::string& name);
// Adds the table's players to the selected team's roster and an empty record
// of each to every game. With `replace` the roster becomes the table's:
// players missing from it are taken off (never one with statistics).
int importRoster(importRun& run, const csvTable& table, bool replace);
// Adds the table's games to the selected team.
int importSchedule(importRun& run, const csvTable& table);
// Stores the table's score, opponent values and players' values in the
// selected game.
int importBox(importRun& run, const csvTable& table);

// Reports the notices of a failed storage operation on `err` and gives the
// status to end with.
int storageFailure(const opResult& result, std::ostream& err);
