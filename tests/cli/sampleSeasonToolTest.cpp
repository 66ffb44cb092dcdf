// Every report of the bundled sample season, from the tool and from the
// program's report makers, must be the same text.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/reports/reportMakers.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/selectionReports.h"
#include "tests/support/toolFixture.h"

namespace {

// The season is read in place by the tool, so nothing may write here; the test compares its bytes
// before and after.
const std::filesystem::path sampleDir = HOOPTALLY_SAMPLE_DIR;

// Every file of a directory with its bytes.
std::map<std::string, std::string> directoryBytes(const std::filesystem::path& dir) {
    // Keyed by name, so two snapshots compare equal whatever order the directory is listed in, and
    // an added, missing or changed file makes them differ.
    std::map<std::string, std::string> files;
    for (const std::string& name : dirEntries(dir)) files[name] = fileBytes(dir / name);
    return files;
}

// Both sides use one settings file, but the program's globals work on a copy of the sample while
// the tool reads the sample itself.
class SampleSeasonToolTest : public ::testing::Test {
protected:
    SampleSeasonToolTest() {
        std::filesystem::create_directory(copy);
        for (const std::string& name : dirEntries(sampleDir)) {
            if (name.ends_with(".HTT") || name.ends_with(".HTG")) {
                std::filesystem::copy_file(sampleDir / name, copy / name);
            }
        }
        // Only the file destination, so the makers print nothing; all other
        // choices stay the built-in ones.
        reportMgr settings(settingsPath);
        setFileOnly(settings);
        // Must be on disk before the first selectTeam() or tool(), since both are given the path
        // and not this object.
        settings.write();
    }
    // The body runs before the members are destroyed, so the session ends while the scratch
    // directory object still exists.
    ~SampleSeasonToolTest() override { endSession(); }

    // Selects the team of `teamFile` in the copy, as the commands do.
    void selectTeam(const std::string& teamFile) {
        startSession(settingsPath);
        // Set on each call because teamFile is a bare name and made() leaves the process in the
        // scratch directory. Every report therefore needs its own selectTeam() first.
        std::filesystem::current_path(copy);
        currentTeamFile->openTeamFile(teamFile);
        programSeason().takeTeam();
    }

    // The maker's report file, made in the copy.
    std::string made(const std::function<int(const std::string&)>& make) {
        const std::string file = (scratch.path() / "REPORT.TXT").string();
        // An earlier report is removed first, so a maker that writes nothing cannot pass with old
        // text.
        std::filesystem::remove(file);
        EXPECT_EQ(make(file), 0);
        std::filesystem::current_path(scratch.path());
        return fileBytes(file);
    }

    // The tool on the checked-in sample itself.
    toolResult tool(std::vector<std::string> args) {
        // The options go in front of the report name. The vector is a copy, so the caller's list
        // stays as it was.
        args.insert(args.begin(), {"--dir", sampleDir.string(), "--settings", settingsPath.string()});
        return runTool(args, scratch.path());
    }

    void expectSame(const std::vector<std::string>& args, const std::string& expected) {
        // Reads the first two arguments unchecked: callers pass at least a report and a team, and
        // a third names the game or player.
        SCOPED_TRACE(args[0] + " " + args[1] + (args.size() > 2 ? " " + args[2] : ""));
        const toolResult r = tool(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, expected);
    }

    // Must stay declared first: the two paths below are initialised from it, in declaration order,
    // before the constructor body uses them.
    ScratchDir scratch;
    std::filesystem::path copy = scratch.path() / "sample";
    std::filesystem::path settingsPath = scratch.path() / "FILEONLY.RPT";
};

TEST_F(SampleSeasonToolTest, EveryReportOfTheSampleSeasonIsTheProgramsText) {
    const std::map<std::string, std::string> before = directoryBytes(sampleDir);
    NoticeRecorder notices;
    int reportsCompared = 0;
    for (const char* teamFile : {"TEAM001.HTT", "TEAM002.HTT"}) {
        selectTeam(teamFile);
        const std::string team = currentTeamFile->teamName;
        schedList games;
        currentGFM->getDateOpntStrings(games);
        // An empty schedule would skip the game loop and pass without comparing a game.
        ASSERT_GT(games.getCount(), 0);

        for (int g = 0; g < games.getCount(); ++g) {
            const std::string game = *games.at(g);
            selectTeam(teamFile);
            // The game's file is found by the same date and opponent text that the schedule list
            // gave. If two entries shared that text, the last one would be opened.
            TNSCollection<dateFileEntry>& entries = currentGFM->getDFList();
            for (int i = 0; i < entries.getCount(); ++i) {
                if (entries.at(i)->dateOpnt == game)
                    currentGameFile = std::make_unique<gameFile>(entries.at(i)->path);
            }
            ASSERT_TRUE(currentGameFile);
            // A game without statistics has no report to compare: the tool must exit with 1,
            // explain on the error stream and print nothing. It is not counted.
            if (!currentGameFile->dataEntered()) {
                const toolResult r = tool({"team-game", team, compactGameName(game)});
                EXPECT_EQ(r.status, 1) << game;
                EXPECT_EQ(r.err, "There are no stats entered for this game.\n");
                EXPECT_EQ(r.out, "");
                continue;
            }
            // These pointers come from the open game file's list, so they are used before the next
            // selectTeam().
            std::vector<const playerRecord*> players;
            playerRecordList* recs = currentGameFile->getPlayerRecList();
            for (int i = 0; i < recs->getCount(); ++i) players.push_back(recs->at(i));
            expectSame({"team-game", team, compactGameName(game)},
                       made([&](const std::string& file) { return selection::makeTGReport(file, players); }));
            ++reportsCompared;
        }

        selectTeam(teamFile);
        expectSame({"season-games", team},
                   made([&](const std::string& file) { return selection::makeTSGReport(file, games); }));
        selectTeam(teamFile);
        TStringCollection names;
        currentTeamFile->getPlayerNames(names);
        expectSame({"season-players", team}, made([&](const std::string& file) {
                       return selection::makeTSReport(file, games, names);
                   }));
        reportsCompared += 2;

        for (int p = 0; p < names.getCount(); ++p) {
            const std::string player = *names.at(p);
            selectTeam(teamFile);
            playerGSList rows;
            currentGFM->getPlGSList(player, games, rows);
            // Players without data or without a game row are passed over, and the tool is not
            // asked about them.
            if (currentTeamFile->getDataEntered(player) == 0 || rows.getCount() == 0) continue;
            expectSame({"player-season", team, player}, made([&](const std::string& file) {
                           return selection::makePSReport(player, file, rows);
                       }));
            ++reportsCompared;
        }
    }
    // Guards against skipped games and players leaving too little compared.
    EXPECT_GT(reportsCompared, 20);
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(directoryBytes(sampleDir), before);
}

}  // namespace
