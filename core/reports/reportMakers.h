// The four reports end to end: gathering their figures from the team's
// files, writing the whole text, and making a report run that delivers it to
// the chosen destinations.
//
// The gather and write functions take everything as arguments, so tests and
// the report tool can use them on any team. The "Text" functions and the
// makers work on the program-wide selection: currentTeamFile, currentGFM,
// currentGameFile and the options and rating weights in rptMgr.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/collections.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/reports/playerSeasonReport.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"

// The rating under the weights held in rptMgr at the moment of each call.
ratingFunction currentRating();

// Gathering. Each reads only the files its chosen options need, and each of
// them once.
tgReportData gatherTGReport(const unsigned short* options, const std::string& teamName, gameFile& game,
                            gameFileMgr& gfm, const std::vector<playerRecord*>& players,
                            ratingFunction rating);
tsgReportData gatherTSGReport(const unsigned short* options, const std::string& teamName, gameFileMgr& gfm,
                              const schedList& games, ratingFunction rating);
psReportData gatherPSReport(const std::string& teamName, const std::string& displayForm,
                            const playerGSList& rows, ratingFunction rating);
tsReportData gatherTSReport(const unsigned short* options, const std::string& teamName, gameFileMgr& gfm,
                            const schedList& games, const TStringCollection& names, ratingFunction rating);

// The whole text of a report: heading, table and, when chosen, the key.
void writeTGReport(std::ostream& os, const unsigned short* options, const tgReportData& data);
void writeTSGReport(std::ostream& os, const unsigned short* options, const tsgReportData& data);
void writePSReport(std::ostream& os, const unsigned short* options, const psReportData& data);
void writeTSReport(std::ostream& os, const unsigned short* options, const tsReportData& data);

// The whole text of a report on the selected team (and game), with the
// options and weights in rptMgr. Nothing is written when no team (or, for
// the team game report, no game) is selected.
void writeTGReportText(std::ostream& os, const std::vector<playerRecord*>& players);
void writeTSGReportText(std::ostream& os, const schedList& games);
void writePSReportText(std::ostream& os, const std::string& displayForm, const playerGSList& rows);
void writeTSReportText(std::ostream& os, const schedList& games, const TStringCollection& names);

// The report makers: the text above goes into a temporary file in the team's
// directory, then to the printer, the screen and `fileName` (when not empty)
// as the report's destinations choose; the temporary file is always removed.
// 0 when the report was made, 2 when it could not be (the user was told).
int makeTGReport(const std::string& fileName, const std::vector<playerRecord*>& players);
int makeTSGReport(const std::string& fileName, const schedList& games);
int makePSReport(const std::string& displayForm, const std::string& fileName, const playerGSList& rows);
int makeTSReport(const std::string& fileName, const schedList& games, const TStringCollection& names);
