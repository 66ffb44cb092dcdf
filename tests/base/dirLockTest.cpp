#include "base/dirLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

TEST_F(DirLockTest, TheFirstClaimRemovesWhatAKilledRunLeftAndMakesNothingOfItsOwn) {
    ChildProcess ended([](ChildProcess&) {});
    ended.wait();
    const std::string leftover = ".hooptally-" + std::to_string(ended.pid()) + "-Zz9Zz9";
    writeBytes(leftover, "half a game file");
    writeBytes("TEMP.$$$", "legacy");
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    dirClaim claim;
    ASSERT_EQ(claim.claim("."), claimResult::held);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dirLockFileName))) << "the directory itself is locked";
}

// A user other than root, for the cases that need two users; root runs the
// second copy as this one.
constexpr uid_t otherUser = 65534;

TEST_F(DirLockTest, NothingPlantedOrRemovedInTheDirectoryLetsASecondCopyIn) {
    // Each case a directory of its own that the first copy (this process)
    // holds, prepared before the first copy starts, or (removed) while it
    // runs; earlier versions locked a file of that name and ran unlocked, or
    // let the second copy lock a new file, in every one of them.
    writeBytes("victim", "x");
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> before;
        std::function<void(const fs::path&)> whileHeld;
        bool asOtherUser = false;
    } cases[] = {
        {"a directory of the lock file's name",
         [](const fs::path& d) { fs::create_directory(d / dirLockFileName); }, nullptr},
        {"a symbolic link of that name",
         [](const fs::path& d) { fs::create_symlink("../victim", d / dirLockFileName); }, nullptr},
        {"a FIFO of that name",
         [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / dirLockFileName).c_str(), 0600), 0); }, nullptr},
        {"another user's file of mode 0600 in a shared directory",
         [root](const fs::path& d) {
             writeBytes(d / dirLockFileName, "");
             fs::permissions(d, fs::perms::all);
             // Made by the first user under umask 077; without root, a file
             // of this user's that nobody may open stands in for it.
             fs::permissions(d / dirLockFileName,
                             root ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
         },
         nullptr, true},
        {"the lock file of an earlier version removed while the first copy runs",
         [](const fs::path& d) { writeBytes(d / dirLockFileName, ""); },
         [](const fs::path& d) { fs::remove(d / dirLockFileName); }},
    };
    // The second copy as another user must reach the directories.
    fs::permissions(scratch.path(), fs::perms::all);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch.path() / ("case" + std::to_string(++n));
        fs::create_directory(dir);
        c.before(dir);
        dirClaim first;
        ASSERT_EQ(first.claim(dir), claimResult::held);
        if (c.whileHeld) c.whileHeld(dir);
        std::vector<std::string> args = {"claim", dir.string()};
        if (c.asOtherUser && root) args.push_back(std::to_string(otherUser));
        const auto second = [&] {
            DriverProcess copy(HOOPTALLY_SAVE_DRIVER, args);
            const std::string got = copy.readLine();
            copy.closeInput();
            copy.wait();
            return got;
        };
        EXPECT_EQ(second(), "busy");
        first.release();
        EXPECT_EQ(second(), "held") << "the first copy gone, the second may work there";
    }
    EXPECT_EQ(fileBytes("victim"), "x");
    EXPECT_TRUE(fs::is_fifo(scratch.path() / "case3" / dirLockFileName));
}

TEST_F(DirLockTest, ADirectoryThatCannotBeLockedIsRefusedWithTheReason) {
    fs::permissions(scratch.path(), fs::perms::all);
    // Written into and entered, but not opened: no descriptor to lock.
    fs::create_directory("closed");
    fs::permissions("closed", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                                  fs::perms::others_exec);
    struct Case {
        const char* dir;
        const char* why;
        bool asOtherUser;
    } cases[] = {
        {"closed", "Permission denied", true},
        {"missing", "No such file or directory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        std::vector<std::string> args = {"claim", (scratch.path() / c.dir).string()};
        if (c.asOtherUser && ::geteuid() == 0) args.push_back(std::to_string(otherUser));
        DriverProcess copy(HOOPTALLY_SAVE_DRIVER, args);
        EXPECT_EQ(copy.readLine(),
                  "unavailable: This directory cannot be locked against other copies of the "
                  "program (" +
                      std::string(c.why) + ").  Choose another directory.");
        copy.wait();
    }
    dirClaim claim;
    EXPECT_EQ(claim.claim("missing"), claimResult::unavailable);
    EXPECT_FALSE(claim.holds());
    EXPECT_EQ(claim.refusal(),
              "This directory cannot be locked against other copies of the program (No such file or "
              "directory).  Choose another directory.");
    // A save into a directory that is not there is left to fail on its own.
    const writeGuard missing("missing");
    EXPECT_TRUE(missing.ok());
}

TEST_F(DirLockTest, ADirectoryWithoutWritePermissionIsHeldAsAnyOther) {
    // Nothing is made in it: a directory this user may only read is locked
    // as well, and reports can be made from it.
    fs::permissions(scratch.path(), fs::perms::all);
    fs::create_directory("readonly");
    fs::permissions("readonly", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    std::vector<std::string> args = {"claim", (scratch.path() / "readonly").string()};
    if (::geteuid() == 0) args.push_back(std::to_string(otherUser));
    DriverProcess copy(HOOPTALLY_SAVE_DRIVER, args);
    EXPECT_EQ(copy.readLine(), "held");
    dirClaim mine;
    EXPECT_EQ(mine.claim("readonly"), claimResult::busy);
    EXPECT_EQ(mine.refusal(), dirBusyMessage);
    copy.closeInput();
    copy.wait();
}

}  // namespace
