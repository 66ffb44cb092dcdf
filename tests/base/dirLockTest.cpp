/*
 * Checks that a directory claim keeps other processes out, is shared within one process, and goes
 * away when its last holder releases it or is killed. The fixture supplies a scratch directory;
 * rival claims run in a driver process, since a second claim in the test's own process would share
 * the lock instead of meeting it.
 */
#include "base/dirLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/safeRewrite.h"
#include "tests/support/childProcess.h"
#include "tests/support/driverProcess.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

class DirLockTest : public ScratchDirTest {};

// What a second copy of the program, a process of its own, gets when it
// claims `dir`.
std::string claimInChild(const fs::path& dir) {
    // The answer is read before the input is closed, and the process is waited for, so the child
    // has ended and holds nothing when the caller makes its next claim.
    DriverProcess copy(HOOPTALLY_SAVE_DRIVER, {"claim", dir.string()});
    const std::string got = copy.readLine();
    copy.closeInput();
    copy.wait();
    return got;
}

TEST_F(DirLockTest, ASecondProcessFindsTheDirectoryBusyUntilTheFirstLetsGo) {
    dirClaim first;
    ASSERT_EQ(first.claim("."), claimResult::held);
    EXPECT_TRUE(first.holds());
    EXPECT_TRUE(dirClaimed("."));
    EXPECT_TRUE(dirClaimed(scratch.path()));
    EXPECT_EQ(claimInChild("."), "busy");
    // Reached by another name, it is the same directory.
    fs::create_directory_symlink(scratch.path(), "again");
    EXPECT_EQ(claimInChild("again"), "busy");
    first.release();
    EXPECT_FALSE(dirClaimed("."));
    EXPECT_EQ(claimInChild("."), "held");
}

TEST_F(DirLockTest, ClaimsOfOneProcessShareTheLockUntilTheLastGoes) {
    dirClaim a;
    dirClaim b;
    ASSERT_EQ(a.claim("."), claimResult::held);
    ASSERT_EQ(b.claim(scratch.path()), claimResult::held);
    a.release();
    EXPECT_EQ(claimInChild("."), "busy");
    // A copied claim counts as a holder of its own, so releasing b leaves the lock in place until
    // c goes too.
    dirClaim c = b;
    b.release();
    EXPECT_EQ(claimInChild("."), "busy");
    c.release();
    EXPECT_EQ(claimInChild("."), "held");
}

TEST_F(DirLockTest, AKilledHolderLeavesNoLockBehind) {
    DriverProcess holder(HOOPTALLY_SAVE_DRIVER, {"claim", "."});
    ASSERT_EQ(holder.readLine(), "held");
    dirClaim mine;
    EXPECT_EQ(mine.claim("."), claimResult::busy);
    EXPECT_FALSE(mine.holds());
    holder.kill(SIGKILL);
    // Waiting makes sure the killed process is gone; claiming right after the signal could still
    // find the lock held.
    holder.wait();
    EXPECT_EQ(mine.claim("."), claimResult::held);
}

TEST_F(DirLockTest, TheFirstClaimRemovesWhatAKilledRunLeft) {
    // A child that has already ended supplies a process number with no running owner, which marks
    // the leftover below as abandoned.
    ChildProcess ended([](ChildProcess&) {});
    ended.wait();
    const std::string leftover = ".hooptally-" + std::to_string(ended.pid()) + "-Zz9Zz9";
    writeBytes(leftover, "half a game file");
    writeBytes("TEMP.$$$", "legacy");
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    dirClaim claim;
    ASSERT_EQ(claim.claim("."), claimResult::held);
    // The lock file is left out of this listing, so the next line looks for it by name.
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    EXPECT_TRUE(fs::is_regular_file(dirLockFileName));
}

TEST_F(DirLockTest, APlantedLockFileThatIsNoFileLocksNothingAndBlocksNothing) {
    writeBytes("victim", "x");
    fs::create_directory("linked");
    // The link target is resolved from inside "linked", so it reaches the victim file, whose byte
    // must be unchanged at the end.
    fs::create_symlink("../victim", fs::path("linked") / dirLockFileName);
    fs::create_directory("fifo");
    ASSERT_EQ(::mkfifo((fs::path("fifo") / dirLockFileName).c_str(), 0600), 0);
    for (const char* dir : {"linked", "fifo", "missing"}) {
        SCOPED_TRACE(dir);
        dirClaim claim;
        EXPECT_EQ(claim.claim(dir), claimResult::unavailable);
        // A directory that cannot be locked must still allow writing, so the guard reports ok.
        const writeGuard guard(dir);
        EXPECT_TRUE(guard.ok());
    }
    EXPECT_EQ(fileBytes("victim"), "x");
}

TEST_F(DirLockTest, ADirectoryWithoutWritePermissionIsUnavailableNotBusy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    fs::create_directory("readonly");
    fs::permissions("readonly", fs::perms::owner_read | fs::perms::owner_exec);
    dirClaim claim;
    EXPECT_EQ(claim.claim("readonly"), claimResult::unavailable);
}

}  // namespace
