// Two copies of hooptally-data on one directory: while the first holds it
// (waiting for its roster on standard input), the second is refused with
// the lock message of the terminal program, and nothing changes.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
    const int fd = ::open((dir / dirLockFileName).c_str(), O_RDONLY);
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

}  // namespace
