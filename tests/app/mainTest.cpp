// The program entry, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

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

}  // namespace
