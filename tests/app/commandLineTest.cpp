/*
 * Runs takeCommandLine() on argument lists and checks its status, both output streams and the
 * current directory afterwards. Status -1 tells the caller to go on and start, 0 follows an
 * answered question and 2 a refusal. An accepted directory becomes the current one of the whole
 * process, so the tests also check where they stand and go back where a loop needs it. The last
 * test reads the usage text alone.
 */
#include "app/commandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratchDir.h"

namespace {

struct outcome {
    int status;
    std::string out;
    std::string err;
};

outcome take(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = takeCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

// Ends the messages about a wrongly written command line; a well-formed name that cannot be used
// as a directory is refused without it.
const std::string tryHelp = "Try 'hooptally --help'.\n";

// Each case runs in a scratch directory holding a file "plain" and a
// directory "season".
class CommandLineTest : public ScratchDirTest {
protected:
    // Both names are relative, so the scratch directory must already be current when this runs.
    void SetUp() override {
        std::ofstream("plain") << "x";
        std::filesystem::create_directory("season");
    }
    // Compares the directories themselves rather than their spelling, so a path reached through a
    // symbolic link still matches.
    bool isCurrent(const std::filesystem::path& dir) const {
        return std::filesystem::equivalent(std::filesystem::current_path(), dir);
    }
};

TEST_F(CommandLineTest, AnswersWithoutStarting) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"help", {"--help"}, 0, programUsage(), ""},
        {"help before a directory", {"--help", "season"}, 0, programUsage(), ""},
        {"version", {"--version"}, 0, std::string("hooptally ") + HOOPTALLY_VERSION + "\n", ""},
        {"unknown option", {"-x"}, 2, "", "hooptally: unknown option -x\n" + tryHelp},
        {"unknown long option", {"--dir", "season"}, 2, "", "hooptally: unknown option --dir\n" + tryHelp},
        {"two directories", {"season", "season"}, 2, "", "hooptally: one data directory at most\n" + tryHelp},
        {"empty name", {""}, 2, "", "hooptally: the data directory is an empty name\n" + tryHelp},
        {"missing directory", {"nowhere"}, 2, "", "hooptally: \"nowhere\" does not exist\n"},
        {"a file", {"plain"}, 2, "", "hooptally: \"plain\" is not a directory\n"},
        {"a file after --", {"--", "plain"}, 2, "", "hooptally: \"plain\" is not a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const outcome o = take(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
        // Holds even where the arguments name a real directory: {"season", "season"} is refused
        // without entering the first.
        EXPECT_TRUE(isCurrent(scratch.path()));
    }
}

TEST_F(CommandLineTest, StartsInTheDirectoryNamed) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::filesystem::path where;
    } cases[] = {
        {"no argument", {}, scratch.path()},
        {"a directory", {"season"}, scratch.path() / "season"},
        {"after --", {"--", "season"}, scratch.path() / "season"},
        {"absolute", {scratch.path().string()}, scratch.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that succeeds leaves the process inside "season". Without this step the "--" case
        // would look for "season" within "season" and be refused.
        std::filesystem::current_path(scratch.path());
        const outcome o = take(c.args);
        EXPECT_EQ(o.status, -1);
        EXPECT_EQ(o.out + o.err, "");
        EXPECT_TRUE(isCurrent(c.where));
    }
}

TEST_F(CommandLineTest, ADirectoryThatCannotBeEnteredIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root enters any directory";
    std::filesystem::create_directory("locked");
    // The directory exists and is one, so the checks for those pass and only the change into it
    // fails.
    std::filesystem::permissions("locked", std::filesystem::perms::none);
    const outcome o = take({"locked"});
    // Rights come back before the results are checked, so that the scratch directory can be
    // cleared away afterwards.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_all);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "hooptally: cannot change to \"locked\": Permission denied\n");
    EXPECT_TRUE(isCurrent(scratch.path()));
}

TEST(ProgramUsage, NamesItsOptionsKeysFilesAndEnvironment) {
    const std::string usage = programUsage();
    // Only the text up to the first line break is compared, so the rest of the usage can be
    // reworded freely as long as it names the items below.
    EXPECT_EQ(usage.substr(0, usage.find('\n')), "Usage: hooptally [DIR]");
    for (const char* item :
         {"--help", "--version", "F1", "Alt-X", "TEAM001.HTT", "T001G001.HTG", "HTSTAT.RPT", "HELP.HLP",
          "HOOPTALLY_PRINTER", "HOOPTALLY_PRINTER_TIMEOUT", "NO_COLOR", "TERM"}) {
        EXPECT_NE(usage.find(item), std::string::npos) << item;
    }
    std::istringstream lines(usage);
    // Counts bytes without the line break, so that no line wraps on an 80-column screen.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
