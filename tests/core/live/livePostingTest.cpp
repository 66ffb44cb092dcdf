/*
 * Checks that posting a live game stores the same bytes as entering its box score by hand. Two
 * identical seasons lie side by side: events are recorded and posted in one, and typeByDialogs
 * sets the expected values in the other through the game and team files. The game file and the
 * team file of both are then compared byte for byte. Before a posting, postingCheck sorts the game
 * into nothing to post, ready, stored, differs or refused, and the tests follow a game through
 * these states.
 */
#include "core/live/livePosting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/live/liveGame.h"
#include "tests/support/fileBytes.h"
#include "tests/support/liveFixture.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;
using liveFixture::ev;
using K = liveKind;

namespace {

// What the score, opponent and by-team dialogs store for these values (a
// player without values skipped).
void typeByDialogs(const fs::path& dir, const scoreVector& scores, const opntVector& opponent,
                   const std::vector<statVector>& players) {
    // Opens its own season on the directory, apart from the fixture's. A failed ASSERT in this
    // function leaves only the function, and the calling test goes on to its comparisons.
    std::unique_ptr<season> s = liveFixture::openSeason(dir);
    gameFile& game = *s->game();
    ASSERT_TRUE(game.setScores(scores).ok());
    opntRecord rec;
    rec.setOpntRecord(opponent);
    ASSERT_TRUE(game.setOpntRec(rec).ok());
    for (std::size_t i = 0; i < players.size(); ++i) {
        // An all-zero vector stands for a player without values: he gets neither a record in the
        // game nor a mark on the team.
        if (players[i] == statVector{}) continue;
        const std::string& name = liveFixture::roster[i];
        // "Adams, Tom" has its comma at 5, so the last name is the first 5 characters and the
        // first name starts at 7.
        const playerName player(name.substr(0, name.find(',')), name.substr(name.find(", ") + 2));
        ASSERT_TRUE(game.setPlayerRec(player, players[i]).ok());
        ASSERT_TRUE(s->team().setDataEntered(player).ok());
    }
}

class LivePostingTest : public ScratchDirTest {
protected:
    void SetUp() override {
        fs::create_directories(live);
        fs::create_directories(typed);
        liveFixture::writeSeason(live);
        liveFixture::writeSeason(typed);
        s = liveFixture::openSeason(live);
        game = std::make_unique<liveGame>(s->team(), *s->game());
        ASSERT_TRUE(game->open().ok());
    }
    void record(const std::vector<liveEvent>& events) {
        for (const liveEvent& e : events) ASSERT_TRUE(game->record({e}).ok()) << formatEventLine(e);
    }
    // Empties why first, so that a reason left by an earlier check cannot be taken for a new one.
    liveGame::postingState check() {
        why.clear();
        return game->postingCheck(why);
    }

    const fs::path live = scratch.path() / "live";
    const fs::path typed = scratch.path() / "typed";
    std::unique_ptr<season> s;
    // Declared after s and so destroyed before it, because the game is built on the season's team
    // and game file.
    std::unique_ptr<liveGame> game;
    std::string why;
};

}  // namespace

TEST_F(LivePostingTest, ThePostedGameIsByteForByteWhatTheDialogsStoreForItsBoxScore) {
    EXPECT_EQ(check(), liveGame::postingState::nothingToPost);
    record(liveFixture::handWorkedGame());
    EXPECT_EQ(check(), liveGame::postingState::ready);
    ASSERT_TRUE(game->post().ok());
    typeByDialogs(typed, liveFixture::handWorkedScores, liveFixture::handWorkedOpponent,
                  liveFixture::handWorkedPlayers);
    EXPECT_EQ(fileBytes(live / "T001G001.HTG"), fileBytes(typed / "T001G001.HTG"));
    EXPECT_EQ(fileBytes(live / "TEAM001.HTT"), fileBytes(typed / "TEAM001.HTT"));
    // The same log now finds its own values in the game file, so the state moves from ready to
    // stored.
    EXPECT_EQ(check(), liveGame::postingState::stored);
}

TEST_F(LivePostingTest, APlayerTheLogNeverNamesIsPassedOverAsSkipWould) {
    // The quarter is never ended in this script, so a game can be posted while a period is still
    // running.
    std::vector<liveEvent> short_ = {ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'G', K::periodStart),
                                     ev(1, 'T', K::made2, "Adams, Tom"), ev(1, 'O', K::foul)};
    record(short_);
    ASSERT_EQ(check(), liveGame::postingState::ready);
    ASSERT_TRUE(game->post().ok());
    std::vector<statVector> players(6);
    // One quarter played, one two-point try and one made. The other five players stay all zero and
    // are skipped.
    players[0] = {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The closing 4 and 2 are the opponent's games won and lost. No event supplies them, yet the
    // posted file must hold them beside the one foul.
    typeByDialogs(typed, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 4, 2},
                  players);
    EXPECT_EQ(fileBytes(live / "T001G001.HTG"), fileBytes(typed / "T001G001.HTG"));
    EXPECT_EQ(fileBytes(live / "TEAM001.HTT"), fileBytes(typed / "TEAM001.HTT"));
}

TEST_F(LivePostingTest, OtherValuesInTheGameAreNeverOverwrittenWithoutAsking) {
    record(
        {ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'G', K::periodStart), ev(1, 'T', K::made2, "Adams, Tom")});
    ASSERT_EQ(check(), liveGame::postingState::ready);
    ASSERT_TRUE(game->post().ok());
    // Later postings of the same log find its own earlier box score there.
    record({ev(1, 'T', K::made3, "Adams, Tom")});
    EXPECT_EQ(check(), liveGame::postingState::ready);
    ASSERT_TRUE(game->post().ok());
    // A posted basket that the log no longer holds was not typed here: ask.
    ASSERT_TRUE(game->undo().ok());
    // The file still has the three-pointer that undo took out of the log, so the stored values are
    // no longer an earlier stage of this log.
    EXPECT_EQ(check(), liveGame::postingState::differs);
    // As are values typed into the dialogs.
    fs::remove_all(typed);
    fs::create_directories(typed);
    liveFixture::writeSeason(typed);
    std::vector<statVector> players(6);
    // Baker has the basket here and Adams has it in the log below. The score is 2 to 0 in both, so
    // the difference must be found in the players.
    players[1] = {4, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    typeByDialogs(typed, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2},
                  players);
    // Opened only after the values were typed, so that it reads them from the files.
    std::unique_ptr<season> other = liveFixture::openSeason(typed);
    liveGame otherGame(other->team(), *other->game());
    ASSERT_TRUE(otherGame.open().ok());
    ASSERT_TRUE(otherGame.record({ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'G', K::periodStart)}).ok());
    ASSERT_TRUE(otherGame.record({ev(1, 'T', K::made2, "Adams, Tom")}).ok());
    std::string reason;
    EXPECT_EQ(otherGame.postingCheck(reason), liveGame::postingState::differs);
}

TEST_F(LivePostingTest, WhatTheDialogsWouldRefuseIsNotPosted) {
    record(
        {ev(1, 'T', K::subIn, "Adams, Tom"), ev(1, 'G', K::periodStart), ev(1, 'T', K::foul, "Adams, Tom")});
    EXPECT_EQ(check(), liveGame::postingState::refused);
    EXPECT_EQ(why, "A zero to zero game score cannot be entered.");
    // From here the limits are tested without a game. Each value is one above its limit, and what
    // was refused before is put right first, so that the next limit is the one reported.
    livePosting posting;
    posting.scores[scTeamFinal] = 301;
    EXPECT_EQ(postingRefusal(posting), "A final score above 300 cannot be entered.");
    // A final score of 100 is within the limit of 300, which leaves the period score as the only
    // reason to refuse.
    posting.scores = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0};
    EXPECT_EQ(postingRefusal(posting), "A period score above 99 cannot be entered.");
    posting.scores = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0};
    posting.opponent[opDefReb] = 100;
    EXPECT_EQ(postingRefusal(posting), "The opponent's defensive rebounds are more than 99.");
    posting.opponent = {};
    posting.players = {{"Adams, Tom", {4, 0, 0, 0, 0, 0, 0, 0, 100}}};
    EXPECT_EQ(postingRefusal(posting), "Adams, Tom's defensive rebounds are more than 99.");
    // Neither the check nor the refusals changed the game file.
    EXPECT_EQ(fileBytes(live / "T001G001.HTG"), liveFixture::gameFileText());
}
