/*
 * Takes the user from choosing a player to a season report for that player. The options dialog
 * saves its choices in rptMgr, and playerSeasonReport reads them back from there to decide what
 * else to ask: a file name, single games, the rating. The games then yield the player's rows,
 * which go to makePSReport together with the options and rating weights. A player without
 * statistics, or games without rows, ends the command with a notice.
 */
#include "ui/reports/playerSeasonCommand.h"

#include <array>
#include <memory>
#include <string>

#include "base/notice.h"
#include "base/text.h"
#include "core/reports/playerSeasonOptions.h"
#include "core/reports/reportMakers.h"
#include "core/reports/reportNotices.h"
#include "core/reports/seasonFigures.h"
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

struct psOptionsDialog {
    std::unique_ptr<TDialog> dialog;
    // Owned by the dialog; kept here because runReportOptions takes this cluster as a separate
    // argument.
    TCheckBoxes* destinations = nullptr;

    // PSOptionData is handed to the dialog as one block, so the clusters that take data must be
    // inserted in the order of its members.
    bool make(std::string_view displayForm) {
        const bool built = buildDialog([&] {
            dialog = std::make_unique<TDialog>(TRect(10, 0, 69, 23), "Player Season Report Options");
            // Centred on column 29: 2h + 1 cells, so a name of even length
            // leaves the rightmost cell blank.
            const int h = displayWidth(displayForm) / 2;
            // Width 10 gives h = 5 and columns 24 to 34, the last one blank; width 9 gives h = 4
            // and columns 25 to 33, filled exactly.
            dialog->insert(std::make_unique<TStaticText>(TRect(29 - h, 1, h + 30, 2), displayForm));
            destinations = dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(2, 4, 21, 7), TSItems{"~S~creen", "~P~rinter", "~F~ile..."}));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 3, 16, 4), "Destination:", destinations));
            auto* games = dialog->insert(std::make_unique<TRadioButtons>(
                TRect(2, 9, 21, 14),
                TSItems{"~A~ll", "~C~onference", "~N~onconference", "~T~ournament", "~S~elect..."}));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 8, 10, 9), "Games:", games));
            auto* heading = dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(2, 16, 21, 19), TSItems{"~T~itle", "Team ~N~ame", "~P~layer Name"}));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 15, 16, 16), "Heading:", heading));
            // One row for each box: 15 boxes in rows 4 to 18 here, and 11 in rows 4 to 14 of the
            // next cluster. A new box needs a taller rectangle as well as a place in the option
            // data.
            dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(24, 4, 40, 19),
                TSItems{"Q~u~arters", "T~o~tal Pts", "Pts/~Q~tr", "~3~pt Att", "3pt ~M~ade", "3pt ~%~",
                        "~2~pt Att", "2~p~t Made", "2p~t~ %", "2&3 ~A~tt", "2&3 Ma~d~e", "2~&~3 %",
                        "~F~r T Att", "Fr T Mad~e~", "F~r~ T %"}));
            dialog->insert(std::make_unique<TCheckBoxes>(
                TRect(42, 4, 57, 15),
                TSItems{"~A~ssists", "~O~ff Reb", "~D~ef Reb", "~T~ot Reb", "~F~ouls", "~S~teals",
                        "T~u~rnovers", "~B~lk Shots", "~C~hg Tkn", "~P~ts Agnst", "~R~ating..."}));
            dialog->insert(std::make_unique<TStaticText>(TRect(34, 3, 50, 4), "Report Columns"));
            auto* totals = dialog->insert(
                std::make_unique<TCheckBoxes>(TRect(42, 17, 57, 19), TSItems{"~T~otals", "~A~verages"}));
            dialog->insert(std::make_unique<TLabel>(TRect(42, 16, 50, 17), "Totals:", totals));
            dialog->insert(std::make_unique<TCheckBoxes>(TRect(42, 20, 57, 21), TSItems{"~A~bbr Key"}));
            dialog->insert(std::make_unique<TButton>(TRect(9, 20, 19, 22), "~O~K", cmOK, bfNormal));
            dialog->insert(std::make_unique<TButton>(TRect(24, 20, 34, 22), "~C~ancel", cmCancel, bfNormal));
        });
        if (!built) {
            dialog.reset();
            return false;
        }
        dialog->helpCtx = hcPlayerSeasonReport;
        return true;
    }
};

}  // namespace

unsigned short getPSRptSpec(TDeskTop* deskTop, std::string_view displayForm) {
    psOptionsDialog d;
    if (!d.make(displayForm)) return cmError;

    psOptionVector options{};
    rptMgr->psRpt.getPSReport(options);
    PSOptionData data{};
    getOptionData(options, data);
    d.dialog->setData(&data);

    const unsigned short command = runReportOptions(deskTop, *d.dialog, d.destinations, &data);
    if (command == cmCancel) return command;
    // Saved before returning because the caller gets just the command and takes the options from
    // rptMgr->psRpt. After a cancel this point is not reached and the earlier options stay.
    PSReport rpt;
    rpt.setPSReport(getPSReport(data));
    shown(rptMgr->setPSRpt(&rpt));
    return command;
}

void playerSeasonReport(TDeskTop* owner) {
    TStringCollection names(25);
    currentTeamFile->getPlayerNames(names);
    if (names.getCount() == 0) {
        messageBox(reportNotice::noPlayersForTeam, mfInformation | mfOKButton);
        return;
    }
    std::string displayForm;
    if (getPlayer(owner, &names, "Player Season Report", hcPlayerSeasonReport, displayForm) == cmCancel)
        return;

    // The roster entry that shows exactly the chosen text: splitting it at
    // its first comma would take another player, or none, for a name with a
    // comma or a leading blank.
    // Whether there are statistics the player's records in the game files
    // decide: the team file's mark can be behind them.
    const playerName* player = currentTeamFile->findPlayer(displayForm);
    // A name not found on the roster counts as having no statistics. The dataEntered mark decides
    // only when there is no game file manager to ask.
    const bool entered =
        player != nullptr && (currentGFM ? currentGFM->statsEntered(*player) : player->dataEntered != 0);
    if (!entered) {
        messageBox(reportNotice::noStatsForPlayer, mfInformation | mfOKButton);
        return;
    }

    if (getPSRptSpec(owner, displayForm) == cmCancel) return;

    psOptionVector options{};
    rptMgr->psRpt.getPSReport(options);
    std::string fileName;
    unsigned short command = askReportFileName(owner, options, fileName);
    // The null test protects the dereference below: without a game file manager a player can get
    // this far on the dataEntered mark alone.
    if (command == cmCancel || !currentGFM) return;

    schedList games;
    getGameSetStrings(*currentGFM, options[psOpt::gameSet], games);
    // Replaces the command of the file name step, so the cancel test after the row check is about
    // the game choice. For the other game sets the full list stands.
    if (isSelectGameSet(options[psOpt::gameSet])) command = getGames(owner, &games);

    // Gathered even when the game choice was cancelled (the list then still
    // holds every game): the cancel counts only after the check below.
    playerGSList rows(40);
    currentGFM->getPlGSList(displayForm, games, rows);
    if (rows.getCount() == 0) {
        messageBox(reportNotice::noStatsInGames, mfInformation | mfOKButton);
        return;
    }
    if (command == cmCancel) return;
    // Asked last, and just for a report with the rating column, because the weights in rteRec are
    // used right below. Cancelling here gives up the report.
    if (options[psOpt::colRating] == 1 && getRating(owner) == cmCancel) return;

    // The callback borrows this function's locals by reference, so it has to run before the
    // function returns.
    makeWithNotice(owner, [&](const noticePresenter& present) {
        return makePSReport(options, rptMgr->rteRec, *currentTeamFile, displayForm, fileName, rows, present);
    });
}
