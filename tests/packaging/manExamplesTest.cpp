// The examples of the file formats page, hooptally(5), are the program's own
// files: each reads into what the page says it holds, and the program writes
// it back byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/games/gameFile.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "tests/support/fileBytes.h"
#include "tests/support/opResultTesting.h"
#include "tests/support/scratchDir.h"

namespace {

// The literal blocks (between ``` lines) of the page's section `heading`,
// each as the file it shows: every line ended by CR LF.
std::vector<std::string> examplesOf(const std::string& heading) {
    // A page that cannot be opened yields no lines and so no blocks, which the size check at the
    // head of each test reports.
    std::ifstream page(HOOPTALLY_SOURCE_DIR "/packaging/man/hooptally.5.scd");
    std::vector<std::string> blocks;
    bool inSection = false, inBlock = false;
    for (std::string line; std::getline(page, line);) {
        // A "# " line counts as a heading only outside a block, since an example may hold such a
        // line itself. Subheadings with "## " do not match and stay within the section.
        if (!inBlock && line.rfind("# ", 0) == 0) inSection = line == "# " + heading;
        if (!inSection) continue;
        if (line == "```") {
            // The same fence opens and closes a block: the first starts a new string, the second
            // ends it, and neither becomes part of the text.
            inBlock = !inBlock;
            if (inBlock) blocks.emplace_back();
        } else if (inBlock) {
            blocks.back() += line + "\r\n";
        }
    }
    return blocks;
}

using FileFormatPage = ScratchDirTest;

TEST_F(FileFormatPage, TheTeamExampleIsATeamFile) {
    const std::vector<std::string> examples = examplesOf("TEAM FILE");
    ASSERT_EQ(examples.size(), 1u);
    teamFile team;
    std::istringstream in(examples[0]);
    team.read(in);
    EXPECT_EQ(team.teamName, "Eagles");
    ASSERT_EQ(team.roster->getCount(), 2);
    const playerName* adams = team.findPlayer("Adams, Tom");
    const playerName* baker = team.findPlayer("Baker, Al");
    ASSERT_NE(adams, nullptr);
    ASSERT_NE(baker, nullptr);
    EXPECT_EQ(adams->onRoster, 1);
    EXPECT_EQ(adams->dataEntered, 0);
    EXPECT_EQ(baker->onRoster, 1);
    EXPECT_EQ(baker->dataEntered, 1);
    // Writing back what was read shows that reading lost nothing, including fields not checked
    // above.
    std::ostringstream out;
    team.write(out);
    EXPECT_EQ(out.str(), examples[0]);
}

TEST_F(FileFormatPage, TheGameExampleIsAGameFile) {
    const std::vector<std::string> examples = examplesOf("GAME FILE");
    ASSERT_EQ(examples.size(), 1u);
    writeBytes("T001G001.HTG", examples[0]);
    gameFile game("T001G001.HTG");
    ASSERT_EQ(game.stale, 0);
    EXPECT_EQ(game.schedItem.month, 1);
    EXPECT_EQ(game.schedItem.day, 5);
    EXPECT_EQ(game.schedItem.opponent, "Lincoln");
    EXPECT_TRUE(game.schedItem.home);
    EXPECT_EQ(game.schedItem.category, catConference);
    EXPECT_EQ(game.getTeamScore(), 57);
    EXPECT_EQ(game.getOpntScore(), 51);
    opntVector opponent{};
    game.opntRec.getOpntRecord(opponent);
    // The second, fourth and sixth values are the shots made, and they agree with the opponent's
    // score: 3 x 3 + 2 x 18 + 6 = 51.
    EXPECT_EQ(opponent, (opntVector{10, 3, 35, 18, 10, 6, 8, 20, 14, 11, 2, 9, 7}));
    playerRecord* baker = game.getPlayerRec("Baker, Al");
    ASSERT_NE(baker, nullptr);
    statVector stats{};
    baker->getStatRecord(stats);
    EXPECT_EQ(stats, (statVector{4, 3, 1, 10, 6, 4, 2, 1, 5, 3, 2, 1, 2, 0, 0, 8}));
    // 3 x 1 + 2 x 6 + 2, as the page says points are made.
    EXPECT_EQ(game.getTotalPts(), 17);
    EXPECT_EQ(game.content(), examples[0]);
}

TEST_F(FileFormatPage, TheSettingsExampleIsWhatANewInstallationHas) {
    const std::vector<std::string> examples = examplesOf("SETTINGS FILE");
    ASSERT_EQ(examples.size(), 1u);
    // No settings file exists here yet, so the manager holds its defaults, and write puts them on
    // disk for the comparison with the page.
    reportMgr fresh(scratch.path() / "HTSTAT.RPT");
    ASSERT_EQ(fresh.write(), 0);
    EXPECT_EQ(fileBytes("HTSTAT.RPT"), examples[0]);
    // The other direction: the example is read under a second name, so the settings compared come
    // from the page and not from the file just written.
    writeBytes("OTHER.RPT", examples[0]);
    const reportMgr read(scratch.path() / "OTHER.RPT");
    EXPECT_TRUE(read.gmRpt == fresh.gmRpt && read.tsgRpt == fresh.tsgRpt && read.tsRpt == fresh.tsRpt &&
                read.psRpt == fresh.psRpt && read.rteRec == fresh.rteRec);
}

}  // namespace
