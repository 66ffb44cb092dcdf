/*
 * Checks gameFile against real files in a scratch directory. The fixture writes a known game, a
 * gameFile loads it on construction, and the tests call its setters, then compare the bytes on
 * disk with the image that content() renders. A change returns 0 when it went through or had
 * nothing to do, and 2 when it was refused or could not be saved. FaultyFileOps makes chosen file
 * operations fail, while NoticeRecorder collects the messages, so the tests can show that the old
 * file and the image both survive a failure.
 */
#include "core/games/gameFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

// Given when the file cannot be read. The other two split the rewrite: updateMessage covers the
// steps up to closing the temporary file, errorMessage the final rename.
const char* const accessMessage = "Unable to access game information.  Check the disk.";
const char* const updateMessage = "Unable to update game information.  Check the disk.";
const char* const errorMessage = "Error updating game information.  Check the disk.";

// The game of 5 January 1994 at home against Lincoln, as the program writes it.
const std::vector<std::string> lincolnLines = {
    "1 5 94",
    "Lincoln",
    "1 0",
    "12 10 15 14 20 18 10 9 0 0 57 51 ",
    "10 3 35 18 10 6 8 20 14 11 2 9 7",
    "Adams",
    "Tom",
    "1 1",
    "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8",
    "Baker",
    "Al",
    "1 0",
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
};

// Starts each test with the Lincoln game on disk. Its lines are date, opponent, home flag with
// category, twelve scores and thirteen opponent values. Four lines per player follow: last name,
// first name, the roster and data-entered flags, and sixteen statistics. The tests index into this
// layout, so lines[7] is Adams's flags and lines[12] Baker's statistics; an inserted line would
// shift them all.
class GameFileTest : public ScratchDirTest {
protected:
    // The bare name has to land in the same place as path(), so the scratch directory must be the
    // current one.
    void SetUp() override { writeBytes("T001G001.HTG", crlfLines(lincolnLines)); }
    std::string lincoln() const { return crlfLines(lincolnLines); }
    std::filesystem::path path() const { return scratch.path() / "T001G001.HTG"; }
    NoticeRecorder notices;
};

TEST_F(GameFileTest, TheExampleFileRoundTripsByteForByte) {
    gameFile game(path());
    ASSERT_EQ(game.stale, 0);
    // The opponent is padded to a fixed width: 7 letters of Lincoln plus 25 blanks make 32 columns
    // before HOME.
    EXPECT_EQ(game.schedItem.getDateOpntStr(), "Jan  5  Lincoln" + std::string(25, ' ') + " HOME");
    EXPECT_EQ(game.schedItem.category, catConference);
    EXPECT_EQ(game.getTeamScore(), 57);
    EXPECT_EQ(game.getOpntScore(), 51);
    // The last of the thirteen values, so a reader that slips by one position fails here.
    EXPECT_EQ(game.opntRec.opntRec[opGamesLost], 7);
    ASSERT_EQ(game.getPlayerRecList()->getCount(), 2);
    EXPECT_EQ(game.content(), lincoln());
    EXPECT_EQ(notices.take(game.writeGame()), 0);
    EXPECT_EQ(fileBytes(path()), lincoln());
    // The rewrite goes through a temporary file, and a leftover one would show up as a second
    // entry.
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"T001G001.HTG"});
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(GameFileTest, ReadsLfFilesAndScoreLinesWithOrWithoutTheTrailingBlank) {
    std::vector<std::string> lines = lincolnLines;
    // Drops the blank after 51. Both inputs must still render as lincoln(), because content() puts
    // the blank and the CRLF endings back whatever the file had.
    lines[3] = "12 10 15 14 20 18 10 9 0 0 57 51";
    std::string lf;
    for (const auto& l : lines) lf += l + "\n";
    for (const std::string& text : {crlfLines(lines), lf}) {
        writeBytes("T001G001.HTG", text);
        gameFile game(path());
        EXPECT_EQ(game.stale, 0);
        // Zeroed first, so a getScores that filled in nothing could not pass.
        scoreVector s{};
        game.getScores(s);
        EXPECT_EQ(s, (scoreVector{12, 10, 15, 14, 20, 18, 10, 9, 0, 0, 57, 51}));
        EXPECT_EQ(game.content(), lincoln());
    }
}

TEST_F(GameFileTest, AFileWithoutPlayerLinesHasAnEmptyList) {
    // The five header lines alone are a complete game: the end of the file where a last name could
    // start means no players, not damage.
    writeBytes("T001G001.HTG", crlfLines({"1 5 94", "Lincoln", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0",
                                          "0 0 0 0 0 0 0 0 0 0 0 0 0"}));
    gameFile game(path());
    EXPECT_EQ(game.stale, 0);
    EXPECT_EQ(game.getPlayerRecList()->getCount(), 0);
}

TEST_F(GameFileTest, ACodePage437FileIsReadAndWrittenBackAsUtf8) {
    std::vector<std::string> lines = lincolnLines;
    // A lone A4 byte after a plain letter is not valid UTF-8, so the line cannot be taken for it.
    // The hex escape ends at the o only because o is no hex digit; a letter from a to f there
    // would be swallowed.
    lines[1] = "Espa\xA4ola";  // n with tilde in code page 437
    writeBytes("T001G001.HTG", crlfLines(lines));
    gameFile game(path());
    EXPECT_EQ(game.schedItem.opponent, "Espa\xC3\xB1ola");
    ASSERT_EQ(notices.take(game.writeGame()), 0);
    // The single byte becomes two in the file, so the first save changes the file even though no
    // field was edited.
    lines[1] = "Espa\xC3\xB1ola";
    EXPECT_EQ(fileBytes(path()), crlfLines(lines));
}

TEST_F(GameFileTest, AFileThatCannotBeReadIsReportedAndStaysStale) {
    gameFile game(scratch.path() / "T001G009.HTG");
    // A constructor cannot return a result, so the outcome of its read is kept in lastRead and
    // handed to the recorder from there.
    notices.take(game.lastRead);
    EXPECT_EQ(game.stale, 1);
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{accessMessage, mfError | mfOKButton}}));
    notices.take(game.freshen());
    EXPECT_EQ(game.getPlayerRecList()->getCount(), 0);
    EXPECT_EQ(notices.notices().size(), 2u);  // tried again, told again
    // With no image loaded, a lookup finds nothing and returns null instead of failing.
    EXPECT_EQ(game.getPlayerRec(playerName("Adams", "Tom")), nullptr);
}

TEST_F(GameFileTest, AnImageThatCouldNotBeReadNeverReplacesTheFile) {
    // Read once, then the file becomes unreadable behind the object's back.
    gameFile game(path());
    // Forces the setters to read the file again before changing anything, which is the step that
    // fails here.
    game.stale = 1;
    FaultyFileOps ops;
    // All seven changes below expect a failed read, so the fault has to last beyond the first
    // open.
    ops.failNth(FileOp::openRead, 0);
    opntRecord opponent;
    opponent.opntRec[opFouls] = 3;
    scoreVector scores{};
    scores[scTeamFinal] = 1;
    statVector values{};
    values[plQuarters] = 1;
    scheduleItem item("2/2/95", "Central", false, catTournament);
    playerName tom("Adams", "Tom"), newName("Adams", "Tommy");
    // The entries of a braced list run from left to right, so the changes happen in this order on
    // one object that stays unreadable throughout.
    const opResult results[] = {notices.take(game.setOpntRec(opponent)),
                                notices.take(game.setScores(scores)),
                                notices.take(game.setPlayerRec(tom, values)),
                                notices.take(game.setSchedItem(item)),
                                notices.take(game.addPlayer(playerName("Cole", "Ed"))),
                                notices.take(game.editPlayer(tom, newName)),
                                notices.take(game.removePlayer("Baker, Al"))};
    for (const opResult& r : results) EXPECT_EQ(r, 2);
    // Not even a temporary file was begun: the failed read stops the change before the rewrite
    // starts.
    EXPECT_EQ(ops.count(FileOp::create), 0);
    EXPECT_EQ(fileBytes(path()), lincoln());
}

TEST_F(GameFileTest, ChangesMadeBehindTheObjectsBackAreReadBeforeWriting) {
    gameFile game(path());
    // Another object adds a player, as a roster change does in every game.
    {
        gameFile other(path());
        ASSERT_EQ(notices.take(other.addPlayer(playerName("Cole", "Ed"))), 0);
    }
    // The other object wrote straight to disk, so this image still lacks Cole. The flag makes
    // setOpntRec load him first; otherwise its rewrite would drop him.
    game.stale = 1;
    opntRecord opponent;
    opponent.opntRec[opFouls] = 3;
    ASSERT_EQ(notices.take(game.setOpntRec(opponent)), 0);
    const std::string bytes = fileBytes(path());
    EXPECT_NE(bytes.find("Cole\r\nEd\r\n1 0\r\n"), std::string::npos);
    // opFouls is position 8 counting from zero, so eight zeros come before the 3.
    EXPECT_NE(bytes.find("0 0 0 0 0 0 0 0 3 0 0 0 0\r\n"), std::string::npos);
}

TEST_F(GameFileTest, AFileChangedOnDiskWithoutAWordIsReadAgainBeforeAChange) {
    // Another program (another copy, an editor) rewrote the file; nothing
    // marked this object stale.
    gameFile game(path());
    std::vector<std::string> theirs = lincolnLines;
    theirs.insert(theirs.end(), {"Cole", "Ed", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"});
    writeBytes(path(), crlfLines(theirs));
    // The whole score line is replaced, not merged: the quarters left at zero here overwrite 12 10
    // 15 and the rest, and only the two finals at positions 10 and 11 are nonzero.
    scoreVector scores{};
    scores[scTeamFinal] = 60;
    scores[scOpntFinal] = 40;
    ASSERT_EQ(notices.take(game.setScores(scores)), 0);
    theirs[3] = "0 0 0 0 0 0 0 0 0 0 60 40 ";
    EXPECT_EQ(fileBytes(path()), crlfLines(theirs));
    // A record that went meanwhile is not written back.
    writeBytes(path(), lincoln());
    // Cole is still in the image from the previous save but no longer in the file. The reread
    // removes him, so the call is refused with 2 and without a message, as nothing went wrong with
    // the disk.
    EXPECT_EQ(notices.take(game.setPlayerRec(playerName("Cole", "Ed"), statVector{1})), 2);
    EXPECT_EQ(fileBytes(path()), lincoln());
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(GameFileTest, LookupsTotalsAndDataEntered) {
    gameFile game(path());
    // Compares pointers, not values: a lookup hands out the list's own record, so the pointer is
    // tied to what the list holds.
    EXPECT_EQ(game.getPlayerRec(playerName("Adams", "Tom")), game.getPlayerRecList()->at(0));
    EXPECT_EQ(game.getPlayerRec(playerName("Cole", "Ed")), nullptr);
    EXPECT_EQ(game.getPlayerRec("Baker, Al"), game.getPlayerRecList()->at(1));
    const auto played = game.playersWhoPlayed();
    // Baker is on the roster, but his record is all zeros, so he does not count as having played.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0]->name->lastName, "Adams");

    statVector totals{};
    // getStatTotals adds to what the caller passes in: 1 here plus Adams's 4 gives 5. Callers that
    // want plain totals must zero the vector first.
    totals[plQuarters] = 1;
    game.getStatTotals(totals);
    EXPECT_EQ(totals, (statVector{5, 3, 1, 10, 6, 4, 2, 1, 5, 3, 2, 1, 2, 0, 0, 8}));
    // Adams made 1 three-pointer, 6 two-pointers and 2 free throws, which gives 17. The sum comes
    // from the player records and need not match the final score of 57.
    EXPECT_EQ(game.getTotalPts(), 3 * 1 + 2 * 6 + 2);
    EXPECT_EQ(game.dataEntered(), 1);
}

// A nonzero final score or opponent value counts as data; quarter scores alone do not. The same
// player with statistics is present in each case, so the cases expecting 0 also prove that player
// records are ignored.
TEST_F(GameFileTest, DataEnteredLooksAtScoresAndOpponentOnly) {
    struct Case {
        const char* name;
        const char* scoreLine;
        const char* opponentLine;
        int expected;
    };
    const Case cases[] = {
        {"nothing", "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0", 0},
        {"one opponent value", "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 1", 1},
        {"team final", "0 0 0 0 0 0 0 0 0 0 1 0", "0 0 0 0 0 0 0 0 0 0 0 0 0", 1},
        {"opponent final", "0 0 0 0 0 0 0 0 0 0 0 2", "0 0 0 0 0 0 0 0 0 0 0 0 0", 1},
        {"quarters only", "5 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("T001G001.HTG", crlfLines({"1 5 94", "Lincoln", "1 0", c.scoreLine, c.opponentLine,
                                              "Adams", "Tom", "1 1", "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8"}));
        EXPECT_EQ(gameFile(path()).dataEntered(), c.expected);
    }
}

// The first player gives 3*3 + 2*7 + 4 = 27, the second 3*2 + 2*5 + 5 = 21, together 48. The score
// line is all zeros, so it cannot be the source.
TEST_F(GameFileTest, TotalPointsOfAllPlayers) {
    writeBytes("T001G001.HTG",
               crlfLines({"1 5 94", "Lincoln", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0",
                          "A", "A", "1 1", "4 5 3 10 7 5 4 0 0 0 0 0 0 0 0 0", "B", "B", "1 1",
                          "4 5 2 10 5 5 5 0 0 0 0 0 0 0 0 0"}));
    EXPECT_EQ(gameFile(path()).getTotalPts(), 48);
}

TEST_F(GameFileTest, SetPlayerRecStoresValuesOrRefusesAnUnknownPlayer) {
    gameFile game(path());
    statVector values{};
    values[plQuarters] = 2;
    values[plFtAtt] = 3;
    values[plFtMade] = 1;
    // An unknown player is refused rather than added, and silently, since this is not a disk
    // error.
    EXPECT_EQ(notices.take(game.setPlayerRec(playerName("Cole", "Ed"), values)), 2);
    EXPECT_EQ(fileBytes(path()), lincoln());
    EXPECT_TRUE(notices.notices().empty());

    EXPECT_EQ(notices.take(game.setPlayerRec(playerName("Baker", "Al"), values)), 0);
    std::vector<std::string> lines = lincolnLines;
    // Storing values also turns on the data-entered flag, which the caller never passes. That flag
    // is what later keeps the record when the player is removed.
    lines[11] = "1 1";
    lines[12] = "2 0 0 0 0 3 1 0 0 0 0 0 0 0 0 0";
    EXPECT_EQ(fileBytes(path()), crlfLines(lines));
}

TEST_F(GameFileTest, RemovingAPlayerKeepsARecordWithStatisticsOffTheRoster) {
    gameFile game(path());
    // Removing someone the game does not hold counts as done, so one removal can be applied to
    // games the player never appeared in.
    EXPECT_EQ(notices.take(game.removePlayer("Nobody, X")), 0);
    EXPECT_EQ(fileBytes(path()), lincoln());
    EXPECT_EQ(notices.take(game.removePlayer("Adams, Tom")), 0);
    EXPECT_EQ(notices.take(game.removePlayer("Baker, Al")), 0);
    // Keeps the five header lines and Adams's four. He has statistics, so only his roster flag
    // drops to 0; Baker has none and goes completely.
    std::vector<std::string> lines(lincolnLines.begin(), lincolnLines.begin() + 9);
    lines[7] = "0 1";
    EXPECT_EQ(fileBytes(path()), crlfLines(lines));
}

TEST_F(GameFileTest, EditingAPlayerMovesTheRecordAndKeepsItsValues) {
    gameFile game(path());
    playerName oldName("Adams", "Tom");
    // Set differently from the stored record, which has 1 1, to tell the two sources apart.
    // newName receives the flags of oldName, while the record in the file keeps its own.
    oldName.onRoster = 0;
    oldName.dataEntered = 1;
    playerName newName("Zeller", "Tom");
    EXPECT_EQ(notices.take(game.editPlayer(oldName, newName)), 0);
    EXPECT_EQ(newName.onRoster, 0);
    EXPECT_EQ(newName.dataEntered, 1);
    // Records stay sorted by name, so Adams renamed to Zeller moves behind Baker, with his
    // statistics line unchanged.
    EXPECT_EQ(fileBytes(path()), crlfLines({"1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ",
                                            "10 3 35 18 10 6 8 20 14 11 2 9 7", "Baker", "Al", "1 0",
                                            "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "Zeller", "Tom", "1 1",
                                            "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8"}));
    // Renaming onto a name the game already holds loses neither record.
    playerName taken("Baker", "Al");
    const auto beforeClash = fileBytes(path());
    // The clash returns 0 although nothing is renamed, so callers cannot tell from the result that
    // the name was taken.
    EXPECT_EQ(notices.take(game.editPlayer(playerName("Zeller", "Tom"), taken)), 0);
    EXPECT_EQ(fileBytes(path()), beforeClash);
    EXPECT_EQ(game.content(), beforeClash);

    playerName other("Quinn", "Q");
    const auto before = fileBytes(path());
    EXPECT_EQ(notices.take(game.editPlayer(playerName("Nobody", "X"), other)), 0);
    EXPECT_EQ(fileBytes(path()), before);
}

TEST_F(GameFileTest, AddingAPlayerAndScheduleScoresOpponent) {
    gameFile game(path());
    ASSERT_EQ(notices.take(game.addPlayer(playerName("Aaron", "Hank"))), 0);
    // Written as 2 3 95, with 0 for away and 2 for the tournament category.
    ASSERT_EQ(notices.take(game.setSchedItem(scheduleItem("2/3/95", "Central High", false, catTournament))),
              0);
    // Distinct values in each position, so two swapped fields would show in the bytes.
    scoreVector scores{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(notices.take(game.setScores(scores)), 0);
    opntRecord opponent;
    opponent.opntRec = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    ASSERT_EQ(notices.take(game.setOpntRec(opponent)), 0);
    std::vector<std::string> lines = {
        "2 3 95", "Central High", "0 2", "1 2 3 4 5 6 7 8 9 10 11 12 ",    "1 2 3 4 5 6 7 8 9 10 11 12 13",
        "Aaron",  "Hank",         "1 0", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"};
    // Aaron sorts ahead of Adams, so the old player lines, from index 5 on, follow him unchanged.
    lines.insert(lines.end(), lincolnLines.begin() + 5, lincolnLines.end());
    EXPECT_EQ(fileBytes(path()), crlfLines(lines));
    // A new date and opponent do not rename the file.
    EXPECT_EQ(game.fileName, path());
}

// Every step of the rewrite that can fail, with the message it must give.
TEST_F(GameFileTest, AFailureAtAnyStepOfTheRewriteKeepsTheOldFile) {
    struct Case {
        FileOp step;
        const char* message;
    };
    const Case cases[] = {
        {FileOp::create, updateMessage},    {FileOp::write, updateMessage}, {FileOp::flush, updateMessage},
        {FileOp::fsyncFile, updateMessage}, {FileOp::close, updateMessage}, {FileOp::rename, errorMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // Built before the fault is set, so loading succeeds and only the rewrite fails. Each pass
        // also relies on the one before having left the Lincoln file intact.
        gameFile game(path());
        notices.clear();
        FaultyFileOps ops;
        ops.failNth(c.step);
        scoreVector scores{};
        scores[scTeamFinal] = 99;
        EXPECT_EQ(notices.take(game.setScores(scores)), 2);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{c.message, mfError | mfOKButton}}));
        EXPECT_EQ(fileBytes(path()), lincoln());
        // The temporary file must be removed after a failure too, even when it was already
        // complete and only the rename failed.
        EXPECT_EQ(dirEntries(), std::vector<std::string>{"T001G001.HTG"});
        // The image is the file's again: the unsaved score is neither shown
        // nor reported as if it were stored.
        EXPECT_EQ(game.getTeamScore(), 57);
        EXPECT_EQ(game.content(), lincoln());
    }
}

TEST_F(GameFileTest, AFailedRewriteOfEveryKindLeavesTheImageAsTheFileHasIt) {
    struct Case {
        const char* name;
        std::function<opResult(gameFile&)> change;
    };
    // The lambdas capture these locals by reference, so they have to outlive the cases array.
    statVector values{};
    values[plQuarters] = 4;
    opntRecord opponent;
    opponent.opntRec[op3ptAtt] = 40;
    const Case cases[] = {
        {"player values",
         [&](gameFile& g) { return notices.take(g.setPlayerRec(playerName("Baker", "Al"), values)); }},
        {"opponent", [&](gameFile& g) { return notices.take(g.setOpntRec(opponent)); }},
        {"schedule",
         [&](gameFile& g) {
             return notices.take(g.setSchedItem(scheduleItem("2/2/95", "Central", false, catTournament)));
         }},
        {"removed player", [&](gameFile& g) { return notices.take(g.removePlayer("Baker, Al")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameFile game(path());
        FaultyFileOps ops;
        // Rename is the last step that can fail, so by then the image already holds the change and
        // has to be brought back.
        ops.failNth(FileOp::rename);
        EXPECT_EQ(c.change(game), 2);
        EXPECT_EQ(game.content(), lincoln());
        // The image counts as current again, so the next call can use it without another read
        // being forced.
        EXPECT_EQ(game.stale, 0);
    }
}

TEST_F(GameFileTest, AFailedRewriteWhileAddingAPlayerTakesTheRecordOutAgain) {
    gameFile game(path());
    FaultyFileOps ops;
    ops.failNth(FileOp::rename);
    EXPECT_EQ(notices.take(game.addPlayer(playerName("Cole", "Ed"))), 2);
    // The record was inserted before the save, so the failure must take it out again and bring the
    // count back from 3 to 2.
    EXPECT_EQ(game.getPlayerRecList()->getCount(), 2);
    EXPECT_EQ(game.content(), lincoln());
    // A player already in the game keeps the record on a failure.
    ops.failNth(FileOp::rename);
    // The result 2 shows that adding an existing player still rewrites the file; without a save
    // the fault could not strike. Undoing this must not delete Adams, who was there before the
    // call.
    EXPECT_EQ(notices.take(game.addPlayer(playerName("Adams", "Tom"))), 2);
    EXPECT_EQ(game.content(), lincoln());
    EXPECT_EQ(fileBytes(path()), lincoln());
}

TEST_F(GameFileTest, TheTemporaryFileGoesBesideTheGameFileNotIntoTheCurrentDirectory) {
    // A directory apart from the current one, so a temporary file made from a bare name would end
    // up elsewhere. Staying beside the target also keeps the rename within one file system, where
    // it can replace the file in one step.
    std::filesystem::create_directories("deep/er/data");
    const auto inner = scratch.path() / "deep/er/data/T001G001.HTG";
    writeBytes(inner, lincoln());
    FaultyFileOps ops;
    gameFile game(inner);
    ASSERT_EQ(notices.take(game.writeGame()), 0);
    EXPECT_EQ(dirEntries("deep/er/data"), std::vector<std::string>{"T001G001.HTG"});
    // One sync and one rename per save. No fault is set; ops only counts here.
    EXPECT_EQ(ops.count(FileOp::fsyncFile), 1);
    EXPECT_EQ(ops.count(FileOp::rename), 1);
}

TEST_F(GameFileTest, DamagedFilesNeitherCrashNorHang) {
    // Empty, cut short, binary, numbers too large for an integer, and a good file cut at 100
    // bytes, which ends inside Adams's first name. The binary one needs its length of 9, because a
    // plain literal would end at the first zero byte.
    const std::string inputs[] = {
        "",
        "1 5",
        std::string("\0\0\0\xff\xfe\r\r\r\n", 9),
        "99999999999999999999999999 9 9\nX\n1 0\n-1 -2 99999999999 1e9\n\n",
        crlfLines(lincolnLines).substr(0, 100),
    };
    for (const auto& text : inputs) {
        SCOPED_TRACE(text);
        writeBytes("T001G001.HTG", text);
        gameFile game(path());
        // Damaged content still counts as read; only a file that cannot be opened leaves the
        // object stale.
        EXPECT_EQ(game.stale, 0);
        // The results are ignored: these calls only have to survive whatever dates and values the
        // damaged text produced.
        game.getTotalPts();
        game.schedItem.getDateOpntStr();
        game.schedItem.getLDateStr();
        EXPECT_EQ(notices.take(game.writeGame()), 0);
        // What was written reads back to the same image.
        gameFile again(path());
        EXPECT_EQ(again.content(), game.content());
    }
}

}  // namespace
