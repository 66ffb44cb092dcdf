/*
 * Lets the user set up and make a report on the players of the selected team over a set of games.
 * tsOptionsDialog builds the controls, and getTSRptSpec fills them from rptMgr, runs them and
 * stores the outcome there. teamSeasonReport reads the stored options again and lets them decide
 * which further questions are asked: file name, games, players, rating. Two lists result, one of
 * games and one of player names, and both must be complete before the maker runs.
 */
#include "ui/reports/teamSeasonPlayersCommand.h"

#include <array>
#include <memory>
#include <string>

#include "base/notice.h"
#include "core/reports/reportMakers.h"
#include "core/reports/reportNotices.h"
#include "core/reports/seasonFigures.h"
#include "core/reports/teamSeasonPlayersOptions.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/staticText.h"
#include "ui/controls/ratingDialog.h"
#include "ui/dialogBuild.h"
#include "ui/games/gameCommands.h"
#include "ui/programSeason.h"
#include "ui/reports/reportCommand.h"
#include "ui/showResult.h"
#include "ui/teams/rosterCommands.h"

namespace {

// Keeps the dialog together with the one control that is needed after building: runReportOptions
// puts the focus on destinations. The dialog owns that control, so the pointer is good only as
// long as the dialog lives.
struct tsOptionsDialog {
    std::unique_ptr<TDialog> dialog;
    TCheckBoxes* destinations = nullptr;

    // The lambda fills the members as it goes, so a build that stops halfway can leave a partly
    // made dialog. That is why failure resets it, and why the help context is set only after
    // success.
    bool make() {
        const bool built = buildDialog([&] {
            dialog = std::make_unique<TDialog>(TRect(3, 0, 77, 23), "Team Season Players Report Options");
            // First in the dialog, because the record must begin with the destination bits. The
            // groups below follow the record's order, so moving one would hand its bits to another
            // option.
            destinations = dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(2, 3, 18, 6), TSItems{"~S~creen", "~P~rinter", "~F~ile..."}));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 2, 16, 3), "Destination:", destinations));
            auto* games = dialog->insert(std::make_unique<TRadioButtons>(
                TRect(2, 8, 18, 13), TSItems{"~A~ll", "~C~onf", "~N~onconf", "~T~ournament", "~S~elect..."}));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 7, 10, 8), "Games:", games));
            auto* players = dialog->insert(
                std::make_unique<TRadioButtons>(TRect(2, 15, 18, 17), TSItems{"~A~ll", "~S~elect..."}));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 14, 11, 15), "Players:", players));
            auto* heading = dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(19, 3, 38, 11),
                TSItems{"~T~eam Name", "~R~eport Title", "~C~onf Record", "~N~onconf Record",
                        "To~u~rnmt Record", "Tota~l~ Record", "Team ~Q~tr Sc", "~O~pnt Qtr Sc"}));
            dialog->insert(std::make_unique<TLabel>(TRect(19, 2, 34, 3), "Heading:", heading));
            // The 33 report columns are spread over four groups of 8, 9, 8 and 8 items, two above
            // and two below. Row 11 stays free between them: the upper groups cover rows 3 to 10
            // and the lower ones start at 12.
            dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(39, 3, 54, 11), TSItems{"~G~ames", "~Q~uarters", "~T~otal Pts", "~P~ts/Qtr",
                                              "Pts~/~Game", "~3~pt Att", "3pt ~M~ade", "3pt ~%~"}));
            dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(39, 12, 54, 21), TSItems{"~2~pt Att", "2pt ~M~ade", "2~p~t %", "2&3 ~A~tt",
                                               "2~&~3 Made", "2&~3~ %", "~F~T Att", "F~T~ Made", "FT ~%~"}));
            dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(55, 3, 72, 11), TSItems{"~A~ssists", "Ast/~G~ame", "~O~ff Reb", "~D~ef Reb",
                                              "~T~ot Reb", "~R~eb/Game", "~F~ouls", "~S~teals"}));
            dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(55, 12, 72, 20), TSItems{"~S~tl/Game", "~T~urnovers", "TrnOvr/~G~ame", "~B~lk Shots",
                                               "~C~hg Tkn", "~P~ts Agnst", "Pts ~A~gn/Game", "~R~ating..."}));
            dialog->insert(std::make_unique<TStaticText>(TRect(47, 2, 63, 3), "Report Columns"));
            auto* totals = dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(19, 13, 38, 17),
                TSItems{"~T~eam Totals", "Team ~A~vgs", "~O~pnt Totals", "O~p~nt Avgs"}));
            dialog->insert(std::make_unique<TLabel>(TRect(19, 12, 27, 13), "Totals:", totals));
            dialog->insert(std::make_unique<TCheckBoxes>(TRect(19, 18, 38, 19), TSItems{"~A~bbr Key"}));
            // With bfNormal on both buttons there is no default button for Enter to press while
            // the boxes are being set.
            dialog->insert(std::make_unique<TButton>(TRect(7, 20, 17, 22), "~O~K", cmOK, bfNormal));
            dialog->insert(std::make_unique<TButton>(TRect(22, 20, 32, 22), "~C~ancel", cmCancel, bfNormal));
        });
        if (!built) {
            dialog.reset();
            return false;
        }
        dialog->helpCtx = hcTeamSeasonReport;
        return true;
    }
};

}  // namespace

unsigned short getTSRptSpec(TDeskTop* deskTop) {
    tsOptionsDialog d;
    // Leaving here comes before the options are read or stored, so rptMgr is unchanged.
    if (!d.make()) return cmError;

    tsOptionVector options{};
    rptMgr->tsRpt.getTSReport(options);
    TSOptionData data{};
    getTSOptData(options, data);
    d.dialog->setData(&data);

    // data serves both ways: it filled the controls above, and after a closing command other than
    // cmCancel it holds what the user left in them.
    const unsigned short command = runReportOptions(deskTop, *d.dialog, d.destinations, &data);
    if (command == cmCancel) return command;
    TSReport rpt;
    rpt.setTSReport(getTSReport(data));
    shown(rptMgr->setTSRpt(&rpt));
    return command;
}

void teamSeasonReport(TDeskTop* owner) {
    if (!currentGFM || currentGFM->getScheduleList().getCount() == 0) {
        messageBox(reportNotice::noGamesForTeam, mfInformation | mfOKButton);
        return;
    }
    if (getTSRptSpec(owner) == cmCancel) return;

    tsOptionVector options{};
    rptMgr->tsRpt.getTSReport(options);
    std::string fileName;
    // command is shared by the steps below. A step that is skipped leaves the earlier value, which
    // has already passed a cmCancel test, so the next test lets the run go on.
    unsigned short command = askReportFileName(owner, options, fileName);
    if (command == cmCancel) return;

    schedList games;
    getGameSetStrings(*currentGFM, options[tsOpt::gameSet], games);
    if (isSelectGameSet(options[tsOpt::gameSet])) command = getGames(owner, &games);
    if (command == cmCancel) return;

    TStringCollection names(25);
    // getPlNames starts from the whole roster and deletes the unmarked names from the end, so the
    // flags still match the indexes. Of names 0, 1 and 2 with only 1 marked, 2 goes first, then 0.
    // The roster choice takes the names without asking.
    if (options[tsOpt::playerSet] != tsPlayersRoster)
        command = getPlNames(owner, &names);
    else
        currentTeamFile->getPlayerNames(names);
    if (command == cmCancel) return;
    if (options[tsOpt::colRating] == 1 && getRating(owner) == cmCancel) return;

    // games and names are locals passed by reference, which holds because the making is over
    // before this function returns.
    makeWithNotice(owner, [&](const noticePresenter& present) {
        return makeTSReport(options, rptMgr->rteRec, *currentTeamFile, *currentGFM, fileName, games, names,
                            present);
    });
}
