/*
 * Checks currentTeamFile, the open team held in memory, against its file on disk: reading, changes
 * to name and roster, and the rewrite that stores a change. A rewrite fills a temporary file and
 * renames it over the old one; the tests count or fail its steps through FaultyFileOps. Two rules
 * run through them: a change that could not be stored is undone in memory too, and a file altered
 * by another program since it was read is read again before the change is applied. A team must be
 * open before anything can be written, and openEagles() sets up that usual starting state.
 */
#include "core/teams/teamFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/teamStoreFixture.h"

namespace {

// The team name, then three lines for each player: last name, first name, and two flags, on the
// roster and statistics entered. Baker's 1 1 is a current player with statistics. Players stand in
// roster order, which the round trips rely on.
const std::string kEagles = crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1"});

// Display forms, such as "Adams, Tom", in roster order. Players taken off the roster but kept for
// their statistics are included.
std::vector<std::string> rosterNames() {
    std::vector<std::string> names;
    currentTeamFile->roster->forEach([&](const playerName& p) { names.push_back(p.fullName); });
    return names;
}

class TeamFileTest : public TeamStoreTest {
protected:
    // Writes the file anew before opening it, so a loop can call it in each round to drop what the
    // last one did, after closeTeamFile(). It returns void because a fatal gtest assertion needs
    // that.
    void openEagles() {
        writeBytes("TEAM001.HTT", kEagles);
        ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    }
};

TEST_F(TeamFileTest, TheEaglesFileRoundTripsByteForByte) {
    openEagles();
    EXPECT_EQ(currentTeamFile->teamName, "Eagles");
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Tom", "Baker, Al"}));
    EXPECT_EQ(currentTeamFile->roster->at(1)->dataEntered, 1);
    EXPECT_EQ(currentTeamFile->teamFileName, "TEAM001.HTT");
    // Compared as canonical paths, since the scratch path may reach the same directory through a
    // symbolic link.
    EXPECT_EQ(std::filesystem::canonical(currentTeamFile->teamDir),
              std::filesystem::canonical(scratch.path()));
    EXPECT_EQ(currentTeamFile->teamExists(), 1);
    ASSERT_EQ(notices.take(currentTeamFile->writeTeamFile()), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kEagles);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamFileTest, TheEaglesFileIsBuiltInRosterOrderWhateverTheOrderOfAdding) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    EXPECT_EQ(currentTeamFile->roster->getCount(), 0);
    // Baker goes in before Adams, yet the file lists Adams first: the roster keeps its own sort
    // order and the rewrite follows it. The result of addPlayer is tested as true on success,
    // while the other calls are compared with 0.
    EXPECT_TRUE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Baker", "Al"))));
    EXPECT_TRUE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Adams", "Tom"))));
    EXPECT_EQ(notices.take(currentTeamFile->setDataEntered(playerName("Baker", "Al"))), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), kEagles);
}

TEST_F(TeamFileTest, LfCrAndCodePage437FilesAreReadAndWrittenBackAsUtf8WithCrLf) {
    // Whatever comes in, a save gives UTF-8 with CR LF. In the code page case the byte A4 becomes
    // C3 B1 and 82 becomes C3 A9, while text that is already UTF-8 keeps its bytes.
    struct Case {
        const char* name;
        std::string onDisk;
        std::string written;
    } cases[] = {
        {"lf line ends", "Eagles\nAdams\nTom\n1 0\nBaker\nAl\n1 1\n", kEagles},
        // Read as one line, the roster was lost on the next save.
        {"cr line ends", "Eagles\rAdams\rTom\r1 0\rBaker\rAl\r1 1\r", kEagles},
        {"mixed line ends", "Eagles\rAdams\nTom\r\n1 0\rBaker\r\nAl\n1 1", kEagles},
        {"no final line end", "Eagles\r\nAdams\r\nTom\r\n1 0\r\nBaker\r\nAl\r\n1 1", kEagles},
        {"code page 437", "\xC1guilas\r\nMu\xA4oz\r\nJos\x82\r\n1 0\r\n",
         crlfLines({"\xE2\x94\xB4guilas", "Mu\xC3\xB1oz", "Jos\xC3\xA9", "1 0"})},
        {"utf-8", crlfLines({"\xC3\x81guilas", "Mu\xC3\xB1oz", "Jos\xC3\xA9", "1 0"}),
         crlfLines({"\xC3\x81guilas", "Mu\xC3\xB1oz", "Jos\xC3\xA9", "1 0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("TEAM001.HTT", c.onDisk);
        currentTeamFile->closeTeamFile();
        ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
        ASSERT_EQ(notices.take(currentTeamFile->writeTeamFile()), 0);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), c.written);
    }
}

TEST_F(TeamFileTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    // No such file exists. The failed open must leave file name and directory empty, or a later
    // save could go to a file that was not read.
    EXPECT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM009.HTT")), 2);
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{kUnableToUpdate}));
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(currentTeamFile->teamFileName, "");
    EXPECT_EQ(currentTeamFile->teamDir, "");
}

TEST_F(TeamFileTest, CloseEmptiesEverythingAndWritesNothing) {
    openEagles();
    // Disk and memory now differ, so a close that saved would show by bringing the Eagles text
    // back.
    writeBytes("TEAM001.HTT", "changed on disk\r\n");
    currentTeamFile->closeTeamFile();
    EXPECT_EQ(currentTeamFile->teamExists(), 0);
    EXPECT_EQ(currentTeamFile->teamDir, "");
    EXPECT_EQ(currentTeamFile->teamFileName, "");
    EXPECT_EQ(currentTeamFile->roster->getCount(), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), "changed on disk\r\n");
}

TEST_F(TeamFileTest, TeamNamesAreCutToThirtyCharacters) {
    openEagles();
    // Length counts characters, not bytes: the third name is cut after the V, its 30th character,
    // although that makes 31 bytes because the first letter takes two.
    struct Case {
        std::string name, stored;
    } cases[] = {
        {"Abcdefghijklmnopqrstuvwxyz1234", "Abcdefghijklmnopqrstuvwxyz1234"},
        {"Abcdefghijklmnopqrstuvwxyz12345", "Abcdefghijklmnopqrstuvwxyz1234"},
        {"\xC3\x81guilas de Montevideo Ciudad Vieja", "\xC3\x81guilas de Montevideo Ciudad V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        teamFileManager->listsStale = 0;
        EXPECT_EQ(notices.take(currentTeamFile->setTeamName(c.name)), 0);
        EXPECT_EQ(currentTeamFile->teamName, c.stored);
        EXPECT_EQ(teamFileManager->listsStale, 1);
        EXPECT_EQ(fileBytes("TEAM001.HTT").substr(0, c.stored.size() + 2), c.stored + "\r\n");
    }
}

// Reading takes one character more than setTeamName stores: of the 35 in the line, the 26 letters
// and 12345 remain.
TEST_F(TeamFileTest, ThirtyOneCharactersOfTheFirstLineAreTakenOnReading) {
    writeBytes("TEAM001.HTT", "Abcdefghijklmnopqrstuvwxyz123456789\r\n");
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    EXPECT_EQ(currentTeamFile->teamName, "Abcdefghijklmnopqrstuvwxyz12345");
}

TEST_F(TeamFileTest, ARosterOf25RefusesThe26thWithoutTouchingTheFile) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(notices.take(
            currentTeamFile->addPlayer(std::make_unique<playerName>('P' + std::to_string(i), ""))));
    const std::string before = fileBytes("TEAM001.HTT");
    // No fault is set, so this object just counts file operations. Made here, it leaves out those
    // of the 25 additions, and a count of 0 creations shows that the refusal comes before the
    // rewrite begins.
    FaultyFileOps watch;
    EXPECT_FALSE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Late", "Comer"))));
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"A player cannot be added.  This team already has the maximum number of players.",
                   mfError | mfOKButton}}));
    EXPECT_EQ(currentTeamFile->roster->getCount(), 25);
    EXPECT_EQ(watch.count(FileOp::create), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), before);
}

TEST_F(TeamFileTest, AnEqualNameIsNotAddedAndTheExistingPlayerStays) {
    openEagles();
    FaultyFileOps faults;
    faults.failNth(FileOp::rename, 0);
    EXPECT_FALSE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Baker", "Al"))));
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Tom", "Baker, Al"}));
    // Still 1: a fresh entry taking the place of the old one would have brought the flag back to
    // 0.
    EXPECT_EQ(currentTeamFile->getDataEntered(playerName("Baker", "Al")), 1);
    EXPECT_EQ(faults.count(FileOp::create), 0);
}

// Last Comma, first "Name, q" and last "Comma, Name", first q both show as
// "Comma, Name, q": no list or report could tell them apart, so the second
// is refused as an equal name is, when added and when renamed to.
TEST_F(TeamFileTest, ANameShownAsARosterPlayersIsRefusedAsAnEqualNameIs) {
    const std::string eagles = crlfLines({"Eagles", "Adams", "Tom", "1 0", "Comma", "Name, q", "1 0"});
    writeBytes("TEAM001.HTT", eagles);
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    const struct {
        const char* last;
        const char* first;
        bool onRoster;
    } names[] = {
        {"Comma", "Name, q", true},  // the same names
        {"Comma, Name", "q", true},  // the same display form
        {"Adams", "Tom", true},      {"Comma", "Name", false},
        {"comma, Name", "q", false},  // letter case still makes another name
    };
    // The display form joins last and first name with a comma and a space, so "Comma, Name" with
    // "q" gives the same text as "Comma" with "Name, q". That text counts as a match even though
    // the separate names differ.
    for (const auto& n : names) {
        SCOPED_TRACE(std::string(n.last) + "/" + n.first);
        EXPECT_EQ(currentTeamFile->nameOnRoster(playerName(n.last, n.first)), n.onRoster);
    }
    FaultyFileOps watch;
    // Neither call gives a notice here: addPlayer is refused silently and editPlayerName returns 0
    // with nothing changed. A caller that wants to explain this to the user can ask nameOnRoster
    // first.
    EXPECT_TRUE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Comma, Name", "q")))
                    .isRefused());
    EXPECT_EQ(notices.take(currentTeamFile->editPlayerName(playerName("Adams", "Tom"),
                                                           std::make_unique<playerName>("Comma, Name", "q"))),
              0);
    EXPECT_EQ(watch.count(FileOp::create), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), eagles);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Tom", "Comma, Name, q"}));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamFileTest, RemovingAPlayerWithStatisticsKeepsHimOffTheRoster) {
    openEagles();
    // Baker has statistics, so he stays in the file with the first flag cleared, as 0 1; Adams has
    // none and is dropped altogether.
    EXPECT_EQ(notices.take(currentTeamFile->removePlayer("Baker, Al")), 0);
    EXPECT_EQ(notices.take(currentTeamFile->removePlayer("Adams, Tom")), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Baker", "Al", "0 1"}));
    // Every player is still listed, whatever the flags.
    TStringCollection names;
    currentTeamFile->getPlayerNames(names);
    ASSERT_EQ(names.getCount(), 1);
    EXPECT_EQ(*names.at(0), "Baker, Al");
    FaultyFileOps watch;
    EXPECT_EQ(notices.take(currentTeamFile->removePlayer("Nobody, Here")), 0);
    EXPECT_EQ(watch.count(FileOp::create), 0);
}

// Whether statistics were entered, when the caller has it from the game
// files, decides over the roster's mark either way.
TEST_F(TeamFileTest, RemovingAPlayerGoesByTheStatisticsTheCallerFound) {
    openEagles();
    // The optional second argument overrides the flag in both directions: Adams, marked 0, is kept
    // as 0 1, and Baker, marked 1, is deleted.
    EXPECT_EQ(notices.take(currentTeamFile->removePlayer("Adams, Tom", true)), 0);
    EXPECT_EQ(notices.take(currentTeamFile->removePlayer("Baker, Al", false)), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "0 1"}));
}

TEST_F(TeamFileTest, MarkingStatisticsRewritesTheFileEvenWhenAlreadyMarked) {
    openEagles();
    FaultyFileOps watch;
    EXPECT_EQ(notices.take(currentTeamFile->setDataEntered(playerName("Baker", "Al"))), 0);
    // A completed save ends in one rename, so renames count saves. Baker was marked already and is
    // saved regardless, Adams makes it two, and the unknown player adds none.
    EXPECT_EQ(watch.count(FileOp::rename), 1);
    EXPECT_EQ(notices.take(currentTeamFile->setDataEntered(playerName("Adams", "Tom"))), 0);
    EXPECT_EQ(watch.count(FileOp::rename), 2);
    EXPECT_EQ(notices.take(currentTeamFile->setDataEntered(playerName("Nobody", ""))), 0);
    EXPECT_EQ(watch.count(FileOp::rename), 2);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 1", "Baker", "Al", "1 1"}));
}

TEST_F(TeamFileTest, DataEnteredLookups) {
    openEagles();
    EXPECT_EQ(currentTeamFile->getDataEntered(playerName("Baker", "Al")), 1);
    EXPECT_EQ(currentTeamFile->getDataEntered(playerName("Adams", "Tom")), 0);
    // Looked up by playerName, an unknown player answers 0; by display form, as below, the answer
    // is 1. The two overloads are not interchangeable.
    EXPECT_EQ(currentTeamFile->getDataEntered(playerName("Nobody", "")), 0);
    EXPECT_EQ(currentTeamFile->getDataEntered("Baker, Al"), 1);
    EXPECT_EQ(currentTeamFile->getDataEntered("Adams, Tom"), 0);
    // An unknown display form answers 1, so no one removes a player it cannot see.
    EXPECT_EQ(currentTeamFile->getDataEntered("Nobody, "), 1);
}

TEST_F(TeamFileTest, EditingANameMovesItAndKeepsItsFlags) {
    openEagles();
    // Set in memory without a save, so it reaches the disk only with the edit. That works because
    // the file has not changed since it was read and is therefore not read again over it.
    currentTeamFile->roster->at(1)->onRoster = 0;
    EXPECT_EQ(notices.take(currentTeamFile->editPlayerName(playerName("Baker", "Al"),
                                                           std::make_unique<playerName>("Aaron", "Al"))),
              0);
    // Aaron sorts before Adams, so the entry moves to the front and takes its flags 0 1 along.
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Aaron", "Al", "0 1", "Adams", "Tom", "1 0"}));
    FaultyFileOps watch;
    EXPECT_EQ(notices.take(currentTeamFile->editPlayerName(playerName("Nobody", ""),
                                                           std::make_unique<playerName>("X", "Y"))),
              0);
    EXPECT_EQ(watch.count(FileOp::create), 0);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Aaron, Al", "Adams, Tom"}));
    // Onto another player's name nothing changes, so neither player is lost.
    EXPECT_EQ(notices.take(currentTeamFile->editPlayerName(playerName("Aaron", "Al"),
                                                           std::make_unique<playerName>("Adams", "Tom"))),
              0);
    EXPECT_EQ(watch.count(FileOp::create), 0);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Aaron, Al", "Adams, Tom"}));
    EXPECT_EQ(currentTeamFile->roster->at(0)->dataEntered, 1);
    // Onto its own unchanged name the entry is written again as it is.
    EXPECT_EQ(notices.take(currentTeamFile->editPlayerName(playerName("Adams", "Tom"),
                                                           std::make_unique<playerName>("Adams", "Tom"))),
              0);
    EXPECT_EQ(watch.count(FileOp::create), 1);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Aaron", "Al", "0 1", "Adams", "Tom", "1 0"}));
}

// Every step of the rewrite that can fail, with the message it must give.
struct RewriteFault {
    FileOp kind;
    const char* name;
    RecordedNotice notice;
};
// Up to close only the temporary file is involved. The rename is where the team file itself would
// be replaced, and it alone has a different notice.
const RewriteFault kRewriteFaults[] = {
    {FileOp::create, "create", kUnableToUpdate}, {FileOp::write, "write", kUnableToUpdate},
    {FileOp::flush, "flush", kUnableToUpdate},   {FileOp::fsyncFile, "fsync", kUnableToUpdate},
    {FileOp::close, "close", kUnableToUpdate},   {FileOp::rename, "rename", kErrorUpdating},
};

TEST_F(TeamFileTest, AFailedRewriteLeavesTheOldFileAndNoTemporaryFile) {
    for (const RewriteFault& f : kRewriteFaults) {
        SCOPED_TRACE(f.name);
        // Each round starts over from the file, and the faults object is made after the opening so
        // that it meets only the steps of the rewrite.
        currentTeamFile->closeTeamFile();
        openEagles();
        notices.clear();
        FaultyFileOps faults;
        faults.failNth(f.kind);
        EXPECT_EQ(notices.take(currentTeamFile->writeTeamFile()), 2);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{f.notice}));
        // The old text survives because only the final rename replaces it; the directory check
        // shows that the temporary file is removed whichever step failed.
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kEagles);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    }
}

TEST_F(TeamFileTest, AFailedRenameOfTheTeamKeepsTheOldName) {
    for (const RewriteFault& f : kRewriteFaults) {
        SCOPED_TRACE(f.name);
        currentTeamFile->closeTeamFile();
        openEagles();
        notices.clear();
        FaultyFileOps faults;
        faults.failNth(f.kind);
        EXPECT_EQ(notices.take(currentTeamFile->setTeamName("Hawks")), 2);
        // The new name has to be taken back when the save fails, or memory would say Hawks while
        // the disk says Eagles.
        EXPECT_EQ(currentTeamFile->teamName, "Eagles");
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{f.notice}));
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kEagles);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    }
}

TEST_F(TeamFileTest, AFailedAdditionTakesThePlayerOutAgain) {
    for (const RewriteFault& f : kRewriteFaults) {
        SCOPED_TRACE(f.name);
        currentTeamFile->closeTeamFile();
        openEagles();
        notices.clear();
        FaultyFileOps faults;
        faults.failNth(f.kind);
        // The undo has to work at both ends of the rewrite: when create fails there is no
        // temporary file yet, and when rename fails it is complete.
        EXPECT_FALSE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Carter", "Cy"))));
        EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Tom", "Baker, Al"}));
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{f.notice}));
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kEagles);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    }
}

// A change whose rewrite failed must not live on in memory: the lists would
// show it, and the next successful rewrite would store it after all, behind
// the game files' back.
TEST_F(TeamFileTest, EveryFailedChangeLeavesTheImageAsTheFileHasIt) {
    struct Case {
        const char* name;
        std::function<opResult()> change;
    };
    const Case cases[] = {
        {"remove", [this] { return notices.take(currentTeamFile->removePlayer("Adams, Tom")); }},
        {"remove with statistics",
         [this] { return notices.take(currentTeamFile->removePlayer("Baker, Al")); }},
        {"mark statistics",
         [this] { return notices.take(currentTeamFile->setDataEntered(playerName("Adams", "Tom"))); }},
        {"edit name",
         [this] {
             // Zane would sort last, so undoing this edit has to restore the position as well as
             // the name.
             return notices.take(currentTeamFile->editPlayerName(
                 playerName("Adams", "Tom"), std::make_unique<playerName>("Zane", "Tom")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currentTeamFile->closeTeamFile();
        openEagles();
        notices.clear();
        FaultyFileOps faults;
        faults.failNth(FileOp::write, 0);
        EXPECT_EQ(c.change(), 2);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{kUnableToUpdate}));
        // write() puts the image on a stream without touching the file, so names, flags and order
        // are compared with the expected text in one go.
        std::ostringstream image;
        currentTeamFile->write(image);
        EXPECT_EQ(image.str(), kEagles);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), kEagles);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT"}));
    }
}

TEST_F(TeamFileTest, TheRewriteGoesToTheTeamsDirectoryAfterAChangeOfDirectory) {
    std::filesystem::create_directories(
        "a/rather/deep/folder/for/the/data/of/a/season/that/is/"
        "longer/than/eighty/characters/all/told");
    const std::filesystem::path deep = scratch.path() /
                                       "a/rather/deep/folder/for/the/data/of/a/season/that/is/"
                                       "longer/than/eighty/characters/all/told";
    std::filesystem::current_path(deep);
    writeBytes("TEAM001.HTT", kEagles);
    ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
    // The relative part alone is 92 characters, so this shows that the directory is not cut at 80.
    EXPECT_GT(currentTeamFile->teamDir.size(), 80u);
    std::filesystem::create_directory(scratch.path() / "elsewhere");
    std::filesystem::current_path(scratch.path() / "elsewhere");
    // The save goes to the directory remembered in teamDir. Resolved against the current
    // directory, it would have made a second TEAM001.HTT in elsewhere and left the real one as it
    // was.
    ASSERT_EQ(notices.take(currentTeamFile->setTeamName("Hawks")), 0);
    EXPECT_EQ(fileBytes(deep / "TEAM001.HTT"),
              crlfLines({"Hawks", "Adams", "Tom", "1 0", "Baker", "Al", "1 1"}));
    EXPECT_TRUE(dirEntries().empty());
    EXPECT_EQ(dirEntries(deep), (std::vector<std::string>{"TEAM001.HTT"}));
}

TEST_F(TeamFileTest, AFileChangedOnDiskSinceItWasReadIsReadAgainAndTheChangeMadeOnTop) {
    // Written over blindly, the other program's change was lost.
    openEagles();
    writeBytes("TEAM001.HTT",
               crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "Cole", "Ed", "1 0"}));
    // The file differs from what was read, so it is read again first: Cole comes in from the disk,
    // then Dunn is added after him.
    EXPECT_TRUE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Dunn", "Max"))));
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1",
                                                   "Cole", "Ed", "1 0", "Dunn", "Max", "1 0"}));
    // Now the other way round: players missing from the disk disappear from memory too, and only
    // the new team name is laid over what was found.
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Baker", "Al", "1 1"}));
    EXPECT_EQ(notices.take(currentTeamFile->setTeamName("Hawks")), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Hawks", "Baker", "Al", "1 1"}));
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Baker, Al"}));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamFileTest, AnEditInPlaceThatPutsTheModificationTimeBackIsNotWrittenOver) {
    // Same size, same inode, the time put back (touch -r): only the change
    // time tells, and without it the next save wrote the edit away.
    openEagles();
    // Without the pause the edit could get the same change time as the file that was read, and
    // nothing would tell the two apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // file times move in steps
    struct stat before {};
    ASSERT_EQ(::stat("TEAM001.HTT", &before), 0);
    {
        // Opened for both reading and writing, the file keeps its content and inode. The offset is
        // 12, 8 bytes for Eagles with its line end and 4 for Adam, so the z replaces the s of
        // Adams. The block closes the stream before the times are put back; a later flush would
        // move the modification time again.
        std::fstream f("TEAM001.HTT", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(std::string("Eagles\r\nAdam").size()));
        f.put('z');
    }
    // utimensat takes the access time first, then the modification time. It cannot set the change
    // time, which the call itself moves on.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, "TEAM001.HTT", times, 0), 0);
    EXPECT_TRUE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Dunn", "Max"))));
    EXPECT_EQ(fileBytes("TEAM001.HTT"),
              crlfLines({"Eagles", "Adamz", "Tom", "1 0", "Baker", "Al", "1 1", "Dunn", "Max", "1 0"}));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamFileTest, AChangeThatNoLongerFitsTheFileOnDiskIsNotMade) {
    openEagles();
    const std::string theirs =
        crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "Dunn", "Max", "1 0"});
    writeBytes("TEAM001.HTT", theirs);
    // Dunn is not in memory yet, so the clash appears only once the file has been read again.
    // Unlike the silent refusal of a name already on the roster in memory, this one gives a
    // notice, and the newly read roster stays.
    EXPECT_FALSE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Dunn", "Max"))));
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"This player is already a member of the roster.", mfError | mfOKButton}}));
    EXPECT_EQ(fileBytes("TEAM001.HTT"), theirs);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Adams, Tom", "Baker, Al", "Dunn, Max"}));
    // A player another program took off is not marked again.
    const std::string without = crlfLines({"Eagles", "Baker", "Al", "1 1"});
    writeBytes("TEAM001.HTT", without);
    FaultyFileOps watch;
    // Adams is still in memory but no longer in the file. After the new reading there is nobody to
    // mark, so the result is 0 and no save follows.
    EXPECT_EQ(notices.take(currentTeamFile->setDataEntered(playerName("Adams", "Tom"))), 0);
    EXPECT_EQ(watch.count(FileOp::rename), 0);
    EXPECT_EQ(fileBytes("TEAM001.HTT"), without);
}

TEST_F(TeamFileTest, APlantedTemporaryNameNeitherRedirectsNorBlocksASave) {
    // TEMP.$$$ planted as a link made a save write the team's text into the
    // file it pointed at, and as a FIFO it blocked the save for ever.
    writeBytes("outside.txt", "someone else's file\n");
    std::filesystem::create_symlink("outside.txt", "TEMP.$$$");
    openEagles();
    EXPECT_TRUE(notices.take(currentTeamFile->addPlayer(std::make_unique<playerName>("Cole", "Ed"))));
    EXPECT_EQ(fileBytes("outside.txt"), "someone else's file\n");
    // Had the planted link been renamed into place, TEAM001.HTT would now be a link to
    // outside.txt.
    EXPECT_FALSE(std::filesystem::is_symlink("TEAM001.HTT"));
    EXPECT_EQ(fileBytes("TEAM001.HTT"),
              crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 1", "Cole", "Ed", "1 0"}));
    // mkfifo fails if the name exists, so the 0 also shows that the first save cleared the planted
    // link away.
    ASSERT_EQ(::mkfifo("TEMP.$$$", 0600), 0);
    EXPECT_EQ(notices.take(currentTeamFile->setTeamName("Hawks")), 0);
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"TEAM001.HTT", "outside.txt"}));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamFileTest, WritingWithoutAnOpenTeamIsRefused) {
    // With no team open there is no file name to write to; nothing, not even a temporary file, may
    // appear in the current directory.
    EXPECT_EQ(notices.take(currentTeamFile->writeTeamFile()), 2);
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{kUnableToUpdate}));
    EXPECT_TRUE(dirEntries().empty());
}

TEST_F(TeamFileTest, DamagedFilesAreReadWithoutHarm) {
    std::string binary;
    // Since 151 is odd, the values pass through all 256 bytes once in each 256 steps, so 16 times
    // in 4096. They begin 7, 158, 53 and are the same in each run.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 151 + 7) % 256);
    // The roster holds display forms, so a missing first name shows as a trailing comma and space.
    // Lines absent at the end of a file read as empty. Strings with zero bytes give their length,
    // since a plain literal would end at the first zero: 9 + 4 + 3 + 5 = 21 for the four lines.
    struct Case {
        const char* name;
        std::string bytes;
        std::string teamName;
        std::vector<std::string> roster;
    } cases[] = {
        {"empty file", "", "", {}},
        {"name line only, no line end", "Eagles", "Eagles", {}},
        {"truncated player", "Eagles\r\nAdams\r\n", "Eagles", {"Adams, "}},
        {"truncated number line", "Eagles\r\nAdams\r\nTom\r\n1", "Eagles", {"Adams, Tom"}},
        {"blank line after the name", "Eagles\r\n\r\n", "Eagles", {", "}},
        {"huge numbers",
         "Eagles\r\nAdams\r\nTom\r\n123456789012345678901234567890 -9\r\n",
         "Eagles",
         {"Adams, Tom"}},
        // Four empty lines ended by CR alone: an empty name, then one player
        // of empty names.
        {"carriage returns only", "\r\r\r\r", "", {", "}},
        {"nul bytes",
         std::string("Ea\0gles\r\nA\0\r\n\0\r\n\0 \0\r\n", 21),
         std::string("Ea\0gles", 7),
         {std::string("A\0, \0", 5)}},
        {"one very long line", std::string(1 << 20, 'x'), std::string(31, 'x'), {}},
        {"binary", binary, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("TEAM001.HTT", c.bytes);
        currentTeamFile->closeTeamFile();
        ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
        // For the binary bytes no particular name or roster is laid down; that case checks only
        // that the saved text is stable.
        if (std::string(c.name) != "binary") {
            EXPECT_EQ(currentTeamFile->teamName, c.teamName);
            EXPECT_EQ(rosterNames(), c.roster);
        }
        // Whatever was read writes back and reads again to the same image.
        ASSERT_EQ(notices.take(currentTeamFile->writeTeamFile()), 0);
        // The first save may change the text, for example by adding missing line ends or flags, so
        // it is not compared with the input. It is the second save that must equal the first.
        const std::string written = fileBytes("TEAM001.HTT");
        currentTeamFile->closeTeamFile();
        ASSERT_EQ(notices.take(currentTeamFile->openTeamFile("TEAM001.HTT")), 0);
        ASSERT_EQ(notices.take(currentTeamFile->writeTeamFile()), 0);
        EXPECT_EQ(fileBytes("TEAM001.HTT"), written);
    }
}

TEST_F(TeamFileTest, ReadAndWriteWorkOnStreams) {
    // A team of its own, with no file opened: read() and write() convert between text and image by
    // themselves, LF in and CR LF out.
    teamFile team;
    std::istringstream in("Eagles\nAdams\nTom\n1 0\nBaker\nAl\n1 1\n");
    team.read(in);
    std::ostringstream out;
    team.write(out);
    EXPECT_EQ(out.str(), kEagles);
}

}  // namespace
