#include "core/session.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

TEST(ProgramObjectsTest, ResetReturnsEveryObjectToItsStartState) {
    ScratchDir scratch;
    NoticeRecorder notices;
    writeBytes(scratch.path() / "TEAM001.HTT", "Eagles\r\nAdams\r\nTom\r\n1 0\r\n");
    writeBytes(scratch.path() / "T001G001.HTG", "1 5 26\r\nLincoln\r\n1 0\r\n");
    ASSERT_EQ(currentTeamFile.openTeamFile("TEAM001.HTT"), 0);
    currentGFM = std::make_unique<gameFileMgr>(scratch.path(), "TEAM001.HTT");
    currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G001.HTG");
    rptMgr.rteRec.setRatingRecord(std::array<int, 17>{9, 9, 9});
    teamFileManager.listsStale = 0;
    writeBytes(scratch.path() / "HTSTAT.RPT", "1 0\r\n");

    resetProgramObjects(scratch.path() / "HTSTAT.RPT");

    EXPECT_EQ(currentGameFile, nullptr);
    EXPECT_EQ(currentGFM, nullptr);
    EXPECT_EQ(currentTeamFile.teamExists(), 0);
    EXPECT_EQ(currentTeamFile.roster->getCount(), 0);
    EXPECT_EQ(teamFileManager.listsStale, 1);
    EXPECT_EQ(rptMgr.rptPath, scratch.path() / "HTSTAT.RPT");
    EXPECT_EQ(rptMgr.gmRpt.at(0), 1);
    EXPECT_EQ(rptMgr.rteRec, ratingRecord());
    EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
