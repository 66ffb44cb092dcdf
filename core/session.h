// The program-wide objects that storage code, the report tool and the
// commands share. They live in the core library so that code without the
// framework layer can use them:
//   currentTeamFile  the selected team (core/teams/teamFile.h)
//   rptMgr           the report options and rating weights
//   teamFileManager  the team files of the current directory (core/teams/teamFileMgr.h)
//   currentGFM       the selected team's game file manager (core/games/gameFileMgr.h)
//   currentGameFile  the selected game (core/games/gameFile.h)
#pragma once

#include <filesystem>

#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

// All report options and rating weights; reads HTSTAT.RPT of the directory
// current when the program starts.
extern reportMgr rptMgr;

// Puts every program-wide object back into its start state, for tests: no
// game, no game file manager and no team selected, the team lists to be read
// again from the current directory, and the report settings read again from
// `settingsPath` (the built-in defaults when it does not exist).
void resetProgramObjects(const std::filesystem::path& settingsPath);
