/*
 * Starts and ends the program's session and checks which of its shared objects exist at each
 * point. startSession makes the settings, the team file object and the team file manager, but
 * leaves the two game pointers null. The tests fill those in themselves to stand for a selection.
 * The objects are global to the process, so tests that start a session also end it. FaultyFileOps
 * is used here without a planned failure, purely to record file calls.
 */
#include "ui/programSeason.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

// The first three are handles that throw std::logic_error when used while empty, so a use outside
// a session cannot pass unnoticed. The two game pointers are compared with null and not
// dereferenced.
void expectNoObjects() {
    EXPECT_FALSE(currentTeamFile.exists());
    EXPECT_FALSE(rptMgr.exists());
    EXPECT_FALSE(teamFileManager.exists());
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_THROW(currentTeamFile->teamExists(), std::logic_error);
    EXPECT_THROW(rptMgr->write(), std::logic_error);
    EXPECT_THROW(teamFileManager->nameList(), std::logic_error);
}

TEST(SessionTest, StartMakesTheObjectsInStartUpOrderFromTheCurrentDirectory) {
    ScratchDir scratch;
    NoticeRecorder notices;
    writeBytes("TEAM001.HTT", "Eagles\r\nAdams\r\nTom\r\n1 0\r\n");
    writeBytes("HTSTAT.RPT", "1 0\r\n");
    endSession();
    expectNoObjects();

    const FaultyFileOps ops;
    startSession();
    // The settings are read (their path is the current directory's) before
    // the team files are listed and read.
    EXPECT_EQ(ops.calls(), (std::vector<FileOp>{FileOp::currentDir, FileOp::openRead, FileOp::read,
                                                FileOp::listDir, FileOp::openRead, FileOp::read}));
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(rptMgr->rptPath, scratch.path() / "HTSTAT.RPT");
    // The default is 0, so a 1 here can only come from the settings file.
    EXPECT_EQ(rptMgr->gmRpt.at(0), 1);
    EXPECT_EQ(teamFileManager->listsStale, 0);
    ASSERT_EQ(teamFileManager->nameList()->getCount(), 1);
    EXPECT_EQ(*teamFileManager->nameList()->at(0), "Eagles");
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentGameFile, nullptr);

    endSession();
    expectNoObjects();
    EXPECT_TRUE(notices.notices().empty());
}

TEST(SessionTest, EndingTheSessionReleasesTheSelectionAndWritesNothing) {
    ScratchDir scratch;
    NoticeRecorder notices;
    writeBytes("TEAM001.HTT", "Eagles\r\nAdams\r\nTom\r\n1 0\r\n");
    writeBytes("T001G001.HTG", "1 5 26\r\nLincoln\r\n1 0\r\n");
    startSession(scratch.path() / "HTSTAT.RPT");
    ASSERT_EQ(currentTeamFile->openTeamFile("TEAM001.HTT"), 0);
    currentGFM = std::make_unique<gameFileMgr>(scratch.path(), "TEAM001.HTT");
    currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G001.HTG");
    const std::vector<std::string> before = dirEntries();

    // Created after the setup, so that the recorded calls are those of endSession alone.
    const FaultyFileOps ops;
    endSession();
    EXPECT_TRUE(ops.calls().empty());
    expectNoObjects();
    EXPECT_EQ(dirEntries(), before);
}

TEST(SessionTest, StartingAgainReturnsEveryObjectToItsStartState) {
    ScratchDir scratch;
    NoticeRecorder notices;
    writeBytes(scratch.path() / "TEAM001.HTT", "Eagles\r\nAdams\r\nTom\r\n1 0\r\n");
    writeBytes(scratch.path() / "T001G001.HTG", "1 5 26\r\nLincoln\r\n1 0\r\n");
    // The directory "none" does not exist, so this first session runs on default settings and has
    // a path that the second start must replace.
    startSession(scratch.path() / "none" / "HTSTAT.RPT");
    ASSERT_EQ(currentTeamFile->openTeamFile("TEAM001.HTT"), 0);
    currentGFM = std::make_unique<gameFileMgr>(scratch.path(), "TEAM001.HTT");
    currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G001.HTG");
    rptMgr->rteRec.setRatingRecord(std::array<int, 17>{9, 9, 9});
    // Written after the first start, so the second one passes only if it reads the disk again. No
    // endSession comes between the two.
    writeBytes(scratch.path() / "HTSTAT.RPT", "1 0\r\n");
    writeBytes(scratch.path() / "TEAM002.HTT", "Hawks\r\n");

    startSession(scratch.path() / "HTSTAT.RPT");

    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(currentTeamFile->roster->getCount(), 0);
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 2);
    EXPECT_EQ(rptMgr->rptPath, scratch.path() / "HTSTAT.RPT");
    EXPECT_EQ(rptMgr->gmRpt.at(0), 1);
    // The settings file has one line and no weights, so the 9s set above must give way to the
    // defaults.
    EXPECT_EQ(rptMgr->rteRec, ratingRecord());
    EXPECT_TRUE(notices.notices().empty());
    endSession();
}

}  // namespace
