// verify: the sample season is sound; a copy damaged in each way a file can
// be gets one finding a line, naming the file and the line.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/dataToolFixture.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own copy of the sample season, so damage done in one reaches neither the
// sample nor another test.
class VerifyTest : public ScratchDirTest {
protected:
    void SetUp() override {
        fs::create_directory("season");
        for (const fs::directory_entry& e : fs::directory_iterator(HOOPTALLY_SAMPLE_DIR)) {
            const std::string name = e.path().filename().string();
            if (name.ends_with(".HTT") || name.ends_with(".HTG")) fs::copy_file(e.path(), "season/" + name);
        }
    }
    // Changes the first occurrence only. The assertion leaves this helper, not the test that
    // called it: if the text is not found, the failure is recorded, the file stays as it was and
    // the test goes on.
    static void replaceIn(const std::string& file, const std::string& from, const std::string& to) {
        std::string bytes = fileBytes("season/" + file);
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        writeBytes("season/" + file, bytes.replace(at, from.size(), to));
    }
};

TEST_F(VerifyTest, TheSampleSeasonIsSound) {
    const dataToolResult r = runDataInProcess({"verify", "season"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No problems found.\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(VerifyTest, EveryDamageIsOneFinding) {
    writeBytes("season/TEAM003.HTT", crlfLines({"Quillmont Owls", "Abernethy", "Cole", "1 1",
                                                "Abcdefghijklmnopqrstu", "X", "1 2", "Lone"}));
    // February 30: each number is in range by itself, but the day does not exist in that month.
    replaceIn("T001G003.HTG", "12 5 25\r\n", "2 30 25\r\n");
    // One changed letter gives two findings: the new name is not on the roster, and the player of
    // the roster is left without a record.
    replaceIn("T001G004.HTG", "\r\nAshworth\r\n", "\r\nAshwerth\r\n");
    const std::string second = fileBytes("season/T002G002.HTG");
    writeBytes("season/T002G002.HTG", second.substr(0, second.size() - 40));
    writeBytes("season/T002G005.HTG", fileBytes("season/T002G001.HTG"));
    // Wrong in two ways at once: there is no TEAM009.HTT, and 3 lines are fewer than the 5 a game
    // file starts with.
    writeBytes("season/T009G001.HTG", "1 5 26\r\nLincoln\r\n1 0\r\n");
    // The one line has too few numbers and the other four are absent; all five are reported.
    writeBytes("season/HTSTAT.RPT", crlfLines({"1 2 3"}));
    // The directory is given by the option here and as an argument in the test above; both forms
    // have to work.
    const dataToolResult r = runDataInProcess({"--dir", "season", "verify"});
    EXPECT_EQ(r.status, 1);
    // The whole output is compared, so the order counts too: team files, game files, then the
    // options file. Findings about a file as a whole carry no line number.
    EXPECT_EQ(
        r.out,
        "TEAM003.HTT:1: The team name \"Quillmont Owls\" is also that of TEAM002.HTT.\n"
        "TEAM003.HTT:5: The last name is longer than 20 characters.\n"
        "TEAM003.HTT:7: The marks of the player are not two numbers 0 or 1 (on the roster, statistics "
        "entered).\n"
        "TEAM003.HTT:8: The last player's lines are cut short.\n"
        "T001G003.HTG:1: The date is not a valid month, day and two-digit year.\n"
        "T001G004.HTG:6: \"Ashwerth, Tobin\" is not on the roster of TEAM001.HTT.\n"
        "T001G004.HTG: \"Ashworth, Tobin\" of the roster has no record in the game.\n"
        "T002G002.HTG:42: The last player's lines are cut short.\n"
        "T002G002.HTG: \"Sorensen, Pete\" of the roster has no record in the game.\n"
        "T002G005.HTG: The same game as T002G001.HTG (Dec 5 Saltwyn HOME): only the first can be chosen.\n"
        "T009G001.HTG: The game belongs to no team: there is no team file TEAM009.HTT.\n"
        "T009G001.HTG: The file is cut short: it has 3 lines, a game file at least 5.\n"
        "HTSTAT.RPT:1: The line is not 42 report options.\n"
        "HTSTAT.RPT:2: The line is not 40 report options.\n"
        "HTSTAT.RPT:3: The line is not 51 report options.\n"
        "HTSTAT.RPT:4: The line is not 36 report options.\n"
        "HTSTAT.RPT:5: The line is not 17 rating weights.\n");
}

}  // namespace
