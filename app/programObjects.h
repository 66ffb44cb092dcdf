// The program-wide objects of the application shell.
//
// The data objects (the selected team and game, the report settings, the team
// directory manager) live in the core library; the shell reads them only
// through the few questions below, so the rules that decide what the menus
// allow stay in one place.
#pragma once

#include <string>

#include "base/dirLock.h"

class TTeamView;
class TGameView;

// The team and game indicators; owned by the application's view group, null
// while no application exists.
extern TTeamView* teamView;
extern TGameView* gameView;
// The directory that was current when the program started; the help file is
// looked up there first.
extern std::string helpDir;
// The start directory (the settings file), held against other copies of the
// program for the whole run. The season holds the current data directory
// (new teams) until Change Dir goes elsewhere, and the selected team's
// directory while the team is selected.
extern dirClaim startDirClaim;

// A team is selected (its name is not empty).
bool teamIsSelected();
// A game is selected.
bool gameIsSelected();
// The selected game has a final score for either side; false without a game.
bool selectedGameHasScore();
// Makes the team directory manager reread the team files of the current
// directory at its next use.
void markTeamListsStale();
