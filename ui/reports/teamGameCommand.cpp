/*
 * Lets the user set up and make a report on the selected game. teamGameReport first checks that
 * the game holds statistics, then getReportSpec shows the options and stores them in rptMgr, and
 * the run reads them back from there. The questions about a file name, a choice of players and the
 * rating follow where the options call for them, and a cancel at one of them ends the command
 * without a report. The making comes last, since it needs the finished options, file name and list
 * of record pointers.
 */
#include "ui/reports/teamGameCommand.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/notice.h"
#include "core/reports/reportMakers.h"
#include "core/reports/reportNotices.h"
#include "core/reports/teamGameOptions.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/staticText.h"
#include "ui/controls/ratingDialog.h"
#include "ui/programSeason.h"
#include "ui/reports/reportCommand.h"
#include "ui/showResult.h"
#include "ui/teams/rosterCommands.h"

// The options have two forms: the vector that rptMgr keeps and the maker reads, and the record
// that the controls read and write. They are turned into the record before the dialog runs and
// back into a vector after OK.
unsigned short getReportSpec(TDeskTop* deskTop) {
    auto d = std::make_unique<TDialog>(TRect(9, 0, 71, 23), "Game Report Options");

    tgOptionVector options{};
    rptMgr->gmRpt.getGameReport(options);
    gameOptionData data{};
    getOptionData(options, data);

    // This group goes in first: controls take their share of the record in order of insertion, and
    // runReportOptions reads the first 16 bits as the destinations. Screen and File give 1 + 4 =
    // 5, which ends the loop; 0 asks again.
    auto* destinations = d->insert(
        std::make_unique<TCheckBoxes>(TRect(2, 3, 25, 6), TSItems{"~S~creen", "~P~rinter", "~F~ile..."}));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 16, 3), "Destination:", destinations));
    auto* players = d->insert(
        std::make_unique<TRadioButtons>(TRect(2, 8, 25, 11), TSItems{"~A~ll", "~P~layed", "~S~elect..."}));
    d->insert(std::make_unique<TLabel>(TRect(2, 7, 11, 8), "Players:", players));
    auto* heading = d->insert(std::make_unique<TCheckBoxes>(
        TRect(2, 13, 25, 22),
        TSItems{"~T~eam Names", "~D~ate", "~C~/NC/Tournmt", "~H~ome/Away", "~F~inal Score", "Team ~R~ecord",
                "~O~pponent Record", "~Q~uarter Scores", "~S~eason Qtr Scores"}));
    d->insert(std::make_unique<TLabel>(TRect(2, 12, 11, 13), "Heading:", heading));
    // The 26 columns stand in two groups of 12 and 14, as one group would be taller than the 23
    // rows of the dialog. Each group has one row per item: rows 3 to 15 hold these 12.
    d->insert(std::make_unique<TCheckBoxes>(
        TRect(27, 3, 43, 15),
        TSItems{"~Q~uarters", "T~o~tal Pts", "Pt~s~/Qtr", "3pt ~A~tt", "3pt ~M~ade", "~3~pt %", "2~p~t Att",
                "2pt Ma~d~e", "~2~pt %", "2&3 A~t~t", "2~&~3 Made", "2&3 ~%~"}));
    d->insert(std::make_unique<TCheckBoxes>(
        TRect(45, 3, 60, 17), TSItems{"~F~T Att", "FT ~M~ade", "FT ~%~", "~A~ssists", "~O~ff Reb",
                                      "~D~ef Reb", "~T~ot Reb", "Fou~l~s", "~S~teals", "T~u~rnovers",
                                      "~B~lk Shots", "~C~hg Tkn", "~P~ts Agnst", "~R~ating..."}));
    d->insert(std::make_unique<TStaticText>(TRect(33, 2, 53, 3), "Main Report Columns"));
    auto* totals =
        d->insert(std::make_unique<TCheckBoxes>(TRect(27, 17, 43, 19), TSItems{"~T~eam", "~O~pponent"}));
    d->insert(std::make_unique<TLabel>(TRect(27, 16, 40, 17), "Team Totals:", totals));
    d->insert(std::make_unique<TCheckBoxes>(TRect(45, 18, 60, 19), TSItems{"~A~bbr Key"}));
    // Neither button is the default: Enter must not end the dialog by
    // accident while the user goes through the boxes.
    d->insert(std::make_unique<TButton>(TRect(30, 20, 40, 22), "~O~K", cmOK, bfNormal));
    d->insert(std::make_unique<TButton>(TRect(46, 20, 56, 22), "~C~ancel", cmCancel, bfNormal));

    // This waits until the last control is in, so that each one receives its share of the record.
    d->setData(&data);
    d->helpCtx = hcGameReportOptions;
    const unsigned short command = runReportOptions(deskTop, *d, destinations, &data);
    if (command == cmCancel) return command;
    gameReport rpt;
    rpt.setGameReport(getGameReport(data));
    shown(rptMgr->setGmRpt(&rpt));
    return cmOK;
}

void teamGameReport(TDeskTop* owner) {
    if (!currentGameFile || !currentGameFile->dataEntered()) {
        messageBox(reportNotice::noStatsForGame, mfInformation | mfOKButton);
        return;
    }
    // From here on a cancel makes no report, but the options stored by the dialog stay stored.
    if (getReportSpec(owner) == cmCancel) return;

    tgOptionVector options{};
    rptMgr->gmRpt.getGameReport(options);
    std::string fileName;
    if (askReportFileName(owner, options, fileName) == cmCancel) return;

    // The records stay the game file's; the list only points to them.
    shown(currentGameFile->freshen());
    std::vector<const playerRecord*> players;
    switch (options[tgOpt::players]) {
        case tgPlayersAll: {
            playerRecordList* records = currentGameFile->getPlayerRecList();
            for (int i = 0; i < records->getCount(); ++i) players.push_back(records->at(i));
            break;
        }
        // Played with an empty result ends here with a notice, so the maker is not run for nobody.
        case tgPlayersPlayed:
            for (const playerRecord* record : currentGameFile->playersWhoPlayed()) players.push_back(record);
            if (players.empty()) {
                messageBox(reportNotice::noPlayerData, mfInformation | mfOKButton);
                return;
            }
            break;
        default: {
            // getPlayers gives a record only for a marked name that has one in this game; other
            // marked names drop out.
            std::vector<playerRecord*> chosen;
            const unsigned short command = getPlayers(owner, chosen);
            // A choice the user never saw is not an empty choice.
            if (command == cmCancel || command == cmError) return;
            // The rows keep the game's order (last name, then first name),
            // as for All and Played: the choice comes in the byte order of
            // the display forms, which puts "Lee Ann, Bo" before "Lee, Al".
            const std::unordered_set<const playerRecord*> marked(chosen.begin(), chosen.end());
            // Walking the game's own list restores its order: with records A, B, C and the choice
            // C, A, the report gets A, C.
            playerRecordList* records = currentGameFile->getPlayerRecList();
            for (int i = 0; i < records->getCount(); ++i)
                if (marked.count(records->at(i)) != 0) players.push_back(records->at(i));
            break;
        }
    }
    // This is asked before the making starts, which does not return to the event loop.
    if (options[tgOpt::rating] == 1 && getRating(owner) == cmCancel) return;

    // The lambda may hold the local variables by reference because makeWithNotice runs it before
    // returning.
    makeWithNotice(owner, [&](const noticePresenter& present) {
        return makeTGReport(options, rptMgr->rteRec, *currentTeamFile, *currentGameFile, *currentGFM,
                            fileName, players, present);
    });
}
