/*
 * Plays a made-up game into a live event log and checks what comes out: the box score, the bytes
 * of the log file and the reasons given for refusals. The fixture writes a season into a scratch
 * directory and opens it, and a liveGame built on that season must be opened before it records.
 * Events go in through record, the box is read back from the same object, and opening a second
 * liveGame on the same log shows that the file alone carries the game. Expected figures come from
 * the hand-worked vectors of the live fixture, so they do not depend on the code under test.
 */
#include "core/live/liveGame.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/live/gameFlow.h"
#include "tests/support/fileBytes.h"
#include "tests/support/liveFixture.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;
using liveFixture::ev;
using K = liveKind;

namespace {

class LiveGameTest : public ScratchDirTest {
protected:
    void SetUp() override {
        liveFixture::writeSeason(scratch.path());
        s = liveFixture::openSeason(scratch.path());
    }
    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns one. A failed open is therefore reported, but the caller still gets the game.
    // Each call builds a new object on the same season, so what it knows of earlier events comes
    // from the log.
    std::unique_ptr<liveGame> openGame() {
        auto game = std::make_unique<liveGame>(s->team(), *s->game());
        EXPECT_TRUE(game->open().ok());
        return game;
    }
    // Compares players by roster position, so players()[i], roster[i] and handWorkedPlayers[i]
    // must keep the same order. Games won and lost are set to zero before the opponent is
    // compared, since no event gives them and the box is expected to leave them empty.
    void expectHandWorkedBox(const liveBox& box) {
        for (std::size_t i = 0; i < liveFixture::roster.size(); ++i) {
            SCOPED_TRACE(liveFixture::roster[i]);
            EXPECT_EQ(box.players()[i].stats, liveFixture::handWorkedPlayers[i]);
        }
        opntVector opponent = liveFixture::handWorkedOpponent;
        opponent[opGamesWon] = opponent[opGamesLost] = 0;
        EXPECT_EQ(box.opponent(), opponent);
        EXPECT_EQ(box.teamPoints(), 10);
        EXPECT_EQ(box.opntPoints(), 8);
    }

    // Initialised from scratch, which belongs to the base class and so is already built at this
    // point.
    const fs::path logPath = scratch.path() / "T001G001.HTL";
    std::unique_ptr<season> s;
};

}  // namespace

TEST_F(LiveGameTest, EveryKindOfEventCountsWhereTheDialogsWouldHaveIt) {
    liveGame game(s->team(), *s->game());
    ASSERT_TRUE(game.open().ok());
    // One event goes in at a time, so a refusal names the very event that caused it.
    for (const liveEvent& e : liveFixture::handWorkedGame()) {
        const opResult recorded = game.record({e});
        ASSERT_TRUE(recorded.ok()) << formatEventLine(e) << ": " << recorded.reason();
    }
    expectHandWorkedBox(game.box());
    const std::vector<livePeriodLine>& periods = game.box().periods();
    // Must hold before periods[4] is read below. Periods count from zero here, so periods[0] is
    // the 1st quarter and periods[4] is period 5.
    ASSERT_EQ(periods.size(), 5u);
    EXPECT_EQ(periods[0].teamFouls, 1);
    EXPECT_EQ(periods[0].opntFouls, 1);
    EXPECT_EQ(periods[0].teamTimeOuts, 1);
    EXPECT_EQ(periods[0].opntTimeOuts, 1);
    EXPECT_EQ(periods[1].teamTimeOuts, 0);
    EXPECT_EQ(periods[4].teamPoints, 2);
    // Evans and Fox are on the court in Adams's and Evans's slots.
    EXPECT_EQ(game.box().court(), (std::array<int, courtSlots>{4, 1, 2, 3, 5}));
    // After the last period has ended, period() still gives 5; only running() tells that play has
    // stopped.
    EXPECT_FALSE(game.box().running());
    EXPECT_EQ(game.box().period(), 5);
}

TEST_F(LiveGameTest, TheBoxIsTheSameWhateverTheMomentsTheGameWasOpenedAgain) {
    const std::vector<liveEvent> script = liveFixture::handWorkedGame();
    std::string oneSitting;
    {
        auto owned = openGame();
        liveGame& game = *owned;
        for (const liveEvent& e : script) ASSERT_TRUE(game.record({e}).ok());
        // Read while the game is still open, so record must have put each event in the file by the
        // time it returns.
        oneSitting = fileBytes(logPath);
    }
    // A fixed seed makes the splits the same in each run of the test, so a failure can be
    // repeated.
    std::mt19937 random(17);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        fs::remove(logPath);
        std::size_t next = 0;
        while (next < script.size()) {
            // Opened again after a few events each time, some of them recorded
            // two at a time (a substitution).
            auto owned = openGame();
            liveGame& game = *owned;
            // A sitting takes 1 to 12 events, cut short at the end of the script: with next at 45
            // of 49 events and a draw of 7, the sum is 53 and stop becomes 49.
            const std::size_t stop = std::min(script.size(), next + 1 + random() % 12);
            while (next < stop) {
                std::vector<liveEvent> batch = {script[next++]};
                // The check against stop comes first, so a pair does not run past the end of the
                // sitting.
                if (next < stop && random() % 3 == 0) batch.push_back(script[next++]);
                ASSERT_TRUE(game.record(batch).ok());
            }
        }
        // The log must not show where the sittings were cut or which events were recorded in
        // pairs.
        EXPECT_EQ(fileBytes(logPath), oneSitting);
        auto owned = openGame();
        liveGame& game = *owned;
        expectHandWorkedBox(game.box());
    }
}

TEST_F(LiveGameTest, AnEventThatCannotFollowIsRefusedAndNotWritten) {
    auto owned = openGame();
    liveGame& game = *owned;
    const std::vector<std::pair<std::vector<liveEvent>, std::string>> steps = {
        {{ev(1, 'T', K::made2, "Adams, Tom")}, "No period is running."},
        {{ev(1, 'G', K::periodEnd)}, "No 1st quarter is running."},
        {{ev(2, 'G', K::periodStart)}, "The next period is the 1st quarter."},
        {{ev(1, 'T', K::subIn, "Zed, Al")}, "Zed, Al is not on the roster."},
        {{ev(1, 'T', K::subOut, "Adams, Tom")}, "Adams, Tom is not on the court."},
        {{ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'T', K::subIn, "Adams, Tom")},
         "Adams, Tom is on the court already."},
        {{ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'T', K::subIn, "Baker, Al"),
          ev(1, 'T', K::subIn, "Carter, Joe"), ev(1, 'T', K::subIn, "Davis, Sam"),
          ev(1, 'T', K::subIn, "Evans, Lee"), ev(1, 'T', K::subIn, "Fox, Ray")},
         "Five players are on the court already."},
    };
    // Each step starts from an empty game, which holds only because the step before it left
    // nothing behind. In the last two steps the first events would be accepted alone, so they also
    // show that a batch is taken whole or not at all.
    for (const auto& [events, why] : steps) {
        SCOPED_TRACE(why);
        const opResult result = game.record(events);
        EXPECT_TRUE(result.isRefused());
        EXPECT_EQ(result.reason(), why);
        EXPECT_TRUE(game.events().empty());
    }
    // One player on the court is enough to start a period.
    ASSERT_TRUE(game.record({ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'G', K::periodStart)}).ok());
    EXPECT_EQ(game.record({ev(1, 'G', K::periodStart)}).reason(), "The 1st quarter has not ended.");
    EXPECT_EQ(game.record({ev(2, 'T', K::foul, "Adams, Tom")}).reason(),
              "The event belongs to the 1st quarter.");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.record({ev(1, 'T', K::foul, "Adams, Tom")}).ok());
    // The dialogs take at most five fouls: he has fouled out.
    EXPECT_EQ(game.record({ev(1, 'T', K::foul, "Adams, Tom")}).reason(), "Adams, Tom has 5 fouls already.");
    // The substitution, the period start and five fouls make 7; the three events refused in
    // between added nothing.
    EXPECT_EQ(game.events().size(), 7u);
}

TEST_F(LiveGameTest, UndoAndFixesRewriteTheLogAndTheBoxFollows) {
    auto owned = openGame();
    liveGame& game = *owned;
    for (const liveEvent& e : liveFixture::handWorkedGame()) ASSERT_TRUE(game.record({e}).ok());
    const std::string whole = fileBytes(logPath);
    // An event typed by mistake and taken back.
    ASSERT_TRUE(game.record({ev(6, 'G', K::periodStart)}).ok());
    ASSERT_TRUE(game.record({ev(6, 'O', K::made3)}).ok());
    // The first undo takes back the opponent's three and the second the period start, newest
    // first.
    ASSERT_TRUE(game.undo().ok());
    ASSERT_TRUE(game.undo().ok());
    EXPECT_EQ(fileBytes(logPath), whole);
    expectHandWorkedBox(game.box());

    // Fox's 3-pointer was Baker's 2-pointer; Baker's missed three (event 11) never was.
    ASSERT_EQ(game.events()[36].kind, K::made3);
    // The replacement is given with period 0, yet the event keeps period 2 and number 37, which is
    // its index plus one.
    ASSERT_TRUE(game.changeAt(36, ev(0, 'T', K::made2, "Baker, Al")).ok());
    EXPECT_EQ(game.events()[36], (liveEvent{2, 37, liveSide::team, K::made2, "Baker, Al"}));
    // Done after the change above, because removing index 10 moves Fox's old basket from index 36
    // to 35.
    ASSERT_TRUE(game.removeAt(10).ok());
    const liveBox& box = game.box();
    // Baker has no three-point try left and one two-point try made. Fox keeps his 3 quarters and
    // nothing else, and the team total goes from 10 to 10 - 3 + 2 = 9.
    EXPECT_EQ(box.players()[1].stats, (statVector{4, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(box.players()[5].stats, (statVector{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(box.teamPoints(), 9);
    EXPECT_EQ(box.periods()[1].teamPoints, 2);
    // The log holds the fixed game, numbered afresh, and gives the same box.
    auto reopenedOwned = openGame();
    liveGame& reopened = *reopenedOwned;
    EXPECT_EQ(reopened.events(), game.events());
    // The script has 49 events; with one removed the numbers close up and end at 48.
    EXPECT_EQ(reopened.events().back().order, 48);
    EXPECT_EQ(reopened.box().players()[1].stats, box.players()[1].stats);

    // A fix after which a later event could not follow is refused.
    const std::string fixed = fileBytes(logPath);
    // Fox's entry moves up into index 32 when the event there goes, so the reason calls it event
    // 33.
    const opResult refused = game.removeAt(32);  // Evans out before Q2: Fox then makes six
    EXPECT_TRUE(refused.isRefused());
    EXPECT_EQ(refused.reason(), "The change was not made: event 33: five players are on the court already.");
    EXPECT_EQ(game.changeAt(0, ev(0, 'T', K::foul, "Adams, Tom")).reason(),
              "The change was not made: event 1: no period is running.");
    EXPECT_EQ(fileBytes(logPath), fixed);
    EXPECT_EQ(game.box().teamPoints(), 9);
    // An earlier state can be asked for without disturbing the current box, which still has 9
    // points.
    EXPECT_EQ(game.boxBefore(6).onCourtCount(), 5);
    EXPECT_EQ(game.boxBefore(6).teamPoints(), 0);
}

TEST_F(LiveGameTest, AHandEditedLogThatCannotBeReplayedNamesItsLineAndIsNotTouched) {
    const std::string text =
        "HOOPTALLY-LIVE 1 1/5/26 HOME Lincoln\r\n1 1 T in Adams, Tom\r\n\r\n1 3 T foul Adams, Tom\r\n";
    writeBytes(logPath, text);
    liveGame game(s->team(), *s->game());
    const opResult opened = game.open();
    EXPECT_TRUE(opened.isFailed());
    EXPECT_EQ(opened.reason(), "The event log T001G001.HTL cannot be read: line 4: no period is running.");
    EXPECT_EQ(fileBytes(logPath), text);
}
