// The report makers and report texts on the program's selection, as the
// report commands call them: the selected team (and game), its game file
// manager, and the options and rating weights the settings hold.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/notice.h"
#include "core/reports/reportMakers.h"
#include "ui/programSeason.h"

namespace selection {

inline tgOptionVector tgOptions() {
    tgOptionVector v{};
    rptMgr->gmRpt.getGameReport(v);
    return v;
}
inline tsgOptionVector tsgOptions() {
    tsgOptionVector v{};
    rptMgr->tsgRpt.getTSGReport(v);
    return v;
}
inline psOptionVector psOptions() {
    psOptionVector v{};
    rptMgr->psRpt.getPSReport(v);
    return v;
}
inline tsOptionVector tsOptions() {
    tsOptionVector v{};
    rptMgr->tsRpt.getTSReport(v);
    return v;
}

// Nothing is written when no team (or, for the team game report, no game)
// is selected.
inline void writeTGReportText(std::ostream& os, const std::vector<const playerRecord*>& players) {
    if (!currentGameFile || !currentGFM) return;
    ::writeTGReportText(os, tgOptions(), rptMgr->rteRec, *currentTeamFile, *currentGameFile, *currentGFM,
                        players);
}
inline void writeTSGReportText(std::ostream& os, const schedList& games) {
    if (!currentGFM) return;
    ::writeTSGReportText(os, tsgOptions(), rptMgr->rteRec, *currentTeamFile, *currentGFM, games);
}
inline void writePSReportText(std::ostream& os, const std::string& displayForm, const playerGSList& rows) {
    ::writePSReportText(os, psOptions(), rptMgr->rteRec, *currentTeamFile, displayForm, rows);
}
inline void writeTSReportText(std::ostream& os, const schedList& games, const TStringCollection& names) {
    if (!currentGFM) return;
    ::writeTSReportText(os, tsOptions(), rptMgr->rteRec, *currentTeamFile, *currentGFM, games, names);
}

// The makers' notices go where the program shows them, the message box
// (which a test's recorder takes), the moment they arise.
inline void showInRecorder(const notice& n) { messageBox(n.text, n.box | mfOKButton); }

inline int makeTGReport(const std::string& fileName, const std::vector<const playerRecord*>& players) {
    return ::makeTGReport(tgOptions(), rptMgr->rteRec, *currentTeamFile, *currentGameFile, *currentGFM,
                          fileName, players, showInRecorder)
        .status();
}
inline int makeTSGReport(const std::string& fileName, const schedList& games) {
    return ::makeTSGReport(tsgOptions(), rptMgr->rteRec, *currentTeamFile, *currentGFM, fileName, games,
                           showInRecorder)
        .status();
}
inline int makePSReport(const std::string& displayForm, const std::string& fileName,
                        const playerGSList& rows) {
    return ::makePSReport(psOptions(), rptMgr->rteRec, *currentTeamFile, displayForm, fileName, rows,
                          showInRecorder)
        .status();
}
inline int makeTSReport(const std::string& fileName, const schedList& games, const TStringCollection& names) {
    return ::makeTSReport(tsOptions(), rptMgr->rteRec, *currentTeamFile, *currentGFM, fileName, games, names,
                          showInRecorder)
        .status();
}

// The records as a report takes them.
inline std::vector<const playerRecord*> records(const std::vector<playerRecord*>& list) {
    return {list.begin(), list.end()};
}

}  // namespace selection
