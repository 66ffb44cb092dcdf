// "--" ends the report tool's options: every argument after it is an operand,
// one that starts with "--" too, and the options before it still count.
#include "cli/toolArgs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

TEST(ToolArgsTest, TwoDashesEndTheOptions) {
    // The defaults are what a command line gives when it names no player, no game set and no
    // format, so a case lists only what it sets.
    struct parsed {
        toolReport report;
        std::string team;
        std::string player = {};
        std::optional<unsigned short> gameSet = std::nullopt;
        exportFormat format = exportFormat::text;
    };
    // In the second case the first --games is an option and takes "conf", while the one after the
    // dashes is the team. In the player-season case the three arguments after the dashes become
    // report, team and player in turn, and the format given before them still holds.
    const struct {
        const char* name;
        std::vector<std::string> args;
        parsed want;
    } cases[] = {
        {"a team that looks like an option",
         {"season-games", "--", "--Owls"},
         {toolReport::seasonGames, "--Owls"}},
        {"an option's name as a team",
         {"--games", "conf", "season-games", "--", "--games"},
         {toolReport::seasonGames, "--games", "", gamesConference}},
        {"--help after them is a team",
         {"season-games", "--", "--help"},
         {toolReport::seasonGames, "--help"}},
        {"a second -- is an operand", {"season-games", "--", "--"}, {toolReport::seasonGames, "--"}},
        {"every operand after them",
         {"--format=csv", "--", "player-season", "--Owls", "--Smith, Al"},
         {toolReport::playerSeason, "--Owls", "--Smith, Al", std::nullopt, exportFormat::csv}},
        {"a list's team", {"list", "games", "--", "--Owls"}, {toolReport::list, "--Owls"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<toolArgs> args = parseToolArgs(c.args, error);
        // Stops the test here when parsing fails, because the lines below dereference the result.
        ASSERT_TRUE(args) << error;
        // Matters for the case whose team is "--help": the word must not also ask for help.
        EXPECT_FALSE(args->help);
        EXPECT_EQ(args->report, c.want.report);
        EXPECT_EQ(args->team, c.want.team);
        EXPECT_EQ(args->player, c.want.player);
        EXPECT_EQ(args->gameSet, c.want.gameSet);
        EXPECT_EQ(args->format, c.want.format);
    }

    // An option after them is an operand like any other: one too many here,
    // and no option at all there.
    const struct {
        // In the first case "Owls" already fills the one team that season-games takes, so "--dir"
        // and "data" are left over. In the other two the first argument after the dashes stands
        // where the report name belongs.
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"season-games", "Owls", "--", "--dir", "data"}, "too many arguments for season-games"},
        {{"--", "--version"}, "unknown report \"--version\""},
        {{"--", "--games", "conf", "season-games", "Owls"}, "unknown report \"--games\""},
    };
    for (const auto& r : refused) {
        std::string error;
        EXPECT_FALSE(parseToolArgs(r.args, error));
        EXPECT_EQ(error, r.error);
    }
}

// The tool itself: the sample's second team renamed "--Owls" is reached
// after "--" and is an unknown option without it.
TEST(ToolArgsTest, ATeamNamedLikeAnOptionIsReachedAfterTwoDashes) {
    const ScratchDir scratch;
    const std::filesystem::path copy = scratch.path() / "season";
    std::filesystem::create_directory(copy);
    // The season is copied because its team file is rewritten below; the checked-in one must keep
    // its name.
    for (const std::string& name : dirEntries(HOOPTALLY_SAMPLE_DIR))
        if (name.ends_with(".HTT") || name.ends_with(".HTG"))
            std::filesystem::copy_file(std::filesystem::path(HOOPTALLY_SAMPLE_DIR) / name, copy / name);
    std::string team = fileBytes(copy / "TEAM002.HTT");
    // The replacement relies on the team name being the whole first line, so that is checked
    // before anything is cut.
    ASSERT_EQ(team.rfind("Quillmont Owls\r\n", 0), 0u);
    // The tail is taken from the line break on, so only the name changes and the rest of the file
    // keeps its bytes.
    writeBytes(copy / "TEAM002.HTT", "--Owls" + team.substr(team.find("\r\n")));

    const toolResult listed =
        runTool({"--dir", copy.string(), "list", "games", "--", "--Owls"}, scratch.path());
    EXPECT_EQ(listed.status, 0) << listed.err;
    // The expected text was stored for the team's own name; it still matches because the list of
    // games does not show the team.
    EXPECT_EQ(listed.out, fileBytes(std::filesystem::path(HOOPTALLY_SAMPLE_REPORTS_DIR) /
                                    "list-games-quillmont-owls.txt"));
    EXPECT_EQ(listed.err, "");

    // The same command without the dashes: the name is refused as an option, with status 2 and
    // nothing on standard output.
    const toolResult refused = runTool({"--dir", copy.string(), "list", "games", "--Owls"}, scratch.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "hooptally-report: unknown option --Owls\nTry 'hooptally-report --help'.\n");
}

}  // namespace
