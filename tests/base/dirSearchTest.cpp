/*
 * Checks how data files are found by pattern and how names are tested for being free, both without
 * regard to case. The first test works on plain strings, the others on real entries in a scratch
 * directory. Listing accepts ordinary files alone, while an entry of another type still occupies
 * its name, so the two questions can have different answers for the same entry.
 */
#include "base/dirSearch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

TEST(Pattern, HashMatchesOneDigitAndEveryOtherCharacterItselfInEitherCase) {
    // Each # stands for exactly one digit and the whole name must match: three of them refuse both
    // TEAM01 and TEAM0001, and a trailing X also fails.
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"TEAM001.HTT", "TEAM###.HTT", true},
        {"team001.htt", "TEAM###.HTT", true},
        {"Team012.Htt", "TEAM###.HTT", true},
        {"TEAM01.HTT", "TEAM###.HTT", false},
        {"TEAM0001.HTT", "TEAM###.HTT", false},
        {"TEAM001.HTTX", "TEAM###.HTT", false},
        // Only digits are team numbers: a name holding a wildcard or a
        // letter there is no team file.
        {"TEAM?01.HTT", "TEAM###.HTT", false},
        {"TEAM*.HTT", "TEAM###.HTT", false},
        {"TEAMA01.HTT", "TEAM###.HTT", false},
        {"TEAM 01.HTT", "TEAM###.HTT", false},
        {"T001G003.HTG", "T001G###.HTG", true},
        {"T002G003.HTG", "T001G###.HTG", false},
        // A pattern's other characters stand for themselves only.
        {"T001G003.HTG", "T?01G###.HTG", false},
        {"T?01G003.HTG", "T?01G###.HTG", true},
        {"anything", "*", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match);
    }
    EXPECT_TRUE(sameNameIgnoringCase("team001.htt", "TEAM001.HTT"));
    EXPECT_FALSE(sameNameIgnoringCase("TEAM001.HTT", "TEAM001.HT"));
}

class DirSearchTest : public ScratchDirTest {};

TEST_F(DirSearchTest, ListsOrdinaryMatchingFilesInNameOrderWhateverTheirCase) {
    for (const char* name : {"TEAM003.HTT", "team001.htt", "TEAM002.HTT", "Team010.htt", "TEAM02.HTT",
                             "NOTES.TXT", "TEAM004.HTT.bak"})
        writeBytes(name, "x\r\n");
    // The name fits the pattern, so its absence from the result shows that directories are passed
    // over.
    std::filesystem::create_directory("TEAM005.HTT");
    // Case is ignored in the order as well: by bytes, the lower-case team001.htt would come last
    // instead of first.
    EXPECT_EQ(findFiles(".", "TEAM###.HTT"),
              (std::vector<std::string>{"team001.htt", "TEAM002.HTT", "TEAM003.HTT", "Team010.htt"}));
}

TEST_F(DirSearchTest, NamesEqualButForCaseComeInByteOrder) {
    for (const char* name : {"team001.htt", "TEAM001.HTT", "Team001.htt"}) writeBytes(name, "");
    // Upper-case letters have smaller byte values, so the second letter puts TEAM before Team, and
    // the first puts both before team.
    EXPECT_EQ(findFiles(".", "TEAM###.HTT"),
              (std::vector<std::string>{"TEAM001.HTT", "Team001.htt", "team001.htt"}));
}

TEST_F(DirSearchTest, ANameIsTakenByAnEntryOfThatNameInAnyCase) {
    writeBytes("team001.htt", "");
    std::filesystem::create_directory("TEAM002.HTT");
    EXPECT_FALSE(nameIsFree(".", "TEAM001.HTT"));
    EXPECT_FALSE(nameIsFree(".", "TEAM002.HTT"));
    EXPECT_TRUE(nameIsFree(".", "TEAM003.HTT"));
    const DirNames names(".");
    EXPECT_TRUE(names.readable());
    EXPECT_TRUE(names.taken("Team001.Htt"));
    EXPECT_FALSE(names.taken("TEAM003.HTT"));
}

TEST_F(DirSearchTest, AnUnreadableDirectoryListsNothingAndFreesNoName) {
    writeBytes("TEAM001.HTT", "");
    FaultyFileOps faults;
    // With 0 the fault applies to each of the listings below, not to a single numbered call.
    faults.failNth(FileOp::listDir, 0);
    EXPECT_TRUE(findFiles(".", "TEAM###.HTT").empty());
    // When the directory cannot be read, a name counts as taken, so that a caller does not pick
    // one that may already exist.
    EXPECT_FALSE(nameIsFree(".", "TEAM002.HTT"));
    EXPECT_FALSE(DirNames(".").readable());
    EXPECT_TRUE(DirNames(".").taken("TEAM002.HTT"));
}

}  // namespace
