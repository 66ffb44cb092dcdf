#include "base/safeRewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "base/dirLock.h"
#include "tests/support/childProcess.h"
#include "tests/support/driverProcess.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "Eagles\r\nAdams\r\nTom\r\n1 0\r\n";
const std::string kNew = "Hawks\r\nAdams\r\nTom\r\n1 1\r\nBaker\r\nAl\r\n1 0\r\n";

class SafeRewriteTest : public ScratchDirTest {};

unsigned modeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

FileStamp stampOf(const fs::path& path) {
    FileInfo info;
    fileOps().fileInfo(path, info);
    return info.stamp;
}

TEST_F(SafeRewriteTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    writeBytes("TEAM001.HTT", kOld);
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, CreatesATargetThatDidNotExist) {
    EXPECT_EQ(safeRewrite("TEAM002.HTT", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM002.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM002.HTT"}));
}

TEST_F(SafeRewriteTest, TheTemporaryFileGoesIntoTheTargetsDirectory) {
    fs::create_directories("data/deep");
    writeBytes("data/deep/TEAM001.HTT", kOld);
    FaultyFileOps faults;
    faults.failNth(FileOp::rename);
    // With the rename failing, the temporary file must have been beside the
    // target (and then removed), never in the current directory.
    EXPECT_EQ(safeRewrite(scratch.path() / "data/deep/TEAM001.HTT", kNew), RewriteResult::notReplaced);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"data"}));
    EXPECT_EQ(dirEntries("data/deep"), (std::vector<std::string>{"TEAM001.HTT"}));
    faults.clearFailures();
    EXPECT_EQ(safeRewrite(scratch.path() / "data/deep/TEAM001.HTT", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("data/deep/TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries("data/deep"), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, AFailureAtAnyStepBeforeTheRenameLeavesTheOldFileAsItWas) {
    struct Case {
        FileOp kind;
        const char* name;
        RewriteResult result;
    } cases[] = {
        {FileOp::stat, "stat", RewriteResult::notWritten},
        {FileOp::create, "create", RewriteResult::notWritten},
        {FileOp::setMode, "setMode", RewriteResult::notWritten},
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
        EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew), c.result);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kOld);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    }
}

TEST_F(SafeRewriteTest, APlantedLegacyTemporaryNameIsNeverOpenedAndIsRemoved) {
    // Earlier versions wrote every save through the one name TEMP.$$$; a
    // link of that name wrote the data into the file it pointed at, and a
    // FIFO of that name blocked the save for ever.
    fs::create_directory("outside");
    writeBytes("outside/victim", "not the program's\n");
    struct Case {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"link to an outside file", [] { fs::create_symlink("outside/victim", "TEMP.$$$"); }},
        {"link to nowhere", [] { fs::create_symlink("outside/nothing", "TEMP.$$$"); }},
        {"FIFO", [] { ASSERT_EQ(::mkfifo("TEMP.$$$", 0600), 0); }},
        {"stale file", [] { writeBytes("TEMP.$$$", "stale content from an earlier crash"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("TEAM001.HTT", kOld);
        c.plant();
        EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew), RewriteResult::done);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
        EXPECT_FALSE(fs::is_symlink("TEAM001.HTT"));
        EXPECT_EQ(fileBytes("outside/victim"), "not the program's\n");
        EXPECT_FALSE(fs::exists("outside/nothing"));
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT", "outside"}));
    }
}

TEST_F(SafeRewriteTest, EverySaveHasATemporaryFileOfItsOwnThatNoPlantedNameCanTake) {
    std::set<std::string> names;
    const std::string prefix = ".hooptally-" + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 200; ++i) {
        const std::string name = temporaryFileName();
        EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
        EXPECT_EQ(name.size(), prefix.size() + 6) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 200u);
    // The creation is exclusive and follows no link: a link or a file under
    // the very name chosen is refused, and its target left alone.
    writeBytes("victim", "x");
    fs::create_symlink("victim", "planted");
    EXPECT_EQ(fileOps().createNew("planted", 0600), nullptr);
    EXPECT_EQ(fileOps().createNew("victim", 0600), nullptr);
    EXPECT_EQ(fileBytes("victim"), "x");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    EXPECT_EQ(fileOps().createNew("fifo", 0600), nullptr);
}

TEST_F(SafeRewriteTest, TheNewFileKeepsTheOldFilesPermissions) {
    // A team file kept private must not become readable to everyone on its
    // first save.
    for (const unsigned mode : {0400u, 0600u, 0640u, 0664u}) {
        SCOPED_TRACE(mode);
        writeBytes("TEAM001.HTT", kOld);
        fs::permissions("TEAM001.HTT", static_cast<fs::perms>(mode));
        ASSERT_EQ(safeRewrite("TEAM001.HTT", kNew), RewriteResult::done);
        EXPECT_EQ(modeOf("TEAM001.HTT"), mode);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
        fs::remove("TEAM001.HTT");
    }
    // A new file gets what any new file gets here.
    const mode_t mask = ::umask(022);
    ASSERT_EQ(safeRewrite("TEAM002.HTT", kNew), RewriteResult::done);
    ::umask(mask);
    EXPECT_EQ(modeOf("TEAM002.HTT"), 0644u);
}

TEST_F(SafeRewriteTest, ADataFileThatIsALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
    fs::create_directory("store");
    writeBytes("store/real.htt", kOld);
    fs::permissions("store/real.htt", static_cast<fs::perms>(0640));
    fs::create_symlink("store/real.htt", "TEAM001.HTT");
    ASSERT_EQ(safeRewrite("TEAM001.HTT", kNew), RewriteResult::done);
    EXPECT_TRUE(fs::is_symlink("TEAM001.HTT"));
    EXPECT_EQ(fs::read_symlink("TEAM001.HTT"), "store/real.htt");
    EXPECT_EQ(fileBytes("store/real.htt"), kNew);
    EXPECT_EQ(modeOf("store/real.htt"), 0640u);
    EXPECT_EQ(dirEntries("store"), (std::vector<std::string>{"real.htt"}));
    // A link that leads nowhere is not written through.
    fs::create_symlink("store/missing.htt", "TEAM002.HTT");
    EXPECT_EQ(safeRewrite("TEAM002.HTT", kNew), RewriteResult::notWritten);
    EXPECT_FALSE(fs::exists("store/missing.htt"));
}

TEST_F(SafeRewriteTest, AFileChangedSinceItWasReadIsNotWrittenOver) {
    writeBytes("TEAM001.HTT", kOld);
    const FileStamp read = stampOf("TEAM001.HTT");
    FileStamp written;
    ASSERT_EQ(safeRewrite("TEAM001.HTT", kNew, {.expected = &read, .written = &written}),
              RewriteResult::done);
    EXPECT_EQ(written, stampOf("TEAM001.HTT"));
    // The stamp of what was read no longer fits: another program's save, an
    // editor's, or one of ours through another object.
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kOld, {.expected = &read}), RewriteResult::changed);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    // The same size, changed in place.
    writeBytes("TEAM001.HTT", kNew);
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kOld, {.expected = &written}), RewriteResult::changed);
    // A file that was absent when read and is there now.
    const FileStamp absent;
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kOld, {.expected = &absent}), RewriteResult::changed);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(safeRewrite("TEAM009.HTT", kOld, {.expected = &absent}), RewriteResult::done);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT", "TEAM009.HTT"}));
}

TEST_F(SafeRewriteTest, AChangeThatKeepsTheSizeAndTheModificationTimeIsNoticedToo) {
    // An editor's save in place with the time put back (touch -r), or another
    // file put in its place with the same size and time: the stamp of what
    // was read must still tell them apart.
    const auto sameTimes = [](const fs::path& from, const fs::path& to) {
        struct stat st {};
        ASSERT_EQ(::stat(from.c_str(), &st), 0);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, to.c_str(), times, 0), 0);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"edited in place",
         [&] {
             writeBytes("saved", "");
             sameTimes("TEAM001.HTT", "saved");
             std::fstream f("TEAM001.HTT", std::ios::in | std::ios::out | std::ios::binary);
             f.put('X');
             f.close();
             sameTimes("saved", "TEAM001.HTT");
             fs::remove("saved");
         }},
        {"replaced by a file of the same size and time",
         [&] {
             std::string other = kOld;
             other[0] = 'X';
             writeBytes("other", other);
             sameTimes("TEAM001.HTT", "other");
             fs::rename("other", "TEAM001.HTT");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("TEAM001.HTT", kOld);
        std::string bytes;
        FileStamp read;
        ASSERT_TRUE(fileOps().readFile("TEAM001.HTT", bytes, &read));
        // The system's clock for file times moves in steps of a few
        // milliseconds; the change comes later, as a user's edit does.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        c.change();
        EXPECT_EQ(stampOf("TEAM001.HTT").modifiedNs, read.modifiedNs);
        EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew, {.expected = &read}), RewriteResult::changed);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), 'X' + kOld.substr(1));
    }
}

TEST_F(SafeRewriteTest, ANewFileNeverReplacesOneOfThatName) {
    writeBytes("TEAM001.HTT", kOld);
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew, {.newFile = true}), RewriteResult::exists);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kOld);
    fs::create_symlink("nowhere", "TEAM002.HTT");
    EXPECT_EQ(safeRewrite("TEAM002.HTT", kNew, {.newFile = true}), RewriteResult::exists);
    EXPECT_EQ(safeRewrite("TEAM003.HTT", kNew, {.newFile = true}), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM003.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT", "TEAM002.HTT", "TEAM003.HTT"}));
}

TEST_F(SafeRewriteTest, ANewFileMadeByAnotherProcessMeanwhileIsNotReplaced) {
    // The name was free when looked at; another process took it before the
    // rename. The no-replace rename is the last word.
    struct TakeTheName : FaultyFileOps {
        bool renameNoReplace(const fs::path& from, const fs::path& to, bool& existed) override {
            writeBytes(to, "the other process's team\r\n");
            return FaultyFileOps::renameNoReplace(from, to, existed);
        }
    } ops;
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew, {.newFile = true}), RewriteResult::exists);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), "the other process's team\r\n");
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, LeftoversOfKilledRunsAreRemovedAndNothingElse) {
    // A child that has ended stands for a killed run; this process's parent
    // runs for sure.
    ChildProcess ended([](ChildProcess&) {});
    ended.wait();
    const std::string dead = ".hooptally-" + std::to_string(ended.pid()) + "-AbC123";
    const std::string live = ".hooptally-" + std::to_string(::getppid()) + "-AbC123";
    writeBytes(dead, "half a team file");
    writeBytes(live, "another copy saving right now");
    writeBytes("TEAM001.HTT", kOld);
    writeBytes(".hooptally-notes", "not ours");
    writeBytes("temp.$$$", "legacy");
    writeBytes("victim", "x");
    fs::create_symlink("victim", ".hooptally-" + std::to_string(ended.pid()) + "-Link00");
    removeLeftoverTemporaryFiles(".");
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{live, ".hooptally-notes", "TEAM001.HTT", "victim"}));
    EXPECT_EQ(fileBytes("victim"), "x");
}

TEST_F(SafeRewriteTest, ASaveWaitsForAnotherProcessHoldingTheDirectoryAndThenGivesUp) {
    writeBytes("TEAM001.HTT", kOld);
    DriverProcess holder(HOOPTALLY_SAVE_DRIVER, {"claim", "."});
    ASSERT_EQ(holder.readLine(), "held");
    // Held all the while: the save gives up and leaves the file alone.
    {
        const writeGuard guard(".", std::chrono::milliseconds(50));
        EXPECT_FALSE(guard.ok());
    }
    // Killed, the holder lets go at once.
    holder.kill(SIGKILL);
    holder.wait();
    const writeGuard guard(".", std::chrono::milliseconds(50));
    EXPECT_TRUE(guard.ok());
}

TEST_F(SafeRewriteTest, TheDirectoryIsForcedToDiskAfterTheRename) {
    writeBytes("TEAM001.HTT", kOld);
    FaultyFileOps faults;
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew), RewriteResult::done);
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
    EXPECT_EQ(safeRewrite("TEAM001.HTT", kNew), RewriteResult::done);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kNew);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(SafeRewriteTest, AMissingDirectoryFailsWithoutCreatingAnything) {
    EXPECT_EQ(safeRewrite("nowhere/TEAM001.HTT", kNew), RewriteResult::notWritten);
    EXPECT_TRUE(dirEntries().empty());
}

}  // namespace
