// The program entry, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/driverProcess.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

class MainTest : public ScratchDirTest {};

TEST_F(MainTest, ASecondCopyOnADirectoryInUseSaysSoAndStopsBeforeItShowsAnything) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    DriverProcess first(HOOPTALLY_SAVE_DRIVER, {"claim", scratch.path().string()});
    // Waits until the other process has claimed the directory; started sooner, the program could
    // get there first. The claim must last through the run below, so `first` stays alive to the
    // end of the test.
    ASSERT_EQ(first.readLine(), "held");
    // No terminal is needed: the program stops before it opens one.
    const std::string command = "'" + std::string(HOOPTALLY_PROGRAM) + "' </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    // The exit status means something only after a normal exit, not after a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(fileBytes("out.txt"), "");
    EXPECT_EQ(fileBytes("err.txt"),
              "hooptally: " + std::filesystem::current_path().string() +
                  ": Another copy of the program is using this directory.  Choose another directory.\n");
    // The refused copy must leave the data untouched.
    EXPECT_EQ(fileBytes("TEAM001.HTT"), "Eagles\r\n");
}

TEST_F(MainTest, ACopyThatCannotLockItsDirectorySaysWhyAndStopsBeforeItShowsAnything) {
    // Entered, written into, but not to be opened: no lock can be had, and a
    // copy that ran unlocked could not keep a second one out.
    std::filesystem::permissions(scratch.path(), std::filesystem::perms::all);
    std::filesystem::create_directory("closed");
    writeBytes("closed/TEAM001.HTT", "Eagles\r\n");
    std::filesystem::permissions(
        "closed", std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec |
                      std::filesystem::perms::others_write | std::filesystem::perms::others_exec);
    // Root opens any directory: the program runs as another user then.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    for (const auto& [name, program] :
         {std::pair{"hooptally", HOOPTALLY_PROGRAM}, std::pair{"hooptally-live", HOOPTALLY_LIVE_PROGRAM}}) {
        SCOPED_TRACE(name);
        const std::string command =
            "cd closed && " + asUser + "'" + std::string(program) + "' </dev/null >../out.txt 2>../err.txt";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(fileBytes("out.txt"), "");
        EXPECT_EQ(fileBytes("err.txt"), std::string(name) + ": " + (scratch.path() / "closed").string() +
                                            ": This directory cannot be locked against other copies of the "
                                            "program (Permission denied).  Choose another directory.\n");
    }
    std::filesystem::permissions("closed", std::filesystem::perms::owner_all);
    EXPECT_EQ(fileBytes("closed/TEAM001.HTT"), "Eagles\r\n");
}

}  // namespace
