/*
 * Lets the user set up and make a report on the games of the selected team. teamSeasonGmRpt turns
 * back when the schedule is empty, has getTSGRptSpec run the dialog and store the options in
 * rptMgr, and then works from a copy read back from there. The game set option fills the list of
 * games, which the user narrows only under Select. The list, the file name and the options then go
 * to the maker together.
 */
#include "ui/reports/teamSeasonGamesCommand.h"

#include <array>
#include <memory>
#include <string>

#include "base/notice.h"
#include "core/reports/reportMakers.h"
#include "core/reports/reportNotices.h"
#include "core/reports/seasonFigures.h"
#include "core/reports/teamSeasonGamesOptions.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/staticText.h"
#include "ui/controls/ratingDialog.h"
#include "ui/games/gameCommands.h"
#include "ui/programSeason.h"
#include "ui/reports/reportCommand.h"
#include "ui/showResult.h"

// The stored vector is spread into a record for the controls, and the record is packed into a new
// vector after OK. On cancel the function leaves before that second step, so rptMgr keeps what it
// had.
unsigned short getTSGRptSpec(TDeskTop* deskTop) {
    auto d = std::make_unique<TDialog>(TRect(3, 1, 77, 22), "Team Season Games Report Options");

    tsgOptionVector options{};
    rptMgr->tsgRpt.getTSGReport(options);
    TSGOptionData data{};
    getTSGOptData(options, data);

    // It must stay the first control inserted, since the shared loop takes the start of the record
    // for the destination bits.
    auto* destinations = d->insert(
        std::make_unique<TCheckBoxes>(TRect(2, 3, 18, 6), TSItems{"~S~creen", "~P~rinter", "~F~ile..."}));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 16, 3), "Destination:", destinations));
    auto* games = d->insert(std::make_unique<TRadioButtons>(
        TRect(2, 8, 18, 13), TSItems{"~A~ll", "~C~onference", "~N~onconf", "~T~ournament", "~S~elect..."}));
    d->insert(std::make_unique<TLabel>(TRect(2, 7, 10, 8), "Games:", games));
    auto* heading = d->insert(std::make_unique<TCheckBoxes>(
        TRect(19, 3, 38, 11),
        TSItems{"Team ~N~ame", "~T~itle", "~C~onf Record", "~N~onconf Record", "T~o~urnmt Record",
                "Total ~R~ecord", "Team ~Q~tr Sc", "O~p~nt Qtr Sc"}));
    d->insert(std::make_unique<TLabel>(TRect(19, 2, 34, 3), "Heading:", heading));
    // The 13 columns here and 10 in the next group would need 23 rows in one piece, while the
    // dialog has 21 (1 to 22). A new item needs a new row and also a place in both conversions of
    // the record.
    d->insert(std::make_unique<TCheckBoxes>(
        TRect(39, 3, 54, 16),
        TSItems{"T~o~tal Pts", "3pt ~A~tt", "3pt ~M~ade", "~3~pt %", "2~p~t Att", "2pt Ma~d~e", "~2~pt %",
                "2&3pt A~t~t", "2&3pt Mad~e~", "2~&~3pt %", "~F~r T Att", "F~r~ T Made", "Fr T ~%~"}));
    d->insert(std::make_unique<TCheckBoxes>(
        TRect(55, 3, 72, 13), TSItems{"~A~ssists", "~O~ff Reb", "~D~ef Reb", "~T~ot Reb", "~F~ouls",
                                      "~S~teals", "T~u~rnovers", "~B~lk Shots", "~C~hg Tkn", "~R~ating..."}));
    d->insert(std::make_unique<TStaticText>(TRect(47, 2, 63, 3), "Report Columns"));
    auto* totals = d->insert(std::make_unique<TCheckBoxes>(
        TRect(55, 15, 72, 19), TSItems{"~T~eam Totals", "Team ~A~vgs", "~O~pnt Totals", "O~p~nt Avgs"}));
    d->insert(std::make_unique<TLabel>(TRect(55, 14, 63, 15), "Totals:", totals));
    d->insert(std::make_unique<TCheckBoxes>(TRect(19, 13, 38, 14), TSItems{"~A~bbr Key"}));
    // Neither button is the default: Enter must not end the dialog by
    // accident while the user goes through the boxes.
    d->insert(std::make_unique<TButton>(TRect(22, 17, 32, 19), "~O~K", cmOK, bfNormal));
    d->insert(std::make_unique<TButton>(TRect(40, 17, 50, 19), "~C~ancel", cmCancel, bfNormal));

    d->setData(&data);
    d->helpCtx = hcTeamSeasonGamesOptions;
    const unsigned short command = runReportOptions(deskTop, *d, destinations, &data);
    if (command == cmCancel) return command;
    TSGReport rpt;
    rpt.setTSGReport(getTSGReport(data));
    // A failed store shows its notice, but the command still goes on with cmOK.
    shown(rptMgr->setTSGRpt(&rpt));
    return cmOK;
}

void teamSeasonGmRpt(TDeskTop* owner) {
    // The pointer is tested first, so the schedule is not touched when no team's games are open.
    if (!currentGFM || currentGFM->getScheduleList().getCount() == 0) {
        messageBox(reportNotice::noGamesForTeam, mfInformation | mfOKButton);
        return;
    }
    if (getTSGRptSpec(owner) == cmCancel) return;

    tsgOptionVector options{};
    rptMgr->tsgRpt.getTSGReport(options);
    std::string fileName;
    if (askReportFileName(owner, options, fileName) == cmCancel) return;

    // The list and its strings go with this command, on every path.
    schedList games;
    // The list is filled for every kind of game set, because getGames works on a list that is
    // already there. For a set other than Select it goes to the maker as it is.
    getGameSetStrings(*currentGFM, options[tsgOpt::gameSet], games);
    if (isSelectGameSet(options[tsgOpt::gameSet])) {
        const unsigned short command = getGames(owner, &games);
        // A choice the user never saw would report every game.
        if (command == cmCancel || command == cmError) return;
    }
    if (options[tsgOpt::rating] == 1 && getRating(owner) == cmCancel) return;

    // The maker shows its notices through present as they arise, so the returned status needs no
    // further handling here.
    makeWithNotice(owner, [&](const noticePresenter& present) {
        return makeTSGReport(options, rptMgr->rteRec, *currentTeamFile, *currentGFM, fileName, games,
                             present);
    });
}
