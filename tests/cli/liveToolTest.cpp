// hooptally-report on a game recorded live: pbp and flow in their formats
// and the site's play-by-play page against stored files, and the audit's
// check of the stored values against the log.
//
// After a change meant to change them:
//   HOOPTALLY_UPDATE_LIVE_GOLDEN=1 build/tests/test_cli --gtest_filter='LiveToolTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/reportTool.h"
#include "core/live/eventLog.h"
#include "core/live/liveGame.h"
#include "tests/support/fileBytes.h"
#include "tests/support/liveFixture.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

// The directory comes from the build as a macro, so the stored files are found whatever directory
// the test is started in, provided the macro holds an absolute path.
const fs::path goldenDir = HOOPTALLY_LIVE_GOLDEN_DIR;

struct toolRunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process with string streams in place of the standard ones, so
// status, output and error text can be checked separately.
toolRunResult tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runReportTool(args, out, err);
    return {status, out.str(), err.str()};
}

void expectGolden(const std::string& name, const std::string& bytes) {
    SCOPED_TRACE(name);
    const fs::path path = goldenDir / name;
    // Only the first character counts: a value starting with 1 rewrites the stored file, while an
    // unset variable, an empty one or 0 compares as usual.
    if (const char* update = std::getenv("HOOPTALLY_UPDATE_LIVE_GOLDEN");
        update != nullptr && *update == '1') {
        // An update run returns before the comparison, so its success says nothing about the
        // output. The rewritten files have to be read through.
        writeBytes(path, bytes);
        return;
    }
    EXPECT_EQ(bytes, fileBytes(path));
}

class LiveToolTest : public ScratchDirTest {
protected:
    // The constructor uses EXPECT because the ASSERT macros return from the function they stand
    // in, which a constructor does not allow. The events go into the log only and are not posted
    // to the stored game, a difference the audit test depends on.
    LiveToolTest() {
        liveFixture::writeSeason(scratch.path());
        eventLog log(scratch.path() / "T001G001.HTL");
        EXPECT_TRUE(log.open(scheduleItem("1/5/26", "Lincoln", true, catConference), true).ok());
        std::vector<liveEvent> events = liveFixture::handWorkedGame();
        EXPECT_TRUE(log.append(events).ok());
    }
    const std::string game = "Jan 5 Lincoln HOME";
};

}  // namespace

TEST_F(LiveToolTest, PlayByPlayAndFlowInEveryFormat) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"pbp", "Eagles", game}, "pbp.txt"},
        {{"pbp", "Eagles", game, "--format", "csv"}, "pbp.csv"},
        {{"pbp", "Eagles", game, "--format", "json"}, "pbp.json"},
        {{"flow", "Eagles", game}, "flow.txt"},
        {{"flow", "Eagles", game, "--format", "tsv"}, "flow.tsv"},
        {{"flow", "Eagles", game, "--format", "json"}, "flow.json"},
    };
    for (const auto& [args, golden] : cases) {
        const toolRunResult r = tool(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        expectGolden(golden, r.out);
    }
}

TEST_F(LiveToolTest, TheSiteHasAPlayByPlayPageWithTheGameFlowChart) {
    // The fixture's game on 1/5/26 against Lincoln becomes the page name
    // 2026-01-05-lincoln-play-by-play.html, which the index has to link to.
    const toolRunResult r = tool({"site", "Eagles", "--out", (scratch.path() / "site").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string page =
        fileBytes(scratch.path() / "site" / "games" / "2026-01-05-lincoln-play-by-play.html");
    expectGolden("play-by-play.html", page);
    // The margin at the start and after each of the 9 scores.
    std::size_t circles = 0;
    // Searching on from at + 1 steps past the circle just found; without it the loop would find
    // the same one forever.
    for (std::size_t at = page.find("<circle"); at != std::string::npos; at = page.find("<circle", at + 1))
        ++circles;
    EXPECT_EQ(circles, 10u);
    EXPECT_NE(page.find("<title>OT 10-8: +2</title>"), std::string::npos);
    EXPECT_NE(fileBytes(scratch.path() / "site" / "index.html")
                  .find("href=\"games/2026-01-05-lincoln-play-by-play.html\""),
              std::string::npos);
}

TEST_F(LiveToolTest, TheAuditFindsAGameWhoseStoredValuesDifferFromItsLog) {
    // Nothing has been posted yet, so the log is ahead of the stored values and the audit reports
    // the game with exit 1.
    toolRunResult r = tool({"audit", "Eagles"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Jan 5 Lincoln HOME: stored values differ from its event log T001G001.HTL\n");
    {
        // The block destroys the season and the live game before the tool reads the directory
        // again. Posting brings the stored values in line with the log, so the next audit finds
        // nothing.
        season s(scratch.path());
        ASSERT_TRUE(s.selectTeam("Eagles").ok());
        ASSERT_TRUE(s.selectGame(game).ok());
        liveGame live(s.team(), *s.game());
        ASSERT_TRUE(live.open().ok());
        ASSERT_TRUE(live.post().ok());
    }
    r = tool({"audit", "Eagles"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No problems found.\n");
    writeBytes(scratch.path() / "T001G001.HTL", crlfLines({"HOOPTALLY-LIVE 1 1/5/26 HOME Lincoln",
                                                           "1 1 T in Adams, Tom", "1 2 T shot Adams, Tom"}));
    r = tool({"audit", "Eagles"});
    EXPECT_EQ(r.status, 1);
    // Wrapped at 80 columns as every finding.
    EXPECT_EQ(
        r.out,
        "Jan 5 Lincoln HOME: event log T001G001.HTL cannot be read: line 3:\n    unknown event \"shot\"\n");
    // What the audit lists as a finding with exit 1 stops pbp with exit 2, and its message is not
    // wrapped.
    r = tool({"pbp", "Eagles", game});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(
        r.err,
        "hooptally-report: The event log T001G001.HTL cannot be read: line 3: unknown event \"shot\".\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(LiveToolTest, AGameWithoutALogHasNothingToShow) {
    // The game itself still exists, so a missing log is a notice with exit 1, whereas the unknown
    // game name below is a refusal with exit 2.
    fs::remove(scratch.path() / "T001G001.HTL");
    toolRunResult r = tool({"flow", "Eagles", game});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "There is no event log T001G001.HTL.\n");
    EXPECT_EQ(r.out, "");
    r = tool({"pbp", "Eagles", "Jan 6 Lincoln HOME"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "hooptally-report: unknown game \"Jan 6 Lincoln HOME\"; did you mean \"Jan 5 Lincoln HOME\"?\n"
              "Games are named by date, opponent and HOME or AWAY; to list them: hooptally-report list games "
              "Eagles\n");
    r = tool({"pbp", "Eagles"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "hooptally-report: too few arguments for pbp\nTry 'hooptally-report --help'.\n");
}
