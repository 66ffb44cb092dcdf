// A season is a library object: two of them on two directories live side
// by side in one process, and each stored-file kind takes a change on top
// of what another program wrote meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/games/scheduleItem.h"
#include "core/season.h"
#include "tests/support/fileBytes.h"
#include "tests/support/opResultTesting.h"
#include "tests/support/scratchDir.h"

namespace {

// A new game file has its scores without the blank a rewrite puts after each.
const std::string zeroScores = "0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeroOpponent = "0 0 0 0 0 0 0 0 0 0 0 0 0";
const std::string zeroStats = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

class SeasonTest : public ScratchDirTest {};

TEST_F(SeasonTest, TwoSeasonsInOneProcessEachWriteTheirOwnTeamsRoster) {
    std::filesystem::create_directory("north");
    std::filesystem::create_directory("south");
    season north("north");
    season south("south");
    ASSERT_EQ(north.claim(), claimResult::held);
    ASSERT_EQ(south.claim(), claimResult::held);
    ASSERT_TRUE(north.addTeam("Eagles"));
    ASSERT_TRUE(south.addTeam("Hawks"));
    // Interleaved, so that neither could lean on the other's selection.
    ASSERT_TRUE(north.team().addPlayer(std::make_unique<playerName>("Adams", "Tom")));
    ASSERT_TRUE(south.team().addPlayer(std::make_unique<playerName>("Baker", "Al")));
    ASSERT_TRUE(south.games()->addGame(scheduleItem("1/9/26", "Lincoln", true, catConference)));
    ASSERT_TRUE(north.games()->addGame(scheduleItem("1/5/26", "Central", false, catTournament)));

    EXPECT_EQ(fileBytes("north/TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
    EXPECT_EQ(fileBytes("south/TEAM001.HTT"), crlfLines({"Hawks", "Baker", "Al", "1 0"}));
    EXPECT_EQ(fileBytes("north/T001G001.HTG"), crlfLines({"1 5 26", "Central", "0 2", zeroScores,
                                                          zeroOpponent, "Adams", "Tom", "1 0", zeroStats}));
    EXPECT_EQ(fileBytes("south/T001G001.HTG"), crlfLines({"1 9 26", "Lincoln", "1 0", zeroScores,
                                                          zeroOpponent, "Baker", "Al", "1 0", zeroStats}));
    // Each season's selected game is the one it added.
    ASSERT_NE(north.game(), nullptr);
    EXPECT_EQ(north.game()->schedItem.opponent, "Central");
    EXPECT_EQ(south.game()->schedItem.opponent, "Lincoln");
}

// A team file with a twin but for letter case shares its games with it:
// it is not selected, and the team selected before stays.
TEST_F(SeasonTest, ATeamFileThatSharesItsGamesIsNotSelected) {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
    writeBytes("team001.htt", crlfLines({"Hawks"}));
    writeBytes("TEAM002.HTT", crlfLines({"Owls"}));
    season s(".");
    ASSERT_TRUE(s.selectTeam("Owls"));
    for (const char* name : {"Eagles", "Hawks"}) {
        SCOPED_TRACE(name);
        const opResult r = s.selectTeam(name);
        EXPECT_TRUE(r.isRefused());
        EXPECT_EQ(
            r.reason(),
            "The team files TEAM001.HTT and team001.htt differ only in letter case and share their game "
            "files.  Rename or remove one of them.");
        EXPECT_EQ(s.team().teamName, "Owls");
        ASSERT_NE(s.games(), nullptr);
        EXPECT_EQ(s.games()->teamFileName, "TEAM002.HTT");
    }
}

TEST_F(SeasonTest, SelectingByNameAndGameTextFindsTheFilesOrSaysWhy) {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
    writeBytes("T001G001.HTG", crlfLines({"1 5 26", "Central", "0 2", zeroScores, zeroOpponent}));
    season s(".");
    EXPECT_TRUE(s.selectTeam("Hawks").isRefused());
    EXPECT_FALSE(s.team().teamExists());
    ASSERT_TRUE(s.selectTeam("Eagles"));
    EXPECT_TRUE(s.selectGame("Jan 5 Lincoln AWAY").isRefused());
    ASSERT_TRUE(s.selectGame("Jan  5 Central   AWAY"));
    EXPECT_EQ(s.game()->schedItem.opponent, "Central");
    // Mending gives the game the record adding the player would have written.
    ASSERT_TRUE(s.mendSelectedTeam());
    EXPECT_EQ(fileBytes("T001G001.HTG"), crlfLines({"1 5 26", "Central", "0 2", zeroScores + " ",
                                                    zeroOpponent, "Adams", "Tom", "1 0", zeroStats}));
}

// Every stored file takes a change through the same rewrite: a file written
// by another program since it was read is read again, and the change is
// made on top of what it now holds.
TEST_F(SeasonTest, EveryStoredFileKindIsReadAgainAndTheChangeMadeOnTop) {
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 0"}));
    writeBytes("T001G001.HTG", crlfLines({"1 5 26", "Central", "0 2", zeroScores, zeroOpponent, "Adams",
                                          "Tom", "1 0", zeroStats}));
    season s(".");
    ASSERT_TRUE(s.selectTeam("Eagles"));
    ASSERT_TRUE(s.selectGame(0));
    ASSERT_TRUE(s.settings().write());

    // Another program changes each file behind the season's back.
    writeBytes("TEAM001.HTT", crlfLines({"Eagles", "Adams", "Tom", "1 0", "Zane", "Ed", "1 0"}));
    writeBytes("T001G001.HTG", crlfLines({"1 5 26", "Central", "0 2", "1 2 0 0 0 0 0 0 0 0 1 2 ",
                                          zeroOpponent, "Adams", "Tom", "1 0", zeroStats}));
    std::string settings = fileBytes("HTSTAT.RPT");
    const std::string firstLine = settings.substr(0, settings.find("\r\n"));
    settings.replace(0, firstLine.size(), "1 0" + firstLine.substr(3));
    writeBytes("HTSTAT.RPT", settings);

    struct Case {
        const char* kind;
        std::function<opResult()> change;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"team", [&] { return s.team().addPlayer(std::make_unique<playerName>("Baker", "Al")); },
         [&] {
             EXPECT_EQ(fileBytes("TEAM001.HTT"), crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al",
                                                            "1 0", "Zane", "Ed", "1 0"}));
         }},
        {"game",
         [&] {
             opntRecord opponent;
             opponent.opntRec[opFouls] = 7;
             return s.game()->setOpntRec(opponent);
         },
         [&] {
             EXPECT_EQ(fileBytes("T001G001.HTG"),
                       crlfLines({"1 5 26", "Central", "0 2", "1 2 0 0 0 0 0 0 0 0 1 2 ",
                                  "0 0 0 0 0 0 0 0 7 0 0 0 0", "Adams", "Tom", "1 0", zeroStats}));
         }},
        {"settings",
         [&] {
             ratingRecord weights = s.settings().rteRec;
             std::array<int, 17> values{};
             weights.getRatingRecord(values);
             values[0] = 5;
             weights.setRatingRecord(values);
             return s.settings().setRteRec(&weights);
         },
         [&] {
             const std::string now = fileBytes("HTSTAT.RPT");
             EXPECT_EQ(now.substr(0, 3), "1 0");  // the other program's value stays
             EXPECT_EQ(now.substr(now.rfind("\r\n", now.size() - 3) + 2, 2),
                       "5 ");  // and the change is on top
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(c.change());
        c.check();
    }
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"HTSTAT.RPT", "T001G001.HTG", "TEAM001.HTT"}));
}

}  // namespace
