/*
 * Checks the sample season twice: as the generator writes it and as it is checked in. One group
 * runs makeSampleSeason() in a scratch directory, compares names and bytes with the checked-in
 * files, and spoils planned games to see checkGame() refuse them. The other copies the checked-in
 * files into a scratch directory and reads them through team files, game files and season queries,
 * against the table of expected values. A change to the season therefore has to reach the
 * generator, the checked-in files and that table together.
 */
#include "sample/sampleSeason.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/dirSearch.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/seasonPass.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/sessionFixture.h"

namespace {

namespace fs = std::filesystem;

// The season checked in beside the generator's source.
fs::path sampleDir() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "sample"; }

// The season's file names, in byte order.
std::vector<std::string> seasonFileNames() {
    // Byte order puts the game files before the team files, since 0 sorts before E. The padding
    // turns 9 into T001G009 and 10 into T001G010.
    std::vector<std::string> names;
    for (int n = 1; n <= 15; ++n)
        names.push_back("T001G" + std::string(n < 10 ? "00" : "0") + std::to_string(n) + ".HTG");
    for (int n = 1; n <= 4; ++n) names.push_back("T002G00" + std::to_string(n) + ".HTG");
    names.push_back("TEAM001.HTT");
    names.push_back("TEAM002.HTT");
    return names;
}

// The team and game files among the entries of `dir`.
std::vector<std::string> dataFilesIn(const fs::path& dir) {
    // The season's directory also holds the generator's source, so names are picked by pattern.
    // They keep the order dirEntries gives, which has to match seasonFileNames().
    std::vector<std::string> out;
    for (const std::string& name : dirEntries(dir))
        if (matchesPattern(name, "TEAM###.HTT") || matchesPattern(name, "T###G###.HTG")) out.push_back(name);
    return out;
}

std::vector<std::string> strings(const schedList& list) {
    std::vector<std::string> out;
    list.forEach([&](const std::string& s) { out.push_back(s); });
    return out;
}

const char* const notEmptyMessage =
    "The sample season is written only into a directory without team or game files.";

class SampleGeneratorTest : public SessionTest {
protected:
    NoticeRecorder notices;
};

TEST_F(SampleGeneratorTest, WritesExactlyTheCheckedInFiles) {
    ASSERT_EQ(makeSampleSeason(), 0);
    EXPECT_TRUE(notices.texts().empty());
    // No temporary file or anything else is left beside the season.
    EXPECT_EQ(dirEntries(), seasonFileNames());
    ASSERT_EQ(dataFilesIn(sampleDir()), seasonFileNames()) << "in " << sampleDir();
    for (const std::string& name : seasonFileNames()) {
        SCOPED_TRACE(name);
        const std::string checkedIn = fileBytes(sampleDir() / name);
        // An empty checked-in file would match an empty generated one, so it counts as a failure
        // of its own.
        EXPECT_FALSE(checkedIn.empty());
        EXPECT_EQ(fileBytes(name), checkedIn) << "the generator and the checked-in season differ; write "
                                                 "the files again as sample/sampleSeason.h says";
    }
    // Nothing stays selected.
    EXPECT_FALSE(currentTeamFile->teamExists());
    EXPECT_EQ(currentGameFile, nullptr);
}

// The names cover a team number the season does not use, a lower-case name, and a game file
// without its team. A refusal returns 2, shows one error box and leaves the file's bytes alone.
TEST_F(SampleGeneratorTest, RefusesADirectoryWithTeamOrGameFiles) {
    // Any letter case counts: the numbers of the new files would shift.
    for (const char* present : {"TEAM005.HTT", "team001.htt", "T003G001.HTG"}) {
        SCOPED_TRACE(present);
        // A new directory for each pass, so the file of the pass before cannot be what causes the
        // refusal.
        const ScratchDir dir;
        writeBytes(present, "Somebody\r\n");
        notices.clear();
        EXPECT_EQ(makeSampleSeason(), 2);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{notEmptyMessage, mfError | mfOKButton}}));
        EXPECT_EQ(dirEntries(), std::vector<std::string>{present});
        EXPECT_EQ(fileBytes(present), "Somebody\r\n");
    }
}

// The generator's own check stops a season that breaks the entry rules or
// does not add up before anything is written.
TEST(SampleSeasonCheckTest, RefusesGamesThatBreakTheRules) {
    using namespace sampleSeason;
    const std::vector<PlannedTeam> season = planSeason();
    const PlannedTeam& comets = season[0];
    // The plan has to pass untouched first; otherwise a case below could be refused for a fault
    // that was there already.
    for (const PlannedTeam& team : season)
        for (const PlannedGame& g : team.games) EXPECT_NO_THROW(checkGame(team, g)) << g.item.opponent;

    // Ashworth (index 0) plays every game as a starter.
    const std::string opener = "Alderwick Comets against Marrowby Academy: ";
    // Each case spoils the opener and names the message expected. Some break more than one rule,
    // so the order of the checks counts: a first quarter of 100 also upsets the sum of the
    // periods, yet the period above 99 has to be reported. In the tie, four tens a side do add up
    // to the finals of 40.
    const struct {
        const char* what;
        void (*spoil)(PlannedGame&);
        const char* message;
    } cases[] = {
        {"quarter above 99", [](PlannedGame& g) { g.scores[scTeamQ1] = 100; }, "a period above 99"},
        {"final off", [](PlannedGame& g) { ++g.scores[scOpntFinal]; },
         "the periods do not add up to the finals"},
        {"five quarters", [](PlannedGame& g) { g.box[0][plQuarters] = 5; }, "more than four quarters"},
        {"six fouls", [](PlannedGame& g) { g.box[0][plFouls] = 6; }, "more than five fouls"},
        {"made above attempted",
         [](PlannedGame& g) { g.box[0][plFtMade] = static_cast<std::uint16_t>(g.box[0][plFtAtt] + 1); },
         "more made than attempted"},
        {"value above 99", [](PlannedGame& g) { g.box[0][plAssists] = 100; }, "a value above 99"},
        {"points off",
         [](PlannedGame& g) {
             // Made and attempted go up together, so made stays within attempted and what breaks
             // is the sum: two points more than the final.
             ++g.box[0][pl2ptMade];
             ++g.box[0][pl2ptAtt];
         },
         "the players' points do not add up to the final"},
        {"points against off", [](PlannedGame& g) { ++g.box[0][plPtsAgainst]; },
         "the points against do not add up to the opponent's final"},
        {"opponent made above attempted",
         [](PlannedGame& g) { std::swap(g.opnt[op3ptMade], g.opnt[op3ptAtt]); },
         "the opponent made more than attempted"},
        {"opponent points off",
         [](PlannedGame& g) {
             // As above, attempts still cover the made throws, and the opponent's baskets give one
             // point too many.
             ++g.opnt[opFtMade];
             ++g.opnt[opFtAtt];
         },
         "the opponent's baskets do not add up to its final"},
        {"line of a player who did not play",
         [](PlannedGame& g) {
             // The cleared line has 0 quarters, which stands for a player who did not get in, so a
             // single charge taken is already too much.
             g.box.back() = statVector{};
             g.box.back()[plChgTaken] = 1;
         },
         "figures for a player who did not play"},
        {"tie", [](PlannedGame& g) { g.scores = scoreVector{10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 40, 40}; },
         "a tie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case, so that the spoiled values do not pile up over the cases.
        PlannedGame game = comets.games[0];
        c.spoil(game);
        try {
            checkGame(comets, game);
            ADD_FAILURE() << "not refused";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), opener + c.message);
        }
    }
    // A game not played yet carries no figures.
    PlannedGame next = season[1].games.back();
    next.opnt[opFouls] = 3;
    try {
        checkGame(season[1], next);
        ADD_FAILURE() << "not refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Quillmont Owls against Greyholt: figures for a game not played");
    }
}

// The checked-in files, copied into a scratch directory and read through the
// program's own readers.
class CheckedInSeasonTest : public SessionTest {
protected:
    // The year is program-wide state that outlasts the fixture, so TearDown sets it back to 0. The
    // tests work on copies and leave the checked-in files alone.
    void SetUp() override {
        setCurrentYear(2026);
        for (const std::string& name : dataFilesIn(sampleDir())) fs::copy_file(sampleDir() / name, name);
    }
    void TearDown() override { setCurrentYear(0); }
    gameFileMgr manager(const char* teamFileName) { return gameFileMgr(scratch.path(), teamFileName); }
    // The game whose date-opponent string is `dateOpnt`.
    std::unique_ptr<gameFile> game(gameFileMgr& games, const std::string& dateOpnt) {
        // The whole string has to match, padding and HOME or AWAY included, which tells two
        // meetings with one opponent apart. No match gives a null pointer, which the caller has to
        // check.
        const dateFileEntry* entry =
            games.getDFList().firstThat([&](const dateFileEntry& e) { return e.dateOpnt == dateOpnt; });
        if (!entry) return nullptr;
        return std::make_unique<gameFile>(entry->path);
    }
    NoticeRecorder notices;
};

struct TeamCase {
    const char* fileName;
    const char* teamName;
    std::vector<std::string> roster;
    std::vector<std::string> schedule;
    // Scheduled games by category, played or not; they add up to the schedule: 8 + 4 + 3 = 15 for
    // the Comets, 3 + 1 + 0 = 4 for the Owls.
    int conference, nonconference, tournament;
    // Pairs of won and lost for conference, nonconference, tournament and all games. For the
    // Comets 6-2, 3-1 and 2-1 add up to 11-4.
    winLossVector winLoss;
    // Sums over the games, team and opponent in turn: four quarters, overtime, final. The Comets'
    // 191 + 190 + 194 + 205 + 19 gives 799.
    scoreVector scoreSums;
    std::vector<std::string> overtime;  // the games that went past four quarters
    // Games with a score: 3 of the Owls' 4, since the one against Greyholt is not played.
    int gamesPlayed;
    std::vector<int> gamesPerPlayer;  // games with quarters, in roster order
};

const std::vector<TeamCase> teams = {
    {"TEAM001.HTT",
     "Alderwick Comets",
     {"Ashworth, Tobin", "Brennick, Caleb", "Castaneda, Luis", "Delmore, Isaac", "Ferrand, Owen",
      "Galloway, Reece", "Hollis, Jamal", "Kwan, Derek", "Lindqvist, Anders", "Moreau, Theo", "Pruitt, Sam",
      "Vance, Eli"},
     {"Nov 25  Marrowby Academy                 HOME", "Nov 29  Westfallow                       AWAY",
      "Dec  5  Dunmerrow                        HOME", "Dec 12  Quillmont                        AWAY",
      "Dec 19  Halvering                        HOME", "Dec 27  Kestrelmoor                      AWAY",
      "Dec 29  Corriwen Falls                   AWAY", "Jan  9  Ostwick Bay                      AWAY",
      "Jan 16  Thistlecombe                     HOME", "Jan 23  Pellerford                       AWAY",
      "Jan 30  Dunmerrow                        AWAY", "Feb  6  Quillmont                        HOME",
      "Feb 13  Halvering                        AWAY", "Feb 20  Saltwyn                          HOME",
      "Feb 27  Ostwick Bay                      HOME"},
     8,
     4,
     3,
     {6, 2, 3, 1, 2, 1, 11, 4},
     {191, 172, 190, 182, 194, 185, 205, 184, 19, 14, 799, 737},
     {"Dec 12  Quillmont                        AWAY", "Jan 30  Dunmerrow                        AWAY"},
     15,
     {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 10, 12}},
    {"TEAM002.HTT",
     "Quillmont Owls",
     {"Abernethy, Cole", "Birch, Mason", "Carraway, Dante", "Eskew, Jonah", "Frost, Wyatt", "Halloran, Ben",
      "Ibarra, Mateo", "Keane, Ryan", "Lott, Gavin", "Sorensen, Pete"},
     {"Dec  5  Saltwyn                          HOME", "Dec 12  Alderwick                        HOME",
      "Feb  6  Alderwick                        AWAY", "Feb 20  Greyholt                         HOME"},
     3,
     1,
     0,
     {0, 2, 1, 0, 0, 0, 1, 2},
     {36, 36, 35, 39, 42, 34, 36, 44, 5, 8, 154, 161},
     {"Dec 12  Alderwick                        HOME"},
     3,
     {3, 3, 3, 3, 3, 3, 3, 3, 3, 2}},
};

TEST_F(CheckedInSeasonTest, TeamsAndRostersReadBack) {
    teamFileManager->buildTeamLists();
    std::vector<std::string> names;
    teamFileManager->nameList()->forEach([&](const std::string& s) { names.push_back(s); });
    EXPECT_EQ(names, (std::vector<std::string>{"Alderwick Comets", "Quillmont Owls"}));
    std::vector<std::string> files;
    teamFileManager->nameFileList()->forEach(
        [&](const teamNameFile& e) { files.push_back(e.name + "|" + e.fileName); });
    EXPECT_EQ(files,
              (std::vector<std::string>{"Alderwick Comets|TEAM001.HTT", "Quillmont Owls|TEAM002.HTT"}));

    for (const TeamCase& t : teams) {
        SCOPED_TRACE(t.teamName);
        // The passes share one current team file, so the team before is closed ahead of opening
        // the next.
        currentTeamFile->closeTeamFile();
        ASSERT_EQ(currentTeamFile->openTeamFile(t.fileName), 0);
        EXPECT_EQ(currentTeamFile->teamName, t.teamName);
        std::vector<std::string> roster;
        currentTeamFile->roster->forEach([&](const playerName& p) {
            roster.push_back(p.fullName);
            // Every player is on the roster and has played at least once.
            EXPECT_EQ(p.onRoster, 1) << p.fullName;
            EXPECT_EQ(p.dataEntered, 1) << p.fullName;
        });
        EXPECT_EQ(roster, t.roster);
    }
    EXPECT_TRUE(notices.texts().empty());
}

// The season runs over the turn of the year, so the order wanted is not alphabetical: Nov 25 comes
// first and Jan 9 follows Dec 29.
TEST_F(CheckedInSeasonTest, SchedulesListInDateOrderByCategory) {
    for (const TeamCase& t : teams) {
        SCOPED_TRACE(t.teamName);
        gameFileMgr games = manager(t.fileName);
        schedList all, conf, nconf, trmt;
        EXPECT_EQ(games.getDateOpntStrings(all), static_cast<int>(t.schedule.size()));
        EXPECT_EQ(strings(all), t.schedule);
        games.getConfDOStrings(conf);
        games.getNConfDOStrings(nconf);
        games.getTrmtDOStrings(trmt);
        EXPECT_EQ(conf.getCount(), t.conference);
        EXPECT_EQ(nconf.getCount(), t.nonconference);
        EXPECT_EQ(trmt.getCount(), t.tournament);
    }
}

// A game not played adds to neither vector: the Owls have four games scheduled, but their record
// of 1-2 covers three.
TEST_F(CheckedInSeasonTest, WonLostRecordAndScoreSums) {
    for (const TeamCase& t : teams) {
        SCOPED_TRACE(t.teamName);
        gameFileMgr games = manager(t.fileName);
        scoreVector scores;
        winLossVector winLoss;
        games.getScrRec(scores, winLoss);
        EXPECT_EQ(winLoss, t.winLoss);
        EXPECT_EQ(scores, t.scoreSums);
    }
}

TEST_F(CheckedInSeasonTest, EveryGameAddsUp) {
    for (const TeamCase& t : teams) {
        gameFileMgr games = manager(t.fileName);
        int played = 0;
        std::vector<std::string> overtime;
        games.getDFList().forEach([&](const dateFileEntry& entry) {
            SCOPED_TRACE(entry.dateOpnt);
            gameFile g(entry.path);
            // Inside the lambda a failed ASSERT gives up this game alone; forEach goes on with the
            // next one, and the counts after the loop may then differ too.
            ASSERT_EQ(g.stale, 0);
            const scoreVector& s = g.scores;
            EXPECT_EQ(s[scTeamQ1] + s[scTeamQ2] + s[scTeamQ3] + s[scTeamQ4] + s[scTeamOT], s[scTeamFinal]);
            EXPECT_EQ(s[scOpntQ1] + s[scOpntQ2] + s[scOpntQ3] + s[scOpntQ4] + s[scOpntOT], s[scOpntFinal]);
            // Points of either side are enough to mark overtime, as one side may score nothing in
            // it.
            if (s[scTeamOT] != 0 || s[scOpntOT] != 0) {
                overtime.push_back(entry.dateOpnt);
                // Overtime is played only from a tie.
                EXPECT_EQ(s[scTeamFinal] - s[scTeamOT], s[scOpntFinal] - s[scOpntOT]);
            }
            ASSERT_EQ(g.getPlayerRecList()->getCount(), static_cast<int>(t.roster.size()));
            const bool hasScore = g.dataEntered() == 1;
            if (hasScore) {
                ++played;
                EXPECT_NE(s[scTeamFinal], s[scOpntFinal]);
                EXPECT_EQ(g.getTotalPts(), s[scTeamFinal]);
                EXPECT_EQ(g.opntRec.getTotalPts(), s[scOpntFinal]);
                const opntVector& o = g.opntRec.opntRec;
                EXPECT_LE(o[op3ptMade], o[op3ptAtt]);
                EXPECT_LE(o[op2ptMade], o[op2ptAtt]);
                EXPECT_LE(o[opFtMade], o[opFtAtt]);
                for (std::uint16_t v : o) EXPECT_LE(v, 99);
            }
            // Each player's line carries a share of the opponent's points, and the shares of the
            // whole roster have to give the opponent's final, in a game without a score as well.
            int against = 0;
            g.getPlayerRecList()->forEach([&](const playerRecord& r) {
                SCOPED_TRACE(r.name->fullName);
                const statVector& v = r.statRec;
                EXPECT_LE(v[plQuarters], 4);
                EXPECT_LE(v[plFouls], 5);
                EXPECT_LE(v[pl3ptMade], v[pl3ptAtt]);
                EXPECT_LE(v[pl2ptMade], v[pl2ptAtt]);
                EXPECT_LE(v[plFtMade], v[plFtAtt]);
                for (std::uint16_t x : v) EXPECT_LE(x, 99);
                // A player who did not get in has no line at all, and only
                // a player with a line is marked as having statistics.
                EXPECT_EQ(v[plQuarters] == 0, r.played() == 0);
                EXPECT_EQ(r.name->dataEntered, r.played());
                EXPECT_EQ(r.name->onRoster, 1);
                if (!hasScore) {
                    EXPECT_EQ(r.played(), 0);
                }
                against += v[plPtsAgainst];
            });
            EXPECT_EQ(against, s[scOpntFinal]);
        });
        EXPECT_EQ(played, t.gamesPlayed) << t.teamName;
        EXPECT_EQ(overtime, t.overtime) << t.teamName;
    }
}

// The team totals of one side as the other side's opponent values.
opntVector asOpponent(gameFile& g) {
    // The values are placed by position, so their order has to be that of opntVector. The last two
    // places are the opponent's won and lost games, which the totals of one game cannot give, so
    // they stay 0.
    statVector totals{};
    g.getStatTotals(totals);
    return {totals[pl3ptAtt],
            totals[pl3ptMade],
            totals[pl2ptAtt],
            totals[pl2ptMade],
            totals[plFtAtt],
            totals[plFtMade],
            totals[plOffReb],
            totals[plDefReb],
            totals[plFouls],
            totals[plTurnovers],
            totals[plBlkShots],
            0,
            0};
}

// Each meeting is stored twice, once in each team's files, with the sides swapped; the opponent
// values in one file have to be the team totals of the other.
TEST_F(CheckedInSeasonTest, MeetingsOfTheTwoTeamsAgreeFromBothBenches) {
    gameFileMgr comets = manager("TEAM001.HTT");
    gameFileMgr owls = manager("TEAM002.HTT");
    const struct {
        const char* cometsGame;
        const char* owlsGame;
        // Dec 12 is the Comets' fourth game, so 2-1 covers the three before it; Feb 6 is their
        // twelfth, and 8-3 covers eleven.
        int cometsWon, cometsLost;  // the Comets' record before the game
    } meetings[] = {
        {"Dec 12  Quillmont                        AWAY", "Dec 12  Alderwick                        HOME", 2,
         1},
        {"Feb  6  Quillmont                        HOME", "Feb  6  Alderwick                        AWAY", 8,
         3},
    };
    for (const auto& m : meetings) {
        SCOPED_TRACE(m.cometsGame);
        const std::unique_ptr<gameFile> ours = game(comets, m.cometsGame);
        const std::unique_ptr<gameFile> theirs = game(owls, m.owlsGame);
        // game() gives null for a string that matches nothing, and the lines below read through
        // both pointers.
        ASSERT_TRUE(ours && theirs);
        EXPECT_EQ(ours->schedItem.category, catConference);
        EXPECT_EQ(theirs->schedItem.category, catConference);
        // Team values stand at even places, the opponent's at the odd place after each, so a step
        // of 2 takes one pair: place 0 here is compared with place 1 there, and the other way
        // round.
        for (int i = 0; i < scoresSize; i += 2) {
            EXPECT_EQ(ours->scores[i], theirs->scores[i + 1]) << "score " << i;
            EXPECT_EQ(ours->scores[i + 1], theirs->scores[i]) << "score " << i;
        }
        opntVector ourOpponent = ours->opntRec.opntRec;
        opntVector theirOpponent = theirs->opntRec.opntRec;
        EXPECT_EQ(theirOpponent[opGamesWon], m.cometsWon);
        EXPECT_EQ(theirOpponent[opGamesLost], m.cometsLost);
        // Cleared in both copies because asOpponent() gives 0 there; the Comets' record has to be
        // checked before this.
        ourOpponent[opGamesWon] = ourOpponent[opGamesLost] = 0;
        theirOpponent[opGamesWon] = theirOpponent[opGamesLost] = 0;
        EXPECT_EQ(ourOpponent, asOpponent(*theirs));
        EXPECT_EQ(theirOpponent, asOpponent(*ours));
    }
}

TEST_F(CheckedInSeasonTest, SeasonQueriesAgreeWithTheGames) {
    for (const TeamCase& t : teams) {
        SCOPED_TRACE(t.teamName);
        gameFileMgr games = manager(t.fileName);
        schedList all;
        games.getDateOpntStrings(all);
        const int nGames = static_cast<int>(t.schedule.size());
        EXPECT_EQ(seasonPass(games).getNGames(all), nGames);

        opntVector opponents{};
        // The return value counts scheduled games, so the Owls give 4, although the game without a
        // score adds nothing to the sum.
        EXPECT_EQ(seasonPass(games).getOpntTotals(all, opponents), nGames);
        EXPECT_EQ(opntRecord{opponents}.getTotalPts(), t.scoreSums[scOpntFinal]);

        TNSCollection<seasonRecord> season;
        // One record per player, put in roster order, so the loop below finds a player's record by
        // the same index.
        for (const std::string& name : t.roster) season.insert(std::make_unique<seasonRecord>(name));
        EXPECT_EQ(seasonPass(games).getSnPlStats(all, season), nGames);
        int points = 0;
        for (std::size_t i = 0; i < t.roster.size(); ++i) {
            SCOPED_TRACE(t.roster[i]);
            const seasonRecord& rec = *season.at(static_cast<int>(i));
            EXPECT_EQ(rec.nGames, t.gamesPerPlayer[i]);
            // Added up over the roster, to be compared with the team's finals after the loop: 799
            // for the Comets, 154 for the Owls.
            points += playerPoints(rec.statRec);
            // The player's game rows add up to the season record.
            playerGSList rows;
            // The return value counts the games looked at, while rows holds those the player got
            // into: the eleventh Comets player has 10 rows out of 15 games.
            EXPECT_EQ(games.getPlGSList(t.roster[i], all, rows), nGames);
            EXPECT_EQ(rows.getCount(), rec.nGames);
            statVector sum{};
            rows.forEach([&](const playerGameStats& row) {
                for (int k = 0; k < statRecSize; ++k)
                    sum[k] = static_cast<std::uint16_t>(sum[k] + row.plStats[k]);
            });
            EXPECT_EQ(sum, rec.statRec);
        }
        EXPECT_EQ(points, t.scoreSums[scTeamFinal]);

        // Every game with a score gives its totals; a game not played yet
        // gives none.
        int withTotals = 0;
        for (const std::string& dateOpnt : t.schedule) {
            // A marker text: when getGameTotals() returns anything but 1, the name has to be left
            // as it was.
            std::string opponent = "untouched";
            statVector totals{};
            if (seasonPass(games).getGameTotals(dateOpnt, opponent, totals) == 1) {
                ++withTotals;
                // The date takes the first 8 characters. The added space catches a name cut off
                // inside a word: Quillmon would be followed by a t.
                EXPECT_EQ(opponent + " ", dateOpnt.substr(8, opponent.size() + 1));
            } else {
                EXPECT_EQ(opponent, "untouched");
            }
        }
        EXPECT_EQ(withTotals, t.gamesPlayed);
    }
}

}  // namespace
