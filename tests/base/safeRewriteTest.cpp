#include "base/safeRewrite.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

const std::string kOld = "Eagles\r\nAdams\r\nTom\r\n1 0\r\n";
const std::string kNew = "Hawks\r\nAdams\r\nTom\r\n1 1\r\nBaker\r\nAl\r\n1 0\r\n";

class SafeRewriteTest : public ScratchDirTest {};

TEST_F(SafeRewriteTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    writeBytes("TEAM001.HTT", kOld);
    EXPECT_EQ(safeRewrite("TEAM001.HTT", "TEMP.$$$", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, CreatesATargetThatDidNotExist) {
    EXPECT_EQ(safeRewrite("TEAM002.HTT", "TEMP.$$$", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM002.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM002.HTT"}));
}

TEST_F(SafeRewriteTest, TheTemporaryFileGoesIntoTheTargetsDirectory) {
    std::filesystem::create_directories("data/deep");
    writeBytes("data/deep/TEAM001.HTT", kOld);
    FaultyFileOps faults;
    faults.failNth(FileOp::rename);
    // With the rename failing, the temporary file must have been beside the
    // target (and then removed), never in the current directory.
    EXPECT_EQ(safeRewrite(scratch.path() / "data/deep/TEAM001.HTT", "TEMP.$$$", kNew),
              RewriteResult::notReplaced);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"data"}));
    faults.clearFailures();
    EXPECT_EQ(safeRewrite(scratch.path() / "data/deep/TEAM001.HTT", "TEMP.$$$", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("data/deep/TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries("data/deep"), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, AFailureAtAnyStepBeforeTheRenameLeavesTheOldFileAsItWas) {
    struct Case {
        FileOp kind;
        const char* name;
        RewriteResult result;
    } cases[] = {
        {FileOp::create, "create", RewriteResult::notWritten},
        {FileOp::write, "write", RewriteResult::notWritten},
        {FileOp::flush, "flush", RewriteResult::notWritten},
        {FileOp::fsyncFile, "fsync", RewriteResult::notWritten},
        {FileOp::close, "close", RewriteResult::notWritten},
        {FileOp::rename, "rename", RewriteResult::notReplaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("TEAM001.HTT", kOld);
        FaultyFileOps faults;
        faults.failNth(c.kind);
        EXPECT_EQ(safeRewrite("TEAM001.HTT", "TEMP.$$$", kNew), c.result);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kOld);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    }
}

TEST_F(SafeRewriteTest, ALeftoverTemporaryFileIsOverwrittenOrRemoved) {
    writeBytes("TEAM001.HTT", kOld);
    writeBytes("TEMP.$$$", "stale content from an earlier crash");
    EXPECT_EQ(safeRewrite("TEAM001.HTT", "TEMP.$$$", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));

    writeBytes("TEMP.$$$", "stale content from an earlier crash");
    FaultyFileOps faults;
    faults.failNth(FileOp::create);
    EXPECT_EQ(safeRewrite("TEAM001.HTT", "TEMP.$$$", kOld), RewriteResult::notWritten);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, TheDirectoryIsForcedToDiskAfterTheRename) {
    writeBytes("TEAM001.HTT", kOld);
    FaultyFileOps faults;
    EXPECT_EQ(safeRewrite("TEAM001.HTT", "TEMP.$$$", kNew), RewriteResult::done);
    const std::vector<FileOp>& calls = faults.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), FileOp::fsyncDir);
    EXPECT_EQ(faults.count(FileOp::fsyncFile), 1);
}

TEST_F(SafeRewriteTest, AFailingDirectorySyncAfterTheRenameStillCountsAsDone) {
    // The new content is already in place then; reporting a failure would
    // make the caller undo a change that the disk holds.
    writeBytes("TEAM001.HTT", kOld);
    FaultyFileOps faults;
    faults.failNth(FileOp::fsyncDir);
    EXPECT_EQ(safeRewrite("TEAM001.HTT", "TEMP.$$$", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, AMissingDirectoryFailsWithoutCreatingAnything) {
    EXPECT_EQ(safeRewrite("nowhere/TEAM001.HTT", "TEMP.$$$", kNew), RewriteResult::notWritten);
    EXPECT_TRUE(dirEntries().empty());
}

}  // namespace
