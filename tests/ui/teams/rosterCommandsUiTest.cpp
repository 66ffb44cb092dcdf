/*
 * Tests the commands that add, remove and rename roster players, and the dialogs that let a report
 * or command pick players. A test writes team and game files, opens the team, queues keys, dialog
 * shots and calls on a scripted screen, and then starts the command, which uses up the queue while
 * its dialogs run. Afterwards the recorded notices, the shots and the bytes of the files are
 * compared with what is expected. A shot still pending at the end shows that no further dialog
 * opened to take it.
 */
#include "ui/teams/rosterCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/games/statRecords.h"
#include "tests/support/commandHarness.h"
#include "tests/support/faultyFileOps.h"

namespace {

// Has the same text as kRosterFullError but the information flag: this one comes when the command
// finds the roster full before it opens a dialog, the error when a name is entered after the last
// place was taken.
const RecordedNotice kRosterFullNotice{
    "A player cannot be added.  This team already has the maximum number of players.",
    mfInformation | mfOKButton};
const RecordedNotice kRosterFullError{
    "A player cannot be added.  This team already has the maximum number of players.", mfError | mfOKButton};
const RecordedNotice kNoLastName{"A player cannot be added without a last name.", mfError | mfOKButton};
const RecordedNotice kOnRoster{"This player is already a member of the roster.", mfError | mfOKButton};
const RecordedNotice kUnableToUpdate{"Unable to update team information.  Check the disk.",
                                     mfError | mfOKButton};
const RecordedNotice kNoPlayers{"There are no players entered for this team.", mfInformation | mfOKButton};
// Follows the notice of the storage error when the team file already has the new player but a game
// file could not be given his record.
const RecordedNotice kPartlyAdded{
    "This player was only partially added!  Fix the source of the error, remove the player, and add the "
    "player "
    "again.",
    mfWarning | mfOKButton};

// The name appears in its display form, last name, comma, blank, first name. Tests that script no
// answer expect the removal to go ahead, so an unscripted question counts as answered with OK.
RecordedNotice confirmRemoval(const std::string& display) {
    return {"Confirm removal of \"" + display + "\" from the team roster.", mfWarning | mfOKCancel};
}

// The values line of a player's record in a game file: sixteen numbers, all zero for a player
// without statistics. In the game files it follows the line with his two flags.
const std::string kZeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::string kBakerStats = "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8";

// The head of the game file (identity, score, opponent), as the program
// writes it.
const std::vector<std::string> kGameHead = {
    "1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ", "10 3 35 18 10 6 8 20 14 11 2 9 7",
};

// The first list is taken by value, so shared constants such as kGameHead are copied and stay as
// they are for the next test.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Controls count from 0 after the dialog line, which is what the link numbers refer to. The last
// name line is control 0 and has the first focus, although it is drawn below the first name line,
// control 4. Shift-Tab from control 0 therefore wraps round to the first name. withTitle() fills
// in the title and the help number.
const std::vector<std::string> kPlayerDialog = {
    "dialog 18 4 62 13 \"%s\" help=%d",
    "input 18 4 41 5 maxLen=21",
    "label 4 4 16 5 \"Last Name:\" link=0 (not selectable)",
    "button 8 6 18 8 \"~O~K\" command=10 default",
    "button 24 6 34 8 \"~C~ancel\" command=11 normal",
    "input 18 2 31 3 maxLen=11",
    "label 4 2 16 3 \"First Name:\" link=4 (not selectable)",
};

// Here OK is control 0, so Enter at once accepts the entry the list starts on. The list is control
// 3, after Cancel and a scroll bar that cannot be selected.
const std::vector<std::string> kChoiceDialog = {
    "dialog 15 4 65 16 \"%s\" help=%d",
    "button 36 4 46 6 \"~O~K\" command=10 default",
    "button 36 7 46 9 \"~C~ancel\" command=11 normal",
    "scroll bar 32 3 33 10 (not selectable)",
    "sorted list 4 3 32 10 columns=1 bar=2",
    "label 4 2 30 3 \"Select player:\" link=3 (not selectable)",
};

class RosterCommandTest : public CommandTest {
protected:
    // Eagles with Adams Tom (no statistics) and Baker Al (statistics
    // entered), and one game holding both.
    void eagles() {
        // After the team name come three lines for each player: last name, first name, and two
        // flags, on the roster and statistics entered. Both files are written before openTeam(); a
        // test that adds a game file later has to call buildGameLists() to make it known.
        writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1"});
        writeBytes(
            "T001G001.HTG",
            crlfLines(join(kGameHead, {"Adams", "Tom", "1 0", kZeros, "Baker", "Al", "1 1", kBakerStats})));
        openTeam("TEAM001.HTT");
    }
    // From the last name line: types both names.
    void typeName(const std::string& last, const std::string& first) {
        // An empty name types nothing, so that line keeps what it held. The focus ends on the
        // first name line in either case, and Enter from there presses OK, the default button.
        if (!last.empty()) screen.pushText(last);
        screen.pushKey(kbShiftTab);  // back round to the first name line
        if (!first.empty()) screen.pushText(first);
    }
    // From the OK button of a choice dialog to its list.
    void tabToList() {
        // The first Tab goes to Cancel, the second passes over the scroll bar to the list.
        screen.pushKey(kbTab);
        screen.pushKey(kbTab);
    }
};

// Esc follows the shot at once, so each command is cancelled with the dialog just looked at. In
// the case that reaches Edit Name's second dialog, that one Esc has to end the whole command:
// going back to the list would run the script dry.
TEST_F(RosterCommandTest, DialogsShowTheirControlsInOrderAndTheirFirstFocus) {
    eagles();
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*);
        std::vector<unsigned short> keysBefore;  // to reach the dialog looked at
        std::vector<std::string> layout;
        int focused;
        std::vector<std::string> inputs;
    };
    // The Enter in the last case accepts Adams, Tom, the first entry, so the name dialog starts
    // with his two names. Both dialogs of Edit Name share one title and one help number.
    const Case cases[] = {
        {"Add", &addPlayer, {}, withTitle(kPlayerDialog, "Add Player to Roster", 31), 0, {"", ""}},
        {"Remove's list",
         &removePlayer,
         {},
         withTitle(kChoiceDialog, "Remove Player from Roster", 33),
         0,
         {}},
        {"Edit Name's list", &editPlayerName, {}, withTitle(kChoiceDialog, "Edit Player Name", 35), 0, {}},
        {"Edit Name's names",
         &editPlayerName,
         {kbEnter},
         withTitle(kPlayerDialog, "Edit Player Name", 35),
         0,
         {"Adams", "Tom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shots are kept across cases, and the checks below look at number 0, so the list has
        // to be emptied first.
        shots.clear();
        for (unsigned short key : c.keysBefore) screen.pushKey(key);
        pushShot();
        screen.pushKey(kbEsc);
        c.handler(desk());
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout, c.layout);
        EXPECT_EQ(shots[0].focused, c.focused);
        EXPECT_EQ(shots[0].inputs, c.inputs);
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_FALSE(screen.ranDry());
    }
}

TEST_F(RosterCommandTest, PlayerNameDialogDrawsTheFirstNameAboveTheLastName) {
    eagles();
    std::vector<std::string> rows;
    screen.pushText("Carter");
    screen.pushKey(kbShiftTab);
    screen.pushText("Cy");
    // The call runs while the dialog is still open, because it is queued ahead of the Esc. The
    // dialog is 62 - 18 = 44 columns wide and 13 - 4 = 9 rows high; on the screen its rows show
    // one lower than in its own coordinates, at 5 to 13.
    screen.pushCall([&] {
        for (int y = 5; y <= 13; ++y) rows.push_back(screen.text(18, y, 44));
    });
    screen.pushKey(kbEsc);
    addPlayer(desk());
    const std::vector<std::string> expected = {
        "╔═[■]══════ Add Player to Roster ══════════╗", "║                                          ║",
        "║    First Name:   Cy                      ║", "║                                          ║",
        "║    Last Name:    Carter                  ║", "║                                          ║",
        "║          OK    ▄       Cancel  ▄         ║", "║        ▀▀▀▀▀▀▀▀▀       ▀▀▀▀▀▀▀▀▀         ║",
        "╚══════════════════════════════════════════╝",
    };
    // Stops the test if the call never ran, since the loop below reads expected at each index of
    // rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
}

// An accepted player brings up the dialog again, so one run of the command can add several; Esc in
// the empty dialog ends it. Both shots are taken after an accepted name, which is why both must
// show empty lines and the focus back on the last name.
TEST_F(RosterCommandTest, AddTakesPlayersOneAfterAnotherIntoTheTeamAndEveryGame) {
    eagles();
    typeName("Carter", "Cy");
    screen.pushKey(kbEnter);
    pushShot();
    typeName("Abbott", "");
    screen.pushKey(kbEnter);
    pushShot();
    screen.pushKey(kbEsc);
    addPlayer(desk());
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_EQ(shots.size(), 2u);
    for (const DialogShot& shot : shots) {
        EXPECT_EQ(shot.layout[0], "dialog 18 4 62 13 \"Add Player to Roster\" help=31");
        EXPECT_EQ(shot.inputs, (std::vector<std::string>{"", ""})) << "a fresh, empty dialog";
        EXPECT_EQ(shot.focused, 0);
    }
    // Abbott was added last but stands first, because the files keep players by name and not by
    // time of entry. His missing first name is stored as an empty line. A new player starts with
    // the flags "1 0", and in the game with sixteen zeros.
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Abbott", "", "1 0", "Adams", "Tom", "1 0",
                                                   "Baker", "Al", "1 1", "Carter", "Cy", "1 0"}));
    EXPECT_EQ(fileBytes("T001G001.HTG"),
              crlfLines(join(kGameHead, {"Abbott", "", "1 0", kZeros, "Adams", "Tom", "1 0", kZeros, "Baker",
                                         "Al", "1 1", kBakerStats, "Carter", "Cy", "1 0", kZeros})));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "TEAM001.HTT"})) << "no temporary file";
    EXPECT_FALSE(screen.ranDry());
}

TEST_F(RosterCommandTest, AddMarksTheSelectedGameToBeReadAgain) {
    eagles();
    selectGameFile("T001G001.HTG");
    typeName("Carter", "Cy");
    screen.pushKey(kbEnter);
    screen.pushKey(kbEsc);
    addPlayer(desk());
    // The game was selected before Carter was added and is not selected again, so finding him
    // shows that its records follow the file the command rewrote.
    EXPECT_NE(currentGameFile->getPlayerRec(playerName("Carter", "Cy")), nullptr);
}

// A refusal leaves the same dialog open instead of starting a fresh one. Enter is pressed on the
// first name line, so the focus seen in the shot must have been moved to the last name by the
// refusal.
TEST_F(RosterCommandTest, RefusedNamesKeepWhatWasTypedAndFocusTheLastName) {
    eagles();
    struct Case {
        const char* name;
        std::string last;
        std::string first;
        RecordedNotice notice;
    };
    const Case cases[] = {
        {"only a first name", "", "John", kNoLastName},
        {"a player on the roster", "Baker", "Al", kOnRoster},
        {"the same without a first name", "Adams", "Tom", kOnRoster},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        shots.clear();
        typeName(c.last, c.first);
        screen.pushKey(kbEnter);
        pushShot();
        screen.pushKey(kbEsc);
        addPlayer(desk());
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].focused, 0) << "the last name line";
        EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{c.last, c.first}));
        EXPECT_EQ(fileBytes("TEAM001.HTT"),
                  crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1"}));
    }
}

// Last Comma, first "Name, q" and last "Comma, Name", first q both show as
// "Comma, Name, q": the second could never be told from the first in a
// list or a report, so Add and Edit Name refuse it as a roster member.
TEST_F(RosterCommandTest, ANameShownAsARosterPlayersIsRefused) {
    writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0", "Comma", "Name, q", "1 0"});
    openTeam("TEAM001.HTT");
    const std::string team = fileBytes("TEAM001.HTT");
    const struct {
        const char* name;
        void (*handler)(TDeskTop*);
        std::vector<unsigned short> keysBefore;  // to reach the name dialog
    } cases[] = {
        {"Add", &addPlayer, {}}, {"Edit Name", &editPlayerName, {kbEnter}},  // Adams, Tom
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        shots.clear();
        // For Edit Name the Enter picks Adams, Tom, so the typed name clashes with another member
        // of the roster and not with the player being renamed.
        for (unsigned short key : c.keysBefore) screen.pushKey(key);
        typeName("Comma, Name", "q");
        screen.pushKey(kbEnter);
        pushShot();
        screen.pushKey(kbEsc);
        c.handler(desk());
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kOnRoster});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].focused, 0) << "the last name line";
        EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{"Comma, Name", "q"}));
        EXPECT_EQ(fileBytes("TEAM001.HTT"), team);
        EXPECT_EQ(screen.pending(), 0u);
    }
}

// Baker, Al is refused, and only the last name is retyped in the dialog that stays open, so the
// first name is still Al when baker is accepted. Names are compared byte by byte, and "B" comes
// before "b", which puts the new player after Baker.
TEST_F(RosterCommandTest, LetterCaseMakesAnotherPlayer) {
    eagles();
    typeName("Baker", "Al");
    screen.pushKey(kbEnter);
    // Still the same dialog: the last name is selected whole, so typing
    // replaces it.
    screen.pushText("baker");
    screen.pushKey(kbEnter);
    // Closes the empty dialog that opens after the accepted player.
    screen.pushKey(kbEsc);
    addPlayer(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kOnRoster});
    EXPECT_EQ(fileBytes("TEAM001.HTT"),
              crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "baker", "Al", "1 0"}));
}

TEST_F(RosterCommandTest, TheTwentyFifthPlayerFillsTheRosterAndTheNextIsRefused) {
    std::vector<std::string> team = {"Eagles"};
    // Gives Player10 to Player33. Numbers of two digits keep the byte order equal to the counting
    // order, so the list is already sorted as the team file is expected to be.
    for (int i = 0; i < 24; ++i) {
        team.push_back("Player" + std::to_string(10 + i));
        team.push_back("");
        team.push_back("1 0");
    }
    writeTeam("TEAM001.HTT", team);
    openTeam("TEAM001.HTT");
    typeName("Zeller", "");
    screen.pushKey(kbEnter);
    // With 25 players the dialog still opens once more, and the refusal comes only when OK is
    // pressed. The keys for Zorn are used up there, and the shot after them stays pending.
    typeName("Zorn", "");
    screen.pushKey(kbEnter);
    pushShot();
    addPlayer(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kRosterFullError});
    EXPECT_EQ(screen.pending(), 1u) << "the command ended with no further dialog";
    // Zeller sorts after Player33, so adding him at the end gives the expected file. Zorn must not
    // appear in it.
    team.insert(team.end(), {"Zeller", "", "1 0"});
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines(team));

    notices.clear();
    addPlayer(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kRosterFullNotice}) << "before any dialog";
    // This is still the shot queued before the first run. A dialog opened by the second run would
    // have taken it.
    EXPECT_EQ(screen.pending(), 1u);
}

TEST_F(RosterCommandTest, APlayerMissingFromAGameIsReportedAsPartlyAdded) {
    eagles();
    writeBytes("T001G002.HTG", crlfLines(join(kGameHead, {"Adams", "Tom", "1 0", kZeros})));
    // eagles() opened the team when it had one game, so the second file has to be brought into the
    // game lists before the command can reach it.
    currentGFM->buildGameLists();
    const std::string second = fileBytes("T001G002.HTG");
    FaultyFileOps faults;
    // The failures are set up after the test's own files are written and read, so the count starts
    // with the command: its first opening for reading is for the first game, its second for the
    // second game.
    faults.failNth(FileOp::openRead, 2);  // the second game cannot be read
    typeName("Carter", "Cy");
    screen.pushKey(kbEnter);
    pushShot();
    addPlayer(desk());
    // The storage error is told first, then what it means for the player. The command then ends
    // instead of offering an empty dialog for the next name.
    EXPECT_EQ(
        notices.notices(),
        (std::vector<RecordedNotice>{
            {"Unable to access game information.  Check the disk.", mfError | mfOKButton}, kPartlyAdded}));
    EXPECT_EQ(screen.pending(), 1u) << "the command ended";
    // Nothing already written is taken back: the team and the first game keep Carter, while the
    // second game stays as it was. That is why the warning asks the user to remove the player and
    // add him again.
    EXPECT_EQ(fileBytes("TEAM001.HTT"),
              crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "Carter", "Cy", "1 0"}));
    EXPECT_EQ(fileBytes("T001G001.HTG"),
              crlfLines(join(kGameHead, {"Adams", "Tom", "1 0", kZeros, "Baker", "Al", "1 1", kBakerStats,
                                         "Carter", "Cy", "1 0", kZeros})));
    EXPECT_EQ(fileBytes("T001G002.HTG"), second);
}

// The team file is saved before any game is changed. When its first write fails, the game files
// therefore still match the roster, and one notice is enough.
TEST_F(RosterCommandTest, AFailedTeamFileRewriteEndsTheCommandWithoutTouchingTheGames) {
    eagles();
    const std::string game = fileBytes("T001G001.HTG");
    FaultyFileOps faults;
    faults.failNth(FileOp::write);
    typeName("Carter", "Cy");
    screen.pushKey(kbEnter);
    pushShot();
    addPlayer(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kUnableToUpdate});
    EXPECT_EQ(screen.pending(), 1u);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1"}));
    // The roster in memory must not keep Carter either, or it would differ from the team file on
    // disk.
    EXPECT_EQ(currentTeamFile->roster->getCount(), 2);
    EXPECT_EQ(fileBytes("T001G001.HTG"), game);
}

// The only notice is the question, which no script answers here, so it counts as confirmed. Baker
// keeps his flags and values in both files.
TEST_F(RosterCommandTest, RemoveTakesThePlayerOutOfEveryGameAndTheTeam) {
    eagles();
    screen.pushKey(kbEnter);  // Adams, Tom is the first name
    removePlayer(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{confirmRemoval("Adams, Tom")});
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Baker", "Al", "1 1"}));
    EXPECT_EQ(fileBytes("T001G001.HTG"), crlfLines(join(kGameHead, {"Baker", "Al", "1 1", kBakerStats})));
}

// The refusal takes the place of the question: it is the only notice, it offers just OK, and
// neither file is written. Baker is the second entry, hence the Down key once the list has the
// focus.
TEST_F(RosterCommandTest, APlayerWithStatisticsCannotBeRemoved) {
    eagles();
    const std::string team = fileBytes("TEAM001.HTT");
    const std::string game = fileBytes("T001G001.HTG");
    tabToList();
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    removePlayer(desk());
    const RecordedNotice refused{"Stats were entered for \"Baker, Al.\"  This player cannot be removed.",
                                 mfInformation | mfOKButton};
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{refused});
    EXPECT_EQ(fileBytes("TEAM001.HTT"), team);
    EXPECT_EQ(fileBytes("T001G001.HTG"), game);
}

// Whether Adams has statistics his records in the game files say; the team
// file's mark can be behind them (its save failed after the game's) or
// ahead of them (the game that held them was removed).
TEST_F(RosterCommandTest, RemoveGoesByTheRecordsInTheGamesNotTheTeamFilesMark) {
    const RecordedNotice refused{"Stats were entered for \"Adams, Tom.\"  This player cannot be removed.",
                                 mfInformation | mfOKButton};
    const std::string adamsStats = "4 1 0 2 1 0 0 1 0 1 2 0 1 0 0 3";
    struct Case {
        const char* name;
        std::string teamMark;
        std::vector<std::string> adamsRecord;  // in the game: flags, values
        bool unreadableGame;
        bool removed;
    };
    // Flags and values are judged apart. Stored values keep the player even when both marks say 0,
    // as in the second case, and a mark of 1 alone does not keep him when the game holds sixteen
    // zeros, as in the third. In the last case the game cannot be read, so nothing disproves the
    // mark, and he stays.
    const Case cases[] = {
        {"a mark behind the game's record", "1 0", {"1 1", adamsStats}, false, false},
        {"values stored without a mark", "1 0", {"1 0", adamsStats}, false, false},
        {"a mark no game holds statistics for", "1 1", {"1 0", kZeros}, false, true},
        {"a mark while a game cannot be read", "1 1", {"1 0", kZeros}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", c.teamMark, "Baker", "Al", "1 1"});
        writeBytes("T001G001.HTG",
                   crlfLines(join(kGameHead, {"Adams", "Tom", c.adamsRecord[0], c.adamsRecord[1], "Baker",
                                              "Al", "1 1", kBakerStats})));
        // Opening the team again for each case makes the command work on the files just written
        // and not on what the case before it left.
        openTeam("TEAM001.HTT");
        const std::string team = fileBytes("TEAM001.HTT");
        const std::string game = fileBytes("T001G001.HTG");
        FaultyFileOps faults;
        if (c.unreadableGame) faults.failReading("T001G001.HTG");
        screen.pushKey(kbEnter);  // Adams, Tom is the first name
        removePlayer(desk());
        // The failure is meant for the command alone, so it is lifted before the checks read the
        // game file again.
        faults.clearFailures();
        if (c.removed) {
            EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{confirmRemoval("Adams, Tom")});
            EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Baker", "Al", "1 1"}));
            EXPECT_EQ(fileBytes("T001G001.HTG"),
                      crlfLines(join(kGameHead, {"Baker", "Al", "1 1", kBakerStats})));
        } else {
            EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{refused});
            EXPECT_EQ(fileBytes("TEAM001.HTT"), team);
            EXPECT_EQ(fileBytes("T001G001.HTG"), game);
        }
    }
}

// Statistics stored for Carter in the game, then the team file's save fails
// ("Error updating team information."): his mark stays 0. Remove must not
// take him off the team while his record stays in the game.
TEST_F(RosterCommandTest, AFailedTeamSaveAfterTheStatisticsCannotLetRemoveTakeThePlayer) {
    writeTeam("TEAM001.HTT", {"Eagles", "Carter", "Cy", "1 0"});
    writeBytes("T001G001.HTG", crlfLines(join(kGameHead, {"Carter", "Cy", "1 0", kZeros})));
    openTeam("TEAM001.HTT");
    selectGameFile("T001G001.HTG");
    const playerName carter("Carter", "Cy");
    // The braces set the whole vector to zero, so the three values set below are the only ones
    // that make this record count as having statistics.
    statVector values{};
    values[plQuarters] = 4;
    values[plFtAtt] = values[plFtMade] = 2;
    ASSERT_EQ(currentGameFile->setPlayerRec(carter, values), 0);
    {
        // The inner block limits the failure to this one save. With the rename failing, the old
        // team file stays in place, while the game already holds the statistics.
        FaultyFileOps faults;
        faults.failNth(FileOp::rename);
        EXPECT_EQ(notices.take(currentTeamFile->setDataEntered(carter)), storageFailed);
    }
    // Makes sure the two files really disagree before Remove is tried: the game has Carter's
    // values, the team file still says 0.
    ASSERT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Carter", "Cy", "1 0"}));
    const std::string game = fileBytes("T001G001.HTG");
    notices.clear();
    // Carter is the only player, so Enter on OK picks him.
    screen.pushKey(kbEnter);
    removePlayer(desk());
    const RecordedNotice refused{"Stats were entered for \"Carter, Cy.\"  This player cannot be removed.",
                                 mfInformation | mfOKButton};
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{refused});
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Carter", "Cy", "1 0"}));
    EXPECT_EQ(fileBytes("T001G001.HTG"), game);
}

TEST_F(RosterCommandTest, RemoveStopsAtCancel) {
    eagles();
    const std::string team = fileBytes("TEAM001.HTT");
    const std::string game = fileBytes("T001G001.HTG");
    struct Case {
        const char* name;
        std::vector<unsigned short> answers;
        unsigned short key;
        std::vector<RecordedNotice> notices;
    };
    // Esc in the list ends the command before any question. In the second case Enter picks Adams,
    // Tom and the scripted answer cancels the question, so that question is recorded but nothing
    // is removed.
    const Case cases[] = {
        {"the list", {}, kbEsc, {}},
        {"the question", {cmCancel}, kbEnter, {confirmRemoval("Adams, Tom")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        notices.script(c.answers);
        screen.pushKey(c.key);
        removePlayer(desk());
        EXPECT_EQ(notices.notices(), c.notices);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), team);
        EXPECT_EQ(fileBytes("T001G001.HTG"), game);
    }
}

TEST_F(RosterCommandTest, WithAnEmptyRosterRemoveAndEditNameOnlyTellSo) {
    writeTeam("TEAM001.HTT", {"Eagles"});
    openTeam("TEAM001.HTT");
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*);
    };
    const Case cases[] = {
        {"Remove", &removePlayer},
        {"Edit Name", &editPlayerName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        // Queued only to find out whether a dialog opens: a dialog would take the shot, and it
        // would no longer be pending.
        pushShot();
        c.handler(desk());
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoPlayers});
        EXPECT_EQ(screen.pending(), 1u) << "no dialog ran";
        // No dialog took the shot, so the application runs to use it up; otherwise the next case
        // would count two pending. That run can leave the script marked as dry, so the mark is
        // reset.
        app->run();
        screen.resetDry();
    }
}

TEST_F(RosterCommandTest, EditNameRenamesThePlayerInEveryGameAndTheTeam) {
    eagles();
    tabToList();
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);  // Baker, Al
    // The last name line has the focus and its text is selected whole, so typing replaces Baker
    // and leaves the first name, Al, as it was.
    screen.pushText("Young");
    screen.pushKey(kbEnter);
    editPlayerName(desk());
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0", "Young", "Al", "1 1"}))
        << "the flags stay";
    EXPECT_EQ(fileBytes("T001G001.HTG"),
              crlfLines(join(kGameHead, {"Adams", "Tom", "1 0", kZeros, "Young", "Al", "1 1", kBakerStats})))
        << "the values stay";
}

TEST_F(RosterCommandTest, EditNameGivesEachGameRecordTheMarkOfItsOwnValues) {
    // A game is asked to rename the player by name alone: the renamed record
    // is marked as having statistics by its own values, not by the roster's
    // marks, and stays on the roster.
    struct Case {
        const char* name;
        std::string rosterFlags;  // Baker's "onRoster dataEntered" in the team file
    };
    const Case cases[] = {
        {"statistics entered in another game", "1 1"},
        {"off the roster with statistics", "0 1"},
    };
    // The second game differs from the first in the first two lines of its head, so the two stay
    // apart as games of the same team.
    std::vector<std::string> secondHead = kGameHead;
    secondHead[0] = "1 12 94";
    secondHead[1] = "Madison";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        writeTeam("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", c.rosterFlags});
        writeBytes(
            "T001G001.HTG",
            crlfLines(join(kGameHead, {"Adams", "Tom", "1 0", kZeros, "Baker", "Al", "1 1", kBakerStats})));
        writeBytes(
            "T001G002.HTG",
            crlfLines(join(secondHead, {"Adams", "Tom", "1 0", kZeros, "Baker", "Al", "1 0", kZeros})));
        openTeam("TEAM001.HTT");
        tabToList();
        screen.pushKey(kbDown);
        // Baker can be picked in both cases, so the list also offers a player whose roster flag is
        // 0.
        screen.pushKey(kbEnter);  // Baker, Al
        screen.pushText("Young");
        screen.pushKey(kbEnter);
        editPlayerName(desk());
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(fileBytes("TEAM001.HTT"),
                  crlfLines({"Eagles", "Adams", "Tom", "1 0", "Young", "Al", c.rosterFlags}))
            << "the roster keeps its marks";
        // The two games show where the mark comes from. With the roster at "0 1", the first game
        // still gives Young "1 1" because it holds his values, and the second gives him "1 0"
        // because its sixteen values are zero. Copying the roster's flags would make both records
        // "0 1".
        EXPECT_EQ(
            fileBytes("T001G001.HTG"),
            crlfLines(join(kGameHead, {"Adams", "Tom", "1 0", kZeros, "Young", "Al", "1 1", kBakerStats})));
        EXPECT_EQ(fileBytes("T001G002.HTG"),
                  crlfLines(join(secondHead, {"Adams", "Tom", "1 0", kZeros, "Young", "Al", "1 0", kZeros})))
            << "no values in this game";
    }
}

// Adams was first in both files. As Cole he comes after Baker, so his record has to move and not
// just change its text; his flags and his zeros move with him. Tab on the first name line, the
// last control, wraps round to the last name.
TEST_F(RosterCommandTest, EditNameMovesThePlayerToTheNewNamesPlace) {
    eagles();
    screen.pushKey(kbEnter);  // Adams, Tom
    screen.pushKey(kbShiftTab);
    screen.pushText("Tim");
    screen.pushKey(kbTab);  // round to the last name line
    screen.pushText("Cole");
    screen.pushKey(kbEnter);
    editPlayerName(desk());
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Baker", "Al", "1 1", "Cole", "Tim", "1 0"}));
    EXPECT_EQ(fileBytes("T001G001.HTG"),
              crlfLines(join(kGameHead, {"Baker", "Al", "1 1", kBakerStats, "Cole", "Tim", "1 0", kZeros})));
}

TEST_F(RosterCommandTest, EditNameRefusalsKeepWhatWasTypedAndFocusTheLastName) {
    eagles();
    const std::string team = fileBytes("TEAM001.HTT");
    const std::string game = fileBytes("T001G001.HTG");
    struct Case {
        const char* name;
        bool clear;         // Ctrl-Y empties the last name line first
        std::string last;   // typed into the last name line, if not empty
        std::string first;  // typed into the first name line, if not empty
        RecordedNotice notice;
        std::vector<std::string> inputs;
    };
    // Pressing OK without a change is refused too, since the player's own name is already on the
    // roster. In the last case only the last name line is emptied, and Tom must still be there
    // after the refusal.
    const Case cases[] = {
        {"unchanged", false, "", "", kOnRoster, {"Adams", "Tom"}},
        {"another player's name", false, "Baker", "Al", kOnRoster, {"Baker", "Al"}},
        {"no last name", true, "", "", kNoLastName, {"", "Tom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        shots.clear();
        screen.pushKey(kbEnter);  // Adams, Tom
        if (c.clear) screen.pushKey(kbCtrlY);
        if (!c.last.empty()) screen.pushText(c.last);
        if (!c.first.empty()) {
            screen.pushKey(kbShiftTab);
            screen.pushText(c.first);
        }
        screen.pushKey(kbEnter);
        pushShot();
        screen.pushKey(kbEsc);
        editPlayerName(desk());
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        // Guards the reads of shots[0] below: without a shot they would go past the end of the
        // list.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout[0], "dialog 18 4 62 13 \"Edit Player Name\" help=35");
        EXPECT_EQ(shots[0].focused, 0);
        EXPECT_EQ(shots[0].inputs, c.inputs);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), team);
        EXPECT_EQ(fileBytes("T001G001.HTG"), game);
    }
}

TEST_F(RosterCommandTest, EditNameWorksOnTheRosterEntryShowingTheChosenText) {
    // Splitting the display form at its first comma, and dropping the blanks
    // after it, would give another player or none.
    struct Case {
        const char* name;
        std::vector<std::string> roster;  // team file lines after the name
        int chosen;                       // index in the list of display forms
        std::vector<std::string> shown;   // the names the dialog starts with
        std::vector<std::string> after;   // the team file's players afterwards
    };
    // Both choices would go wrong by splitting the text. "Lee,Ann, Bo" cut at its first comma
    // gives Lee and "Ann, Bo", who is the other player. "Ng,  Al" without its extra blank gives Ng
    // and Al, again the other one; there the flags "1 1" on Cy's line show that the right player
    // was renamed. A blank sorts before a letter, which gives the two list positions.
    const Case cases[] = {
        {"a comma in the last name",
         {"Lee", "Ann, Bo", "1 0", "Lee,Ann", "Bo", "1 0"},
         1,  // "Lee,Ann, Bo" sorts after "Lee, Ann, Bo"
         {"Lee,Ann", "Bo"},
         {"Lee", "Ann, Bo", "1 0", "Lee,Ann", "Cy", "1 0"}},
        {"a first name starting with a blank",
         {"Ng", " Al", "1 1", "Ng", "Al", "1 0"},
         0,  // "Ng,  Al" before "Ng, Al"
         {"Ng", " Al"},
         {"Ng", "Al", "1 0", "Ng", "Cy", "1 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        shots.clear();
        writeTeam("TEAM001.HTT", join({"Eagles"}, c.roster));
        openTeam("TEAM001.HTT");
        tabToList();
        // The list starts on entry 0, so the index is also the number of Down keys.
        for (int i = 0; i < c.chosen; ++i) screen.pushKey(kbDown);
        screen.pushKey(kbEnter);
        pushShot();
        screen.pushKey(kbShiftTab);
        screen.pushText("Cy");
        screen.pushKey(kbEnter);
        editPlayerName(desk());
        EXPECT_TRUE(notices.notices().empty());
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].inputs, c.shown);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines(join({"Eagles"}, c.after)));
    }
}

TEST_F(RosterCommandTest, GetPlayerGivesTheFocusedName) {
    eagles();
    TStringCollection names(25);
    currentTeamFile->getPlayerNames(names);
    struct Case {
        const char* name;
        std::vector<unsigned short> keys;
        unsigned short command;
        std::string result;
    };
    // The text is handed back only with OK. In the last case the focus had already moved to Baker,
    // yet the caller's string keeps its old value.
    const Case cases[] = {
        {"OK at once", {kbEnter}, cmOK, "Adams, Tom"},
        {"the second", {kbTab, kbTab, kbDown, kbEnter}, cmOK, "Baker, Al"},
        {"cancelled", {kbTab, kbTab, kbDown, kbEsc}, cmCancel, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned short key : c.keys) screen.pushKey(key);
        std::string result = "unchanged";
        EXPECT_EQ(getPlayer(desk(), &names, "Pick", 40, result), c.command);
        EXPECT_EQ(result, c.result);
        // getPlayer() only shows the collection; both names must still be in it, and the next case
        // uses it again.
        EXPECT_EQ(names.getCount(), 2) << "the list stays the caller's";
    }
}

TEST_F(RosterCommandTest, GetPlNamesKeepsTheMarkedNames) {
    eagles();
    // Adds Carter to the team directly, without the command, to have a third entry to mark.
    ASSERT_TRUE(currentTeamFile->addPlayer(std::make_unique<playerName>("Carter", "Cy")));
    struct Case {
        const char* name;
        std::vector<unsigned short> keys;  // from the OK button
        unsigned short command;
        std::vector<std::string> names;
    };
    // Ins turns a mark on or off and leaves the focus where it is: in the third case two presses
    // cancel out on Adams, then Down and Ins mark Baker. Nothing marked with OK gives an empty
    // list. After Cancel the collection holds the whole roster, marks or not, so a caller has to
    // check the returned command before using the names.
    const Case cases[] = {
        {"first and third",
         {kbTab, kbTab, kbIns, kbDown, kbDown, kbIns, kbEnter},
         cmOK,
         {"Adams, Tom", "Carter, Cy"}},
        {"none", {kbEnter}, cmOK, {}},
        {"marked, then unmarked", {kbTab, kbTab, kbIns, kbIns, kbDown, kbIns, kbEnter}, cmOK, {"Baker, Al"}},
        {"cancelled", {kbTab, kbTab, kbIns, kbEsc}, cmCancel, {"Adams, Tom", "Baker, Al", "Carter, Cy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        pushShot();
        for (unsigned short key : c.keys) screen.pushKey(key);
        // A new collection for each case, since getPlNames() fills the one it is given.
        TStringCollection names;
        EXPECT_EQ(getPlNames(desk(), &names), c.command);
        std::vector<std::string> got;
        names.forEach([&](const std::string& s) { got.push_back(s); });
        EXPECT_EQ(got, c.names);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout, (std::vector<std::string>{
                                       "dialog 15 2 65 18 \"Select Players for Report\" help=56",
                                       "button 36 6 46 8 \"~O~K\" command=10 default",
                                       "button 36 9 46 11 \"~C~ancel\" command=11 normal",
                                       "scroll bar 32 3 33 14 (not selectable)",
                                       "marking list 4 3 32 14 columns=1 bar=2 items=3",
                                       "label 4 2 30 3 \"Select players:\" link=3 (not selectable)",
                                   }));
        EXPECT_EQ(shots[0].focused, 0);
        EXPECT_TRUE(notices.notices().empty());
    }
}

// An empty roster gives cmOK with no names, the same result as confirming without a mark, so a
// caller cannot take cmOK to mean that there is at least one player. The shot left pending shows
// that the list was not opened.
TEST_F(RosterCommandTest, GetPlNamesWithAnEmptyRosterTellsSoAndGivesOk) {
    writeTeam("TEAM001.HTT", {"Eagles"});
    openTeam("TEAM001.HTT");
    pushShot();
    TStringCollection names;
    EXPECT_EQ(getPlNames(desk(), &names), cmOK);
    EXPECT_EQ(names.getCount(), 0);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoPlayers});
    EXPECT_EQ(screen.pending(), 1u) << "no dialog ran";
}

TEST_F(RosterCommandTest, GetPlayersGivesTheGamesRecordsOfTheMarkedPlayers) {
    eagles();
    selectGameFile("T001G001.HTG");
    // Carter joined the roster after the game was made.
    ASSERT_TRUE(currentTeamFile->addPlayer(std::make_unique<playerName>("Carter", "Cy")));
    struct Case {
        const char* name;
        std::vector<unsigned short> keys;
        unsigned short command;
        std::vector<std::string> players;
    };
    // A marked player whom the game has no record of is dropped without a notice. Ctrl-PgDn goes
    // to the last entry, Carter, so marking him alone gives cmOK and an empty list. Cancel leaves
    // the list empty as well, unlike getPlNames(), which leaves the roster names in its
    // collection.
    const Case cases[] = {
        {"all three marked",
         {kbTab, kbTab, kbIns, kbDown, kbIns, kbDown, kbIns, kbEnter},
         cmOK,
         {"Adams, Tom", "Baker, Al"}},
        {"only the one without a record", {kbTab, kbTab, kbCtrlPgDn, kbIns, kbEnter}, cmOK, {}},
        {"cancelled", {kbTab, kbTab, kbIns, kbEsc}, cmCancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned short key : c.keys) screen.pushKey(key);
        std::vector<playerRecord*> list;
        EXPECT_EQ(getPlayers(desk(), list), c.command);
        std::vector<std::string> got;
        for (playerRecord* rec : list) {
            got.push_back(rec->name->fullName);
            // The pointers lead to records in the selected game's own list and not to copies, so
            // they belong to the game and must not be deleted by the caller.
            EXPECT_NE(currentGameFile->getPlayerRecList()->indexOf(rec), -1) << "the game's own record";
        }
        EXPECT_EQ(got, c.players);
        EXPECT_TRUE(notices.notices().empty());
    }
}

TEST_F(RosterCommandTest, F1ShowsTheDialogsOwnHelpTopic) {
    eagles();
    writeHelp({1, 31, 33, 35, 56, 57});
    struct Case {
        const char* name;
        // A std::function is used because the calls differ: the commands take the desktop alone,
        // while getPlNames() also needs a collection to fill.
        std::function<void()> run;
        std::vector<unsigned short> keysBefore;  // to reach the dialog
        unsigned short context;
    };
    // Declared outside the cases because one of the lambdas refers to it when it is run later in
    // the loop.
    TStringCollection names;
    // The keys put the focus on different controls, and some cases move it off the first one. The
    // help number must be the dialog's in each of them, also in the second dialog of Edit Name.
    const Case cases[] = {
        {"Add", [&] { addPlayer(desk()); }, {}, 31},
        {"Remove", [&] { removePlayer(desk()); }, {kbTab}, 33},
        {"Edit Name's list", [&] { editPlayerName(desk()); }, {kbTab}, 35},
        {"Edit Name's names", [&] { editPlayerName(desk()); }, {kbEnter}, 35},
        {"Select Players", [&] { getPlNames(desk(), &names); }, {kbTab, kbTab}, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 0, which no case expects, so a help window that never opened makes the
        // comparison fail.
        unsigned short shown = 0;
        for (unsigned short key : c.keysBefore) screen.pushKey(key);
        screen.pushKey(kbF1);
        // Has to run while the help window is open, so it stands between F1 and the first Esc.
        // That Esc closes the help, the second one the dialog beneath it.
        screen.pushCall([&] { shown = helpContextShown(); });
        screen.pushKey(kbEsc);
        screen.pushKey(kbEsc);
        c.run();
        EXPECT_EQ(shown, c.context);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
    }
}

}  // namespace
