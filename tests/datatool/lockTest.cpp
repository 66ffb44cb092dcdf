// Two copies of hooptally-data on one directory: while the first holds it
// (waiting for its roster on standard input), the second is refused with
// the lock message of the terminal program, and nothing changes.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/dirLock.h"
#include "tests/support/dataToolFixture.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the built tool; its output and error go to files of the scratch
// directory.
dataToolResult runBuiltTool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {HOOPTALLY_DATA_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::dup2(::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileBytes("out.txt"), fileBytes("err.txt")};
}

// True while another process holds the directory's lock.
bool lockedByAnother(const fs::path& dir) {
    // The lock is on the directory itself.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

class LockTest : public ScratchDirTest {};

TEST_F(LockTest, ASecondDataToolIsRefusedWithTheProgramsMessage) {
    fs::create_directory("season");
    ASSERT_EQ(runBuiltTool({"--dir", "season", "new-team", "Eagles"}).status, 0);

    // The first copy claims the directory, then waits for its csv.
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::close(input[1]);
        ::dup2(::open("first-out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::dup2(::open("first-err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        ::execl(HOOPTALLY_DATA_TOOL, HOOPTALLY_DATA_TOOL, "--dir", "season", "import", "roster", "Eagles",
                "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!lockedByAnother("season") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(lockedByAnother("season"));

    const std::map<std::string, std::string> before = dirSnapshot("season");
    const std::string busy =
        "hooptally-data: " + fs::absolute("season").lexically_normal().string() +
        ": Another copy of the program is using this directory.  Choose another directory.\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--dir", "season", "new-team", "Hawks"},
          std::vector<std::string>{"--dir", "season", "import", "schedule", "Eagles", "../none.csv"}}) {
        SCOPED_TRACE(args[2]);
        const dataToolResult second = runBuiltTool(args);
        EXPECT_EQ(second.status, 1);
        EXPECT_EQ(second.out, "");
        EXPECT_EQ(second.err, busy);
    }
    EXPECT_EQ(dirSnapshot("season"), before);

    // The first goes on with its roster once it has it.
    const std::string roster = "Name\r\nAl Baker\r\n";
    ASSERT_EQ(::write(input[1], roster.data(), roster.size()), static_cast<ssize_t>(roster.size()));
    ::close(input[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileBytes("first-err.txt");
    EXPECT_EQ(fileBytes("first-out.txt"), "add player \"Baker, Al\"\n");
    EXPECT_EQ(fileBytes("season/TEAM001.HTT"), crlfLines({"Eagles", "Baker", "Al", "1 0"}));
}

TEST_F(LockTest, ADirectoryThatCannotBeLockedIsRefusedWithTheReason) {
    // Written into and entered, but not opened: no lock can be had, and the
    // tool ran unlocked beside a copy of the program.
    fs::permissions(scratch.path(), fs::perms::all);
    fs::create_directory("season");
    ASSERT_EQ(runBuiltTool({"--dir", "season", "new-team", "Eagles"}).status, 0);
    ASSERT_EQ(runBuiltTool({"--dir", "season", "export", "--out", "season.json"}).status, 0);
    fs::create_directory("closed");
    fs::create_directory("empty");
    for (const char* dir : {"closed", "empty"})
        fs::permissions(dir, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                                 fs::perms::others_exec);
    // Root opens any directory: the tool runs as another user then.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const auto run = [&](const std::string& args) {
        const std::string command =
            asUser + "'" + std::string(HOOPTALLY_DATA_TOOL) + "' " + args + " </dev/null >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return dataToolResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileBytes("out.txt"),
                              fileBytes("err.txt")};
    };
    const std::string why =
        ": This directory cannot be locked against other copies of the program (Permission denied).  Choose "
        "another directory.\n";
    const dataToolResult added = run("--dir closed new-team Hawks");
    EXPECT_EQ(added.status, 1);
    EXPECT_EQ(added.err, "hooptally-data: " + fs::absolute("closed").lexically_normal().string() + why);
    const dataToolResult imported = run("--dir empty import-season season.json");
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, "hooptally-data: empty" + why);
    for (const char* dir : {"closed", "empty"}) {
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_TRUE(fs::is_empty(dir)) << dir;
    }
}

}  // namespace
