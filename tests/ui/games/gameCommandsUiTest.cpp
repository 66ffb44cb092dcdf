/*
 * Runs the commands that add, edit, select and remove games, and the two game choice dialogs, on
 * scripted keys. It then compares the notices, dialog contents, files and selection they leave
 * behind. A command keeps control until its dialogs close, so a test queues keys, dialog shots and
 * callbacks first and calls the command last. Most tests start from team(), which writes and opens
 * a team with two games. The globals currentGameFile and currentGFM then carry the selection and
 * the game lists between helpers, commands and checks. Cases looped inside one test share the
 * fixture, so recorded shots and notices are cleared between passes where they are checked.
 */
#include "ui/games/gameCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/commandHarness.h"
#include "tests/support/faultyFileOps.h"

namespace {

// Notices are compared whole, text and flags, so a changed word, blank or button in a message
// fails the tests that expect it.
const RecordedNotice kNoOpponent{"A game cannot be added without an opponent name.", mfError | mfOKButton};
const RecordedNotice kInvalidDate{"Invalid date.  Please reenter.", mfError | mfOKButton};
const RecordedNotice kTooManyGames{
    "A game cannot be added.  This team already has the maximum number of games.",
    mfInformation | mfOKButton};
const RecordedNotice kDuplicateAdd{
    "A game with this opponent, date, and location already exists--another cannot be added.",
    mfInformation | mfOKButton};
// Add and Edit report the same clash in different words. This text does not mention the location,
// yet the location counts here too: the same date and opponent are accepted at home when the other
// game is away.
const RecordedNotice kDuplicateEdit{
    "A game with this opponent and date already exists--another cannot be added.",
    mfInformation | mfOKButton};
const RecordedNotice kNoGamesSelect{
    "There are no games entered for this team.  Games must be added before they can be selected.",
    mfInformation | mfOKButton};
const RecordedNotice kNoGamesRemove{"There are no games entered for this team.", mfInformation | mfOKButton};
const RecordedNotice kCannotAccess{"Unable to access game information.  Check the disk.",
                                   mfError | mfOKButton};
const RecordedNotice kCannotRemove{"Unable to remove game.  Check the disk.", mfWarning | mfOKButton};
const RecordedNotice kNoneMarked{"No games were selected.  Select games or cancel.",
                                 mfInformation | mfOKButton};

// compact is the date-opponent string with its runs of blanks reduced to one, for example "Jan 5
// Lincoln HOME".
RecordedNotice removeQuestion(const std::string& compact) {
    return {"All statistics for the game \"" + compact + "\" will be removed.  Continue?",
            mfWarning | mfOKCancel};
}

// The date-opponent strings of the games below.
const std::string kCentral = padded("Dec  1  Central", 40) + " AWAY";
// The text is filled to 40 characters, so HOME or AWAY stands in the same place whatever the
// opponent's length. With the five characters of " HOME" the string is 45 long.
const std::string kLincoln = padded("Jan  5  Lincoln", 40) + " HOME";
const std::string kMadison = padded("Feb 14  Madison", 40) + " HOME";

// Four lines a player: last name, first name, two flags and the statistics. Baker has "1 1" here
// and in the team file, while newGameFile expects "1 0" for him, so a new game does not take over
// his second flag.
const std::vector<std::string> kPlayers = {"Adams", "Tom", "1 0", kZeroStats,
                                           "Baker", "Al",  "1 1", kZeroStats};

// The dialog's own line has index 0 and the controls follow in order, so control n stands at index
// n + 1. The links of the labels use the control numbers: link=0 is the date field and link=6 the
// opponent field. Moving a control therefore changes the links and the focus numbers in the tests
// as well.
const std::vector<std::string> kGameDialog = {
    "",  // the dialog line
    "date 20 4 31 5 maxLen=9",
    "label 2 4 19 5 \"Date (MM/DD/YY):\" link=0 (not selectable)",
    "radio 6 6 16 8 \"~H~ome\" \"~A~way\"",
    "radio 20 6 40 9 \"~C~onference\" \"~N~onconference\" \"~T~ournament\"",
    "button 10 10 20 12 \"~O~K\" command=10 normal",
    "button 26 10 36 12 \"~C~ancel\" command=11 normal",
    "input 13 2 43 3 maxLen=31",
    "label 2 2 12 3 \"Opponent:\" link=6 (not selectable)",
};
constexpr int kOpponentControl = 6;

// Add and Edit share their controls and differ in title and help number, both of which are in the
// first line, so replacing that line is enough.
std::vector<std::string> gameDialog(const std::string& head) {
    std::vector<std::string> layout = kGameDialog;
    layout[0] = head;
    return layout;
}

class GameCommandsTest : public CommandTest {
protected:
    // Eagles with Adams and Baker; Lincoln (1/5/94, home, conference) in
    // T001G001.HTG and Central (12/1/93, away, nonconference) in T001G002.HTG.
    void team() {
        // The files come before openTeam, so both games are there when the team is opened. Tests
        // that write a game file later also set listsStale.
        writeLines("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1"});
        writeLines("T001G001.HTG", lincolnLines());
        writeLines("T001G002.HTG", gameLines("12 1 93", "Central", "0 1", kZeroScores, kZeroOpnt, kPlayers));
        openTeam("TEAM001.HTT");
    }
    static std::vector<std::string> lincolnLines() {
        // The 57 in the score line is read back as the team's score and decides whether the
        // statistics commands are enabled. Central has zeros there.
        return gameLines("1 5 94", "Lincoln", "1 0", "57 51 0 0 0 0 0 0 0 0 57 51", kZeroOpnt, kPlayers);
    }
    // The first version of a new game file, as the manager writes it.
    static std::string newGameFile(const std::string& date, const std::string& opponent,
                                   const std::string& homeCategory) {
        // homeCategory holds two numbers: 1 for home or 0 for away, then 0 for conference, 1 for
        // nonconference or 2 for tournament. "0 1" is therefore an away, nonconference game.
        return crlfLines(gameLines(date, opponent, homeCategory, kZeroScores, kZeroOpnt,
                                   {"Adams", "Tom", "1 0", kZeroStats, "Baker", "Al", "1 0", kZeroStats}));
    }
    // Types a game into the Add or Edit dialog from its opponent field and
    // presses OK.
    void pushGame(const std::string& opponent, const std::string& date,
                  const std::vector<char>& hotLetters = {}) {
        // Edit opens with the old opponent in the field, so the field is cleared before typing. In
        // Add it is empty already.
        screen.pushKey(kbCtrlY);
        screen.pushText(opponent);
        screen.pushKey(kbTab);
        // The old date needs no clearing key: the edit tests find 1/5/96 in place of 1/5/94, not
        // appended to it.
        screen.pushText(date);
        // The letters press radio buttons by their hot keys: h and a for the place, c, n and t for
        // the category. A group without a letter keeps its setting, which is home and conference
        // in a new Add dialog.
        for (char c : hotLetters) pushAlt(c);
        pushAlt('o');
    }
};

TEST_F(GameCommandsTest, GameDialogsShowTheirControlsWithTheOpponentFocused) {
    team();
    selectGameFile("T001G002.HTG");
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*, appServices&);
        std::string head;
        std::vector<std::string> inputs;
        std::vector<int> radios;
    };
    // Central's file line "0 1" becomes radios {1, 1}. The first number is 0 for away while Away
    // is button 1, so it is turned round; the category number equals its button index. Add starts
    // from {0, 0} and empty fields even though a game is selected.
    const Case cases[] = {
        {"Add", &addGame, "dialog 17 4 63 17 \"Add Game to Schedule\" help=27", {"", ""}, {0, 0}},
        {"Edit", &editGame, "dialog 17 4 63 17 \"Edit Game\" help=25", {"12/1/93", "Central"}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        // The shot is queued ahead of Esc because it needs the dialog still open.
        pushShot();
        screen.pushKey(kbEsc);
        c.handler(desk(), *app);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout, gameDialog(c.head));
        EXPECT_EQ(shots[0].focused, kOpponentControl);
        EXPECT_EQ(shots[0].inputs, c.inputs);
        EXPECT_EQ(shots[0].radios, c.radios);
        EXPECT_TRUE(notices.notices().empty());
    }
}

// Seven shots are taken, one before the first Tab and one after each of the six. Controls 1 and 7
// are labels and are passed over, so the sixth Tab is back at the opponent.
TEST_F(GameCommandsTest, TabGoesFromTheOpponentToTheDateAndRoundTheDialog) {
    team();
    std::vector<int> focus;
    pushShot();
    for (int i = 0; i < 6; ++i) {
        screen.pushKey(kbTab);
        pushShot();
    }
    screen.pushKey(kbEsc);
    addGame(desk(), *app);
    for (const DialogShot& s : shots) focus.push_back(s.focused);
    EXPECT_EQ(focus, (std::vector<int>{6, 0, 2, 3, 4, 5, 6}));
}

// An accepted game is followed by a new dialog, so three games need four dialogs and one Esc for
// the last. The shots show dialogs two to four.
TEST_F(GameCommandsTest, AddOffersAFreshDialogAfterEachGameUntilCancelled) {
    team();
    pushGame("Madison", "2/14/94");
    pushShot();
    pushGame("Hoover", "1/20/94", {'a', 'n'});
    pushShot();
    pushGame("Dover", "3/1/94", {'t'});
    pushShot();
    screen.pushKey(kbEsc);
    addGame(desk(), *app);
    // The commands asked for no more input than the script held.
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_EQ(shots.size(), 3u);
    for (const DialogShot& s : shots) {
        EXPECT_EQ(s.inputs, (std::vector<std::string>{"", ""})) << "a fresh, empty dialog";
        EXPECT_EQ(s.radios, (std::vector<int>{0, 0}));
        EXPECT_EQ(s.focused, kOpponentControl);
    }
    // team() uses numbers 001 and 002, so the new games get 003 to 005. Without hot letters
    // Madison stays at "1 0"; a and n give Hoover "0 1"; t alone gives Dover "1 2".
    EXPECT_EQ(fileText("T001G003.HTG"), newGameFile("2 14 94", "Madison", "1 0"));
    EXPECT_EQ(fileText("T001G004.HTG"), newGameFile("1 20 94", "Hoover", "0 1"));
    EXPECT_EQ(fileText("T001G005.HTG"), newGameFile("3 1 94", "Dover", "1 2"));
    ASSERT_TRUE(currentGameFile);
    EXPECT_EQ(currentGameFile->fileName, scratch.path() / "T001G005.HTG")
        << "the last game added is selected";
    EXPECT_EQ(gameIndicator(), padded(" Game: Dover", 29));
    // Two games from team() and the three added.
    EXPECT_EQ(currentGFM->getDFList().getCount(), 5);
}

TEST_F(GameCommandsTest, AddRefusesAMissingOpponentOrDateAndKeepsWhatWasTyped) {
    team();
    struct Case {
        const char* name;
        std::string opponent;
        std::string date;
        RecordedNotice notice;
        int focused;
    };
    // The focus goes to the field at fault, 6 for the opponent and 0 for the date. February 30 has
    // the right form but does not exist, and an empty date gets the same notice.
    const Case cases[] = {
        {"no opponent", "", "2/14/94", kNoOpponent, kOpponentControl},
        {"bad date", "Madison", "2/30/94", kInvalidDate, 0},
        {"no date", "Madison", "", kInvalidDate, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        notices.clear();
        // Away is pressed so that the radios {1, 0} below show that the buttons survive the
        // refusal as well as the text.
        pushGame(c.opponent, c.date, {'a'});
        pushShot();
        screen.pushKey(kbEsc);
        addGame(desk(), *app);
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].focused, c.focused);
        EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{c.date, c.opponent}));
        EXPECT_EQ(shots[0].radios, (std::vector<int>{1, 0}));
        // No pass creates a file, which is why one call of team() serves all three.
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "TEAM001.HTT"}));
    }
}

// A field of blanks does not count as missing. It is stored untrimmed, so the three blanks appear
// in the file and in the indicator.
TEST_F(GameCommandsTest, AddTakesAnOpponentOfBlanks) {
    team();
    pushGame("   ", "2/14/94");
    screen.pushKey(kbEsc);
    addGame(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(fileText("T001G003.HTG"), newGameFile("2 14 94", "   ", "1 0"));
    EXPECT_EQ(gameIndicator(), padded(" Game:    ", 29));
}

TEST_F(GameCommandsTest, AddThatTheManagerRefusesKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        std::string opponent;
        std::string date;
        bool diskFails;
        RecordedNotice notice;
    };
    const Case cases[] = {
        // The year is not part of a game's identity.
        {"duplicate", "Lincoln", "1/5/95", false, kDuplicateAdd},
        {"disk error",
         "Madison",
         "2/14/94",
         true,
         {"Unable to add game.  Check the disk.", mfError | mfOKButton}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team();
        // A selection is made beforehand so that a failed add can be seen to leave it alone.
        selectGameFile("T001G002.HTG");
        shots.clear();
        notices.clear();
        // The faults begin after the set-up, so failure 0 hits the first file addGame creates and
        // not one written by team(). The object ends with the pass and affects no later one.
        FaultyFileOps faults;
        if (c.diskFails) faults.failNth(FileOp::create, 0);
        pushGame(c.opponent, c.date);
        pushShot();
        screen.pushKey(kbEsc);
        addGame(desk(), *app);
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].layout[0], "dialog 17 4 63 17 \"Add Game to Schedule\" help=27");
        EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{c.date, c.opponent}));
        // The faults are lifted before the checks go back to the disk.
        faults.clearFailures();
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "TEAM001.HTT"}));
        EXPECT_EQ(currentGameFile->fileName, scratch.path() / "T001G002.HTG") << "the selection stays";
        EXPECT_EQ(gameIndicator(), padded(" Game: Central", 29));
    }
}

TEST_F(GameCommandsTest, AddWithFortyGamesSaysSoBeforeAnyDialog) {
    team();
    // Files 3 to 40 are 38 games, which with the two from team() make the full 40.
    for (int n = 3; n <= 40; ++n) {
        // The number in the file name has three digits: 3 becomes "003" and 40 becomes "040".
        const std::string number = (n < 10 ? "00" : "0") + std::to_string(n);
        writeLines("T001G" + number + ".HTG",
                   gameLines("1 " + std::to_string(n - 2) + " 95", "Opp", "1 0", kZeroScores, kZeroOpnt, {}));
    }
    // These files were written after the team was opened, so the lists are marked stale to have
    // the new games counted.
    currentGFM->listsStale = 1;
    pushShot();
    addGame(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kTooManyGames});
    EXPECT_TRUE(shots.empty());
    // The one event left is the shot itself, which would have been used up by a dialog.
    EXPECT_EQ(screen.pending(), 1u) << "no dialog ran";
}

// The passes build on each other because the team is written once. "year only" presses no category
// button and expects "1 2", the tournament setting stored by "category only". Neither of these two
// is refused as a duplicate, so a game does not clash with itself.
TEST_F(GameCommandsTest, EditStoresTheChangedGameUnderItsOwnFileName) {
    team();
    selectGameFile("T001G001.HTG");
    struct Case {
        const char* name;
        std::string opponent;
        std::string date;
        std::vector<char> hot;
        std::vector<std::string> schedule;  // the first three lines afterwards
        std::string indicator;
    };
    const Case cases[] = {
        {"category only", "Lincoln", "1/5/94", {'t'}, {"1 5 94", "Lincoln", "1 2"}, "Lincoln"},
        {"year only", "Lincoln", "1/5/96", {}, {"1 5 96", "Lincoln", "1 2"}, "Lincoln"},
        {"opponent and place",
         "Lincoln East",
         "1/6/94",
         {'a', 'c'},
         {"1 6 94", "Lincoln East", "0 0"},
         "Lincoln East"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        pushGame(c.opponent, c.date, c.hot);
        editGame(desk(), *app);
        EXPECT_TRUE(notices.notices().empty());
        std::vector<std::string> lines = lincolnLines();
        lines[3] += " ";  // the score line as the game file writes it
        // The first three lines are date, opponent and kind. Scores and player statistics must
        // come through the edit unchanged.
        std::copy(c.schedule.begin(), c.schedule.end(), lines.begin());
        EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(lines));
        // A stored edit leaves the lists marked stale, even in the first case, where date and
        // opponent stay the same.
        EXPECT_EQ(currentGFM->listsStale, 1);
        EXPECT_EQ(currentGameFile->fileName, scratch.path() / "T001G001.HTG");
        EXPECT_EQ(gameIndicator(), padded(" Game: " + c.indicator, 29));
    }
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "TEAM001.HTT"}));
}

// Both attempts happen in one dialog. The first OK is refused and the dialog stays open with its
// contents, which the shot records; then h changes the place and the second OK goes through.
TEST_F(GameCommandsTest, EditToTheIdentityOfAnotherGameIsRefused) {
    team();
    selectGameFile("T001G001.HTG");
    const std::string before = fileText("T001G001.HTG");
    // Central is an away game on 12/1: the same date and opponent at home is
    // another game, away it is Central itself.
    pushGame("Central", "12/1/94", {'a'});
    pushShot();
    pushAlt('h');
    pushAlt('o');
    editGame(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kDuplicateEdit});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].focused, kOpponentControl);
    EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{"12/1/94", "Central"}));
    EXPECT_EQ(shots[0].radios, (std::vector<int>{1, 0}));
    std::vector<std::string> lines = lincolnLines();
    // The third line stays "1 0" from lincolnLines(), because the accepted attempt is a home game.
    lines[0] = "12 1 94";
    lines[1] = "Central";
    lines[3] += " ";
    EXPECT_NE(fileText("T001G001.HTG"), before);
    EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(lines)) << "at home it is accepted";
    EXPECT_EQ(gameIndicator(), padded(" Game: Central", 29));
}

TEST_F(GameCommandsTest, EditWithoutOpponentIsRefusedAndCancelChangesNothing) {
    team();
    selectGameFile("T001G001.HTG");
    const std::string before = fileText("T001G001.HTG");
    // Ctrl-Y empties the field and nothing is typed, so the old opponent is gone when OK is
    // pressed.
    pushGame("", "1/5/94");
    pushShot();
    screen.pushKey(kbEsc);
    editGame(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoOpponent});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].focused, kOpponentControl);
    EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{"1/5/94", ""}));
    EXPECT_EQ(fileText("T001G001.HTG"), before);
    // The game in memory must keep its opponent too, not just the file.
    EXPECT_EQ(currentGameFile->schedItem.opponent, "Lincoln");
    EXPECT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));
}

TEST_F(GameCommandsTest, GameChoiceListsTheGamesInDateOrder) {
    team();
    writeLines("T001G003.HTG", gameLines("2 14 94", "Madison", "1 0", kZeroScores, kZeroOpnt, {}));
    currentGFM->listsStale = 1;
    std::vector<std::string> rows;
    screen.pushCall([&] {
        for (int y = 5; y <= 16; ++y) rows.push_back(screen.text(4, y, 70));
    });
    pushShot();
    screen.pushKey(kbEsc);
    // A recognisable value shows that a cancelled choice does not write to the result.
    std::string chosen = "untouched";
    EXPECT_EQ(getGame(desk(), "Select Game", hcSelectGame, chosen), cmCancel);
    EXPECT_EQ(chosen, "untouched");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].layout, (std::vector<std::string>{
                                   "dialog 4 4 74 16 \"Select Game\" help=23",
                                   "button 56 4 66 6 \"~O~K\" command=10 default",
                                   "button 56 7 66 9 \"~C~ancel\" command=11 normal",
                                   "scroll bar 52 3 53 10 (not selectable)",
                                   "list 4 3 52 10 columns=1 bar=2",
                                   "label 4 2 24 3 \"Select game:\" link=3 (not selectable)",
                               }));
    EXPECT_EQ(shots[0].focused, 3) << "the list";
    ASSERT_EQ(rows.size(), 12u);
    // padded counts bytes, so 71 bytes are 69 columns here; the closing frame character makes the
    // 70 columns read from the screen.
    EXPECT_EQ(rows[2], padded("║    Select game:", 71) + "║");  // ║ takes three bytes
    // Three bytes of frame, four blanks and the 45 characters of the string make 52 bytes.
    EXPECT_EQ(rows[3].substr(0, 52), "║    " + kCentral);
    EXPECT_EQ(rows[4].substr(0, 52), "║    " + kLincoln);
    EXPECT_EQ(rows[5].substr(0, 52), "║    " + kMadison);
}

TEST_F(GameCommandsTest, SelectMakesTheChosenGameTheSelectedOne) {
    team();
    // The list is in date order, so Central comes first and one step down reaches Lincoln,
    // although Lincoln has the lower file number.
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    selectGame(desk(), *app);
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_TRUE(currentGameFile);
    EXPECT_EQ(currentGameFile->fileName, scratch.path() / "T001G001.HTG");
    EXPECT_EQ(currentGameFile->getTeamScore(), 57);
    EXPECT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));
    // The handler is called directly here, so the test brings the command states up to date itself
    // before reading them.
    app->updateCommands();
    EXPECT_TRUE(TView::commandEnabled(cmEditGame));
    EXPECT_TRUE(TView::commandEnabled(cmEnterOpntStats)) << "Lincoln has a score";

    // Cancel keeps the selection.
    gameFile* selected = currentGameFile.get();
    screen.pushKey(kbUp);
    screen.pushKey(kbEsc);
    selectGame(desk(), *app);
    // The same pointer means the game was kept, not closed and opened again.
    EXPECT_EQ(currentGameFile.get(), selected);
    EXPECT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));

    // A game without a score leaves the statistics commands off.
    screen.pushKey(kbUp);
    screen.pushKey(kbEnter);
    selectGame(desk(), *app);
    EXPECT_EQ(currentGameFile->fileName, scratch.path() / "T001G002.HTG");
    EXPECT_EQ(gameIndicator(), padded(" Game: Central", 29));
    app->updateCommands();
    // Entering a score needs just a selected game. The three statistics commands also need a
    // score, and Central's is all zeros.
    EXPECT_TRUE(TView::commandEnabled(cmEnterGameScore));
    EXPECT_FALSE(TView::commandEnabled(cmEnterOpntStats));
    EXPECT_FALSE(TView::commandEnabled(cmEnterPlayerStats));
    EXPECT_FALSE(TView::commandEnabled(cmEnterTeamStats));
}

// Central is selected beforehand to show that a failed change does not fall back to the earlier
// game: the selection ends empty.
TEST_F(GameCommandsTest, SelectOfAGameWhoseFileIsUnreadableLeavesNoGameSelected) {
    team();
    selectGameFile("T001G002.HTG");
    FaultyFileOps faults;
    // Set after selectGameFile, so the first read to fail belongs to selectGame.
    faults.failNth(FileOp::read, 0);
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    selectGame(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kCannotAccess});
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
}

TEST_F(GameCommandsTest, SelectAndRemoveWithoutGamesSaySoBeforeAnyDialog) {
    writeLines("TEAM001.HTT", {"Eagles"});
    openTeam("TEAM001.HTT");
    // One shot is enough for both commands, since neither should open a dialog that would take it.
    pushShot();
    selectGame(desk(), *app);
    removeGame(desk(), *app);
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{kNoGamesSelect, kNoGamesRemove}));
    EXPECT_TRUE(shots.empty());
}

TEST_F(GameCommandsTest, RemoveAsksWithTheCompactFormAndCancelKeepsTheGame) {
    team();
    // Answers the coming question with Cancel. The removal tests that script no answer see the
    // removal go ahead.
    notices.script({cmCancel});
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    removeGame(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{removeQuestion("Jan 5 Lincoln HOME")});
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "TEAM001.HTT"}));

    // Cancel in the game choice asks nothing.
    notices.clear();
    screen.pushKey(kbEsc);
    removeGame(desk(), *app);
    // An empty list of notices shows that the question is not reached without a chosen game.
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(dirEntries().size(), 3u);
}

// The removed game is also the current one, so its file, its list entry and the selection must all
// go. Nothing may keep pointing at the deleted file.
TEST_F(GameCommandsTest, RemovingTheSelectedGameReleasesIt) {
    team();
    selectGameFile("T001G001.HTG");
    pushShot();
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    removeGame(desk(), *app);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].layout[0], "dialog 4 4 74 16 \"Remove Game\" help=29");
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{removeQuestion("Jan 5 Lincoln HOME")});
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G002.HTG", "TEAM001.HTT"}));
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(gameIndicator(), padded(" Game: NONE", 29));
    EXPECT_EQ(currentGFM->getDFList().getCount(), 1);
    app->updateCommands();
    // Edit and score entry depend on a selection and go off with it. Remove stays on because
    // Central is still in the list.
    EXPECT_FALSE(TView::commandEnabled(cmEditGame));
    EXPECT_FALSE(TView::commandEnabled(cmEnterGameScore));
    EXPECT_TRUE(TView::commandEnabled(cmRemoveGame));
}

TEST_F(GameCommandsTest, RemovingAnotherGameKeepsTheSelection) {
    team();
    selectGameFile("T001G001.HTG");
    gameFile* selected = currentGameFile.get();
    screen.pushKey(kbEnter);  // Central comes first
    removeGame(desk(), *app);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{removeQuestion("Dec 1 Central AWAY")});
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "TEAM001.HTT"}));
    // Compares the object, not just the name: removing Central must not reopen or replace Lincoln.
    EXPECT_EQ(currentGameFile.get(), selected);
    EXPECT_EQ(gameIndicator(), padded(" Game: Lincoln", 29));
}

TEST_F(GameCommandsTest, RemoveThatFailsSaysSoAndKeepsTheFile) {
    team();
    FaultyFileOps faults;
    faults.failNth(FileOp::remove, 0);
    screen.pushKey(kbEnter);
    removeGame(desk(), *app);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{removeQuestion("Dec 1 Central AWAY"), kCannotRemove}));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG", "TEAM001.HTT"}));
    // Nothing changed on disk, so a failed removal does not mark the lists stale.
    EXPECT_EQ(currentGFM->listsStale, 0);
}

// getGames works on the list it is given, so no team is opened. On OK the unmarked entries are
// taken out and the marked ones keep their order.
TEST_F(GameCommandsTest, GamesForAReportKeepExactlyTheMarkedOnes) {
    schedList games;
    for (const char* g : {"game A", "game B", "game C", "game D", "game E"}) games.insert(std::string(g));
    pushShot();
    // Ins marks without moving the bar: two steps down from game A reach game C, which is the
    // second one kept.
    screen.pushKey(kbIns);
    screen.pushKey(kbDown);
    screen.pushKey(kbDown);
    screen.pushKey(kbIns);
    screen.pushKey(kbEnter);
    EXPECT_EQ(getGames(desk(), &games), cmOK);
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].layout, (std::vector<std::string>{
                                   "dialog 9 2 71 18 \"Select Games for Report\" help=55",
                                   "button 48 6 58 8 \"~O~K\" command=10 default",
                                   "button 48 9 58 11 \"~C~ancel\" command=11 normal",
                                   "scroll bar 44 3 45 14 (not selectable)",
                                   "marking list 4 3 44 14 columns=1 bar=2 items=5",
                                   "label 4 2 20 3 \"Select games:\" link=3 (not selectable)",
                               }));
    EXPECT_EQ(shots[0].focused, 3) << "the list";
    ASSERT_EQ(games.getCount(), 2);
    EXPECT_EQ(*games.at(0), "game A");
    EXPECT_EQ(*games.at(1), "game C");
}

TEST_F(GameCommandsTest, GamesForAReportShowTheDateAndHomeOrAwayOfEveryGame) {
    // The list is narrower than a date-opponent string: HOME and AWAY were cut
    // off, and two games against one opponent on one day looked the same.
    const std::string longName = "Lincoln Northeast Academy East";  // 30 characters
    schedList games;
    for (const std::string& g :
         {padded("Jan  5  " + longName, 40) + " HOME", padded("Jan  5  " + longName, 40) + " AWAY", kCentral})
        games.insert(g);
    std::vector<std::string> rows;
    screen.pushCall([&] {
        // Column 13 is the dialog's 9 plus the list's 4, and 40 is the list's width. Row 6 is
        // desktop row 2 plus list row 3, one lower on the screen.
        for (int y = 6; y < 9; ++y) rows.push_back(screen.text(13, y, 40));
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(getGames(desk(), &games), cmCancel);
    // The opponent gives way and the place stays. A leading blank, the first 34 characters and the
    // five of " HOME" fill the 40 columns, which drops "East" from the long name. The entries keep
    // the order of insertion, so December comes last.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        " Jan  5  Lincoln Northeast Academy  HOME",
                        " Jan  5  Lincoln Northeast Academy  AWAY",
                        " Dec  1  Central                    AWAY",
                    }));
    // The strings stay whole: the report finds its games by them.
    EXPECT_EQ(*games.at(0), padded("Jan  5  " + longName, 40) + " HOME");
}

TEST_F(GameCommandsTest, GamesForAReportInsistOnOneMarkedGame) {
    schedList games;
    for (const char* g : {"game A", "game B"}) games.insert(std::string(g));
    screen.pushKey(kbTab);  // away from the list, to see the focus come back
    // Enter with nothing marked brings the notice. The dialog stays open and the script carries on
    // in it.
    screen.pushKey(kbEnter);
    pushShot();
    // The bar is still on game A after the refusal, so one step reaches game B.
    screen.pushKey(kbDown);
    screen.pushKey(kbIns);
    screen.pushKey(kbEnter);
    EXPECT_EQ(getGames(desk(), &games), cmOK);
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoneMarked});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].focused, 3) << "the list";
    ASSERT_EQ(games.getCount(), 1);
    EXPECT_EQ(*games.at(0), "game B");

    // Cancel leaves the list as it was, marks or not.
    notices.clear();
    screen.pushKey(kbIns);
    screen.pushKey(kbEsc);
    EXPECT_EQ(getGames(desk(), &games), cmCancel);
    EXPECT_EQ(games.getCount(), 1);
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(GameCommandsTest, F1ShowsTheDialogsOwnHelpTopic) {
    team();
    // Edit needs a selected game before it can open its dialog.
    selectGameFile("T001G001.HTG");
    writeHelp({1, 23, 25, 27, 29, 55, 57});
    schedList games;
    games.insert(std::string("game A"));
    struct Case {
        const char* name;
        // getGames takes other arguments than the four commands, so the calls are wrapped to fit
        // one type.
        std::function<void()> run;
        unsigned short context;
    };
    const Case cases[] = {
        {"Select", [&] { selectGame(desk(), *app); }, 23},
        {"Edit", [&] { editGame(desk(), *app); }, 25},
        {"Add", [&] { addGame(desk(), *app); }, 27},
        {"Remove", [&] { removeGame(desk(), *app); }, 29},
        {"Games for a report", [&] { getGames(desk(), &games); }, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned short shown = 0;
        // Tab moves off the first control, so the topic is checked from a second control of the
        // dialog.
        screen.pushKey(kbTab);
        screen.pushKey(kbF1);
        screen.pushCall([&] { shown = helpContextShown(); });
        // One Esc closes the help window, the other the dialog beneath it.
        screen.pushKey(kbEsc);
        screen.pushKey(kbEsc);
        c.run();
        EXPECT_EQ(shown, c.context);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
    }
}

}  // namespace
