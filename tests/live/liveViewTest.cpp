/*
 * Plays the live screen of a game without a terminal: keys are queued on a headless screen, the
 * app runs until they are used up, and the tests look at what is left. The fixture sets up a
 * scratch season and one app, which keeps its game and its mode from one run to the next, so the
 * steps of a test build on each other. Results are checked on the screen (confirmation line and
 * rows of text), in memory (events and box score) and on disk (the log and the game file).
 */
#include "live/liveView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/notice.h"
#include "live/liveApp.h"
#include "tests/support/fileBytes.h"
#include "tests/support/liveFixture.h"
#include "tests/support/liveKeys.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tui/headless.h"

namespace fs = std::filesystem;

namespace {

class LiveViewTest : public ScratchDirTest {
protected:
    // The season files must be in the scratch directory before openSeason is called, and the
    // season must be open before the app is given it. The start is checked with EXPECT because
    // ASSERT returns from the function, which a constructor does not allow.
    LiveViewTest() {
        liveFixture::writeSeason(scratch.path());
        fs::copy_file(HOOPTALLY_HELP_FILE, scratch.path() / "HELP.HLP");
        s = liveFixture::openSeason(scratch.path());
        app = std::make_unique<TLiveApp>(*s, scratch.path().string());
        TProgram::appPalette = apColor;
        EXPECT_TRUE(app->start("", ""));
    }
    // Can be called repeatedly on the same app: the selection, the fix mode or a half-finished
    // change left by one call is where the next begins.
    void run(const std::vector<std::string>& keys) {
        pushLiveKeys(screen, keys);
        app->run();
        screen.resetDry();
    }
    std::string confirmation() const { return app->view()->confirmation(); }
    // Drops the padding on the right, so an expected row ends at its last visible character. A
    // blank row gives an empty string, since npos + 1 wraps to 0.
    std::string row(int y) const {
        std::string text = screen.rowText(y);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // Members are destroyed in reverse order: the app first, then the season it was given, and the
    // screen last. Keep the app below the others.
    THeadlessScreen screen;
    NoticeRecorder notices;
    std::unique_ptr<season> s;
    std::unique_ptr<TLiveApp> app;
};

}  // namespace

TEST_F(LiveViewTest, AGameTypedKeyByKeyIsTheHandWorkedGame) {
    run(liveFixture::handWorkedKeys());
    const std::vector<liveEvent> expected = liveFixture::handWorkedGame();
    ASSERT_EQ(app->game()->events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        liveEvent e = expected[i];
        // The order is set from the place in the list, so the recorded events must be numbered
        // from 1 without a gap.
        e.order = static_cast<int>(i) + 1;
        EXPECT_EQ(app->game()->events()[i], e);
    }
    EXPECT_EQ(confirmation(), "Recorded: end of the overtime.");
    EXPECT_EQ(row(0), " Eagles 10   Lincoln 8                                       after the overtime");
    // The periods add up to the score in row 0: 3+3+0+2+2 = 10 and 6+0+0+2+0 = 8.
    EXPECT_EQ(row(1), " Fouls 0-0  Time-outs 0-0 this period    Q1 3-6  Q2 3-0  Q3 0-0  Q4 2-2  OT 2-0");
    EXPECT_EQ(row(2), "   Player                Q 3A 3M 2A 2M FA FM OR DR PF AS ST TO BK CH PA PTS +/-");
    EXPECT_EQ(row(3), " 1 Evans, Lee            1  0  0  1  1  0  0  0  1  0  0  0  1  1  0  0   2  -1");
    EXPECT_EQ(row(7), " 5 Fox, Ray              3  1  1  0  0  0  0  0  0  0  0  0  0  0  0  0   3   5");
    EXPECT_EQ(row(8), "   Adams, Tom            4  0  0  2  2  0  0  0  0  1  0  0  0  0  0  0   4   0");
    // The shots made give the points: 3 x 1 + 2 x 3 + 1 = 10 here, and 3 x 1 + 2 x 2 + 1 = 8 for
    // Lincoln below.
    EXPECT_EQ(row(13), "   Eagles                   2  1  3  3  2  1  1  1  1  1  1  1  1  1  3  10");
    EXPECT_EQ(row(15), "   Lincoln                  2  1  3  2  2  1  1  1  1  1  1       8");
    EXPECT_EQ(row(20), "  49  OT     10-8  end of the overtime");
    EXPECT_EQ(row(22), " 1-5 or r a player, then the event   o the opponent, then the event");
    EXPECT_EQ(row(24), " F1 Help  Alt-P Post  Alt-X Exit");
}

TEST_F(LiveViewTest, EachKeyThatRecordsNothingSaysWhy) {
    struct step {
        std::vector<std::string> keys;
        std::string line;
    };
    // The order of the steps matters, as they share one game: key 1 names Adams only once he is
    // in, and his sixth foul is refused only because five stand.
    const std::vector<step> steps = {
        {{"1"}, "Slot 1 is empty: r chooses a player from the roster."},
        {{"r", "Enter"}, "Adams, Tom: which event?  (Esc: none)"},
        {{"Esc"}, "Nothing recorded."},
        {{"r", "Enter", "2"}, "Not recorded: No period is running."},
        {{"r", "Enter", "i"}, "Recorded: Adams, Tom in."},
        {{"p", "1", "p"}, "Lincoln has not scored yet: no points against."},
        {{"1", "z"}, "That key is no event of a player: F1 lists them."},
        {{"o", "a"}, "That key is no event of the opponent: F1 lists them."},
        {{"k"}, "That key records nothing here: F1 lists the keys."},
        {{"1", "f", "1", "f", "1", "f", "1", "f", "1", "f"}, "Recorded: foul by Adams, Tom (5 fouls)."},
        {{"1", "f"}, "Not recorded: Adams, Tom has 5 fouls already."},
        {{"u"}, "Undone: foul by Adams, Tom."},
        {{"p"}, "Recorded: end of the 1st quarter."},
        {{"o", "x"}, "Not recorded: No period is running."},
    };
    for (const step& st : steps) {
        SCOPED_TRACE(st.line);
        run(st.keys);
        EXPECT_EQ(confirmation(), st.line);
        EXPECT_EQ(row(21), ' ' + st.line);
    }
    // One substitution, the start, five fouls less the one undone, and the end of the quarter: 1 +
    // 1 + 5 - 1 + 1 = 7. Refused keys add nothing.
    EXPECT_EQ(app->game()->events().size(), 7u);
    // The undone foul leaves no line behind, and its number 7 goes to the end of the quarter.
    EXPECT_EQ(fileBytes(scratch.path() / "T001G001.HTL"),
              crlfLines({"HOOPTALLY-LIVE 1 1/5/26 HOME Lincoln", "1 1 T in Adams, Tom", "1 2 G start",
                         "1 3 T foul Adams, Tom", "1 4 T foul Adams, Tom", "1 5 T foul Adams, Tom",
                         "1 6 T foul Adams, Tom", "1 7 G end"}));
}

TEST_F(LiveViewTest, TheFixModeDeletesAndChangesAnyEvent) {
    // Records six events: Adams in, Baker in, the start, Adams's 2, Lincoln's 3 and Baker's 3. The
    // Eagles so have 2 + 3 = 5 points.
    run({"r", "Enter", "i", "r", "Down", "Enter", "i", "p", "1", "2", "o", "3", "2", "3"});
    EXPECT_EQ(app->game()->box().teamPoints(), 5);
    // Lincoln's 3 (event 5) was a 2; Adams's basket (event 4) was none.
    run({"l", "Up", "Enter", "o", "2"});
    EXPECT_EQ(confirmation(), "Changed event 5: 2-point made by Lincoln.");
    EXPECT_EQ(app->game()->box().opntPoints(), 2);
    // After the deletion the selection stays at place 4, where Lincoln's basket moves up from 5;
    // the next Enter therefore changes that one.
    run({"Up", "Del"});
    EXPECT_EQ(confirmation(), "Deleted event 4: 2-point made by Adams, Tom.");
    EXPECT_EQ(app->game()->box().teamPoints(), 3);
    EXPECT_EQ(row(16), "   1  Q1      0-0  Adams, Tom in");
    // Lincoln's basket, now event 4, was Baker's free throw: the slot keys of
    // a change name the court of the event's moment.
    run({"Enter", "2", "1"});
    EXPECT_EQ(confirmation(), "Changed event 4: free throw made by Baker, Al.");
    run({"Enter", "1", "i"});
    EXPECT_EQ(confirmation(),
              "A substitution cannot take another event's place: delete the event and record it anew.");
    // The refused substitution leaves the change open, so it takes two Escs to get out: this one
    // gives up the change, the next leaves the fix mode.
    run({"Esc"});
    EXPECT_EQ(confirmation(), "The event is kept as it was.");
    run({"Esc"});
    EXPECT_EQ(confirmation(), "Back to recording.");
    // The log on disk follows the fixes: Baker's 3, recorded as event 6, is now event 5, and his
    // free throw and 3 make the 4 points below.
    EXPECT_EQ(fileBytes(scratch.path() / "T001G001.HTL"),
              crlfLines({"HOOPTALLY-LIVE 1 1/5/26 HOME Lincoln", "1 1 T in Adams, Tom", "1 2 T in Baker, Al",
                         "1 3 G start", "1 4 T ft-made Baker, Al", "1 5 T 3pt-made Baker, Al"}));
    EXPECT_EQ(app->game()->box().teamPoints(), 4);
    EXPECT_EQ(app->game()->box().opntPoints(), 0);
}

TEST_F(LiveViewTest, HelpFollowsTheKeysOfTheMoment) {
    // The fix mode comes last because its keys record a substitution and a start, which the other
    // cases do without.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"F1"}, "The Live Screen"},
        {{"r", "Enter", "F1"}, "A Player's Event"},
        {{"o", "F1"}, "The Opponent's Event"},
        {{"r", "F1"}, "Choose Player"},
        {{"r", "Enter", "i", "p", "l", "F1"}, "Fixing the Play-by-Play"},
    };
    for (const auto& [keys, title] : cases) {
        SCOPED_TRACE(title);
        std::string shown;
        pushLiveKeys(screen, keys);
        // Row 3 is read from within the run, while the help window is still open; after the run it
        // would be gone.
        screen.pushCall([&] { shown = screen.rowText(3); });
        // One Esc closes the help, the other what was open beneath it, so the next case does not
        // start inside a prompt.
        screen.pushKey(kbEsc);
        screen.pushKey(kbEsc);
        app->run();
        screen.resetDry();
        EXPECT_NE(shown.find(' ' + title + ' '), std::string::npos) << shown;
    }
}

TEST_F(LiveViewTest, LeavingPostsTheBoxScoreAndAsksBeforeReplacingOtherValues) {
    run({"r", "Enter", "i", "p", "1", "2", "o", "3"});
    screen.pushKey(kbAltX);
    app->run();
    EXPECT_TRUE(notices.notices().empty());
    gameFile posted(scratch.path() / "T001G001.HTG");
    EXPECT_EQ(posted.getTeamScore(), 2);
    EXPECT_EQ(posted.getOpntScore(), 3);
    // Values typed in elsewhere since: Alt-P asks, and No keeps them.
    scoreVector typed{};
    typed[scTeamFinal] = 50;
    typed[scOpntFinal] = 40;
    ASSERT_TRUE(posted.setScores(typed).ok());
    // The answer has to be queued before the run, since the question comes up during it.
    notices.script({cmNo});
    screen.pushKey(kbAltP);
    screen.resetDry();
    app->run();
    ASSERT_EQ(notices.texts(),
              (std::vector<std::string>{"The game holds statistics that differ from this event "
                                        "log.  Replace them with the box score of the log?"}));
    EXPECT_EQ(confirmation(), "Not posted: the game keeps its statistics.");
    // A new gameFile is opened rather than asking `posted`, so the check rests on what the file
    // holds.
    EXPECT_EQ(gameFile(scratch.path() / "T001G001.HTG").getTeamScore(), 50);
    notices.script({cmYes});
    screen.pushKey(kbAltP);
    screen.resetDry();
    app->run();
    EXPECT_EQ(confirmation(), "Posted: the game holds the box score of the log.");
    EXPECT_EQ(gameFile(scratch.path() / "T001G001.HTG").getTeamScore(), 2);
}
