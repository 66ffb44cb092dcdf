/*
 * Drives the game score dialog and the opponent statistics dialog with scripted keys, then checks
 * the dialog contents, the notices raised and the exact bytes of the game file. Every test begins
 * with game(), which writes a team and one game and selects that game as the current one. Keys,
 * snapshots and callbacks have to be queued before the handler is called, because the handler runs
 * its dialog to the end before it returns. Notices and snapshots pile up in the fixture, so loops
 * over cases clear what they are about to compare. Results are compared with gameWith(), which
 * builds the expected file from the same players and date.
 */
#include "ui/games/scoreCommands.h"

#include <gtest/gtest.h>

#include "tests/support/commandHarness.h"
#include "tests/support/faultyFileOps.h"

namespace {

// A refusal carries mfError and leaves the dialog open for another try, while the quarter and
// points notices carry mfWarning and come with a score or statistics that are stored all the same.
const RecordedNotice kZeroToZero{"A zero to zero game score cannot be entered.", mfError | mfOKButton};
const RecordedNotice kTeamQuarters{"The team quarter scores entered do not add up to the final score.",
                                   mfWarning | mfOKButton};
const RecordedNotice kOpntQuarters{"The opponent quarter scores entered do not add up to the final score.",
                                   mfWarning | mfOKButton};
const RecordedNotice kFinalRange{"Number must be from 0 to 300.", mfError | mfOKButton};
const RecordedNotice kThreesMade{
    "The number of three point baskets made cannot be larger than the number of shots taken.",
    mfError | mfOKButton};
const RecordedNotice kTwosMade{
    "The number of two point baskets made cannot be larger than the number of shots taken.",
    mfError | mfOKButton};
const RecordedNotice kFreeThrowsMade{"The number of free throws made cannot be larger than the number taken.",
                                     mfError | mfOKButton};
const RecordedNotice kOpntPoints{"The number of points entered is not the same as the total team score.",
                                 mfWarning | mfOKButton};

// Four lines for one player: last name, first name, a pair of flags and the statistics. The
// written file and the expected file both use this list, so a difference between them comes from
// the score or opponent line, or from a command that disturbed the players.
const std::vector<std::string> kPlayers = {"Adams", "Tom", "1 0", kZeroStats,
                                           "Baker", "Al",  "1 0", kZeroStats};

// Controls of the score dialog before the number fields, and of the
// opponent dialog before its first field.
constexpr int kScoreFieldsStart = 4;
// Four texts come first (two headings and two team names), then the ten period fields, so the
// team's final is control 4 + 10 = 14.
constexpr int kTeamFinalControl = kScoreFieldsStart + scTeamFinal;

// The control index of an opponent field: the heading, then each field
// followed by its label.
constexpr int opntControl(int element) { return 1 + 2 * element; }

// Adds a ready-made game to the command harness, and the expected text of its file after a command
// has run.
class ScoreCommandsTest : public CommandTest {
protected:
    // Eagles with Adams and Baker and one game against Lincoln whose score
    // and opponent values are `scores` and `opnt`.
    void game(const std::string& scores = kZeroScores, const std::string& opnt = kZeroOpnt,
              const std::string& opponent = "Lincoln") {
        // The team file has to exist before openTeam, and the team has to be open before its game
        // is selected. Calling game() again rewrites both files, which gives a loop a fresh start
        // for its next case.
        writeLines("TEAM001.HTT", {"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 0"});
        writeLines("T001G001.HTG", gameLines("1 5 94", opponent, "1 0", scores, opnt, kPlayers));
        openTeam("TEAM001.HTT");
        selectGameFile("T001G001.HTG");
    }
    // The game file with this score line and opponent line.
    static std::string gameWith(const std::string& scores, const std::string& opnt) {
        // The opponent is fixed as Lincoln here, so this cannot serve as the expected text for a
        // game made with another opponent name.
        return crlfLines(gameLines("1 5 94", "Lincoln", "1 0", scores, opnt, kPlayers));
    }
};

// Stores 57 and 51 as first quarter and final scores, so the snapshot also shows that saved values
// are loaded into the right fields.
TEST_F(ScoreCommandsTest, ScoreDialogShowsTheNamesBeforeTheFieldsAndFocusesTheFirstQuarter) {
    game("57 51 0 0 0 0 0 0 0 0 57 51");
    std::vector<std::string> rows;
    screen.pushCall([&] {
        // The dialog covers columns 3 to 75 and ten rows. The desktop starts one row below the top
        // of the screen, so screen row 5 is dialog row 0 and rows[n] is the dialog's row n.
        for (int y = 5; y <= 14; ++y) rows.push_back(screen.text(3, y, 73));
    });
    pushShot();
    screen.pushKey(kbEsc);
    enterGameScore(desk());
    ASSERT_EQ(shots.size(), 1u);
    std::vector<std::string> layout = {
        "dialog 3 4 76 14 \"Enter Game Score\" help=37",
        "text 37 2 52 3 \"Quarter Scores\" (not selectable)",
        "text 35 3 70 4 \"1st   2nd   3rd   4th    OT  Final\" (not selectable)",
        "text 26 4 33 5 \"Eagles\" (not selectable)",
        "text 25 5 33 6 \"Lincoln\" (not selectable)",
    };
    // Fields are created in pairs, team above opponent, so Tab goes down and then across. The
    // columns are 6 apart: k = 0 gives 34 to 39 and k = 4 gives 58 to 63, just before the finals
    // at 64.
    for (int k = 0; k < 5; ++k) {
        const std::string x = std::to_string(34 + 6 * k) + " ";
        const std::string right = std::to_string(39 + 6 * k) + " ";
        layout.push_back("number " + x + "4 " + right + "5 maxLen=3 0..99");
        layout.push_back("number " + x + "5 " + right + "6 maxLen=3 0..99");
    }
    layout.push_back("number 64 4 70 5 maxLen=4 0..300");
    layout.push_back("number 64 5 70 6 maxLen=4 0..300");
    layout.push_back("button 25 7 35 9 \"~O~K\" command=10 default");
    layout.push_back("button 41 7 51 9 \"~C~ancel\" command=11 normal");
    EXPECT_EQ(shots[0].layout, layout);
    EXPECT_EQ(shots[0].focused, kScoreFieldsStart);
    EXPECT_EQ(shots[0].inputs,
              (std::vector<std::string>{"57", "51", "0", "0", "0", "0", "0", "0", "0", "0", "57", "51"}));
    ASSERT_EQ(rows.size(), 10u);
    // The names end just before the first quarter's column.
    EXPECT_EQ(rows[2], "║                                    Quarter Scores                     ║");
    EXPECT_EQ(rows[3], "║                                  1st   2nd   3rd   4th    OT  Final   ║");
    // A name's text starts at column 32 minus its length, 26 for Eagles and 25 for Lincoln, so
    // names of different length end in the same column.
    EXPECT_EQ(rows[4], "║                         Eagles   57    0     0     0     0     57     ║");
    EXPECT_EQ(rows[5], "║                        Lincoln   51    0     0     0     0     51     ║");
}

// Sums that do not match are allowed: the entry is kept as typed and the user is told once.
TEST_F(ScoreCommandsTest, ScoreIsStoredAsEnteredWithAtMostOneWarning) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;  // in Tab order: team, opponent, per period, then the finals
        std::vector<RecordedNotice> notices;
        std::string line;
    };
    // In the first case the team has 20 + 15 + 10 + 12 + 0 = 57 and the opponent 10 + 12 + 14 + 15
    // + 0 = 51, which are the finals. An overtime of 2 makes the opponent's sum 53 against 51.
    // When both sides are wrong the team's warning comes alone. Fields left empty are stored as 0.
    const Case cases[] = {
        {"both add up",
         {"20", "10", "15", "12", "10", "14", "12", "15", "0", "0", "57", "51"},
         {},
         "20 10 15 12 10 14 12 15 0 0 57 51 "},
        {"team does not add up",
         {"20", "10", "15", "12", "10", "14", "12", "15", "0", "0", "58", "51"},
         {kTeamQuarters},
         "20 10 15 12 10 14 12 15 0 0 58 51 "},
        {"only the opponent does not add up",
         {"20", "10", "15", "12", "10", "14", "12", "15", "0", "2", "57", "51"},
         {kOpntQuarters},
         "20 10 15 12 10 14 12 15 0 2 57 51 "},
        {"neither adds up",
         {"20", "10", "15", "12", "10", "14", "12", "15", "0", "2", "58", "51"},
         {kTeamQuarters},
         "20 10 15 12 10 14 12 15 0 2 58 51 "},
        {"overtime counts",
         {"20", "10", "0", "0", "0", "0", "0", "0", "5", "12", "25", "22"},
         {},
         "20 10 0 0 0 0 0 0 5 12 25 22 "},
        {"one side may have 0",
         {"", "2", "", "", "", "", "", "", "", "", "0", "2"},
         {},
         "0 2 0 0 0 0 0 0 0 0 0 2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game();
        // Cleared after game(), so that the comparison sees just the notices of this entry.
        notices.clear();
        pushFields(c.fields);
        // Enter is enough here because OK is the default button of the score dialog.
        screen.pushKey(kbEnter);
        enterGameScore(desk());
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(notices.notices(), c.notices);
        EXPECT_EQ(fileText("T001G001.HTG"), gameWith(c.line, kZeroOpnt));
        // The enabled state is not read until updateCommands() has worked it out again from the
        // stored score.
        app->updateCommands();
        EXPECT_TRUE(TView::commandEnabled(cmEnterOpntStats)) << "a score enables the statistics";
        EXPECT_TRUE(TView::commandEnabled(cmEnterPlayerStats));
        EXPECT_TRUE(TView::commandEnabled(cmEnterTeamStats));
    }
}

// Checks the order of saving and warning from both sides: the file is read while the warning is
// up, and then the save is made to fail.
TEST_F(ScoreCommandsTest, TheScoreIsStoredBeforeTheQuarterWarningShows) {
    // Ended while the warning was open (the terminal closed), the program
    // once lost the score the user had confirmed; a score that cannot be
    // stored gets its own message and no warning about what was not kept.
    game();
    // Stays empty if the team warning never comes up, so the comparison below fails in that case
    // too.
    std::string gameFileAtWarning;
    // Takes the place of the fixture's recorder and keeps it for later. The handler refers to a
    // local variable, so it must not outlive this test.
    const MessageBoxHandler recorder = setMessageBoxHandler([&](const std::string& text, unsigned short) {
        if (text == kTeamQuarters.text) gameFileAtWarning = fileText("T001G001.HTG");
        return cmOK;
    });
    pushFields({"20", "10", "15", "12", "10", "14", "12", "15", "0", "0", "58", "51"});
    screen.pushKey(kbEnter);
    enterGameScore(desk());
    // The second half reads the recorded notices, so the fixture's recorder has to be back before
    // it starts.
    setMessageBoxHandler(recorder);
    EXPECT_EQ(gameFileAtWarning, gameWith("20 10 15 12 10 14 12 15 0 0 58 51 ", kZeroOpnt));

    game();
    notices.clear();
    FaultyFileOps faults;
    // Saving depends on a rename. When the first one fails the old game file must remain as it
    // was, and the single notice must be about something other than the quarters.
    faults.failNth(FileOp::rename, 1);
    pushFields({"20", "10", "15", "12", "10", "14", "12", "15", "0", "0", "58", "51"});
    screen.pushKey(kbEnter);
    enterGameScore(desk());
    ASSERT_EQ(notices.notices().size(), 1u);
    EXPECT_NE(notices.notices()[0].text, kTeamQuarters.text);
    EXPECT_EQ(fileText("T001G001.HTG"), gameWith(kZeroScores, kZeroOpnt));
}

// The finals alone decide: quarters of 20 and 10 do not help while both finals are 0. The refusal
// also comes before the quarter check, since no quarter warning is recorded although 20 is not 0.
TEST_F(ScoreCommandsTest, ZeroToZeroIsRefusedWithTheFocusOnTheTeamFinal) {
    game();
    app->updateCommands();
    EXPECT_FALSE(TView::commandEnabled(cmEnterOpntStats));
    pushFields({"20", "10"});
    screen.pushKey(kbEnter);
    // Taken after the refused Enter and before Esc, so it shows the dialog still open with its
    // values and its new focus.
    pushShot();
    screen.pushKey(kbEsc);
    enterGameScore(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kZeroToZero});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].focused, kTeamFinalControl);
    EXPECT_EQ(shots[0].inputs,
              (std::vector<std::string>{"20", "10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(fileText("T001G001.HTG"), gameWith(kZeroScores, kZeroOpnt)) << "Cancel stores nothing";
    app->updateCommands();
    EXPECT_FALSE(TView::commandEnabled(cmEnterOpntStats));
}

// The limit belongs to the number field itself. Its maxLen=4 lets 301 be typed, and the range
// check on OK then refuses it, leaving the text in place for correction.
TEST_F(ScoreCommandsTest, FinalAbove300IsRefusedByTheField) {
    game();
    // The focus starts on the first quarter, so as many Tabs as the index of the team final lead
    // to that field.
    for (int i = 0; i < scTeamFinal; ++i) screen.pushKey(kbTab);
    screen.pushText("301");
    screen.pushKey(kbEnter);
    pushShot();
    screen.pushKey(kbEsc);
    enterGameScore(desk());
    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kFinalRange});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].focused, kTeamFinalControl);
    EXPECT_EQ(shots[0].inputs[scTeamFinal], "301");
    EXPECT_EQ(fileText("T001G001.HTG"), gameWith(kZeroScores, kZeroOpnt));
}

// Thirteen different kinds of value are loaded from the opponent line, and the snapshot has to
// show them in file order.
TEST_F(ScoreCommandsTest, OpponentDialogCentresTheOpponentAndFocusesThreePointAttempts) {
    struct Case {
        const char* name;
        std::string opponent;
        std::string heading;
    };
    // The dialog is 44 columns wide. "Opponent: Lincoln" has 17 characters and starts at 14, the
    // half column rounded up. With a name of thirty characters the heading has 40 and starts at
    // (44 - 40) / 2 = 2.
    const Case cases[] = {
        {"short name", "Lincoln", "text 14 2 31 3 \"Opponent: Lincoln\" (not selectable)"},
        {"thirty characters", "Abcdefghijklmnopqrstuvwxyz1234",
         "text 2 2 42 3 \"Opponent: Abcdefghijklmnopqrstuvwxyz1234\" (not selectable)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        game("57 51 0 0 0 0 0 0 0 0 57 51", "10 3 35 18 10 6 8 20 14 11 2 9 7", c.opponent);
        pushShot();
        screen.pushKey(kbEsc);
        enterOpntStats(desk());
        ASSERT_EQ(shots.size(), 1u);
        // A field comes before its label, and the label's link is the control index of that field:
        // 1, 3, 5 and so on up to 25. This is the order that opntControl() relies on.
        const std::vector<std::string> layout = {
            "dialog 18 1 62 21 \"Enter Opponent Stats\" help=39",
            c.heading,
            "number 24 4 29 5 maxLen=3 0..99",
            "label 5 4 23 5 \"3 Point Attempts:\" link=1 (not selectable)",
            "number 24 5 29 6 maxLen=3 0..99",
            "label 9 5 23 6 \"3 Point Made:\" link=3 (not selectable)",
            "number 24 6 29 7 maxLen=3 0..99",
            "label 5 6 23 7 \"2 Point Attempts:\" link=5 (not selectable)",
            "number 24 7 29 8 maxLen=3 0..99",
            "label 9 7 23 8 \"2 Point Made:\" link=7 (not selectable)",
            "number 24 8 29 9 maxLen=3 0..99",
            "label 2 8 23 9 \"Free Throw Attempts:\" link=9 (not selectable)",
            "number 24 9 29 10 maxLen=3 0..99",
            "label 6 9 23 10 \"Free Throw Made:\" link=11 (not selectable)",
            "number 24 10 29 11 maxLen=3 0..99",
            "label 3 10 23 11 \"Offensive Rebounds:\" link=13 (not selectable)",
            "number 24 11 29 12 maxLen=3 0..99",
            "label 3 11 23 12 \"Defensive Rebounds:\" link=15 (not selectable)",
            "number 24 12 29 13 maxLen=3 0..99",
            "label 16 12 23 13 \"Fouls:\" link=17 (not selectable)",
            "number 24 13 29 14 maxLen=3 0..99",
            "label 12 13 23 14 \"Turnovers:\" link=19 (not selectable)",
            "number 24 14 29 15 maxLen=3 0..99",
            "label 8 14 23 15 \"Blocked Shots:\" link=21 (not selectable)",
            "number 24 16 29 17 maxLen=3 0..99",
            "label 12 16 23 17 \"Games Won:\" link=23 (not selectable)",
            "number 24 17 29 18 maxLen=3 0..99",
            "label 11 17 23 18 \"Games Lost:\" link=25 (not selectable)",
            "button 30 6 40 8 \"~O~K\" command=10 normal",
            "button 30 11 40 13 \"~C~ancel\" command=11 normal",
        };
        EXPECT_EQ(shots[0].layout, layout);
        EXPECT_EQ(shots[0].focused, opntControl(op3ptAtt));
        EXPECT_EQ(shots[0].inputs, (std::vector<std::string>{"10", "3", "35", "18", "10", "6", "8", "20",
                                                             "14", "11", "2", "9", "7"}));
    }
}

// The checks run threes, twos, free throws and stop at the first failure. The focus then goes to
// the attempts field of the failing pair, not to the made field.
TEST_F(ScoreCommandsTest, OpponentMadeAboveAttemptedIsRefusedInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        RecordedNotice notice;
        int focused;
    };
    // The first case breaks all three rules (6 of 5, 4 of 3, 2 of 1) and reports the threes alone.
    // The later cases mend one pair after another with equal values, 5 of 5 and 4 of 4, which also
    // shows that making every shot is accepted.
    const Case cases[] = {
        {"threes", {"5", "6", "3", "4", "1", "2"}, kThreesMade, opntControl(op3ptAtt)},
        {"twos", {"5", "5", "3", "4", "1", "2"}, kTwosMade, opntControl(op2ptAtt)},
        {"free throws", {"5", "5", "4", "4", "1", "2"}, kFreeThrowsMade, opntControl(opFtAtt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game("57 51 0 0 0 0 0 0 0 0 57 51");
        shots.clear();
        notices.clear();
        pushFields(c.fields);
        // Neither button of this dialog is a default one, so OK is pressed by its shortcut.
        pushAlt('o');
        pushShot();
        screen.pushKey(kbEsc);
        enterOpntStats(desk());
        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{c.notice});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].focused, c.focused);
        std::vector<std::string> inputs = c.fields;
        // The fields not typed into still hold the 0 they were loaded with.
        inputs.resize(opntRecSize, "0");
        EXPECT_EQ(shots[0].inputs, inputs) << "the values stay in the dialog";
        // The score line is expected without a trailing blank, just as game() wrote it. A save
        // would add one, so this also shows that the file was not written again.
        EXPECT_EQ(fileText("T001G001.HTG"), gameWith("57 51 0 0 0 0 0 0 0 0 57 51", kZeroOpnt));
    }
}

// Points are three for each three made, two for each two made and one for each free throw made,
// compared with the opponent's final of 51. A difference warns but does not prevent storing.
TEST_F(ScoreCommandsTest, OpponentStatsAreStoredAndPointsOtherThanTheFinalWarnOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        std::vector<RecordedNotice> notices;
        std::string line;
    };
    // The first case gives 5 * 3 + 12 * 2 + 12 = 51 and stays silent. The second gives 4 * 3 + 10
    // * 2 + 7 = 39 and warns. Its last seven values are not typed, so they keep the 1 already
    // stored.
    const Case cases[] = {
        {"points equal the final",
         {"10", "5", "30", "12", "15", "12", "8", "20", "14", "11", "2", "9", "7"},
         {},
         "10 5 30 12 15 12 8 20 14 11 2 9 7"},
        {"points differ", {"9", "4", "30", "10", "9", "7"}, {kOpntPoints}, "9 4 30 10 9 7 1 1 1 1 1 1 1"},
        {"all zeros", {}, {kOpntPoints}, kZeroOpnt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game("57 51 0 0 0 0 0 0 0 0 57 51", "1 1 1 1 1 1 1 1 1 1 1 1 1");
        notices.clear();
        pushFields(c.fields);
        // The stored values are all 1 here, so zeros have to be typed into every field. Skipping
        // the fields would keep the ones.
        if (c.fields.empty())
            for (int i = 0; i < opntRecSize; ++i) {
                screen.pushText("0");
                screen.pushKey(kbTab);
            }
        pushAlt('o');
        enterOpntStats(desk());
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(notices.notices(), c.notices);
        // The score line was written without a trailing blank and is expected with one: storing
        // the statistics writes the score line again in the program's own form.
        EXPECT_EQ(fileText("T001G001.HTG"), gameWith("57 51 0 0 0 0 0 0 0 0 57 51 ", c.line));
    }
}

// The opponent dialog needs a game with a score, so one game with 57 to 51 serves both handlers.
TEST_F(ScoreCommandsTest, F1ShowsTheDialogsOwnHelpTopic) {
    game("57 51 0 0 0 0 0 0 0 0 57 51");
    writeHelp({1, 37, 39, 57});
    struct Case {
        const char* name;
        void (*handler)(TDeskTop*);
        unsigned short context;
    };
    const Case cases[] = {
        {"score", &enterGameScore, 37},
        {"opponent", &enterOpntStats, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned short shown = 0;
        // Tab moves off the first field, so the topic is shown to hold for the dialog and not just
        // for the control that had the focus at the start.
        screen.pushKey(kbTab);
        screen.pushKey(kbF1);
        screen.pushCall([&] { shown = helpContextShown(); });
        // The first Esc closes the help window and the second one the dialog. With one fewer the
        // script would run dry.
        screen.pushKey(kbEsc);
        screen.pushKey(kbEsc);
        c.handler(desk());
        EXPECT_EQ(shown, c.context);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
    }
}

}  // namespace
