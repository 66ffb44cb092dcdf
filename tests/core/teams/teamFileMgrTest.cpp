/*
 * Checks how the global teamFileManager finds team files in the current directory, picks the
 * number of a new one and answers with its two lists of teams. A test writes files, calls the
 * manager and compares its lists, the directory entries and currentTeamFile, which addTeam
 * switches to the new team. The lists are cached: listsStale decides whether the next request
 * reads the directory again, so a test that changes files after listing must set it or go through
 * a call that does. Results pass through notices.take(), which records their messages and hands
 * the result on.
 */
#include "core/teams/teamFileMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/teamStoreFixture.h"

namespace {

// Distinct team names in the manager's order, copied out for comparison. Asking for the list
// rebuilds it when listsStale is set, so calling this also settles the cache for later calls.
std::vector<std::string> names() {
    std::vector<std::string> out;
    teamFileManager->nameList()->forEach([&](const std::string& n) { out.push_back(n); });
    return out;
}

// One pair of team name and file name for each file listed, in file name order; equal team names
// are not merged here.
std::vector<std::pair<std::string, std::string>> nameFiles() {
    std::vector<std::pair<std::string, std::string>> out;
    teamFileManager->nameFileList()->forEach(
        [&](const teamNameFile& e) { out.emplace_back(e.name, e.fileName); });
    return out;
}

const RecordedNotice kUnableToAdd{"Unable to add team.  Check the disk.", mfError | mfOKButton};

class TeamFileMgrTest : public TeamStoreTest {};

TEST_F(TeamFileMgrTest, AnEmptyDirectoryHasNoTeamsAndTheFirstGetsNumberOne) {
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(nameFiles().empty());
    EXPECT_EQ(teamFileManager->listsStale, 0);
    ASSERT_EQ(notices.take(teamFileManager->addTeam("Eagles")), 0);
    // The listing above left the flag at 0, so this 1 comes from addTeam, and the last names()
    // finds Eagles only because of it.
    EXPECT_EQ(teamFileManager->listsStale, 1);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    EXPECT_EQ(fileBytes("TEAM001.HTT"), "Eagles\r\n");
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM001.HTT");
    EXPECT_EQ(currentTeamFile->roster->getCount(), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
    EXPECT_TRUE(notices.notices().empty());
}

// Numbers in use are matched without regard to letter case, so that a new file does not share its
// digits with one that differs only in case. With 001 and 003 present the answer is 002, not 004.
TEST_F(TeamFileMgrTest, TheLowestFreeNumberIsTakenCountingFilesInAnyLetterCase) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        std::string next;
    } cases[] = {
        {"gap", {"TEAM001.HTT", "TEAM003.HTT"}, "TEAM002.HTT"},
        {"lower-case file takes its number", {"TEAM001.HTT", "team002.htt"}, "TEAM003.HTT"},
        {"mixed case", {"Team001.Htt"}, "TEAM002.HTT"},
        {"a directory of that name too", {"TEAM001.HTT", "dir:TEAM002.HTT"}, "TEAM003.HTT"},
        {"other files do not count", {"TEAM01.HTT", "TEAM0001.HTT", "TEAM001.BAK"}, "TEAM001.HTT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty directory, or the file created by the previous one would take a
        // number.
        for (const auto& e : dirEntries()) std::filesystem::remove_all(e);
        for (const std::string& p : c.present) {
            if (p.rfind("dir:", 0) == 0) {
                std::filesystem::create_directory(p.substr(4));
            } else {
                writeBytes(p, "Old\r\n");
            }
        }
        ASSERT_EQ(notices.take(teamFileManager->addTeam("Hawks")), 0);
        EXPECT_EQ(currentTeamFile->teamFileName, c.next);
        EXPECT_EQ(fileBytes(c.next), "Hawks\r\n");
    }
}

TEST_F(TeamFileMgrTest, ListsFindFilesInAnyCaseInFileNameOrder) {
    writeBytes("TEAM003.HTT", "Cougars\r\n");
    writeBytes("team001.htt", "Wolves\r\nAdams\r\nTom\r\n1 0\r\n");
    writeBytes("Team002.htt", "Bears\n");
    writeBytes("TEAM004.TXT", "Not a team\r\n");
    writeBytes("TEAM1.HTT", "Not a team\r\n");
    // A directory is left out of the lists, although its number counts as used when a new one is
    // chosen.
    std::filesystem::create_directory("TEAM005.HTT");
    // Names are sorted by team, files by their digits whatever the case. Plain byte order would
    // put TEAM003.HTT before Team002.htt and team001.htt.
    EXPECT_EQ(names(), (std::vector<std::string>{"Bears", "Cougars", "Wolves"}));
    EXPECT_EQ(nameFiles(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Wolves", "team001.htt"}, {"Bears", "Team002.htt"}, {"Cougars", "TEAM003.HTT"}}));
}

TEST_F(TeamFileMgrTest, OnlyTeamAndThreeDigitsIsATeamFileName) {
    // A name with a wildcard where the digits go once listed as a team of
    // its own and took team 001's games.
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    for (const char* name :
         {"TEAM?01.HTT", "TEAM*.HTT", "TEAM0?1.HTT", "TEAMA01.HTT", "TEAM 01.HTT", "TEAM-01.HTT"})
        writeBytes(name, "Impostors\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
    EXPECT_EQ(nameFiles(), (std::vector<std::pair<std::string, std::string>>{{"Eagles", "TEAM001.HTT"}}));
}

TEST_F(TeamFileMgrTest, AFileWithCarriageReturnLineEndsListsItsFirstLine) {
    // CR alone must end a line here; otherwise the name would run on into Adams and the rest.
    writeBytes("TEAM001.HTT", "Eagles\rAdams\rTom\r1 0\r");
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
}

TEST_F(TeamFileMgrTest, EqualNamesAreListedOnceButEachFileHasItsEntry) {
    writeBytes("TEAM002.HTT", "Eagles\r\n");
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    writeBytes("TEAM003.HTT", "eagles\r\n");
    // Only an exact match is merged: the two Eagles become one name, while eagles differs in case
    // and stays, sorted after the capital.
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles", "eagles"}));
    EXPECT_EQ(nameFiles(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Eagles", "TEAM001.HTT"}, {"Eagles", "TEAM002.HTT"}, {"eagles", "TEAM003.HTT"}}));
}

TEST_F(TeamFileMgrTest, TwentyTeamsAreAllListedAndTheManagerItselfStillAddsOne) {
    // Refusing a 21st team is the Add command's check against the name list;
    // the manager creates whatever it is asked to.
    for (int n = 1; n <= 20; ++n)
        writeBytes(teamFileMgr::teamFileNameFor(n), "Team " + std::to_string(100 + n) + "\r\n");
    // The names run from Team 101 to Team 120 without a duplicate, so the count of names equals
    // the number of files.
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 20);
    ASSERT_EQ(notices.take(teamFileManager->addTeam("Team 121")), 0);
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM021.HTT");
    EXPECT_EQ(teamFileManager->nameList()->getCount(), 21);
}

TEST_F(TeamFileMgrTest, AllNineHundredNinetyNineNumbersUsedIsReported) {
    for (int n = 1; n <= 999; ++n) writeBytes(teamFileMgr::teamFileNameFor(n), "T\r\n");
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    // With no number free, addTeam stops before creating a file. The notice is information rather
    // than an error, yet the result is still 2.
    EXPECT_EQ(notices.take(teamFileManager->addTeam("Hawks")), 2);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{{"This directory contains the maximum number of teams.  Change "
                                            "directories to add a new team.",
                                            mfInformation | mfOKButton}}));
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(dirEntries().size(), 999u);
}

// Covers the steps of a creation from listing the directory to the final rename. Each failure must
// give the same notice and leave no temporary file, no switch to Hawks and no stale mark.
TEST_F(TeamFileMgrTest, AFailedCreationLeavesNoFileAndTheCurrentTeamUnchanged) {
    struct Case {
        FileOp kind;
        const char* name;
    } cases[] = {
        {FileOp::listDir, "listDir"}, {FileOp::create, "create"},   {FileOp::write, "write"},
        {FileOp::flush, "flush"},     {FileOp::fsyncFile, "fsync"}, {FileOp::close, "close"},
        {FileOp::rename, "rename"},
    };
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currentTeamFile->closeTeamFile();
        ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
        notices.clear();
        // Cleared by hand so that the check at the end shows a failed addTeam leaves the flag
        // alone.
        teamFileManager->listsStale = 0;
        // Made after Eagles is opened, so that the injected failure falls on addTeam and not on
        // the preparation.
        FaultyFileOps faults;
        faults.failNth(c.kind);
        EXPECT_EQ(notices.take(teamFileManager->addTeam("Hawks")), 2);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{kUnableToAdd}));
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
        EXPECT_EQ(currentTeamFile->teamName, "Eagles");
        EXPECT_EQ(currentTeamFile->teamFileName, "TEAM001.HTT");
        EXPECT_EQ(teamFileManager->listsStale, 0);
    }
}

TEST_F(TeamFileMgrTest, ListsAreRebuiltOnlyWhenStale) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
    writeBytes("TEAM002.HTT", "Hawks\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
    teamFileManager->listsStale = 1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles", "Hawks"}));
    EXPECT_EQ(nameFiles().size(), 2u);
}

TEST_F(TeamFileMgrTest, RenamingTheCurrentTeamShowsInTheNextList) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
    // The successful rename marks the lists stale itself, so no flag is set by hand here.
    ASSERT_EQ(notices.take(currentTeamFile->setTeamName("Hawks")), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Hawks"}));
}

TEST_F(TeamFileMgrTest, AfterAChangeOfDirectoryTheListsShowTheNewDirectory) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    std::filesystem::create_directory("other");
    writeBytes("other/TEAM004.HTT", "Hawks\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Eagles"}));
    std::filesystem::current_path("other");
    // Lists are rebuilt on the flag, not on a change of directory, so whoever changes the
    // directory has to set it.
    teamFileManager->listsStale = 1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Hawks"}));
    EXPECT_EQ(nameFiles(), (std::vector<std::pair<std::string, std::string>>{{"Hawks", "TEAM004.HTT"}}));
}

TEST_F(TeamFileMgrTest, TheNameOfALongFirstLineIsTheSameInBothLists) {
    // The sorted list takes 31 characters; the list of files must hold the
    // same text, or a team chosen by that name would not be found.
    writeBytes("TEAM001.HTT", "Abcdefghijklmnopqrstuvwxyz123456789\r\n");
    // The line has 35 characters, 26 letters and 9 digits; the cut at 31 leaves the letters and
    // 12345.
    EXPECT_EQ(names(), (std::vector<std::string>{"Abcdefghijklmnopqrstuvwxyz12345"}));
    EXPECT_EQ(nameFiles(), (std::vector<std::pair<std::string, std::string>>{
                               {"Abcdefghijklmnopqrstuvwxyz12345", "TEAM001.HTT"}}));
}

TEST_F(TeamFileMgrTest, CodePage437AndDamagedTeamFilesAreListedWithoutHarm) {
    writeBytes("TEAM001.HTT", "\xC1guilas\r\n");
    writeBytes("TEAM002.HTT", "");
    writeBytes("TEAM003.HTT", std::string("\xFF\x00\xFE", 3));
    writeBytes("TEAM004.HTT", "Bears");
    // Bytes that are not UTF-8 are read as code page 437: C1 becomes E2 94 B4, and FF 00 FE
    // becomes six bytes with the zero kept in the middle. An empty file still has an entry, with
    // an empty name.
    EXPECT_EQ(nameFiles(), (std::vector<std::pair<std::string, std::string>>{
                               {"\xE2\x94\xB4guilas", "TEAM001.HTT"},
                               {"", "TEAM002.HTT"},
                               {std::string("\xC2\xA0\0\xE2\x96\xA0", 6), "TEAM003.HTT"},
                               {"Bears", "TEAM004.HTT"}}));
}

// Files named alike but for letter case would share the game files of their
// three digits: each is a conflict, readable or not, and says so naming all.
TEST_F(TeamFileMgrTest, TeamFilesThatDifferOnlyInLetterCaseAreAConflict) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    writeBytes("team001.htt", "Hawks\r\n");
    writeBytes("Team001.Htt", "Owls\r\n");
    writeBytes("TEAM002.HTT", "Lions\r\n");
    writeBytes("team003.htt", "Bears\r\n");
    writeBytes("TEAM004.HTT", "Wolves\r\n");
    writeBytes("team004.htt", "Foxes\r\n");
    FaultyFileOps faults;
    // Reading one of the pair fails, yet the conflict must still name it: the file names decide,
    // not the content.
    faults.failReading("team004.htt");
    const std::string three =
        "The team files TEAM001.HTT, Team001.Htt and team001.htt differ only in letter case and share their "
        "game files.  Rename or remove all but one of them.";
    const std::string two =
        "The team files TEAM004.HTT and team004.htt differ only in letter case and share their game files.  "
        "Rename or remove one of them.";
    const struct {
        const char* fileName;
        std::string message;  // empty: no conflict
    } cases[] = {
        {"TEAM001.HTT", three}, {"team001.htt", three}, {"Team001.Htt", three}, {"TEAM002.HTT", ""},
        {"team003.htt", ""},    {"TEAM004.HTT", two},   {"team004.htt", two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        // No list has been asked for before this call. The answer is the same whichever file of a
        // group is given, and a lone file passes even when its name is in lower case.
        const opResult r = teamFileManager->caseConflict(c.fileName);
        if (c.message.empty()) {
            EXPECT_TRUE(r.ok());
            EXPECT_TRUE(r.notices().empty());
        } else {
            EXPECT_TRUE(r.isRefused());
            ASSERT_EQ(r.notices().size(), 1u);
            EXPECT_EQ(r.notices()[0].text, c.message);
            EXPECT_EQ(r.notices()[0].box, mfError);
        }
    }
    EXPECT_EQ(teamFileManager->caseConflicts,
              (std::vector<std::vector<std::string>>{{"TEAM001.HTT", "Team001.Htt", "team001.htt"},
                                                     {"TEAM004.HTT", "team004.htt"}}));
}

TEST_F(TeamFileMgrTest, AFileThatCannotBeReadIsLeftOutOfTheLists) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    writeBytes("TEAM002.HTT", "Hawks\r\n");
    FaultyFileOps faults;
    // The first opening for reading fails, here that of TEAM001.HTT; one unreadable file must not
    // cost the others their entries.
    faults.failNth(FileOp::openRead);
    EXPECT_EQ(nameFiles(), (std::vector<std::pair<std::string, std::string>>{{"Hawks", "TEAM002.HTT"}}));
}

}  // namespace
