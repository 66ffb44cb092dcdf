#include "ui/dialogBuild.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/failingAllocation.h"
#include "tests/support/reportCases.h"
#include "tests/support/reportUiHarness.h"
#include "ui/controls/ratingDialog.h"

namespace {

// Every file of the scratch directory with its bytes.
std::map<std::string, std::string> filesNow() {
    std::map<std::string, std::string> files;
    for (const std::string& name : dirEntries()) files[name] = fileBytes(name);
    return files;
}

class DialogBuildTest : public ReportCommandTest {
protected:
    struct Case {
        std::string what;
        // Runs the command (or the dialog helper, answering its result).
        std::function<std::optional<unsigned short>()> run;
        // The helper's answer when its dialog could not be made.
        std::optional<unsigned short> result;
        // What the command shows then.
        std::vector<RecordedNotice> notices;
        // Whether the command goes on to show its report.
        bool report = false;
        // Keys that reach the dialog under test through the ones before it.
        std::vector<unsigned short> keys;
    };

    // A command, with what it shows when a dialog cannot be made.
    static Case command(std::string what, std::function<void()> f, std::vector<RecordedNotice> shown = {},
                        std::vector<unsigned short> keys = {}) {
        return Case{std::move(what),
                    [f] {
                        f();
                        return std::optional<unsigned short>();
                    },
                    std::nullopt,
                    std::move(shown),
                    false,
                    std::move(keys)};
    }
    // A dialog helper, with what it answers when its dialog cannot be made.
    static Case helper(std::string what, std::function<unsigned short()> f, unsigned short result) {
        return Case{
            std::move(what), [f] { return std::optional<unsigned short>(f()); }, result, {}, false, {}};
    }

    // Runs the case with each allocation of the dialogs it builds made to
    // fail in turn, until a run builds them all (and the script, run dry,
    // cancels them).
    void runCase(const Case& c) {
        SCOPED_TRACE(c.what);
        const std::map<std::string, std::string> before = filesNow();
        int failures = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n));
            screen.resetDry();
            for (unsigned short k : c.keys) screen.pushKey(k);
            std::optional<unsigned short> result;
            bool fired = false;
            {
                FailingDialogAllocation failing(n);
                result = c.run();
                fired = failing.fired();
            }
            screen.clearScript();
            const bool reported = reportWindow != nullptr;
            app->closeReport();
            if (!fired) {
                notices.clear();
                break;
            }
            ++failures;
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(notices.notices(), c.notices);
            EXPECT_EQ(reported, c.report);
            EXPECT_EQ(filesNow(), before);
            EXPECT_EQ(TView::topView(), TProgram::application);
            notices.clear();
        }
        // The first allocation of a dialog's build is made to fail: a build
        // outside buildDialog would never fail here.
        EXPECT_GT(failures, 0);
    }
};

const RecordedNotice kCannotListTeams{
    "Unable to display team names.  This could be caused by insufficient memory.", mfError | mfOKButton};
const RecordedNotice kCannotListGames{
    "Unable to display games.  This could be caused by insufficient memory.", mfInformation | mfOKButton};

TEST_F(DialogBuildTest, EveryDialogThatCannotBeMadeIsHandledAsItsCommandSays) {
    // The team season players report to the screen, of all games and
    // players, without a rating: once its options dialog cannot be made it
    // goes on with these.
    const ReportUnderTest ts = reportCases::teamSeasonPlayers();
    writeBytes("HTSTAT.RPT",
               settingsWith(ts.settingsLine,
                            with(ts.defaults, {{destScreen, 1}, {destPrinter, 0}, {tsOpt::colRating, 0}})));
    startSession(scratch.path() / "HTSTAT.RPT");
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    const playerName adams = *currentTeamFile->findPlayer("Adams, Tom");

    Case report = command("Report > Team Season Players", [&] { teamSeasonReport(desk()); });
    report.report = true;
    const std::vector<Case> cases = {
        command("Team > Select", [&] { selectTeam(desk(), *app); }, {kCannotListTeams}),
        command("Team > Remove", [&] { removeTeam(desk(), *app); }),
        command("Team > Add", [&] { addTeam(desk(), *app); }),
        command("Team > Edit Name", [&] { editTeamName(desk(), *app); }),
        command("Player > Add", [&] { addPlayer(desk()); }),
        command("Player > Remove", [&] { removePlayer(desk()); }),
        // The player choice first, then the name dialog.
        command("Player > Edit Name", [&] { editPlayerName(desk()); }, {}, {kbEnter}),
        helper(
            "getPlNames",
            [&] {
                TStringCollection names(25);
                return getPlNames(desk(), &names);
            },
            cmError),
        helper(
            "getPlayers",
            [&] {
                std::vector<playerRecord*> list;
                const unsigned short result = getPlayers(desk(), list);
                EXPECT_TRUE(list.empty());
                return result;
            },
            cmError),
        command("Game > Select", [&] { selectGame(desk(), *app); }, {kCannotListGames}),
        command("Game > Remove", [&] { removeGame(desk(), *app); }),
        command("Game > Add", [&] { addGame(desk(), *app); }),
        command("Game > Edit", [&] { editGame(desk(), *app); }),
        helper(
            "getGames",
            [&] {
                schedList games;
                currentGFM->getDateOpntStrings(games);
                const unsigned short result = getGames(desk(), &games);
                EXPECT_EQ(games.getCount(), 4);
                return result;
            },
            cmError),
        command("Enter > Game Score", [&] { enterGameScore(desk()); }),
        command("Enter > Opponent Stats", [&] { enterOpntStats(desk()); }),
        // The player choice first, then the statistics dialog; one that
        // cannot be made goes back to the choice.
        command("Enter > By Player", [&] { enterPlayerStats(desk()); }, {}, {kbEnter}),
        // A player whose dialog cannot be made is passed over.
        command("Enter > By Team", [&] { enterTeamStats(desk()); }),
        helper(
            "getPlayerStats", [&] { return getPlayerStats(desk(), adams); }, cmOK),
        helper(
            "getPlayerStatsOrSkip", [&] { return getPlayerStatsOrSkip(desk(), adams); }, cmOK),
        // The report goes on with the stored weights.
        helper(
            "getRating", [&] { return getRating(desk()); }, cmOK),
        helper(
            "getPSRptSpec", [&] { return getPSRptSpec(desk(), "Adams, Tom"); }, cmError),
        report,
    };
    for (const Case& c : cases) runCase(c);
}

}  // namespace
