/*
 * Checks the entry of player statistics, by chosen player and by a walk through the roster,
 * through scripted keys and the files that result. The fixture writes a team file and a game file
 * from its own record of the players, and the test then updates that record to what it expects.
 * The same builder produces the expected file text, which is compared with the disk. As in the
 * other command tests, the keys and shots are queued before the handler is called, and a shot left
 * unused proves that no further dialog opened.
 */
#include "ui/games/playerStatCommands.h"

#include <gtest/gtest.h>

#include "tests/support/commandHarness.h"
#include "tests/support/faultyFileOps.h"

namespace {

const RecordedNotice kNoPlayers{"There are no players entered for this team.", mfInformation | mfOKButton};
const RecordedNotice kMaxQuarters{"The maximum number of quarters is 4.", mfError | mfOKButton};
const RecordedNotice kThreesMade{
    "The number of three point baskets made cannot be larger than the number of shots taken.",
    mfError | mfOKButton};
const RecordedNotice kTwosMade{
    "The number of two point baskets made cannot be larger than the number of shots taken.",
    mfError | mfOKButton};
const RecordedNotice kFreeThrowsMade{"The number of free throws made cannot be larger than the number taken.",
                                     mfError | mfOKButton};
const RecordedNotice kMaxFouls{"The maximum number of fouls is 5.", mfError | mfOKButton};
const RecordedNotice kExceeds{"The number of points entered for players exceeds the team score.",
                              mfWarning | mfOKButton};
const RecordedNotice kBelow{"The number of points entered for players is less than the team score.",
                            mfWarning | mfOKButton};
const RecordedNotice kRange99{"Number must be from 0 to 99.", mfError | mfOKButton};
const RecordedNotice kErrorUpdating{"Error updating game information.  Check the disk.",
                                    mfError | mfOKButton};

// The control index of a statistics field: the heading, then each field
// followed by its label.
constexpr int statControl(int element) { return 1 + 2 * element; }

// In alphabetical order, so the order written to the files is also the order a sorted display
// would give.
const std::vector<std::string> kFive = {"Adams", "Baker", "Cole", "Dunn", "Evans"};

// The two names are kept apart because the form shown in the dialogs, "last, first", cannot be
// split back when a name itself holds a comma or begins with a blank.
struct rosterPlayer {
    std::string last;
    std::string first;
};

// Keeps the expected state of one team and one game. team() sets it up anew, tests change
// `records` after running a command, and gameLinesNow and teamFileWith turn the state into file
// lines. Calling either of them before `records` is updated gives the files as they were.
class PlayerStatsTest : public CommandTest {
protected:
    // A team whose roster (and game file) holds these players, none marked,
    // and one game against Lincoln with the final score `teamFinal` to 40.
    // `missing` names a player the game file has no record of.
    void team(const std::vector<rosterPlayer>& players, int teamFinal = 57, const std::string& missing = "") {
        roster = players;
        std::vector<std::string> teamLines = {"Eagles"};
        for (const rosterPlayer& p : players) teamLines.insert(teamLines.end(), {p.last, p.first, "1 0"});
        writeLines("TEAM001.HTT", teamLines);
        // Tests that loop over cases call this function again, and values from the case before
        // would otherwise turn up in the new game file.
        records.clear();
        for (const rosterPlayer& p : players)
            if (p.last != missing) records[p.last + "|" + p.first] = kZeroStats;
        // Ten zeros and then the final score of both sides. Only the last pair matters here, as
        // the limit that the players' points are compared with.
        scores = "0 0 0 0 0 0 0 0 0 0 " + std::to_string(teamFinal) + " 40";
        // Written without the closing blank on the score line. A file the program has rewritten
        // has that blank, so comparing with gameLinesNow(true) also shows that the file was really
        // written.
        writeLines("T001G001.HTG", gameLinesNow(false));
        openTeam("TEAM001.HTT");
        selectGameFile("T001G001.HTG");
    }
    void fivePlayers(int teamFinal = 57, const std::string& missing = "") {
        std::vector<rosterPlayer> players;
        // All share the first name "X", which gives the record keys the form "Adams|X".
        for (const std::string& last : kFive) players.push_back({last, "X"});
        team(players, teamFinal, missing);
    }
    // The game file as expected now: `records` holds each player's values
    // line; a player in `marked` has statistics (his record's mark follows
    // from the values, as the game file decides it).
    std::vector<std::string> gameLinesNow(bool rewritten) const {
        std::vector<std::string> players;
        for (const rosterPlayer& p : roster) {
            auto it = records.find(p.last + "|" + p.first);
            // A player without an entry is left out entirely. This is how the `missing` player
            // stays out of the game file while the roster still has him.
            if (it == records.end()) continue;
            // A player whose 16 values are all zero gets "1 0" here even after his statistics were
            // stored. The team file goes by other rules, so its marks are passed in separately.
            const bool values = it->second != kZeroStats;
            players.insert(players.end(), {p.last, p.first, values ? "1 1" : "1 0", it->second});
        }
        return gameLines("1 5 94", "Lincoln", "1 0", rewritten ? scores + " " : scores, kZeroOpnt, players);
    }
    // The team file with the players of `marked` marked as having statistics.
    std::string teamFileWith(const std::vector<std::string>& marked) const {
        // The marks are given by last name only, so this does not fit a roster where two players
        // share one.
        std::vector<std::string> lines = {"Eagles"};
        for (const rosterPlayer& p : roster) {
            const bool m = std::find(marked.begin(), marked.end(), p.last) != marked.end();
            lines.insert(lines.end(), {p.last, p.first, m ? "1 1" : "1 0"});
        }
        return crlfLines(lines);
    }
    // The 16 values of a player, in Tab order, and the values line they give.
    static std::vector<std::string> statFields(const std::string& line) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // The bound includes the end of the line, so an empty line gives one empty field. For "4
        // 5" the first pass takes "4" up to the blank at 1, the second finds no blank after 2,
        // takes "5" and stops.
        while (start <= line.size()) {
            const std::size_t end = line.find(' ', start);
            fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return fields;
    }
    // Types a player's values into the statistics dialog and presses OK.
    void pushStats(const std::string& line) {
        // The typing starts at the field that has the focus, so this expects a dialog just opened,
        // with Quarters Played focused.
        pushFields(statFields(line));
        pushAlt('o');
    }

    std::vector<rosterPlayer> roster;
    // Keyed by last and first name with a bar between them. The bar keeps "Smith| Al" and
    // "Smith|Al" apart and does not clash with the comma in "Smith, Jr|Bo".
    std::map<std::string, std::string> records;
    // The score line as the fixture writes it, without the closing blank.
    std::string scores;
};

// Both commands use the same heading position and the same fields. They differ in the title line
// and the buttons, where the walk by team has Skip as a third one and spaces its rows differently.
std::vector<std::string> statsDialog(const std::string& head, const std::string& heading, bool byTeam) {
    std::vector<std::string> layout = {head, heading};
    // maxLen is one more than the characters a field accepts: 2 for one digit and 3 for two. A
    // label has one blank before its text and ends at column 23, so its left edge follows from its
    // length: "Fouls:" has 6 characters and starts at 23 - 7 = 16.
    const struct {
        int row;
        const char* label;
        int left;
        int maxLen;
        int max;
    } fields[] = {
        {4, "Quarters Played:", 6, 2, 9},      {5, "3 Point Attempts:", 5, 3, 99},
        {6, "3 Point Made:", 9, 3, 99},        {7, "2 Point Attempts:", 5, 3, 99},
        {8, "2 Point Made:", 9, 3, 99},        {9, "Free Throw Attempts:", 2, 3, 99},
        {10, "Free Throw Made:", 6, 3, 99},    {11, "Offensive Rebounds:", 3, 3, 99},
        {12, "Defensive Rebounds:", 3, 3, 99}, {13, "Fouls:", 16, 2, 9},
        {14, "Assists:", 14, 3, 99},           {15, "Steals:", 15, 3, 99},
        {16, "Turnovers:", 12, 3, 99},         {17, "Blocked Shots:", 8, 3, 99},
        {18, "Charges Taken:", 8, 3, 99},      {19, "Points Against:", 7, 3, 99},
    };
    // Starts at 1 because the heading is control 0. Each field is followed by its label, which
    // links back to it, so the number grows by two.
    int index = 1;
    for (const auto& f : fields) {
        const std::string row = std::to_string(f.row) + " ";
        const std::string next = std::to_string(f.row + 1);
        layout.push_back("number 24 " + row + "29 " + next + " maxLen=" + std::to_string(f.maxLen) + " 0.." +
                         std::to_string(f.max));
        layout.push_back("label " + std::to_string(f.left) + " " + row + "23 " + next + " \"" + f.label +
                         "\" link=" + std::to_string(index) + " (not selectable)");
        index += 2;
    }
    if (byTeam) {
        layout.push_back("button 30 6 40 8 \"~O~K\" command=10 normal");
        layout.push_back("button 30 10 40 12 \"~S~kip\" command=13 normal");
        layout.push_back("button 30 14 40 16 \"~C~ancel\" command=11 normal");
    } else {
        layout.push_back("button 30 8 40 10 \"~O~K\" command=10 normal");
        layout.push_back("button 30 13 40 15 \"~C~ancel\" command=11 normal");
    }
    return layout;
}

TEST_F(PlayerStatsTest, StatsDialogsShowTheirFieldsAndFocusQuartersPlayed) {
    team({{"Adams", "Tom"}});
    records["Adams|Tom"] = "4 5 2 6 3 2 1 2 3 2 4 1 2 0 1 6";
    // team() has already loaded a game full of zeros. The file is written again with values and
    // then selected again, so that the dialogs open with the stored numbers.
    writeLines("T001G001.HTG", gameLinesNow(false));
    selectGameFile("T001G001.HTG");
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*);
        bool byTeam;
        std::string head;
    };
    const Case cases[] = {
        {"by player", &enterPlayerStats, false, "dialog 19 0 63 22 \"Enter Stats by Player\" help=41"},
        {"by team", &enterTeamStats, true, "dialog 19 0 63 22 \"Enter Stats by Team\" help=43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        // By player, a choice of player comes first, and Enter takes the first entry. By team, the
        // statistics dialog opens at once.
        if (!c.byTeam) screen.pushKey(kbEnter);  // the player choice
        pushShot();
        // One Esc ends either command. Cancelling the statistics by player does not lead back to
        // the player choice, or the keys would run out.
        screen.pushKey(kbEsc);
        c.handler(desk());
        ASSERT_EQ(shots.size(), 1u);
        // The dialog is 44 columns wide and the heading is centred: "Player: Adams, Tom" has 18
        // characters and so runs from column 13 to 31.
        EXPECT_EQ(shots[0].layout,
                  statsDialog(c.head, "text 13 2 31 3 \"Player: Adams, Tom\" (not selectable)", c.byTeam));
        EXPECT_EQ(shots[0].focused, statControl(plQuarters));
        EXPECT_EQ(shots[0].inputs, statFields("4 5 2 6 3 2 1 2 3 2 4 1 2 0 1 6"));
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_FALSE(screen.ranDry());
    }
}

TEST_F(PlayerStatsTest, ByPlayerStoresEachChosenPlayerAndMarksHimInTheTeamFile) {
    team({{"Adams", "Tom"}, {"Baker", "Al"}});
    pushShot();
    screen.pushKey(kbEnter);
    pushStats("4 5 2 6 3 2 1 2 3 2 4 1 2 0 1 6");
    pushShot();  // the player choice again
    // Two Tabs reach the list, where a typed letter searches, so "B" moves to Baker.
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);
    screen.pushText("B");
    screen.pushKey(kbEnter);
    pushStats("2 0 0 1 1 4 3 0 1 1 0 0 0 0 0 2");
    // After a stored player the choice opens once more, and cancelling it ends the command.
    screen.pushKey(kbEsc);
    enterPlayerStats(desk());
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_EQ(shots.size(), 2u);
    for (const DialogShot& s : shots) {
        EXPECT_EQ(s.layout[0], "dialog 15 4 65 16 \"Enter Stats by Player\" help=41");
        // Entry 4 is control 3, since entry 0 is the dialog line. The list being a sorted one is
        // what makes the typed letter above work.
        EXPECT_EQ(s.layout[4], "sorted list 4 3 32 10 columns=1 bar=2");
    }
    records["Adams|Tom"] = "4 5 2 6 3 2 1 2 3 2 4 1 2 0 1 6";
    records["Baker|Al"] = "2 0 0 1 1 4 3 0 1 1 0 0 0 0 0 2";
    EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(gameLinesNow(true)));
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({"Adams", "Baker"}));
}

TEST_F(PlayerStatsTest, ChecksRunInOrderAndKeepTheTypedValues) {
    struct Step {
        std::vector<std::string> typed;  // from the field that has the focus
        RecordedNotice notice;
        int focused;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The first case has two faults at once, 5 quarters and 3 baskets made from 2 attempts. The
    // first OK reports only the quarters, and the second, after "4" is typed, goes on to the
    // baskets. The other faults send the focus to the attempts field, although the count of
    // baskets made is typed after it.
    const Case cases[] = {
        {"quarters first, then threes",
         {{{"5", "2", "3"}, kMaxQuarters, statControl(plQuarters)},
          {{"4"}, kThreesMade, statControl(pl3ptAtt)}}},
        {"twos", {{{"4", "2", "2", "3", "4"}, kTwosMade, statControl(pl2ptAtt)}}},
        {"free throws before fouls",
         {{{"4", "0", "0", "0", "0", "1", "2", "0", "0", "6"}, kFreeThrowsMade, statControl(plFtAtt)},
          {{"2"}, kMaxFouls, statControl(plFouls)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team({{"Adams", "Tom"}});
        const std::string gameBefore = fileText("T001G001.HTG");
        const std::string teamBefore = fileText("TEAM001.HTT");
        shots.clear();
        notices.clear();
        screen.pushKey(kbEnter);
        for (const Step& s : c.steps) {
            for (std::size_t i = 0; i < s.typed.size(); ++i) {
                // The Tab goes between values and not before the first, so a step begins in
                // whichever field the step before it left focused. The "4" and "2" of the second
                // steps replace the rejected values that way.
                if (i > 0) screen.pushKey(kbTab);
                screen.pushText(s.typed[i]);
            }
            pushAlt('o');
            pushShot();
        }
        screen.pushKey(kbEsc);
        enterPlayerStats(desk());
        std::vector<RecordedNotice> expected;
        for (const Step& s : c.steps) expected.push_back(s.notice);
        EXPECT_EQ(notices.notices(), expected);
        ASSERT_EQ(shots.size(), c.steps.size());
        for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(shots[i].focused, c.steps[i].focused);
        std::vector<std::string> typed = c.steps[0].typed;
        // Fields not reached by the typing still show the "0" they opened with.
        typed.resize(statRecSize, "0");
        // A second step retypes the field that the first one focused.
        if (c.steps.size() > 1)
            typed[static_cast<std::size_t>((c.steps[0].focused - 1) / 2)] = c.steps[1].typed[0];
        // The last shot is enough: it has the retyped field and the rest of the first entry, so
        // nothing was reset between the two refusals.
        EXPECT_EQ(shots.back().inputs, typed) << "what was typed stays";
        // A refused entry must not reach the disk in part. Esc then drops it entirely.
        EXPECT_EQ(fileText("T001G001.HTG"), gameBefore);
        EXPECT_EQ(fileText("TEAM001.HTT"), teamBefore);
    }
}

TEST_F(PlayerStatsTest, QuartersAndFoulsTakeOneDigit) {
    team({{"Adams", "Tom"}});
    screen.pushKey(kbEnter);
    screen.pushText("10");
    // From Quarters Played, element 0, it takes as many Tabs as the number of the element. Labels
    // do not stop the Tab.
    for (int i = 0; i < plFouls; ++i) screen.pushKey(kbTab);
    screen.pushText("12");
    pushShot();
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    enterPlayerStats(desk());
    ASSERT_EQ(shots.size(), 1u);
    // The second digit of "10" and of "12" was not accepted, so both fields show "1". This is why
    // the checks for quarters and fouls only have to deal with one digit.
    EXPECT_EQ(shots[0].inputs[plQuarters], "1");
    EXPECT_EQ(shots[0].inputs[plFouls], "1");
}

TEST_F(PlayerStatsTest, StoredValuesAboveTheTeamScoreWarnAndStayStored) {
    team({{"Adams", "Tom"}, {"Baker", "Al"}}, 10);
    screen.pushKey(kbEnter);
    // Six baskets at two points make 12, more than the team's final score of 10. This is a warning
    // and not a refusal, so the values are kept.
    pushStats("4 0 0 6 6 0 0 0 0 0 0 0 0 0 0 0");
    screen.pushKey(kbEsc);
    enterPlayerStats(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kExceeds});
    records["Adams|Tom"] = "4 0 0 6 6 0 0 0 0 0 0 0 0 0 0 0";
    EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(gameLinesNow(true)));
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({"Adams"}));
}

TEST_F(PlayerStatsTest, BothFilesAreWrittenBeforeTheWarningShows) {
    // Ended while the warning was open (the terminal closed), the program
    // once left the game's statistics without the team file's mark, and the
    // player could then be taken off the roster.
    team({{"Adams", "Tom"}, {"Baker", "Al"}}, 10);
    std::string teamFileAtWarning;
    std::string gameFileAtWarning;
    // Takes the place of the usual recorder for this test and reads both files at the moment the
    // warning is shown. Reading them after the command returned would not show in which order
    // things happened.
    const MessageBoxHandler recorder = setMessageBoxHandler([&](const std::string& text, unsigned short) {
        if (text == kExceeds.text) {
            teamFileAtWarning = fileText("TEAM001.HTT");
            gameFileAtWarning = fileText("T001G001.HTG");
        }
        return cmOK;
    });
    screen.pushKey(kbEnter);
    pushStats("4 0 0 6 6 0 0 0 0 0 0 0 0 0 0 0");
    screen.pushKey(kbEsc);
    enterPlayerStats(desk());
    // The replacement refers to locals of this test, so the former handler goes back in before
    // they end.
    setMessageBoxHandler(recorder);
    records["Adams|Tom"] = "4 0 0 6 6 0 0 0 0 0 0 0 0 0 0 0";
    EXPECT_EQ(gameFileAtWarning, crlfLines(gameLinesNow(true)));
    EXPECT_EQ(teamFileAtWarning, teamFileWith({"Adams"}));
}

TEST_F(PlayerStatsTest, AllZerosStillMarkThePlayerInTheTeamFile) {
    team({{"Adams", "Tom"}, {"Baker", "Al"}});
    screen.pushKey(kbEnter);
    // OK without typing stores the zeros the dialog opened with.
    pushAlt('o');
    screen.pushKey(kbEsc);
    enterPlayerStats(desk());
    EXPECT_TRUE(notices.notices().empty());
    // The game record stays "1 0" because its values are zero, while the team file below marks
    // Adams "1 1". Pressing OK is what sets the mark in the team file, not the numbers.
    EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(gameLinesNow(true)));
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({"Adams"}));
}

TEST_F(PlayerStatsTest, ByPlayerStopsWhenTheGameCannotBeWrittenAndLeavesTheMarkUnset) {
    team({{"Adams", "Tom"}});
    const std::string before = fileText("T001G001.HTG");
    // Set up after the team's files exist, so the failure falls on the writing done by the
    // command.
    FaultyFileOps faults;
    faults.failNth(FileOp::rename, 1);
    screen.pushKey(kbEnter);
    pushStats("4 5 2 6 3 2 1 2 3 2 4 1 2 0 1 6");
    // Would record the next player choice if the command went on after the error.
    pushShot();
    enterPlayerStats(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kErrorUpdating});
    EXPECT_TRUE(shots.empty()) << "no player choice follows";
    EXPECT_EQ(fileText("T001G001.HTG"), before);
    // The mark must not be set when the game was not stored, or the team file would claim
    // statistics that no game holds.
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({}));
}

TEST_F(PlayerStatsTest, ByPlayerOfAPlayerMissingFromTheGameEndsWithoutADialog) {
    team({{"Adams", "Tom"}, {"Baker", "Al"}}, 57, "Baker");
    // Two Tabs to the list and one Down to Baker, who is on the roster but has no record in this
    // game.
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    pushShot();
    enterPlayerStats(desk());
    // The command ends without a message here. The unused shot shows that no statistics dialog and
    // no second player choice opened.
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(screen.pending(), 1u);
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({}));
}

// A display form turns back into the roster entry that shows it, never into
// the names its text splits into: a first name that starts with a blank or
// a last name holding a comma would otherwise reach another player, or none.
TEST_F(PlayerStatsTest, ByPlayerTakesTheRosterEntryWhoseDisplayFormWasChosen) {
    struct Case {
        int listIndex;  // in the display order "Smith,  Al", "Smith, Al", "Smith, Jr, Bo"
        std::string key;
        std::string last;
    };
    // The forms sort by their characters: after "Smith, " a blank comes before "A", and "A" before
    // "J". So the first name with the leading blank is on top, and splitting at the first comma
    // would read "Smith, Jr, Bo" as a Smith.
    const Case cases[] = {
        {0, "Smith| Al", "Smith"},
        {1, "Smith|Al", "Smith"},
        {2, "Smith, Jr|Bo", "Smith, Jr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        team({{"Smith", " Al"}, {"Smith", "Al"}, {"Smith, Jr", "Bo"}});
        notices.clear();
        screen.pushKey(kbTab);
        screen.pushKey(kbTab);
        for (int i = 0; i < c.listIndex; ++i) screen.pushKey(kbDown);
        screen.pushKey(kbEnter);
        // Two attempts and one basket, 2 points, well below the team's 57, so no warning gets in
        // the way.
        pushStats("3 0 0 2 1 0 0 0 0 0 0 0 0 0 0 0");
        screen.pushKey(kbEsc);
        enterPlayerStats(desk());
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
        records[c.key] = "3 0 0 2 1 0 0 0 0 0 0 0 0 0 0 0";
        EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(gameLinesNow(true)));
        // Built here because teamFileWith goes by last name and would mark both Smiths. The full
        // key marks exactly one of them.
        std::vector<std::string> lines = {"Eagles"};
        for (const rosterPlayer& p : roster)
            lines.insert(lines.end(), {p.last, p.first, p.last + "|" + p.first == c.key ? "1 1" : "1 0"});
        EXPECT_EQ(fileText("TEAM001.HTT"), crlfLines(lines));
    }
}

TEST_F(PlayerStatsTest, ByTeamWalksTheRosterWithSkipAndWarnsOnceWhenBelowTheTeamScore) {
    fivePlayers();
    // The attempts and baskets count like this: one three, two twos and two free throws give 3 + 4
    // + 2 = 9. The five players reach 9 + 0 + 6 + 5 + 0 = 20 of the team's 57, so the walk ends
    // with the warning that points are missing, shown once and not after each player.
    const std::vector<std::string> values = {
        "4 1 1 3 2 2 2 0 0 0 0 0 0 0 0 0",  // 9 points
        "",                                 // skipped
        "4 0 0 5 3 0 0 0 0 0 0 0 0 0 0 0",  // 6
        "4 0 0 2 2 4 1 0 0 0 0 0 0 0 0 0",  // 5
        "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  // 0
    };
    for (const std::string& v : values) {
        pushShot();
        if (v.empty()) {
            pushAlt('s');
        } else {
            pushStats(v);
        }
    }
    enterTeamStats(desk());
    EXPECT_FALSE(screen.ranDry());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kBelow});
    ASSERT_EQ(shots.size(), 5u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::string name = "Player: " + kFive[i] + ", X";
        // Looks for the quoted name only, since the position of the heading changes with its
        // length: Cole and Dunn are one letter shorter than the others.
        EXPECT_NE(shots[i].layout[1].find("\"" + name + "\""), std::string::npos) << shots[i].layout[1];
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].empty()) records[kFive[i] + "|X"] = values[i];
    EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(gameLinesNow(true)));
    // Baker was skipped and stays unmarked. Evans was stored with zero points and is marked.
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({"Adams", "Cole", "Dunn", "Evans"}));
}

TEST_F(PlayerStatsTest, ByTeamWithPointsReachingTheTeamScoreGivesNoFinalWarning) {
    // The first player alone scores 9, exactly the final score. Equal totals are neither above nor
    // below it, so neither warning shows.
    fivePlayers(9);
    pushStats("4 1 1 3 2 2 2 0 0 0 0 0 0 0 0 0");  // 9 points
    // The walk still has to pass the other four players, because the comparison comes at its end.
    for (int i = 0; i < 4; ++i) pushAlt('s');
    enterTeamStats(desk());
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(PlayerStatsTest, ByTeamCancelStopsTheWalkAndKeepsTheEarlierPlayers) {
    fivePlayers();
    pushStats("4 1 1 3 2 2 2 0 0 0 0 0 0 0 0 0");
    // Adams with 9 and Baker with 6 points make 15, far below 57. The missing warning thus comes
    // from the cancelling and not from the total.
    pushStats("4 0 0 5 3 0 0 0 0 0 0 0 0 0 0 0");
    pushShot();
    screen.pushKey(kbEsc);
    // Left unused when Esc at the third player ends the command.
    pushShot();
    enterTeamStats(desk());
    EXPECT_TRUE(notices.notices().empty()) << "no final warning";
    ASSERT_EQ(shots.size(), 1u) << "no fourth player";
    EXPECT_EQ(screen.pending(), 1u);
    records["Adams|X"] = "4 1 1 3 2 2 2 0 0 0 0 0 0 0 0 0";
    records["Baker|X"] = "4 0 0 5 3 0 0 0 0 0 0 0 0 0 0 0";
    EXPECT_EQ(fileText("T001G001.HTG"), crlfLines(gameLinesNow(true)));
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({"Adams", "Baker"}));
}

TEST_F(PlayerStatsTest, ByTeamSkipIsRefusedWhileAFieldIsOutOfRange) {
    // Two digits cannot go above 99; a sign takes a field below its range.
    fivePlayers();
    // One Tab leads to the three point attempts, the first field with a range of 0 to 99.
    screen.pushKey(kbTab);
    screen.pushText("-5");
    pushAlt('s');
    pushShot();
    screen.pushKey(kbEsc);
    pushShot();
    enterTeamStats(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kRange99});
    ASSERT_EQ(shots.size(), 1u) << "not skipped: Esc ends the walk";
    // The heading still names Adams, so Skip did not move on. The focus on the field at fault and
    // the kept "-5" show that the range check held the dialog open.
    EXPECT_EQ(shots[0].layout[1], "text 14 2 30 3 \"Player: Adams, X\" (not selectable)");
    EXPECT_EQ(shots[0].focused, statControl(pl3ptAtt));
    EXPECT_EQ(shots[0].inputs[pl3ptAtt], "-5");
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({}));
}

TEST_F(PlayerStatsTest, ByTeamStopsSilentlyAtAPlayerMissingFromTheGame) {
    // Cole is third on the roster. Adams is stored and Baker skipped before the walk comes to him.
    fivePlayers(57, "Cole");
    pushStats("4 1 1 3 2 2 2 0 0 0 0 0 0 0 0 0");
    pushAlt('s');
    pushShot();
    enterTeamStats(desk());
    // The 9 points of Adams are below 57, but a walk that stops early does not make the final
    // comparison.
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_TRUE(shots.empty()) << "no dialog for Cole or after him";
    EXPECT_EQ(fileText("TEAM001.HTT"), teamFileWith({"Adams"}));
}

TEST_F(PlayerStatsTest, EmptyRosterSaysSoForBothCommands) {
    team({});
    // Shared by both commands: neither may open a dialog, so it stays unused.
    pushShot();
    enterPlayerStats(desk());
    enterTeamStats(desk());
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{kNoPlayers, kNoPlayers}));
    EXPECT_TRUE(shots.empty());
}

TEST_F(PlayerStatsTest, F1ShowsTheDialogsOwnHelpTopic) {
    team({{"Adams", "Tom"}});
    writeHelp({1, 41, 43, 57});
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*);
        // An extra Enter confirms the player and leads to the statistics dialog. Without it the
        // help is asked for in the player choice, which has the same topic, 41.
        bool choosePlayer;
        unsigned short context;
    };
    const Case cases[] = {
        {"player choice", &enterPlayerStats, false, 41},
        {"by player", &enterPlayerStats, true, 41},
        {"by team", &enterTeamStats, false, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned short shown = 0;
        std::string title;
        if (c.choosePlayer) screen.pushKey(kbEnter);
        screen.pushKey(kbTab);
        // The title has to be read before F1, while the dialog itself is still the top view. It
        // only serves the failure message, to tell which dialog was open.
        screen.pushCall([&] { title = static_cast<TDialog*>(TView::topView())->title; });
        screen.pushKey(kbF1);
        screen.pushCall([&] { shown = helpContextShown(); });
        screen.pushKey(kbEsc);
        // One Esc for the help window and one for the dialog, which ends the command in all three
        // cases.
        screen.pushKey(kbEsc);
        c.handler(desk());
        EXPECT_EQ(shown, c.context) << title;
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
    }
}

}  // namespace
