// The four reports end to end: gathering their figures from the team's
// files, writing the whole text, and making a report run that delivers it to
// the chosen destinations.
//
// Everything a report is made from comes in as an argument: the report's
// option vector, the rating weights, the team, its game file manager and,
// for the team game report, the game. The program passes its selected team
// and the options stored in its settings; the report tool and the tests pass
// their own.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/collections.h"
#include "core/delivery/reportDelivery.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/reports/playerSeasonReport.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"

// The rating under `weights` as they are at the moment of each call, so a
// change made in the rating dialog applies to the next report at once. The
// weights must outlive the function.
ratingFunction ratingWith(const ratingRecord& weights);

// Gathering. Each reads only the files its chosen options need, and each of
// them once.
tgReportData gatherTGReport(tgOptionView options, const std::string& teamName, const gameFile& game,
                            gameFileMgr& gfm, const std::vector<const playerRecord*>& players,
                            ratingFunction rating);
tsgReportData gatherTSGReport(tsgOptionView options, const std::string& teamName, gameFileMgr& gfm,
                              const schedList& games, ratingFunction rating);
psReportData gatherPSReport(const std::string& teamName, const std::string& displayForm,
                            const playerGSList& rows, ratingFunction rating);
tsReportData gatherTSReport(tsOptionView options, const std::string& teamName, gameFileMgr& gfm,
                            const schedList& games, const TStringCollection& names, ratingFunction rating);

// The whole text of a report: heading, table and, when chosen, the key.
void writeTGReport(std::ostream& os, tgOptionView options, const tgReportData& data);
void writeTSGReport(std::ostream& os, tsgOptionView options, const tsgReportData& data);
void writePSReport(std::ostream& os, psOptionView options, const psReportData& data);
void writeTSReport(std::ostream& os, tsOptionView options, const tsReportData& data);

// Gathering and writing together: the whole text of a report on `team`,
// headed by its name.
void writeTGReportText(std::ostream& os, tgOptionView options, const ratingRecord& weights,
                       const teamFile& team, const gameFile& game, gameFileMgr& gfm,
                       const std::vector<const playerRecord*>& players);
void writeTSGReportText(std::ostream& os, tsgOptionView options, const ratingRecord& weights,
                        const teamFile& team, gameFileMgr& gfm, const schedList& games);
void writePSReportText(std::ostream& os, psOptionView options, const ratingRecord& weights,
                       const teamFile& team, const std::string& displayForm, const playerGSList& rows);
void writeTSReportText(std::ostream& os, tsOptionView options, const ratingRecord& weights,
                       const teamFile& team, gameFileMgr& gfm, const schedList& games,
                       const TStringCollection& names);

// The report makers: the text above goes into a temporary file in the team's
// directory, then to the printer, the screen and `fileName` (when not empty)
// as the options' destinations choose; the temporary file is always removed.
// Done when the report was made, failed when it could not be; the notices
// go to `present` as they arise (see deliverReport).
opResult makeTGReport(tgOptionView options, const ratingRecord& weights, const teamFile& team,
                      const gameFile& game, gameFileMgr& gfm, const std::string& fileName,
                      const std::vector<const playerRecord*>& players, const noticePresenter& present = {});
opResult makeTSGReport(tsgOptionView options, const ratingRecord& weights, const teamFile& team,
                       gameFileMgr& gfm, const std::string& fileName, const schedList& games,
                       const noticePresenter& present = {});
opResult makePSReport(psOptionView options, const ratingRecord& weights, const teamFile& team,
                      const std::string& displayForm, const std::string& fileName, const playerGSList& rows,
                      const noticePresenter& present = {});
opResult makeTSReport(tsOptionView options, const ratingRecord& weights, const teamFile& team,
                      gameFileMgr& gfm, const std::string& fileName, const schedList& games,
                      const TStringCollection& names, const noticePresenter& present = {});
