// The program-wide objects that storage code, the report tool and the
// commands share. They live with the data library so that code without the
// framework layer can use them.
#pragma once

#include "reportfw/reportMgr.h"

// All report options and rating weights; reads HTSTAT.RPT of the directory
// current when the program starts.
extern reportMgr rptMgr;

// Puts every program-wide object back into its start state, for tests: no
// team and no game selected, report settings read again from `settingsPath`
// (the built-in defaults when it does not exist).
void resetProgramObjects(const std::filesystem::path& settingsPath);
