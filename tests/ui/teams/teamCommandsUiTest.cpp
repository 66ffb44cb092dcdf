/*
 * Runs the select, remove, add and edit-name commands against team and game files in a scratch
 * directory and checks what they leave behind. A test first writes its files and may open a team,
 * then queues keys, calls and shots, and only then calls the handler, whose modal dialog takes its
 * input from that queue. The outcome is read from the recorded notices, the directory and file
 * contents, the indicators, and the shared selection held in currentTeamFile, currentGFM and
 * currentGameFile. The order matters: what is not queued before the handler starts cannot reach
 * its dialog.
 */
#include "ui/teams/teamCommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/commandHarness.h"
#include "tests/support/faultyFileOps.h"

namespace {

// Notices are compared whole, text and flags together, so a changed double space or a different
// button flag fails a test just as a wrong message does.
const RecordedNotice kEnterName{"Enter a team name or Cancel.", mfError | mfOKButton};
const RecordedNotice kNoTeamsSelect{
    "There are no teams in this directory.  Change directories or add a new team.",
    mfInformation | mfOKButton};
const RecordedNotice kNoTeamsRemove{"There are no teams in this directory.  Change directories.",
                                    mfInformation | mfOKButton};
const RecordedNotice kTooManyTeams{
    "A team cannot be added.  This directory contains the maximum number of teams.",
    mfInformation | mfOKButton};
const RecordedNotice kErrorUpdating{"Error updating team information.  Check the disk.",
                                    mfError | mfOKButton};
const RecordedNotice kUnableToUpdate{"Unable to update team information.  Check the disk.",
                                     mfError | mfOKButton};

// The name quoted is the one that was typed and refused, which equals the existing name to the
// letter.
RecordedNotice exists(const std::string& name) {
    return {"The team name \"" + name + "\" already exists.  Use a different team name.",
            mfError | mfOKButton};
}
// The question carries OK and Cancel, so the recorded answer decides whether a removal goes on.
// The other notices built here have an OK button alone.
RecordedNotice removeQuestion(const std::string& name) {
    return {"All statistics for the team \"" + name + "\" will be removed.  Continue?",
            mfWarning | mfOKCancel};
}

// A game without any player lines. The second line is the opponent, which is why the game
// indicator reads "Game: Lincoln" once such a file is selected.
const std::vector<std::string> kGameLines = {
    "1 5 94", "Lincoln", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0",
};

// Layout shared by Select and Remove; withTitle fills in the title and the help number. Controls
// count from 0 after the dialog line: OK 0, Cancel 1, scroll bar 2, list 3, label 4. The numbers
// in "bar=2", "link=3" and shots[0].focused are these positions, so a control inserted in between
// shifts them.
const std::vector<std::string> kTeamDialog = {
    "dialog 13 4 67 16 \"%s\" help=%d",
    "button 40 4 50 6 \"~O~K\" command=10 default",
    "button 40 7 50 9 \"~C~ancel\" command=11 normal",
    "scroll bar 36 3 37 10 (not selectable)",
    "sorted list 4 3 36 10 columns=1 bar=2",
    "label 4 2 24 3 \"Select team:\" link=3 (not selectable)",
};

// Layout shared by Add and Edit Name. The input line is control 2 here, as there is no scroll bar
// before it. Though it shows maxLen=31, the line takes thirty characters, as the tests with long
// names prove.
const std::vector<std::string> kNameDialog = {
    "dialog 20 6 60 14 \"%s\" help=%d",
    "button 6 5 16 7 \"~O~K\" command=10 default",
    "button 22 5 32 7 \"~C~ancel\" command=11 normal",
    "input 4 3 36 4 maxLen=31",
    "label 4 2 24 3 \"Team Name\" link=2 (not selectable)",
};

// Adds the two standard teams and the common Tab sequence to the command fixture. Tests that need
// other files write their own instead of calling twoTeams().
class TeamCommandTest : public CommandTest {
protected:
    // Eagles in TEAM001.HTT with one player and one game, Hawks in
    // TEAM002.HTT with one game.
    void twoTeams() {
        writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0"});
        writeTeam("TEAM002.HTT", {"Hawks"});
        writeBytes("T001G001.HTG", crlfLines(kGameLines));
        writeBytes("T002G001.HTG", crlfLines(kGameLines));
    }
    // From the OK button of a team dialog to the list or the name line.
    void tabToSecondControl() {
        // The first Tab goes to Cancel, the second to the list or the input. This merely queues
        // the keys, so it has to come before the handler call, and it relies on the dialog opening
        // with OK focused.
        screen.pushKey(kbTab);
        screen.pushKey(kbTab);
    }
};

TEST_F(TeamCommandTest, DialogsShowTheirControlsInOrderWithTheOkButtonFocused) {
    twoTeams();
    openTeam("TEAM001.HTT");
    // Expected state of one dialog. The list dialogs have no input line, hence an empty inputs
    // vector; Add has one empty line, which is a vector holding one empty string.
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*, appServices&);
        std::vector<std::string> layout;
        std::vector<std::string> inputs;
    };
    // Edit Name is expected to open with the present name already in its line, so "Eagles" here
    // depends on the team opened above.
    const Case cases[] = {
        {"Select", &selectTeam, withTitle(kTeamDialog, "Select Team", 12), {}},
        {"Remove", &removeTeam, withTitle(kTeamDialog, "Remove Team", 18), {}},
        {"Add", &addTeam, withTitle(kNameDialog, "Add Team", 16), {""}},
        {"Edit Name", &editTeamName, withTitle(kNameDialog, "Edit Team Name", 14), {"Eagles"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        // The shot must be queued ahead of Esc: it is taken when its turn comes, while the dialog
        // is still open.
        pushShot();
        screen.pushKey(kbEsc);
        c.handler(desk(), *app);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout, c.layout);
        EXPECT_EQ(shots[0].focused, 0) << "the OK button";
        EXPECT_EQ(shots[0].inputs, c.inputs);
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(currentTeamFile->teamName, "Eagles") << "Esc changes nothing";
    }
}

// The order is by character code and not alphabetical without regard to case: 'E' is 69, 'H' is 72
// and 'e' is 101, so "eagles" comes after "Hawks".
TEST_F(TeamCommandTest, TeamListShowsTheSortedNamesAndTheScreenShowsTheDialog) {
    writeTeam("TEAM001.HTT", {"eagles"});
    writeTeam("TEAM002.HTT", {"Hawks"});
    writeTeam("TEAM003.HTT", {"Eagles"});
    std::vector<std::string> rows;
    screen.pushCall([&] {
        // Desktop rows are one below the screen's.
        for (int y = 5; y <= 16; ++y) rows.push_back(screen.text(13, y, 54));
    });
    screen.pushKey(kbEsc);
    selectTeam(desk(), *app);
    const std::vector<std::string> expected = {
        "╔═[■]═══════════════ Select Team ════════════════════╗",
        "║                                                    ║",
        "║    Select team:                                    ║",
        "║    Eagles                         ▲                ║",
        "║    Hawks                          ■      OK    ▄   ║",
        "║    eagles                         ░    ▀▀▀▀▀▀▀▀▀   ║",
        "║                                   ░                ║",
        "║                                   ░    Cancel  ▄   ║",
        "║                                   ░    ▀▀▀▀▀▀▀▀▀   ║",
        "║                                   ▼                ║",
        "║                                                    ║",
        "╚════════════════════════════════════════════════════╝",
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
}

// Covers the whole switch from one team to another: team file, roster, game manager, game, both
// indicators and the enabled commands.
TEST_F(TeamCommandTest, SelectOpensTheChosenTeamAndReleasesTheSelectedGame) {
    twoTeams();
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    ASSERT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));
    // Command states are refreshed by this call, so it is made before each look at them. The
    // assertion shows that editing a game was possible beforehand; without it the later
    // EXPECT_FALSE could pass for no reason.
    app->updateCommands();
    ASSERT_TRUE(TView::commandEnabled(cmEditGame));
    tabToSecondControl();
    // With the list focused, a typed letter moves the highlight to the first name that begins with
    // it. "Hawks" is row 1, counted from 0.
    screen.pushText("H");
    pushShot();
    screen.pushKey(kbEnter);
    selectTeam(desk(), *app);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].listFocus, 1) << "type-ahead found Hawks";
    EXPECT_EQ(shots[0].focused, 3) << "Tab skips the scroll bar";
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(currentTeamFile->teamName, "Hawks");
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM002.HTT");
    // The roster count tells the two files apart: Eagles has one player, Hawks none. The game
    // count below is 1 because T002G001.HTG belongs to Hawks.
    EXPECT_EQ(currentTeamFile->roster->getCount(), 0);
    ASSERT_TRUE(currentGFM);
    EXPECT_EQ(currentGFM->teamFileName, "TEAM002.HTT");
    EXPECT_EQ(currentGFM->getDFList().getCount(), 1);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(teamIndicator(), padded("| Team: Hawks", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
    app->updateCommands();
    // Editing needs a selected game, adding needs just a team, so the two commands differ right
    // after a team is chosen.
    EXPECT_FALSE(TView::commandEnabled(cmEditGame));
    EXPECT_TRUE(TView::commandEnabled(cmAddGame));
}

// Choosing the team that is already open is not treated as a no-op: it is opened afresh, its game
// is dropped and the game manager is replaced.
TEST_F(TeamCommandTest, SelectingTheSelectedTeamAgainReleasesItsGame) {
    twoTeams();
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    gameFileMgr* before = currentGFM.get();
    // OK has the focus and the list starts on its first row, so a single Enter accepts that row.
    screen.pushKey(kbEnter);  // Eagles is the first name
    selectTeam(desk(), *app);
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(currentTeamFile->roster->getCount(), 1);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_NE(currentGFM.get(), before) << "a new manager";
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
}

// Both files show the same name in the list. Only TEAM001.HTT has a player, so a roster count of 1
// confirms which file was read.
TEST_F(TeamCommandTest, SelectOfANameTwoFilesHoldTakesTheFirstFile) {
    writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0"});
    writeTeam("TEAM002.HTT", {"Eagles"});
    screen.pushKey(kbEnter);
    selectTeam(desk(), *app);
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM001.HTT");
    EXPECT_EQ(currentTeamFile->roster->getCount(), 1);
}

// team001.htt beside TEAM001.HTT: both would take T001G001.HTG as their
// game, so selecting either would change the other's games, and removing
// either would delete them. Neither is selected or removed; the message
// names both files, and the selection stays.
TEST_F(TeamCommandTest, TeamFilesThatDifferOnlyInLetterCaseAreNeitherSelectedNorRemoved) {
    twoTeams();
    writeTeam("team001.htt", {"Falcons", "Ames", "Bo", "1 0"});
    // The selected team is the one whose file has no twin, so a selection wrongly moved to either
    // of the twins would show in the checks below.
    openTeam("TEAM002.HTT");
    // Snapshot taken before the loop. Each case has to leave the directory exactly like this, also
    // the two that try to remove.
    const std::vector<std::string> files = dirEntries();
    const RecordedNotice conflict{
        "The team files TEAM001.HTT and team001.htt differ only in letter case and share their game files.  "
        "Rename or remove one of them.",
        mfError | mfOKButton};
    const struct {
        const char* name;
        void (*handler)(TDeskTop*, appServices&);
        // The number of Down presses from the first row: 0 stays on Eagles, 1 reaches Falcons.
        int downs;  // Eagles, Falcons, Hawks
    } cases[] = {
        {"Select of the first file's team", &selectTeam, 0},
        {"Select of the second file's team", &selectTeam, 1},
        {"Remove of the first file's team", &removeTeam, 0},
        {"Remove of the second file's team", &removeTeam, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        tabToSecondControl();
        for (int i = 0; i < c.downs; ++i) screen.pushKey(kbDown);
        screen.pushKey(kbEnter);
        c.handler(desk(), *app);
        // The list of notices has to be the conflict alone, so for Remove the usual question about
        // the statistics must not come first.
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{conflict}) << "asked nothing";
        // Nothing may be left in the queue: a key not consumed here would leak into the next case.
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_EQ(dirEntries(), files);
        EXPECT_EQ(currentTeamFile->teamFileName, "TEAM002.HTT");
        ASSERT_TRUE(currentGFM);
        EXPECT_EQ(currentGFM->teamFileName, "TEAM002.HTT");
        EXPECT_EQ(teamIndicator(), padded("| Team: Hawks", 30));
    }
    // A team whose file has no twin is selected as ever.
    notices.clear();
    // Starts from another team so that arriving at TEAM002.HTT is a real change. Two Downs pass
    // Eagles and Falcons and stop on Hawks.
    openTeam("TEAM001.HTT");
    tabToSecondControl();
    screen.pushKey(kbDown);
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    selectTeam(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM002.HTT");
}

TEST_F(TeamCommandTest, CancelledSelectChangesNothing) {
    twoTeams();
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    // Kept to compare identity: the game must be the same object afterwards, not the same file
    // opened again.
    gameFile* game = currentGameFile.get();
    tabToSecondControl();
    // Moves the highlight to Hawks before Esc, which shows that a highlighted name counts for
    // nothing until the dialog is accepted.
    screen.pushKey(kbDown);
    screen.pushKey(kbEsc);
    selectTeam(desk(), *app);
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(currentGameFile.get(), game);
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));
}

// With an empty directory neither command opens its dialog. The two messages differ, as Select
// also suggests adding a team.
TEST_F(TeamCommandTest, WithoutTeamsSelectAndRemoveOnlyTellSo) {
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*, appServices&);
        RecordedNotice notice;
    };
    const Case cases[] = {
        {"Select", &selectTeam, kNoTeamsSelect},
        {"Remove", &removeTeam, kNoTeamsRemove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        shots.clear();
        // Serves as a probe. If the handler opened a dialog, the shot would record its layout;
        // otherwise it waits in the queue until app->run() takes it and records "no dialog".
        pushShot();
        c.handler(desk(), *app);
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        // The shot ran outside any dialog once the command was over.
        app->run();
        screen.resetDry();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout, std::vector<std::string>{"no dialog"});
    }
}

// Here the failure comes after the old team was let go, so the result is no team at all and not a
// return to Eagles.
TEST_F(TeamCommandTest, ATeamFileThatCannotBeReadLeavesNoTeamSelected) {
    twoTeams();
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    // The list was read while the file was there.
    teamFileManager->nameFileList();
    std::filesystem::remove("TEAM002.HTT");
    tabToSecondControl();
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    selectTeam(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kUnableToUpdate});
    // "No team" is a currentTeamFile whose teamExists() is 0, with the object itself still there.
    // For the game manager and the game it is a null pointer.
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(teamIndicator(), padded("| Team: NONE", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
}

// Selecting a team also brings its team file and its games into agreement. Players missing from a
// game are added to it, and the marks in the team file are worked out again from the games.
TEST_F(TeamCommandTest, SelectingATeamMendsWhatAProgramEndedBetweenTwoFilesLeft) {
    // Cole was added to the roster, and the program ended before the first
    // game got him; Adams's statistics were stored, and it ended before the
    // team file's mark; Baker's mark stayed from statistics since set back
    // to nothing... or from a game since removed.
    writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "Cole", "Ed", "1 0"});
    const std::string adamsStats = "4 1 1 2 1 0 0 0 0 0 0 0 0 0 0 0";
    // This game has statistics for Adams and lacks Cole. Its score line is written without the
    // closing blank that the rewritten file has, hence the kZeroScores + " " in the expectation.
    writeLines("T001G001.HTG",
               gameLines("1 5 94", "Lincoln", "1 0", kZeroScores, kZeroOpnt,
                         {"Adams", "Tom", "1 1", adamsStats, "Baker", "Al", "1 0", kZeroStats}));
    // Holds the three players already, in the form in which the program writes them, so its text
    // has to come through unchanged.
    const std::vector<std::string> second =
        gameLines("1 9 94", "Central", "1 0", kZeroScores + " ", kZeroOpnt,
                  {"Adams", "Tom", "1 0", kZeroStats, "Baker", "Al", "1 0", kZeroStats, "Cole", "Ed", "1 0",
                   kZeroStats});
    writeLines("T001G002.HTG", second);
    tabToSecondControl();
    screen.pushKey(kbEnter);
    selectTeam(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    // Cole is added behind the players already there, with zero statistics and mark 0. The lines
    // of Adams and Baker stay as they were.
    EXPECT_EQ(fileText("T001G001.HTG"),
              crlfLines(gameLines("1 5 94", "Lincoln", "1 0", kZeroScores + " ", kZeroOpnt,
                                  {"Adams", "Tom", "1 1", adamsStats, "Baker", "Al", "1 0", kZeroStats,
                                   "Cole", "Ed", "1 0", kZeroStats})));
    EXPECT_EQ(fileText("T001G002.HTG"), crlfLines(second)) << "a game that lacks nothing is not rewritten";
    // One game with statistics is enough: Adams is marked in the first game and not in the second,
    // and his mark becomes 1. Baker is marked in neither, so his goes from 1 to 0. Cole stays at
    // 0.
    EXPECT_EQ(fileText("TEAM001.HTT"),
              crlfLines({"Eagles", "Adams", "Tom", "1 1", "Baker", "Al", "1 0", "Cole", "Ed", "1 0"}));
    // The team in memory has to agree with the file, not just the file with the games.
    EXPECT_EQ(currentTeamFile->getDataEntered(playerName("Adams", "Tom")), 1);
    EXPECT_EQ(currentTeamFile->getDataEntered(playerName("Baker", "Al")), 0);
}

// A mark may be removed only when the whole set of games has been seen. The first game says Baker
// has no statistics, but the second might hold some, so his 1 has to survive.
TEST_F(TeamCommandTest, WhileAGameCannotBeReadNoMarkIsTakenAway) {
    writeTeam("TEAM001.HTT", {"Eagles", "Baker", "Al", "1 1"});
    writeLines("T001G001.HTG", gameLines("1 5 94", "Lincoln", "1 0", kZeroScores + " ", kZeroOpnt,
                                         {"Baker", "Al", "1 0", kZeroStats}));
    // What it holds would take the mark away, were it read.
    writeLines("T001G002.HTG", gameLines("1 9 94", "Central", "1 0", kZeroScores + " ", kZeroOpnt,
                                         {"Baker", "Al", "1 0", kZeroStats}));
    tabToSecondControl();
    screen.pushKey(kbEnter);
    {
        // The inner block ends the faults together with the command, before the team file is read
        // back for the check.
        FaultyFileOps faults;
        faults.failReading("T001G002.HTG");
        selectTeam(desk(), *app);
    }
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"Unable to access game information.  Check the disk.", mfError | mfOKButton}}));
    EXPECT_EQ(fileText("TEAM001.HTT"), crlfLines({"Eagles", "Baker", "Al", "1 1"}));
}

// Unreadable files are reported by file name, since their team names cannot be known. The dialog
// still opens, which is why each command is given an Esc.
TEST_F(TeamCommandTest, ATeamFileThatCannotBeReadIsNamedNotLeftOutSilently) {
    twoTeams();
    writeTeam("TEAM003.HTT", {"Owls"});
    writeTeam("TEAM004.HTT", {"Hawks"});
    FaultyFileOps faults;
    // Two failures give the plural "files" with the names separated by a comma. The second half of
    // the test fails one file and expects the singular "file".
    faults.failReading("TEAM003.HTT");
    faults.failReading("TEAM004.HTT");
    screen.pushKey(kbEsc);
    selectTeam(desk(), *app);
    EXPECT_EQ(
        notices.notices(),
        (std::vector<RecordedNotice>{
            {"Unable to read team files TEAM003.HTT, TEAM004.HTT.  Check the disk.", mfError | mfOKButton}}));
    faults.clearFailures();
    notices.clear();
    // Forces the lists to be read from the directory again. Otherwise the result of the first
    // command could be reused and the changed set of failures would not show.
    teamFileManager->listsStale = 1;
    faults.failReading("TEAM004.HTT");
    screen.pushKey(kbEsc);
    removeTeam(desk(), *app);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"Unable to read team file TEAM004.HTT.  Check the disk.", mfError | mfOKButton}}));
}

TEST_F(TeamCommandTest, EditNameRewritesTheTeamFileAndTheIndicator) {
    twoTeams();
    openTeam("TEAM001.HTT");
    tabToSecondControl();
    // Tabbing into the line selects its text, so typing replaces "Eagles" and does not add to it.
    screen.pushText("Falcons");
    screen.pushKey(kbEnter);
    editTeamName(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    // Only the name line differs; the roster lines behind it are carried over unchanged.
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Falcons", "Adams", "Tom", "1 0"}));
    EXPECT_EQ(currentTeamFile->teamName, "Falcons");
    EXPECT_EQ(teamIndicator(), padded("| Team: Falcons", 30));
    EXPECT_EQ(*teamFileManager->nameList()->at(0), "Falcons") << "the lists are read again";
    EXPECT_EQ(fileBytes("T001G001.HTG"), crlfLines(kGameLines)) << "games stay";
}

// After a refusal the dialog stays open with the typed text. No file is written and the selection
// keeps its name.
TEST_F(TeamCommandTest, RefusedNamesKeepWhatWasTypedAndFocusTheOkButton) {
    twoTeams();
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*, appServices&);
        std::string typed;  // replaces the line's text; empty: Ctrl-Y clears it
        RecordedNotice notice;
    };
    // An unchanged name is refused like any other existing one: the comparison makes no exception
    // for the team being edited.
    const Case cases[] = {
        {"Edit Name, empty", &editTeamName, "", kEnterName},
        {"Edit Name, unchanged", &editTeamName, "Eagles", exists("Eagles")},
        {"Edit Name, another team's", &editTeamName, "Hawks", exists("Hawks")},
        {"Add, empty", &addTeam, "", kEnterName},
        {"Add, existing", &addTeam, "Hawks", exists("Hawks")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened again for each case, so that every round starts from the same selection.
        openTeam("TEAM001.HTT");
        notices.clear();
        shots.clear();
        tabToSecondControl();
        // Pushing an empty string would queue nothing and leave "Eagles" in the edit line, so the
        // empty case has to clear the line with a key.
        if (c.typed.empty())
            screen.pushKey(kbCtrlY);
        else
            screen.pushText(c.typed);
        screen.pushKey(kbEnter);
        // Comes after Enter, so it records the dialog as it stands once the refusal was answered.
        // The Esc behind it then closes the dialog.
        pushShot();
        screen.pushKey(kbEsc);
        c.handler(desk(), *app);
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].focused, 0) << "the OK button";
        EXPECT_EQ(shots[0].inputs, std::vector<std::string>{c.typed});
        EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
        EXPECT_EQ(currentTeamFile->teamName, "Eagles");
        EXPECT_EQ(dirEntries(),
                  (std::vector<std::string>{"T001G001.HTG", "T002G001.HTG", "TEAM001.HTT", "TEAM002.HTT"}));
    }
}

TEST_F(TeamCommandTest, ARefusedNameCanBeMendedInTheSameDialog) {
    twoTeams();
    openTeam("TEAM001.HTT");
    tabToSecondControl();
    screen.pushText("Hawks");
    screen.pushKey(kbEnter);
    // The refusal put the focus back on OK, so the same two Tabs are needed again to reach the
    // line.
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);
    screen.pushText("hawks");
    screen.pushKey(kbEnter);
    editTeamName(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{exists("Hawks")});
    EXPECT_EQ(currentTeamFile->teamName, "hawks") << "letter case makes another name";
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"hawks", "Adams", "Tom", "1 0"}));
    EXPECT_EQ(teamIndicator(), padded("| Team: hawks", 30));
}

// The typed name has 35 characters. "Central Valley Eagles Varsity " is the first 30, and its
// closing blank is stored, not trimmed. The indicator has 30 columns, of which "| Team: " takes 8,
// leaving 22 for the name: "Central Valley Eagles ".
TEST_F(TeamCommandTest, EditNameKeepsThirtyCharacters) {
    writeTeam("TEAM001.HTT", {"Eagles"});
    openTeam("TEAM001.HTT");
    tabToSecondControl();
    screen.pushText("Central Valley Eagles Varsity Squad");
    screen.pushKey(kbEnter);
    editTeamName(desk(), *app);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Central Valley Eagles Varsity "}));
    EXPECT_EQ(teamIndicator(), "| Team: Central Valley Eagles ");
}

TEST_F(TeamCommandTest, EditNameStartsWithTheThirtyCharactersTheLineTakes) {
    // A name line of 31 characters, most of them four bytes long.
    std::string wide;
    // Thirty characters of four bytes make 120 bytes, and the 'A' put in front brings the name to
    // 31 characters in 121 bytes.
    for (int i = 0; i < 30; ++i) wide += "\U0001D538";
    writeTeam("TEAM001.HTT", {'A' + wide});
    openTeam("TEAM001.HTT");
    pushShot();
    screen.pushKey(kbEsc);
    editTeamName(desk(), *app);
    ASSERT_EQ(shots.size(), 1u);
    // The limit counts characters, not bytes. Cutting the last four bytes removes exactly one
    // character, which leaves 'A' and 29 wide ones: 30 characters in 117 bytes.
    EXPECT_EQ(shots[0].inputs, std::vector<std::string>{'A' + wide.substr(0, wide.size() - 4)});
}

// Unlike a team that cannot be opened, a name that cannot be stored leaves the team selected, and
// neither memory nor the indicator may run ahead of the file.
TEST_F(TeamCommandTest, AFailedRenameKeepsTheOldName) {
    twoTeams();
    openTeam("TEAM001.HTT");
    FaultyFileOps faults;
    // This is the file operation that storing the team relies on, not the change of the team's
    // name.
    faults.failNth(FileOp::rename);
    tabToSecondControl();
    screen.pushText("Falcons");
    screen.pushKey(kbEnter);
    editTeamName(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kErrorUpdating});
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
}

// Adding also selects: the earlier team and its game are replaced by the new one, which has no
// games yet.
TEST_F(TeamCommandTest, AddCreatesTheTeamAndSelectsIt) {
    twoTeams();
    openTeam("TEAM002.HTT");
    selectGameFile("T002G001.HTG");
    tabToSecondControl();
    screen.pushText("Owls");
    screen.pushKey(kbEnter);
    addTeam(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    // With 001 and 002 taken the new file gets number 003. It consists of the name line alone, as
    // there are no players.
    EXPECT_EQ(fileBytes("TEAM003.HTT"), crlfLines({"Owls"}));
    EXPECT_EQ(currentTeamFile->teamName, "Owls");
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM003.HTT");
    ASSERT_TRUE(currentGFM);
    EXPECT_EQ(currentGFM->teamFileName, "TEAM003.HTT");
    EXPECT_EQ(currentGFM->getDFList().getCount(), 0);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(teamIndicator(), padded("| Team: Owls", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 3);
}

// Needs no selected team and no existing files, and numbering starts at 001.
TEST_F(TeamCommandTest, AddInAnEmptyDirectoryMakesTheFirstTeamFile) {
    tabToSecondControl();
    screen.pushText("Eagles");
    screen.pushKey(kbEnter);
    addTeam(desk(), *app);
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"TEAM001.HTT"});
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles"}));
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
}

TEST_F(TeamCommandTest, ANewTeamFileThatCannotBeReadBackLeavesNoTeamSelected) {
    twoTeams();
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    FaultyFileOps faults;
    tabToSecondControl();
    screen.pushText("Owls");
    // The fault is armed from inside the queue, after the dialog has opened and the name was
    // typed. Armed earlier, it could hit a read made for the dialog instead of the read of the new
    // file.
    screen.pushCall([&] { faults.failNth(FileOp::openRead); });
    screen.pushKey(kbEnter);
    addTeam(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kUnableToUpdate});
    // The file was written in full; only reading it back failed. The team therefore exists on disk
    // although nothing is selected.
    EXPECT_EQ(fileBytes("TEAM003.HTT"), crlfLines({"Owls"}));
    EXPECT_EQ(currentTeamFile->teamExists(), 0) << "the team selected before was closed on the way";
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(teamIndicator(), padded("| Team: NONE", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
}

// The limit is checked before the user is asked for a name. The queued shot is still pending
// afterwards, which proves that no dialog took input.
TEST_F(TeamCommandTest, TwentyTeamsTakeNoMoreBeforeAnyDialog) {
    for (int n = 1; n <= 20; ++n) writeTeam(teamFileMgr::teamFileNameFor(n), {"Team " + std::to_string(n)});
    pushShot();
    addTeam(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kTooManyTeams});
    EXPECT_EQ(screen.pending(), 1u) << "no dialog ran";
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
}

// The other side of the limit: with 19 files the command still goes through and creates number 20.
TEST_F(TeamCommandTest, NineteenTeamsTakeOneMore) {
    for (int n = 1; n <= 19; ++n) writeTeam(teamFileMgr::teamFileNameFor(n), {"Team " + std::to_string(n)});
    tabToSecondControl();
    screen.pushText("Owls");
    screen.pushKey(kbEnter);
    addTeam(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(fileBytes("TEAM020.HTT"), crlfLines({"Owls"}));
}

// Removing the open team closes it too, so no part of the selection may still refer to the deleted
// files.
TEST_F(TeamCommandTest, RemovingTheSelectedTeamTakesItsGamesAndClearsBothIndicators) {
    twoTeams();
    writeBytes("T001G002.HTG", crlfLines(kGameLines));
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    screen.pushKey(kbEnter);  // Eagles
    removeTeam(desk(), *app);
    // No answer is scripted here, and the removal goes ahead; a test that wants Cancel has to
    // script it.
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{removeQuestion("Eagles")});
    // Both game files numbered T001 go with TEAM001.HTT, while the game of Hawks stays.
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T002G001.HTG", "TEAM002.HTT"}));
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(currentTeamFile->teamFileName, "");
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(teamIndicator(), padded("| Team: NONE", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 1) << "the lists are read again";
    // With no team left, commands that work on one have to be disabled after the refresh.
    app->updateCommands();
    EXPECT_FALSE(TView::commandEnabled(cmEditTeamName));
    EXPECT_FALSE(TView::commandEnabled(cmAddPlayer));
}

TEST_F(TeamCommandTest, RemovingAnotherTeamLeavesTheSelection) {
    twoTeams();
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    // The game and its manager are compared by address, so closing and reopening the same files
    // would be noticed.
    gameFile* game = currentGameFile.get();
    gameFileMgr* manager = currentGFM.get();
    tabToSecondControl();
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);  // Hawks
    removeTeam(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{removeQuestion("Hawks")});
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "TEAM001.HTT"}));
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(currentGFM.get(), manager);
    EXPECT_EQ(currentGameFile.get(), game);
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));
}

// A file name alone does not identify the selected team: both files are called TEAM001.HTT, and
// only the directory tells them apart.
TEST_F(TeamCommandTest, RemovingTheSelectedTeamsFileInAnotherDirectoryKeepsTheSelection) {
    // The selected team lies in a sub-directory; the current directory has a
    // team file of the same name.
    std::filesystem::create_directory("season1");
    std::filesystem::current_path("season1");
    writeTeam("TEAM001.HTT", {"Eagles"});
    writeBytes("T001G001.HTG", crlfLines(kGameLines));
    // The team is opened while season1 is the current directory. The change back to the scratch
    // directory then leaves it selected from elsewhere.
    openTeam("TEAM001.HTT");
    std::filesystem::current_path(scratch.path());
    writeTeam("TEAM001.HTT", {"Hawks"});
    writeBytes("T001G001.HTG", crlfLines(kGameLines));
    screen.pushKey(kbEnter);
    removeTeam(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{removeQuestion("Hawks")});
    // Hawks and its game are gone from the current directory, and the files of the same names in
    // season1 are untouched.
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"season1"});
    EXPECT_EQ(dirEntries("season1"), (std::vector<std::string>{"T001G001.HTG", "TEAM001.HTT"}));
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_TRUE(currentGFM);
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
}

// There are two places to back out. Leaving the list asks nothing, while cancelling the question
// leaves the question itself on record.
TEST_F(TeamCommandTest, RemoveStopsAtCancel) {
    twoTeams();
    openTeam("TEAM001.HTT");
    struct Case {
        const char* name;
        std::vector<unsigned short> answers;
        unsigned short key;
        std::vector<RecordedNotice> notices;
    };
    const Case cases[] = {
        {"the list", {}, kbEsc, {}},
        {"the question", {cmCancel}, kbEnter, {removeQuestion("Eagles")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        // Sets the reply to the question. In the first case there is none to give, as the question
        // is not reached.
        notices.script(c.answers);
        screen.pushKey(c.key);
        removeTeam(desk(), *app);
        EXPECT_EQ(notices.notices(), c.notices);
        EXPECT_EQ(dirEntries(),
                  (std::vector<std::string>{"T001G001.HTG", "T002G001.HTG", "TEAM001.HTT", "TEAM002.HTT"}));
        EXPECT_EQ(currentTeamFile->teamName, "Eagles");
        EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
    }
}

// Games are deleted before the team file. The first removal takes T001G001.HTG and the second, for
// TEAM001.HTT, fails, so the file remains and the list still counts two teams, yet the team is no
// longer selected.
TEST_F(TeamCommandTest, ATeamFileThatCannotBeRemovedIsReportedAfterItsGamesWent) {
    twoTeams();
    openTeam("TEAM001.HTT");
    FaultyFileOps faults;
    faults.failNth(FileOp::remove, 2);  // the game file goes, the team file not
    screen.pushKey(kbEnter);
    removeTeam(desk(), *app);
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{
                                     removeQuestion("Eagles"),
                                     {"Unable to remove team.  Check the disk.", mfWarning | mfOKButton}}));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T002G001.HTG", "TEAM001.HTT", "TEAM002.HTT"}));
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(teamIndicator(), padded("| Team: NONE", 30));
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 2) << "the team is still listed";
}

TEST_F(TeamCommandTest, ATeamWhoseGamesCannotAllBeRemovedStays) {
    // A game file left behind would pass to the next team that takes the
    // number, so the team file stays and stays selected.
    twoTeams();
    // With a second game the failing second removal hits a game file. With one game it would hit
    // the team file, as in the test above.
    writeBytes("T001G002.HTG", crlfLines(kGameLines));
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    FaultyFileOps faults;
    faults.failNth(FileOp::remove, 2);
    screen.pushKey(kbEnter);
    removeTeam(desk(), *app);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  removeQuestion("Eagles"),
                  {"Unable to remove game information.  Check the disk.", mfWarning | mfOKButton}}));
    EXPECT_EQ(dirEntries(),
              (std::vector<std::string>{"T001G002.HTG", "T002G001.HTG", "TEAM001.HTT", "TEAM002.HTT"}));
    // The team stays open, but its manager has to match the disk: one of two games is left, and
    // the selected game, which was the one deleted, is released.
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    ASSERT_TRUE(currentGFM);
    EXPECT_EQ(currentGFM->getDFList().getCount(), 1) << "the game left is listed";
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
}

TEST_F(TeamCommandTest, F1ShowsTheDialogsOwnHelpTopic) {
    twoTeams();
    openTeam("TEAM001.HTT");
    // The topics the four dialogs ask for, 12, 14, 16 and 18, must be in the help file written
    // here.
    writeHelp({1, 12, 14, 16, 18, 57});
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*, appServices&);
        unsigned short context;
    };
    const Case cases[] = {
        {"Select", &selectTeam, 12},
        {"Edit Name", &editTeamName, 14},
        {"Add", &addTeam, 16},
        {"Remove", &removeTeam, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned short shown = 0;
        tabToSecondControl();  // the control has no topic of its own
        screen.pushKey(kbF1);
        // Runs while the help is on the screen, so the topic is noted before the next key closes
        // it. The first Esc leaves the help, the second the dialog.
        screen.pushCall([&] { shown = helpContextShown(); });
        screen.pushKey(kbEsc);
        screen.pushKey(kbEsc);
        c.handler(desk(), *app);
        EXPECT_EQ(shown, c.context);
        // Makes sure that the queued keys ended the dialog, not an exhausted queue.
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
    }
}

// The handlers are not called directly here. The application's own loop takes the keys, so the
// menu entries and their links to the commands are tested as well.
TEST_F(TeamCommandTest, TheMenusReachTheCommands) {
    // Team > Add, then Player > Add, all through the keyboard.
    pushAlt('T');
    screen.pushText("A");
    tabToSecondControl();
    screen.pushText("Eagles");
    screen.pushKey(kbEnter);
    // Adding a player depends on a selected team, so this step works only if Team > Add has
    // already selected Eagles.
    pushAlt('P');
    screen.pushText("A");
    screen.pushText("Adams");
    // Goes back from the field that received "Adams" to the one for "Tom". The file stores the
    // pair as "Adams", then "Tom".
    screen.pushKey(kbShiftTab);
    screen.pushText("Tom");
    screen.pushKey(kbEnter);
    screen.pushKey(kbEsc);
    app->run();
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
    EXPECT_EQ(teamIndicator(), padded("| Team: Eagles", 30));
}

}  // namespace
