#include "core/session.h"

// Every program-wide data object is defined here, in one translation unit, so
// that they are built in this order before the program entry runs: the empty
// team, the report settings (read from the start directory) and the team
// directory manager (which lists the start directory's team files).
teamFile currentTeamFile;
reportMgr rptMgr;
teamFileMgr teamFileManager;
std::unique_ptr<gameFileMgr> currentGFM;
std::unique_ptr<gameFile> currentGameFile;

void resetProgramObjects(const std::filesystem::path& settingsPath) {
    // The selected game and the manager belong to the selected team, so they
    // go first.
    currentGameFile.reset();
    currentGFM.reset();
    currentTeamFile.closeTeamFile();
    teamFileManager.listsStale = 1;
    rptMgr = reportMgr(settingsPath);
}
