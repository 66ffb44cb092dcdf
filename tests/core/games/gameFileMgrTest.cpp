/*
 * Runs gameFileMgr on game files in a scratch directory, from naming and adding games to roster
 * changes and season totals. A test writes its files with gameText, makes a manager for team 001,
 * calls it, and then compares file bytes, directory listings and recorded notices. The manager
 * keeps lists read from the files and reads them again once listsStale is set, so a change on disk
 * must set that mark. currentGameFile, currentTeamFile and the clock's year are shared state; the
 * base fixture fixes the year, and the derived fixtures add three games for roster changes and six
 * for season queries. FaultyFileOps makes chosen file steps fail while it is in scope.
 */
#include "core/games/gameFileMgr.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/clock.h"
#include "core/games/gameFile.h"
#include "core/games/seasonPass.h"
#include "core/teams/teamFile.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/sessionFixture.h"

namespace {

const char* const duplicateMessage =
    "A game with this opponent, date, and location already exists--another cannot be added.";
// Given when the team already has 40 games, whatever their numbers are.
const char* const fortyMessage =
    "A game cannot be added.  This team already has the maximum number of games.";
// Given when no number from 001 to 999 is left for a file name, even if the team has no games in
// its list.
const char* const numbersMessage =
    "This team contains the maximum number of games.  Remove games in order to add new ones.";
const char* const addFailedMessage = "Unable to add game.  Check the disk.";
const char* const removeFailedMessage = "Unable to remove game information.  Check the disk.";

// One number for each value the game keeps on that line: 12 scores, 13 opponent values and 16
// statistics of a player.
const std::string zeroScores = "0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeroOpponent = "0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeroStats = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// A game file's lines: identity, score and opponent lines, then players as
// (last, first, flags, values).
struct Player {
    // The second number of flags is the mark that statistics were entered for the player: "1 1"
    // has it, "1 0" does not.
    std::string last, first, flags, values;
};
// Five fixed lines come first, then four for each player, all ending in CRLF. The date is month,
// day and two-digit year with blanks between, as "1 5 94". homeCat is 1 for a home game or 0 for
// one away, followed by the category: 0 conference, 1 nonconference, 2 tournament. So "0 2" is a
// tournament game away.
std::string gameText(const std::string& date, const std::string& opponent, const std::string& homeCat,
                     const std::string& scoreLine = zeroScores,
                     const std::string& opponentLine = zeroOpponent,
                     const std::vector<Player>& players = {}) {
    std::vector<std::string> lines = {date, opponent, homeCat, scoreLine, opponentLine};
    for (const auto& p : players) lines.insert(lines.end(), {p.last, p.first, p.flags, p.values});
    return crlfLines(lines);
}

std::vector<std::string> strings(const schedList& list) {
    std::vector<std::string> out;
    list.forEach([&](const std::string& s) { out.push_back(s); });
    return out;
}

// Builds the text the same way as the schedule does, so tests need not spell out its padding. The
// category is not part of the text, so a fixed one serves games of any kind.
std::string dateOpnt(const char* date, const char* opponent, bool home) {
    return scheduleItem(date, opponent, home, catConference).getDateOpntStr();
}

class GameFileMgrTest : public SessionTest {
protected:
    // Two-digit years are read relative to the clock, so a fixed year keeps the date order the
    // same whenever the tests run. TearDown takes it back so that no later test inherits 2026.
    void SetUp() override { setCurrentYear(2026); }
    void TearDown() override { setCurrentYear(0); }
    // The two marks can be set apart from the defaults, which lets a test show that a new game
    // does not copy them. The roster takes over the player object.
    void addToRoster(const char* last, const char* first, int onRoster = 1, int dataEntered = 0) {
        auto p = std::make_unique<playerName>(last, first);
        p->onRoster = static_cast<std::int16_t>(onRoster);
        p->dataEntered = static_cast<std::int16_t>(dataEntered);
        currentTeamFile->roster->insert(std::move(p));
    }
    // The selected team's manager, as the program makes it.
    gameFileMgr manager() {
        return gameFileMgr(scratch.path(), "TEAM001.HTT", &*currentTeamFile, &programSeason().gamePlace());
    }
    NoticeRecorder notices;
};

TEST_F(GameFileMgrTest, NamesComeFromTheTeamFileName) {
    const gameFileMgr one(scratch.path(), "TEAM001.HTT");
    EXPECT_EQ(one.filePrefix(), scratch.path() / "T001G");
    // The digits of the team file name go between T and G, and the game number is padded to three
    // digits, so 7 becomes 007.
    EXPECT_EQ(one.gameFileName(7), "T001G007.HTG");
    // Each # in the pattern stands for one digit of the game number.
    EXPECT_EQ(one.searchPattern(), "T001G###.HTG");
    const gameFileMgr twelve(scratch.path(), "TEAM012.HTT");
    EXPECT_EQ(twelve.gameFileName(999), "T012G999.HTG");
    EXPECT_EQ(twelve.searchPattern(), "T012G###.HTG");
    // A directory given with its separator gets no second one.
    const gameFileMgr slash(scratch.path().string() + "/", "TEAM001.HTT");
    // The paths are compared as strings because path comparison ignores a doubled separator and
    // would hide the mistake this looks for.
    EXPECT_EQ((slash.dirPrefix() / slash.gameFileName(7)).string(),
              (scratch.path() / "T001G007.HTG").string());
    // A name that is no team file's has no games, and no crash: its
    // characters never become a pattern that matches another team's games.
    for (const char* name : {"TEA", "TEAM?01.HTT", "TEAM*.HTT", "TEAM#01.HTT", "TEAMABC.HTT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(gameFileMgr(scratch.path(), name).searchPattern(), "");
    }
}

TEST_F(GameFileMgrTest, TheFirstGameOfATeamGetsNumberOneAndListsTheWholeRoster) {
    // The players go in out of order, and Adams is off the roster with his statistics mark set.
    // The file must still list both by name, each as "1 0" with zero statistics.
    addToRoster("Baker", "Al");
    addToRoster("Adams", "Tom", 0, 1);
    auto mgr = manager();
    // Asking for the lists now makes the manager read them while the directory is empty, so the
    // later count of 1 shows that addGame had them read again.
    EXPECT_EQ(mgr.getDFList().getCount(), 0);
    EXPECT_EQ(mgr.getScheduleList().getCount(), 0);
    ASSERT_TRUE(notices.take(mgr.addGame(scheduleItem("1/5/94", "Lincoln", true, catConference))));
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"T001G001.HTG"});
    EXPECT_EQ(fileBytes("T001G001.HTG"),
              crlfLines({"1 5 94", "Lincoln", "1 0", zeroScores, zeroOpponent, "Adams", "Tom", "1 0",
                         zeroStats, "Baker", "Al", "1 0", zeroStats}));
    ASSERT_NE(currentGameFile, nullptr);
    EXPECT_EQ(currentGameFile->fileName, scratch.path() / "T001G001.HTG");
    EXPECT_EQ(currentGameFile->getPlayerRecList()->getCount(), 2);
    // addGame only marks the lists; the next getDFList reads the directory again and finds the new
    // game.
    EXPECT_EQ(mgr.listsStale, 1);
    EXPECT_EQ(mgr.getDFList().getCount(), 1);
    EXPECT_EQ(mgr.getDFList().at(0)->dateOpnt, dateOpnt("1/5/94", "Lincoln", true));
}

TEST_F(GameFileMgrTest, TheNextGameTakesTheFirstNumberNotUsedInAnyLetterCase) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* expected;
    };
    // Number 2 is free in the gap. In the second case the lower-case t001g002.htg holds 2, so the
    // next free one is 4. Files of teams 002 and 012 take no number from team 001.
    const Case cases[] = {
        {"gap", {"T001G001.HTG", "T001G003.HTG"}, "T001G002.HTG"},
        {"lower-case copy", {"T001G001.HTG", "t001g002.htg", "T001G003.htg"}, "T001G004.HTG"},
        {"another team", {"T002G001.HTG", "T012G001.HTG"}, "T001G001.HTG"},
    };
    int month = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& f : dirEntries()) std::filesystem::remove(f);
        // The month goes on counting through all the cases, seven files in total, so no two files
        // have the same date and the month stays in range.
        for (const auto& f : c.files) writeBytes(f, gameText(std::to_string(month++) + " 1 94", "X", "1 1"));
        auto mgr = manager();
        ASSERT_TRUE(notices.take(mgr.addGame(scheduleItem("12/31/99", "New", true, catConference))));
        EXPECT_TRUE(std::filesystem::exists(c.expected));
        // The date line "12 31 99" is 8 characters and CRLF adds 2, so the first 10 bytes show
        // that the new game, not an older file, has this name.
        EXPECT_EQ(fileBytes(c.expected).substr(0, 10), "12 31 99\r\n");
    }
}

TEST_F(GameFileMgrTest, AGameOfTheSameDateOpponentAndPlaceIsRefused) {
    writeBytes("T001G001.HTG", gameText("1 5 94", "Lincoln", "1 0"));
    auto mgr = manager();
    // The year and the category differ from the file's, yet it is the same game: the text that
    // identifies a game holds month, day, opponent and place, but no year.
    EXPECT_EQ(mgr.gameExists(scheduleItem("1/5/95", "Lincoln", true, catTournament)), 1);
    EXPECT_FALSE(notices.take(mgr.addGame(scheduleItem("1/5/95", "Lincoln", true, catTournament))));
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{{duplicateMessage, mfInformation | mfOKButton}}));
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"T001G001.HTG"});
    // The place does count, so the same game away is another one and is accepted below as number
    // 2.
    EXPECT_EQ(mgr.gameExists(scheduleItem("1/5/95", "Lincoln", false, catTournament)), 0);
    EXPECT_TRUE(notices.take(mgr.addGame(scheduleItem("1/5/95", "Lincoln", false, catTournament))));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T001G002.HTG"}));
}

TEST_F(GameFileMgrTest, TheFortyFirstGameIsRefusedEvenWithNumbersFree) {
    for (int n = 1; n <= 40; ++n) {
        char name[16];
        // Only the even numbers from 2 to 80 are used, so number 1 is free. The refusal therefore
        // comes from the count of 40 games and not from a lack of names.
        std::snprintf(name, sizeof name, "T001G%03d.HTG", n * 2);
        writeBytes(name,
                   gameText("1 " + std::to_string(n % 28 + 1) + " 94", "Opp" + std::to_string(n), "1 1"));
    }
    auto mgr = manager();
    EXPECT_FALSE(notices.take(mgr.addGame(scheduleItem("3/3/95", "New", true, catConference))));
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{fortyMessage, mfInformation | mfOKButton}}));
    EXPECT_EQ(dirEntries().size(), 40u);
    // A refused game must not become the selected one.
    EXPECT_EQ(currentGameFile, nullptr);
}

TEST_F(GameFileMgrTest, NoFreeGameNumberIsReported) {
    // Entries that are no game files still hold their names.
    for (int n = 1; n <= 999; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "T001G%03d.HTG", n);
        // A directory with a game file's name is not listed as a game, hence the count of 0 below,
        // but a file of that name cannot be created either.
        std::filesystem::create_directory(name);
    }
    auto mgr = manager();
    EXPECT_EQ(mgr.getDFList().getCount(), 0);
    EXPECT_FALSE(notices.take(mgr.addGame(scheduleItem("3/3/95", "New", true, catConference))));
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{numbersMessage, mfError | mfOKButton}}));
}

TEST_F(GameFileMgrTest, AFailureAtAnyStepOfCreatingTheFileAddsNothing) {
    writeBytes("T001G001.HTG", gameText("1 5 94", "Lincoln", "1 0"));
    // A game is selected beforehand, so the test can see that a failed addition leaves the
    // selection alone.
    currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G001.HTG");
    gameFile* selected = currentGameFile.get();
    for (const FileOp step :
         {FileOp::create, FileOp::write, FileOp::flush, FileOp::fsyncFile, FileOp::close, FileOp::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        notices.clear();
        auto mgr = manager();
        FaultyFileOps ops;
        // Each pass makes one step of writing the new file fail, and both the manager and the
        // faults are new in each pass, so no failure carries over.
        ops.failNth(step);
        EXPECT_FALSE(notices.take(mgr.addGame(scheduleItem("3/3/95", "New", true, catConference))));
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{addFailedMessage, mfError | mfOKButton}}));
        // The listing also shows that no half-written temporary file stays behind.
        EXPECT_EQ(dirEntries(), std::vector<std::string>{"T001G001.HTG"});
        // Comparing pointers proves that the very same object is still selected, not one read
        // again from the same file.
        EXPECT_EQ(currentGameFile.get(), selected);
    }
}

TEST_F(GameFileMgrTest, DateOrderUsesTheCenturyWindow) {
    // File order differs from date order on purpose.
    writeBytes("T001G001.HTG", gameText("12 1 94", "B", "1 0"));
    writeBytes("T001G002.HTG", gameText("1 5 95", "C", "1 1"));
    writeBytes("T001G003.HTG", gameText("11 30 94", "A", "0 2"));
    // A year written as a single 0 is read as 2000, which puts this game between those of 1995 and
    // 2026. The lower-case name must be listed as well.
    writeBytes("t001g004.htg", gameText("1 5 0", "D", "1 0"));
    writeBytes("T001G005.HTG", gameText("1 5 26", "E", "1 2"));
    writeBytes("T001G006.HTG", gameText("12 1 94", "B2", "1 1"));
    auto mgr = manager();
    schedList all;
    EXPECT_EQ(mgr.getDateOpntStrings(all), 6);
    EXPECT_EQ(strings(all),
              (std::vector<std::string>{dateOpnt("11/30/94", "A", false), dateOpnt("12/1/94", "B", true),
                                        dateOpnt("12/1/94", "B2", true), dateOpnt("1/5/95", "C", true),
                                        dateOpnt("1/5/00", "D", true), dateOpnt("1/5/26", "E", true)}));
    // File-name order, whatever the letter case.
    ASSERT_EQ(mgr.getDFList().getCount(), 6);
    EXPECT_EQ(mgr.getDFList().at(3)->path, scratch.path() / "t001g004.htg");

    schedList conf, nconf, trmt;
    // The result counts all the games of the team, not those put into the list: 6 is returned
    // although only two are conference games.
    EXPECT_EQ(mgr.getConfDOStrings(conf), 6);
    EXPECT_EQ(mgr.getNConfDOStrings(nconf), 6);
    EXPECT_EQ(mgr.getTrmtDOStrings(trmt), 6);
    EXPECT_EQ(strings(conf),
              (std::vector<std::string>{dateOpnt("12/1/94", "B", true), dateOpnt("1/5/00", "D", true)}));
    EXPECT_EQ(strings(nconf),
              (std::vector<std::string>{dateOpnt("12/1/94", "B2", true), dateOpnt("1/5/95", "C", true)}));
    EXPECT_EQ(strings(trmt),
              (std::vector<std::string>{dateOpnt("11/30/94", "A", false), dateOpnt("1/5/26", "E", true)}));

    // The window moves with the clock: in 2090, 26 is 2026, 94 is 2094, 00 is 2100.
    setCurrentYear(2090);
    // The lists were ordered under the old year, and moving the clock does not mark them, so the
    // test asks for a new reading itself.
    mgr.listsStale = 1;
    schedList later;
    mgr.getDateOpntStrings(later);
    // Under the new window the order is 2026, then the games of 2094 and 2095, then 2100, so the
    // game of year 26 moves from last place to first.
    EXPECT_EQ(strings(later).front(), dateOpnt("1/5/26", "E", true));
    EXPECT_EQ(strings(later).back(), dateOpnt("1/5/00", "D", true));
}

TEST_F(GameFileMgrTest, AGameFileThatCannotBeReadStillAppearsWithTheDefaultGame) {
    writeBytes("T001G001.HTG", gameText("12 1 94", "B", "1 0"));
    FaultyFileOps ops;
    ops.failNth(FileOp::openRead);
    auto mgr = manager();
    ASSERT_EQ(mgr.getDFList().getCount(), 1);
    // The default game is on January 1, at home and without an opponent; the 30 blanks are the
    // whole width of the opponent's name.
    EXPECT_EQ(mgr.getDFList().at(0)->dateOpnt, "Jan  1  " + std::string(30, ' ') + " HOME");
    EXPECT_TRUE(notices.notices().empty());
}

// Each entry says what reading the file for the lists found; the game's
// identity is what could be read, as ever.
TEST_F(GameFileMgrTest, TheListsTellAGameFileThatCannotBeReadOrHoldsNoGame) {
    writeBytes("T001G001.HTG", gameText("12 1 94", "B", "1 0"));
    // An empty file can be read but holds no game, so it counts as damaged and not as unreadable.
    writeBytes("T001G002.HTG", "");
    // The file ends after the opponent. The date and the name that were read are kept, and the
    // place falls back to home.
    writeBytes("T001G003.HTG", "1 5 26\r\nLincoln\r\n");
    writeBytes("T001G004.HTG", gameText("13 1 26", "C", "1 0"));
    writeBytes("T001G005.HTG", gameText("1 7 26", "D", "0 2"));
    FaultyFileOps faults;
    // The fault is tied to the file's name and not to a count of reads, so the other four files
    // are read as usual. The content of this one is valid, which is why it is unreadable but not
    // damaged.
    faults.failReading("T001G005.HTG");
    auto mgr = manager();
    const struct {
        bool unreadable, damaged;
        std::string dateOpnt;
    } expected[] = {
        {false, false, dateOpnt("12/1/94", "B", true)},
        {false, true, "Jan  1  " + std::string(30, ' ') + " HOME"},
        {false, true, dateOpnt("1/5/26", "Lincoln", true)},
        {false, true, "???  1  C" + std::string(30, ' ') + " HOME"},
        {true, false, "Jan  1  " + std::string(30, ' ') + " HOME"},
    };
    ASSERT_EQ(mgr.getDFList().getCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const dateFileEntry& e = *mgr.getDFList().at(i);
        EXPECT_EQ(e.unreadable, expected[i].unreadable);
        EXPECT_EQ(e.damaged, expected[i].damaged);
        EXPECT_EQ(e.dateOpnt, expected[i].dateOpnt);
    }
    EXPECT_TRUE(notices.notices().empty());
}

// A player has statistics when a record of his in a game holds them (marked
// so, or with a value not 0), whatever the roster's mark says; the mark
// counts only for a game that cannot be read.
TEST_F(GameFileMgrTest, WhetherAPlayerHasStatisticsTheGameFilesDecide) {
    const std::string someStats = "4 0 0 2 1 0 0 0 0 0 0 0 0 0 0 0";
    // The four players cover the possible records: mark and values, neither, a value without the
    // mark, and the mark without a value. All but Baker's count as having statistics.
    writeBytes("T001G001.HTG", gameText("1 5 26", "Lincoln", "1 0", zeroScores, zeroOpponent,
                                        {{"Adams", "Tom", "1 1", someStats},
                                         {"Baker", "Al", "1 0", zeroStats},
                                         {"Cole", "Ed", "1 0", "0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0"},
                                         {"Dunn", "Lee", "1 1", zeroStats}}));
    // This game holds nothing for Adams or Baker, so making it unreadable takes away no
    // statistics, only the certainty that there are none.
    writeBytes("T001G002.HTG",
               gameText("1 12 26", "Central", "0 0", zeroScores, zeroOpponent,
                        {{"Adams", "Tom", "1 0", zeroStats}, {"Baker", "Al", "1 0", zeroStats}}));
    auto mgr = manager();
    const struct {
        const char* name;
        const char* last;
        const char* first;
        int mark;  // the roster's
        bool secondUnreadable;
        bool entered;
    } cases[] = {
        {"a record marked so, the mark behind", "Adams", "Tom", 0, false, true},
        {"a record with a value and no mark", "Cole", "Ed", 0, false, true},
        {"a record marked so with no value", "Dunn", "Lee", 0, false, true},
        {"no record holds any, the mark ahead", "Baker", "Al", 1, false, false},
        {"no record at all", "Evans", "Bo", 1, false, false},
        {"a game that cannot be read: the mark", "Baker", "Al", 1, true, true},
        {"a game that cannot be read, no mark", "Baker", "Al", 0, true, false},
        {"the game that can be read holds some", "Adams", "Tom", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyFileOps faults;
        // With both games readable, Baker has no statistics although the roster marks him. Once
        // the second game cannot be read, his mark decides. Adams needs no mark, because the first
        // game already shows his.
        if (c.secondUnreadable) faults.failReading("T001G002.HTG");
        // The player is made here and not taken from the roster, so each case can give him the
        // mark it needs.
        playerName player(c.last, c.first);
        player.dataEntered = static_cast<std::int16_t>(c.mark);
        EXPECT_EQ(mgr.statsEntered(player), c.entered);
    }
    EXPECT_TRUE(notices.notices().empty()) << "nothing is told";
}

TEST_F(GameFileMgrTest, RemoveGamesRemovesEveryFileOfTheTeamOnly) {
    writeBytes("T001G001.HTG", gameText("12 1 94", "B", "1 0"));
    writeBytes("t001g002.htg", gameText("12 2 94", "B", "1 0"));
    writeBytes("T002G001.HTG", gameText("12 3 94", "B", "1 0"));
    auto mgr = manager();
    // The result 0 means that no removal failed. The lower-case file goes too, and team 002's file
    // stays.
    EXPECT_EQ(notices.take(mgr.removeGames()), 0);
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"T002G001.HTG"});
    EXPECT_EQ(mgr.listsStale, 1);
    EXPECT_EQ(mgr.getDFList().getCount(), 0);
}

TEST_F(GameFileMgrTest, ATeamFileNamedWithAWildcardOwnsNoOtherTeamsGames) {
    // "TEAM?01.HTT" once listed "T?01G???.HTG", which matched T001G001.HTG,
    // and removing that team deleted team 001's games.
    writeBytes("T001G001.HTG", gameText("12 1 94", "B", "1 0"));
    writeBytes("T101G001.HTG", gameText("12 2 94", "B", "1 0"));
    writeBytes("T?01G001.HTG", gameText("12 3 94", "B", "1 0"));
    for (const char* teamFile : {"TEAM?01.HTT", "TEAM*01.HTT", "TEAM#01.HTT"}) {
        SCOPED_TRACE(teamFile);
        gameFileMgr mgr(scratch.path(), teamFile);
        EXPECT_EQ(mgr.getDFList().getCount(), 0);
        // With no pattern there is nothing to remove, and that counts as success, not as an error.
        EXPECT_EQ(notices.take(mgr.removeGames()), 0);
        EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G001.HTG", "T101G001.HTG", "T?01G001.HTG"}));
    }
    // Team 001's own games are found by its digits, literally.
    EXPECT_EQ(manager().getDFList().getCount(), 1);
}

TEST_F(GameFileMgrTest, RemoveGamesStopsAtAFileThatCannotBeRemoved) {
    writeBytes("T001G001.HTG", gameText("12 1 94", "B", "1 0"));
    writeBytes("T001G002.HTG", gameText("12 2 94", "B", "1 0"));
    writeBytes("T001G003.HTG", gameText("12 3 94", "B", "1 0"));
    auto mgr = manager();
    FaultyFileOps ops;
    // The first file is already gone when the second removal fails, and the third is not tried.
    ops.failNth(FileOp::remove, 2);
    EXPECT_EQ(notices.take(mgr.removeGames()), 2);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{{removeFailedMessage, mfWarning | mfOKButton}}));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"T001G002.HTG", "T001G003.HTG"}));
    // The lists must be marked even after a failure, since one of the files they name no longer
    // exists.
    EXPECT_EQ(mgr.listsStale, 1);
}

class RosterChangeTest : public GameFileMgrTest {
protected:
    void SetUp() override {
        GameFileMgrTest::SetUp();
        // name[7] is the last digit of the game number, so T001G002.HTG is dated 1 2 94. The three
        // games differ only in the day, which keeps them from being duplicates.
        for (const char* name : {"T001G001.HTG", "T001G002.HTG", "T001G003.HTG"})
            writeBytes(name, gameText(std::string("1 ") + name[7] + " 94", "Lincoln", "1 0", zeroScores,
                                      zeroOpponent,
                                      {{"Adams", "Tom", "1 1", "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
                                       {"Baker", "Al", "1 0", zeroStats}}));
        // The middle game is selected, so the tests can check that changing the files also marks
        // the copy in memory as stale.
        currentGameFile = std::make_unique<gameFile>(scratch.path() / "T001G002.HTG");
    }
    std::string file(const char* name) { return fileBytes(name); }
};

TEST_F(RosterChangeTest, AnAddedPlayerGoesIntoEveryGame) {
    auto mgr = manager();
    EXPECT_TRUE(notices.take(mgr.addPlayer(playerName("Cole", "Ed"))));
    for (const char* name : {"T001G001.HTG", "T001G002.HTG", "T001G003.HTG"}) {
        SCOPED_TRACE(name);
        // Cole comes after Baker by name, and his record starts with zero statistics and without
        // the mark that any were entered.
        EXPECT_NE(file(name).find("Baker\r\nAl\r\n1 0\r\n" + zeroStats + "\r\nCole\r\nEd\r\n1 0\r\n" +
                                  zeroStats + "\r\n"),
                  std::string::npos);
    }
    EXPECT_EQ(currentGameFile->stale, 1);
    // The game in memory was marked stale, so asking for its players reads the file again and
    // finds the third one.
    EXPECT_EQ(currentGameFile->getPlayerRecList()->getCount(), 3);
}

TEST_F(RosterChangeTest, AddingStopsAtTheFirstGameThatFails) {
    const std::string third = file("T001G003.HTG");
    auto mgr = manager();
    FaultyFileOps ops;
    // Each game is rewritten by one rename, so the second failure belongs to T001G002.HTG: the
    // first game has the new player already, and the third is left byte for byte as it was.
    ops.failNth(FileOp::rename, 2);
    EXPECT_FALSE(notices.take(mgr.addPlayer(playerName("Cole", "Ed"))));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"Error updating game information.  Check the disk."});
    EXPECT_NE(file("T001G001.HTG").find("Cole"), std::string::npos);
    EXPECT_EQ(file("T001G002.HTG").find("Cole"), std::string::npos);
    EXPECT_EQ(file("T001G003.HTG"), third);
    // The selected game is marked even though its own file was not changed; the mark only causes
    // another reading.
    EXPECT_EQ(currentGameFile->stale, 1);
}

TEST_F(RosterChangeTest, AnUnreadableGameStopsAddingAfterOneMessage) {
    auto mgr = manager();
    FaultyFileOps ops;
    ops.failNth(FileOp::openRead, 2);
    EXPECT_FALSE(notices.take(mgr.addPlayer(playerName("Cole", "Ed"))));
    // A game that cannot be read gives another message than one that cannot be written, and
    // stopping at once keeps it to a single message.
    EXPECT_EQ(notices.texts(),
              std::vector<std::string>{"Unable to access game information.  Check the disk."});
    EXPECT_EQ(file("T001G002.HTG").find("Cole"), std::string::npos);
}

TEST_F(RosterChangeTest, RenamingAndRemovingGoOnAfterAFailure) {
    auto mgr = manager();
    {
        FaultyFileOps ops;
        // Unlike adding, which stops, renaming goes on: the first game keeps Adams after the
        // failed rename, and the other two are changed.
        ops.failNth(FileOp::rename, 1);
        playerName newName("Zeller", "Tom");
        notices.take(mgr.editPlayerName(playerName("Adams", "Tom"), newName));
        EXPECT_EQ(notices.texts(),
                  std::vector<std::string>{"Error updating game information.  Check the disk."});
    }
    EXPECT_NE(file("T001G001.HTG").find("Adams"), std::string::npos);
    for (const char* name : {"T001G002.HTG", "T001G003.HTG"}) {
        SCOPED_TRACE(name);
        // Zeller sorts after Baker, so the record moves to the end of the file and takes its mark
        // and its 4 quarters along.
        EXPECT_EQ(file(name).substr(file(name).find("Baker")),
                  crlfLines({"Baker", "Al", "1 0", zeroStats, "Zeller", "Tom", "1 1",
                             "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
    }
    EXPECT_EQ(currentGameFile->stale, 1);
    // Reading the game again clears the stale mark, so the check at the end of the test shows that
    // removePlayer sets it anew.
    notices.take(currentGameFile->readGame());

    notices.clear();
    {
        FaultyFileOps ops;
        // This time the middle game fails. It keeps Baker, while the games before and after it
        // lose him.
        ops.failNth(FileOp::rename, 2);
        notices.take(mgr.removePlayer("Baker, Al"));
        EXPECT_EQ(notices.texts(),
                  std::vector<std::string>{"Error updating game information.  Check the disk."});
    }
    EXPECT_EQ(file("T001G001.HTG").find("Baker"), std::string::npos);
    EXPECT_NE(file("T001G002.HTG").find("Baker"), std::string::npos);
    EXPECT_EQ(file("T001G003.HTG").find("Baker"), std::string::npos);
    EXPECT_EQ(currentGameFile->stale, 1);
}

// A small season: three conference or tournament wins, a nonconference
// loss, a tie and a game not played yet.
class SeasonQueryTest : public GameFileMgrTest {
protected:
    void SetUp() override {
        GameFileMgrTest::SetUp();
        const std::string adams = "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8";
        // Scores alternate between team and opponent: 12 + 15 + 20 + 10 = 57 against 10 + 14 + 18
        // + 9 = 51, then overtime and the finals. Baker has fouls but no quarters. The last three
        // players have names that are hard to split: a very long one, one with a comma and one
        // with a leading blank.
        writeBytes("T001G001.HTG", gameText("1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ",
                                            "10 3 35 18 10 6 8 20 14 11 2 9 7",
                                            {{"Adams", "Tom", "1 1", adams},
                                             {"Baker", "Al", "1 1", "0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0"},
                                             {longLast, longFirst, "1 1", "2 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0"},
                                             {"Smith, Jr.", "Bob", "1 1", "1 0 0 2 1 0 0 0 0 0 0 0 0 0 0 0"},
                                             {"Vance", " Al", "1 1", "3 0 0 0 0 2 2 0 0 0 0 0 0 0 0 0"}}));
        writeBytes(
            "T001G002.HTG",
            gameText("1 9 94", "Central", "0 0", "0 0 0 0 0 0 0 0 0 0 60 40", "1 1 1 1 1 1 1 1 1 1 1 1 1",
                     {{"Adams", "Tom", "1 1", "2 0 0 4 2 0 0 0 0 0 0 0 0 0 0 0"},
                      {"Smith, Jr.", "Bob", "1 1", "2 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0"}}));
        writeBytes("T001G003.HTG",
                   gameText("1 12 94", "Eastside", "1 1", "0 0 0 0 0 0 0 0 0 0 50 55", zeroOpponent,
                            {{"Adams", "Tom", "1 1", "1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0"}}));
        writeBytes("T001G004.HTG", gameText("2 1 94", "North", "0 2", "0 0 0 0 0 0 0 0 5 4 70 69",
                                            "0 0 0 0 0 0 0 0 0 0 0 2 0", {}));
        writeBytes("T001G005.HTG",
                   gameText("2 5 94", "South", "1 1", "0 0 0 0 0 0 0 0 0 0 60 60", zeroOpponent));
        // No score or opponent value is entered, but Adams has statistics. Queries about scores
        // pass over this game, while those about players count it.
        writeBytes("T001G006.HTG", gameText("2 9 94", "West", "1 0", zeroScores, zeroOpponent,
                                            {{"Adams", "Tom", "1 1", "4 0 0 9 9 0 0 0 0 0 0 0 0 0 0 0"}}));
    }
    static constexpr const char* longLast = "Abcdefghijklmnopqrst";
    static constexpr const char* longFirst = "Abcdefghij";
    // Every game of the team, in date order.
    std::unique_ptr<schedList> allGames(gameFileMgr& mgr) {
        auto games = std::make_unique<schedList>();
        mgr.getDateOpntStrings(*games);
        return games;
    }
};

TEST_F(SeasonQueryTest, ScoresAndWinLossOverAllGames) {
    auto mgr = manager();
    scoreVector scores;
    // Filling both with 7 shows that getScrRec replaces what the caller passes in and does not add
    // to it.
    scores.fill(7);
    winLossVector winLoss;
    winLoss.fill(7);
    mgr.getScrRec(scores, winLoss);
    // The team's finals add up as 57 + 60 + 50 + 70 + 60 + 0 = 297, the opponents' as 51 + 40 + 55
    // + 69 + 60 + 0 = 275.
    EXPECT_EQ(scores, (scoreVector{12, 10, 15, 14, 20, 18, 10, 9, 5, 4, 297, 275}));
    // The pairs are wins and losses for conference, nonconference, tournament and all games. The
    // tie with South and the game against West, 0 to 0, count in none of them.
    EXPECT_EQ(winLoss, (winLossVector{2, 0, 0, 1, 1, 0, 3, 1}));

    for (const auto& f : dirEntries()) std::filesystem::remove(f);
    auto empty = manager();
    empty.getScrRec(scores, winLoss);
    EXPECT_EQ(scores, scoreVector{});
    EXPECT_EQ(winLoss, winLossVector{});
}

TEST_F(SeasonQueryTest, GameTotalsOnlyForGamesWithScoreOrOpponentValues) {
    auto mgr = manager();
    std::string opponent = "untouched";
    statVector totals{};
    // The starting 100 shows two things: a game that is passed over leaves the totals alone, and
    // one that counts is added to them.
    totals[plQuarters] = 100;
    // West has player statistics but neither a score nor opponent values, so it counts as not
    // entered and gives 0.
    EXPECT_EQ(seasonPass(mgr).getGameTotals(dateOpnt("2/9/94", "West", true), opponent, totals), 0);
    EXPECT_EQ(opponent, "untouched");
    EXPECT_EQ(totals[plQuarters], 100);
    EXPECT_EQ(seasonPass(mgr).getGameTotals(dateOpnt("3/9/94", "Nobody", true), opponent, totals), 0);

    EXPECT_EQ(seasonPass(mgr).getGameTotals(dateOpnt("1/5/94", "Lincoln", true), opponent, totals), 1);
    EXPECT_EQ(opponent, "Lincoln");
    // The players' quarters are 4, 0, 2, 1 and 3, which with the 100 from before make 110. The
    // second column goes from 0 to 3 + 1 = 4.
    EXPECT_EQ(totals, (statVector{110, 4, 2, 12, 7, 6, 4, 1, 5, 6, 2, 1, 2, 0, 0, 8}));
    // Opponent values alone count as entered.
    EXPECT_EQ(seasonPass(mgr).getGameTotals(dateOpnt("2/1/94", "North", false), opponent, totals), 1);
    EXPECT_EQ(opponent, "North");
}

TEST_F(SeasonQueryTest, NumberOfGamesAndOpponentTotals) {
    auto mgr = manager();
    schedList games;
    games.insert(dateOpnt("1/5/94", "Lincoln", true));
    games.insert(dateOpnt("1/12/94", "Eastside", true));  // no opponent values
    games.insert(dateOpnt("4/4/94", "Gone", true));       // its file was removed
    games.insert(dateOpnt("1/9/94", "Central", false));
    // The removed game is not counted. Eastside is, although it has no opponent values, because
    // its file is there.
    EXPECT_EQ(seasonPass(mgr).getNGames(games), 3);
    opntVector totals{};
    EXPECT_EQ(seasonPass(mgr).getOpntTotals(games, totals), 3);
    // Each total is Lincoln's value plus the 1 from Central, as 10 + 1 = 11 in the first place;
    // Eastside adds only zeros.
    EXPECT_EQ(totals, (opntVector{11, 4, 36, 19, 11, 7, 9, 21, 15, 12, 3, 10, 8}));
}

TEST_F(SeasonQueryTest, APlayersGameLinesSkipGamesWithoutQuarters) {
    auto mgr = manager();
    auto all = allGames(mgr);
    schedList& games = *all;
    games.insert(dateOpnt("4/4/94", "Gone", true));
    playerGSList rows;
    // The result is the length of the list passed in, six games and the removed one, not the
    // number of rows. Rows are made only for the four games in which Adams has quarters.
    EXPECT_EQ(mgr.getPlGSList("Adams, Tom", games, rows), 7);
    ASSERT_EQ(rows.getCount(), 4);
    const char* labels[] = {"Lincoln", "Central", "Eastside", "West"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows.at(i)->name, labels[i]);
    statVector first{};
    rows.at(0)->getPlStats(first);
    EXPECT_EQ(first, (statVector{4, 3, 1, 10, 6, 4, 2, 1, 5, 3, 2, 1, 2, 0, 0, 8}));

    playerGSList baker;
    // Baker has a record against Lincoln with fouls but 0 quarters, so he gets no row while the
    // result is still 7.
    EXPECT_EQ(mgr.getPlGSList("Baker, Al", games, baker), 7);
    EXPECT_EQ(baker.getCount(), 0);
}

TEST_F(SeasonQueryTest, PlayersAreFoundByTheirWholeDisplayForm) {
    struct Case {
        std::string display;
        std::uint16_t games;
        std::uint16_t quarters;
    };
    // The quarters are sums over the games: Adams has 4 + 2 + 1 + 4 = 11 in four games. Splitting
    // the text at its first comma would look for "Smith" instead of "Smith, Jr.", and trimming
    // blanks would miss " Al", so the whole text has to be compared.
    const Case cases[] = {
        {"Adams, Tom", 4, 11},
        {"Baker, Al", 0, 0},                               // three fouls without quarters
        {std::string(longLast) + ", " + longFirst, 1, 2},  // 32 characters
        {"Smith, Jr., Bob", 2, 3},                         // a comma in the last name
        {"Vance,  Al", 1, 3},                              // a blank leading the first name
        {"Nobody, X", 0, 0},
    };
    auto mgr = manager();
    TNSCollection<seasonRecord> seasons;
    // The records keep the order of the cases, and the loop below relies on it when it uses one
    // index for both.
    for (const auto& c : cases) seasons.insert(std::make_unique<seasonRecord>(c.display));
    const auto all = allGames(mgr);
    const schedList& games = *all;
    EXPECT_EQ(seasonPass(mgr).getSnPlStats(games, seasons), 6);
    for (int i = 0; i < seasons.getCount(); ++i) {
        SCOPED_TRACE(cases[i].display);
        EXPECT_EQ(seasons.at(i)->nGames, cases[i].games);
        EXPECT_EQ(seasons.at(i)->statRec[plQuarters], cases[i].quarters);
    }
    // The names that are hard to split are looked up a second time through getPlGSList, which must
    // find the same number of games as the season totals did.
    for (const auto& c : {cases[2], cases[3], cases[4]}) {
        SCOPED_TRACE(c.display);
        playerGSList rows;
        mgr.getPlGSList(c.display, games, rows);
        EXPECT_EQ(rows.getCount(), c.games);
    }
}

TEST_F(SeasonQueryTest, EachQueryReadsEachGameFileOnce) {
    auto mgr = manager();
    // This fills the manager's lists before the counting starts, so the reading needed for them is
    // not charged to the first query.
    const auto all = allGames(mgr);
    const schedList& games = *all;
    FaultyFileOps ops;
    // Runs the query and returns how many reads it caused, as the difference between the counts
    // before and after.
    const auto reads = [&](auto query) {
        const int before = ops.count(FileOp::read);
        query();
        return ops.count(FileOp::read) - before;
    };
    scoreVector scores;
    winLossVector winLoss;
    EXPECT_EQ(reads([&] { mgr.getScrRec(scores, winLoss); }), 6);
    opntVector opp{};
    EXPECT_EQ(reads([&] { seasonPass(mgr).getOpntTotals(games, opp); }), 6);
    playerGSList rows;
    EXPECT_EQ(reads([&] { mgr.getPlGSList("Adams, Tom", games, rows); }), 6);
    TNSCollection<seasonRecord> seasons;
    for (const char* n : {"Adams, Tom", "Baker, Al", "Smith, Jr., Bob"})
        seasons.insert(std::make_unique<seasonRecord>(n));
    // Three players still cost one read for each of the six games, so the cost grows with the
    // games and not with the players.
    EXPECT_EQ(reads([&] { seasonPass(mgr).getSnPlStats(games, seasons); }), 6);
    std::string opponent;
    statVector totals{};
    EXPECT_EQ(
        reads([&] { seasonPass(mgr).getGameTotals(dateOpnt("1/5/94", "Lincoln", true), opponent, totals); }),
        1);
    // Counting needs only the lists already in memory, so no file is read.
    EXPECT_EQ(reads([&] { seasonPass(mgr).getNGames(games); }), 0);
}

TEST_F(SeasonQueryTest, AnUnreadableGameIsToldOnceAndCountsForNothing) {
    auto mgr = manager();
    // A query returns plain numbers and has no notice to hand back with them, so the message about
    // a game that cannot be read goes through this callback.
    mgr.unreadableGame = notices.presenter();
    // The lists must be read before the faults are in place; otherwise the failure would hit that
    // reading and not the query.
    const auto all = allGames(mgr);
    const schedList& games = *all;
    FaultyFileOps ops;
    ops.failNth(FileOp::openRead, 1);  // the first game of the list: Lincoln
    TNSCollection<seasonRecord> seasons;
    seasons.insert(std::make_unique<seasonRecord>("Adams, Tom"));
    // The result still counts all six games of the list, including the one that could not be read.
    EXPECT_EQ(seasonPass(mgr).getSnPlStats(games, seasons), 6);
    EXPECT_EQ(notices.texts(),
              std::vector<std::string>{"Unable to access game information.  Check the disk."});
    // Adams has quarters in four games; without the one against Lincoln three remain.
    EXPECT_EQ(seasons.at(0)->nGames, 3);
}

}  // namespace
