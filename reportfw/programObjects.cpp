#include "reportfw/programObjects.h"

// Built before the program entry runs; reads the settings file of the start
// directory.
reportMgr rptMgr;

void resetProgramObjects(const std::filesystem::path& settingsPath) {
    // The selected game and the manager belong to the selected team, so they
    // go first.
    currentGameFile.reset();
    currentGFM.reset();
    currentTeamFile.closeTeamFile();
    teamFileManager.listsStale = 1;
    rptMgr = reportMgr(settingsPath);
}
