#include "reportfw/programObjects.h"

// Defined together in this one unit so that they are built in this order
// before the program entry runs.
reportMgr rptMgr;

void resetProgramObjects(const std::filesystem::path& settingsPath) { rptMgr = reportMgr(settingsPath); }
