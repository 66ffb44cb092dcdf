// The program-wide objects that storage code, the report commands and the
// shell share, and the session that makes them:
//   currentTeamFile  the selected team (core/teams/teamFile.h)
//   rptMgr           the report options and rating weights
//   teamFileManager  the team files of the current directory (core/teams/teamFileMgr.h)
//   currentGFM       the selected team's game file manager (core/games/gameFileMgr.h)
//   currentGameFile  the selected game (core/games/gameFile.h)
//
// Nothing is made, read or listed while the program is loaded: `main` starts
// the session first thing, which makes the objects in start-up order (the
// empty team, the settings read from the directory current then, the team
// lists of that directory), and ends it last. currentGFM and currentGameFile
// start null and belong to the selected team.
#pragma once

#include <filesystem>

#include "base/programObject.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

// All report options and rating weights.
extern programObject<reportMgr> rptMgr;

// Makes the program-wide objects in start-up order: currentTeamFile (no
// team), rptMgr (HTSTAT.RPT of the current directory, the built-in defaults
// when it does not exist) and teamFileManager (the team files of the current
// directory). The objects of a session already running are destroyed first,
// so tests start every case afresh.
void startSession();
// The same with the settings read from `settingsPath`.
void startSession(const std::filesystem::path& settingsPath);
// Destroys the objects in shut-down order: the selected game and its
// team's game file manager, then teamFileManager, rptMgr and
// currentTeamFile. Nothing is written.
void endSession();

// A session for the lifetime of the object: the program entry's.
class programSession {
public:
    programSession() { startSession(); }
    ~programSession() { endSession(); }
    programSession(const programSession&) = delete;
    programSession& operator=(const programSession&) = delete;
};
