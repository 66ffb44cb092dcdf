// The terminal program's season, and the names its commands know it by:
//   currentTeamFile  the selected team
//   rptMgr           the report options and rating weights
//   teamFileManager  the team files of the current directory
//   currentGFM       the selected team's game file manager (null: none)
//   currentGameFile  the selected game (null: none)
// Each is a view of the one season that `main` starts first thing and ends
// last; nothing is made, read or listed while the program is loaded. The
// season's directory is the current one of each moment, so Change Dir takes
// the team lists along; its settings stay those of the start directory.
#pragma once

#include <filesystem>

#include "base/programObject.h"
#include "core/season.h"

extern programObject<teamFile> currentTeamFile;
extern programObject<reportMgr> rptMgr;
extern programObject<teamFileMgr> teamFileManager;
extern programPlace<gameFileMgr> currentGFM;
extern programPlace<gameFile> currentGameFile;

// The season of the running program; using it outside a session throws.
season& programSeason();

// Starts the season of the current directory in start-up order: no team,
// the settings (HTSTAT.RPT of the current directory, the built-in defaults
// when it does not exist), the team lists. A season already running is
// ended first, so tests start every case afresh.
void startSession();
// The same with the settings read from `settingsPath`.
void startSession(const std::filesystem::path& settingsPath);
// Ends the season in shut-down order: the selected game and its team's game
// file manager, then the team lists, the settings and the team. Nothing is
// written.
void endSession();

// A session for the lifetime of the object: the program entry's.
class programSession {
public:
    programSession() { startSession(); }
    ~programSession() { endSession(); }
    programSession(const programSession&) = delete;
    programSession& operator=(const programSession&) = delete;
};
