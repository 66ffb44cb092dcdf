// The analytics subcommands of the built hooptally-report: arguments,
// exit statuses and messages, the formats, careers over several data
// directories, and lists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

// The second line of a refused command line. A name that cannot be found or an empty report ends
// without it, so the tests below add it through their own helpers or leave it out.
const std::string tryHelp = "Try 'hooptally-report --help'.\n";

// In "data": the Eagles (Adams, Baker, Cole) with a win, a loss and a game
// without an entry; the Hawks with a player and no game; the Owls with a
// game and no player; a team whose name html must escape. In "juniors"
// (another data directory) last season's Eagles JV with Adams.
class AnalyticsToolTest : public ::testing::Test {
protected:
    // The working directory decides where the fixture files go, so it is moved to each data
    // directory before teams and games are added there. Adding a team or game before the move
    // would put it in the wrong place.
    AnalyticsToolTest() {
        std::filesystem::create_directory(data);
        std::filesystem::current_path(data);
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        const playerName adams("Adams", "Tom");
        const playerName baker("Baker", "Al");
        // Cole is on the roster but gets no values in either game with statistics, which makes him
        // the player who exists by name and still has nothing to report.
        addFixtureTeam("Eagles", {{"Adams", "Tom"}, {"Baker", "Al"}, {"Cole", "Ed"}});
        // The values run: quarters, three-pointers tried and made, two-pointers tried and made,
        // free throws tried and made, then two kinds of rebounds. Adams here has 2 of 5, 4 of 6
        // and 3 of 4 with 2 + 5 rebounds. The career totals worked out further down depend on
        // these numbers.
        addFixtureGame("1/5/26", "Lincoln", true, catConference, 60, 55,
                       {{adams, playerValues({4, 5, 2, 6, 4, 4, 3, 2, 5, 3, 4, 2, 1, 1, 0, 6})},
                        {baker, playerValues({3, 1, 0, 8, 5, 2, 2, 1, 1, 2, 0, 1, 2, 0, 1, 4})}});
        opntRecord opponent;
        opponent.opntRec = {4, 2, 30, 14, 12, 9, 6, 20, 10, 8, 1, 5, 5};
        // The opponent's record goes to the game added last, so this must come straight after
        // Lincoln and before Central is added. Central then stays without one, which the factors
        // tests need.
        currentGameFile->setOpntRec(opponent);
        addFixtureGame("1/12/26", "Central", false, catNonConference, 48, 50,
                       {{adams, playerValues({4, 3, 1, 7, 3, 2, 2, 0, 4, 1, 2, 0, 3, 0, 0, 8})}});
        // No players and a score of 0 to 0: the game is listed for the Eagles but has no
        // statistics, so the reports have no column or row for it.
        addFixtureGame("2/2/26", "Westfield", true, catConference, 0, 0, {});
        addFixtureTeam("Hawks", {{"Dunn", "Lee"}});
        addFixtureTeam("Owls", {});
        // A tournament game of the Owls. The Eagles have none, so "--games tourn" finds nothing
        // for them, and "Jan 7 Lincoln AWAY" is a real game that is still unknown for the Eagles.
        addFixtureGame("1/7/26", "Lincoln", false, catTournament, 30, 31, {});
        addFixtureTeam("<b>&\"x\"", {{"O'Neil", "Pat"}});
        // Values left off the end count as zero. Five two-pointers make 10 points, the same as the
        // final score.
        addFixtureGame("1/8/26", "Smith & Sons", true, catConference, 10, 8,
                       {{playerName("O'Neil", "Pat"), playerValues({4, 0, 0, 10, 5})}});
        opponent.opntRec = {2, 0, 9, 4, 0, 0, 3, 6, 4, 5, 0, 0, 0};
        // Without this record the factors would leave the game out, and the escaping test would
        // have no page with this opponent's name to look at.
        currentGameFile->setOpntRec(opponent);

        std::filesystem::create_directory(juniors);
        std::filesystem::current_path(juniors);
        addFixtureTeam("Eagles JV", {{"Adams", "Tom"}});
        // December 2024 and January 2025 fall on both sides of the new year, so the season is
        // labelled "2024-25". The games in "data" lie within one year and give plain "2026".
        addFixtureGame("12/1/24", "Lincoln", true, catConference, 30, 20,
                       {{adams, playerValues({4, 2, 1, 4, 2, 4, 2, 1, 2, 0, 3, 1})}});
        addFixtureGame("1/9/25", "Central", true, catConference, 30, 20,
                       {{adams, playerValues({2, 0, 0, 2, 2, 0, 0, 0, 1, 0, 1})}});
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        // Back to the scratch directory once the fixtures are written, so that no test starts
        // inside one of the data directories.
        std::filesystem::current_path(scratch.path());
    }
    // The body of a destructor runs before the members are destroyed, so the session ends while
    // the scratch directory still exists.
    ~AnalyticsToolTest() override { endSession(); }

    // Puts --dir in front of the subcommand, with the full path of "data". The career command
    // refuses --dir and takes its directories from --season, so its tests call runTool directly.
    toolResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", data.string()});
        return runTool(args, scratch.path());
    }

    // Pass false for withDir when the cases are about career. With --dir added they would meet the
    // refusal of --dir instead of the message under test.
    void expectFailures(const std::vector<toolFailure>& cases, bool withDir = true) {
        expectToolFailures(cases, [&](const std::vector<std::string>& args) {
            return withDir ? run(args) : runTool(args, scratch.path());
        });
    }

    // Must stay declared before the two paths below: members are initialised in the order of
    // declaration, and both paths are built from this one.
    ScratchDir scratch;
    std::filesystem::path data = scratch.path() / "data";
    std::filesystem::path juniors = scratch.path() / "juniors";
};

TEST_F(AnalyticsToolTest, BadArgumentsAreRefusedWithExitTwo) {
    // The full text expected on standard error for a bad command line: the tool's name, the
    // message, and the pointer to --help.
    const auto bad = [&](std::string message) { return "hooptally-report: " + message + "\n" + tryHelp; };
    // The cases fall into three groups: too few or too many arguments, values an option cannot
    // take, and options that are valid for some subcommand but not for this one. The last case
    // relies on run() to supply the --dir that career refuses.
    expectFailures({
        {"factors without a team", {"factors"}, 2, bad("too few arguments for factors")},
        {"audit of two teams", {"audit", "Eagles", "Hawks"}, 2, bad("too many arguments for audit")},
        {"list of nothing", {"list"}, 2, bad("too few arguments for list")},
        {"list of coaches",
         {"list", "coaches"},
         2,
         bad("list takes teams, games TEAM or players TEAM, not \"coaches\"")},
        {"list games without a team", {"list", "games"}, 2, bad("too few arguments for list games")},
        {"list teams of a team", {"list", "teams", "Eagles"}, 2, bad("too many arguments for list teams")},
        {"unknown format",
         {"--format", "pdf", "factors", "Eagles"},
         2,
         bad("--format takes text, csv, tsv, json, html or xlsx, not \"pdf\"")},
        {"format twice",
         {"--format", "csv", "--format=json", "factors", "Eagles"},
         2,
         bad("option --format given twice")},
        {"five quarters",
         {"--min", "5", "quarters", "Eagles"},
         2,
         bad("--min takes a number of quarters from 0 to 4, not \"5\"")},
        {"a minimum in words",
         {"--min=two", "quarters", "Eagles"},
         2,
         bad("--min takes a number of quarters from 0 to 4, not \"two\"")},
        {"a minimum for factors",
         {"--min", "2", "factors", "Eagles"},
         2,
         bad("--min does not apply to factors")},
        {"a game set for splits",
         {"--games", "conf", "splits", "Eagles"},
         2,
         bad("--games does not apply to splits")},
        {"a game for the audit",
         {"--game", "Jan 5 Lincoln HOME", "audit", "Eagles"},
         2,
         bad("--game does not apply to audit")},
        {"a game for a list",
         {"--game", "Jan 5 Lincoln HOME", "list", "games", "Eagles"},
         2,
         bad("--game does not apply to list games")},
        {"two players for splits",
         {"--player", "Adams, Tom", "--player", "Baker, Al", "splits", "Eagles"},
         2,
         bad("splits takes one --player")},
        {"a player for factors",
         {"--player", "Adams, Tom", "factors", "Eagles"},
         2,
         bad("--player does not apply to factors")},
        {"players for rating",
         {"--players", "all", "rating", "Eagles"},
         2,
         bad("--players does not apply to rating")},
        {"a season for factors",
         {"--season", "data=Eagles", "factors", "Eagles"},
         2,
         bad("--season does not apply to factors")},
        {"a data directory for a career",
         {"--season", "data=Eagles", "career", "Adams, Tom"},
         2,
         bad("--dir does not apply to career")},
    });
    // These run without --dir so that the fault in --season itself is reported. The third passes
    // "--season==Eagles" as one argument: the first "=" ends the option's name, and the value left
    // is "=Eagles", with an empty directory.
    expectFailures(
        {
            {"a career without seasons", {"career", "Adams, Tom"}, 2, bad("career needs --season DIR=TEAM")},
            {"a season without its team",
             {"--season", "data", "career", "Adams, Tom"},
             2,
             bad("--season takes DIR=TEAM, not \"data\"")},
            {"a season without its directory",
             {"--season="
              "=Eagles",
              "career", "Adams, Tom"},
             2,
             bad("--season takes DIR=TEAM, not \"=Eagles\"")},
        },
        false);
}

TEST_F(AnalyticsToolTest, UnknownNamesGiveExitTwoAndNothingOnStandardOutput) {
    // An unknown name is not a mistake in usage, so the pointer to --help is missing here. The
    // helpers below add a hint with the command that lists the right names.
    const auto fail = [](std::string message) { return "hooptally-report: " + message + "\n"; };
    const std::string list = "hooptally-report --dir " + data.string() + " list ";
    // The directory is a parameter because the hint must repeat the one searched: the path given
    // to --dir, or for career the directory as written in --season.
    const auto team = [&](const std::string& message, const std::string& dir) {
        return fail(message) + "To list the teams: hooptally-report --dir " + dir + " list teams\n";
    };
    // The hint names the Eagles outright, so this helper and the next one suit cases about the
    // Eagles alone.
    const auto game = [&](const std::string& message) {
        return fail(message) + "Games are named by date, opponent and HOME or AWAY; to list them: " + list +
               "games Eagles\n";
    };
    const auto player = [&](const std::string& message) {
        return fail(message) + "Players are named \"Last, First\"; to list them: " + list +
               "players Eagles\n";
    };
    // Near misses get a suggestion: a missing space in "Adams,Tom", or the 6th for the 5th of
    // January. "Dunn, Lee" and "Jan 7 Lincoln AWAY" belong to other teams and resemble nothing of
    // the Eagles, so they get the hint without a suggestion.
    expectFailures({
        {"unknown team", {"splits", "Falcons"}, 2, team("unknown team \"Falcons\"", data.string())},
        {"unknown team to list",
         {"list", "players", "Falcons"},
         2,
         team("unknown team \"Falcons\"", data.string())},
        {"unknown player for splits",
         {"--player", "Adams,Tom", "splits", "Eagles"},
         2,
         player("unknown player \"Adams,Tom\"; did you mean \"Adams, Tom\"?")},
        {"unknown player for rating",
         {"--player", "Dunn, Lee", "rating", "Eagles"},
         2,
         player("unknown player \"Dunn, Lee\"")},
        {"unknown game",
         {"--game", "Jan 6 Lincoln HOME", "factors", "Eagles"},
         2,
         game("unknown game \"Jan 6 Lincoln HOME\"; did you mean \"Jan 5 Lincoln HOME\"?")},
        {"a game outside the set",
         {"--game", "Jan 7 Lincoln AWAY", "quarters", "Eagles"},
         2,
         game("unknown game \"Jan 7 Lincoln AWAY\"")},
    });
    // A missing directory ends with one line, since there are no teams in it to list. In the last
    // case the note about the one season comes first and the failure after it; with another season
    // that has the player, the note alone would appear and the career would go on.
    expectFailures(
        {
            {"unknown season directory",
             {"--season", "nowhere=Eagles", "career", "Adams, Tom"},
             2,
             fail("cannot use the data directory nowhere")},
            {"unknown team of a season",
             {"--season", "juniors=Eagles", "career", "Adams, Tom"},
             2,
             team("unknown team \"Eagles\"; did you mean \"Eagles JV\"?", "juniors")},
            {"a player in no season",
             {"--season", "data=Hawks", "career", "Adams, Tom"},
             2,
             "hooptally-report: \"Adams, Tom\" has no statistics in Hawks (data)\n" +
                 fail("\"Adams, Tom\" has no statistics in any season given")},
        },
        false);
}

TEST_F(AnalyticsToolTest, NothingToReportGivesExitOneWithTheReason) {
    // Status 1 means that the names were understood but left nothing to show, as opposed to 2 for
    // names or arguments that are wrong. In the last case the note explains why the chosen game
    // was dropped before the general message.
    expectFailures({
        {"no game with statistics", {"factors", "Owls"}, 1, "No game with statistics was chosen.\n"},
        {"none in the game set",
         {"--games", "tourn", "factors", "Eagles"},
         1,
         "No game with statistics was chosen.\n"},
        {"a game without statistics",
         {"--game", "Feb 2 Westfield HOME", "factors", "Eagles"},
         1,
         "No game with statistics was chosen.\n"},
        {"no player with statistics",
         {"rating", "Hawks"},
         1,
         "No player has statistics in the chosen games.\n"},
        {"a player without statistics",
         {"--player", "Cole, Ed", "rating", "Eagles"},
         1,
         "No player has statistics in the chosen games.\n"},
        {"only a game without the opponent's statistics",
         {"--game", "Jan 12 Central AWAY", "factors", "Eagles"},
         1,
         "hooptally-report: Jan 12 Central AWAY has no opponent statistics: left out of the factors\n"
         "No game with statistics was chosen.\n"},
    });
}

// Central has Adams' statistics but none of the opponent's: counted, its
// possessions would be 0. It is left out, named on standard error, and the
// season is Lincoln's alone.
TEST_F(AnalyticsToolTest, FactorsLeaveOutAGameWithoutTheOpponentsStatistics) {
    // Asks for the whole season, so both games with Adams' statistics are candidates and Central
    // has to be dropped by the tool itself.
    const toolResult all = run({"--format", "csv", "factors", "Eagles"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err,
              "hooptally-report: Jan 12 Central AWAY has no opponent statistics: left out of the factors\n");
    // The same report with Lincoln chosen by name. Central is not among the chosen games, so there
    // is no note about it.
    const toolResult lincoln = run({"--format", "csv", "--game", "Jan 5 Lincoln HOME", "factors", "Eagles"});
    EXPECT_EQ(lincoln.err, "");
    // Comparing the complete outputs also covers the season's totals: a trace of Central in the
    // sums would make them differ even if its name were absent.
    EXPECT_EQ(all.out, lincoln.out);
    EXPECT_EQ(all.out.find("Central"), std::string::npos);
}

TEST_F(AnalyticsToolTest, ListsGiveOneNamePerLine) {
    // The team with markup in its name was added last but is listed first, since "<" sorts before
    // the letters. A team without players gives empty output and still exits with 0. In csv the
    // names are quoted because they contain a comma.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"list", "teams"}, "<b>&\"x\"\nEagles\nHawks\nOwls\n"},
        {{"list", "games", "Eagles"}, "Jan 5 Lincoln HOME\nJan 12 Central AWAY\nFeb 2 Westfield HOME\n"},
        {{"list", "players", "Eagles"}, "Adams, Tom\nBaker, Al\nCole, Ed\n"},
        {{"list", "players", "Owls"}, ""},
        {{"--format", "csv", "list", "players", "Eagles"},
         "Kind,Row\r\nplayer,\"Adams, Tom\"\r\nplayer,\"Baker, Al\"\r\nplayer,\"Cole, Ed\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const toolResult r = run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
    }
}

// Adams' seasons, worked out by hand:
// 2024-25 (Dec 2024, Jan 2025): 6 quarters; 3P 1 of 2, 2P 4 of 6, FT 2 of 4:
// 13 points, FG 5 of 8; 4 rebounds, 4 assists, 1 steal; rating 13 + 4 + 4 +
// 1 - 5 misses = 17.
// 2026: 8 quarters; 3P 3 of 8, 2P 7 of 13, FT 5 of 6: 28 points, FG 10 of 21;
// 11 rebounds, 6 assists, 2 steals, 1 block; 4 fouls, 4 turnovers, 14 points
// against, 12 misses: rating 28 + 11 + 6 + 2 + 1 - 12 - 4 - 4 - 14 = 14.
// Career: 41 points in 4 games (10.25: 10.3), FG 15 of 29, 3P 4 of 10, FT 7
// of 10, 15 rebounds, 10 assists, 3 steals; rating 31.
// The Hawks season has no Adams: a note, and the career goes on.
TEST_F(AnalyticsToolTest, ACareerRunsOverSeasonsInTheirOwnDataDirectories) {
    // The directories are relative and are found from the scratch directory, where the tool is
    // run. The season without Adams is given between the other two, to show that it does not stop
    // the ones after it.
    const toolResult r = runTool({"--format", "csv", "career", "Adams, Tom", "--season", "juniors=Eagles JV",
                                  "--season", "data=Hawks", "--season", "data=Eagles"},
                                 scratch.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "hooptally-report: \"Adams, Tom\" has no statistics in Hawks (data)\n");
    // Career percentages come from the summed shots, not from the seasons' percentages: 15 of 29
    // is 51.7, while the mean of 62.5 and 47.6 would be about 55. Averages are likewise totals
    // over games: 15 rebounds in 4 games are 3.75, shown as 3.8. Ratings are added: 17 + 14 = 31.
    EXPECT_EQ(r.out,
              "Kind,Row,Games,Qtrs,Tot Pts,Pts/Game,Reb/Game,Ast/Game,Stl/Game,2&3 %,3pt %,FT %,Rtng\r\n"
              "season,2024-25,2,6,13,6.5,2.0,2.0,0.5,62.5,50.0,50.0,17\r\n"
              "season,2026,2,8,28,14.0,5.5,3.0,1.0,47.6,37.5,83.3,14\r\n"
              "career,Career,4,14,41,10.3,3.8,2.5,0.8,51.7,40.0,70.0,31\r\n");
}

TEST_F(AnalyticsToolTest, ACareerCountsASeasonGivenAgainThroughALinkOnce) {
    // The real paths are compared: the same season through another name
    // counted twice in the career.
    std::filesystem::create_directory_symlink(juniors, scratch.path() / "again");
    // One directory under three names: its own, a symbolic link, and a path that goes up and down
    // again. The last needs no link, so comparing the names as text would miss it too.
    const toolResult r = runTool({"--format", "csv", "career", "Adams, Tom", "--season", "juniors=Eagles JV",
                                  "--season", "again=Eagles JV", "--season", "juniors/../juniors=Eagles JV"},
                                 scratch.path());
    EXPECT_EQ(r.status, 0);
    // The first mention is the one that counts. Each later one gets a note with the directory as
    // it was typed, and the exit status stays 0.
    EXPECT_EQ(r.err,
              "hooptally-report: Eagles JV (again) is the season of Eagles JV (juniors) again: counted once\n"
              "hooptally-report: Eagles JV (juniors/../juniors) is the season of Eagles JV (juniors) again: "
              "counted once\n");
    // Counted three times, the career row would show 6 games and 39 points instead of 2 and 13.
    EXPECT_EQ(r.out,
              "Kind,Row,Games,Qtrs,Tot Pts,Pts/Game,Reb/Game,Ast/Game,Stl/Game,2&3 %,3pt %,FT %,Rtng\r\n"
              "season,2024-25,2,6,13,6.5,2.0,2.0,0.5,62.5,50.0,50.0,17\r\n"
              "career,Career,2,6,13,6.5,2.0,2.0,0.5,62.5,50.0,50.0,17\r\n");
}

TEST_F(AnalyticsToolTest, ASeasonDirectoryWithAnEqualsSignInItsNameCanBeNamed) {
    // DIR=TEAM is split at the "=" that leaves a directory: "class=2025"
    // could not be named at all.
    std::filesystem::copy(juniors, scratch.path() / "class=2025");
    // There are two places to split. "class" is no directory here but "class=2025" is, so the
    // second "=" is taken and the team is "Eagles JV".
    const toolResult r = runTool(
        {"--format", "csv", "career", "Adams, Tom", "--season", "class=2025=Eagles JV"}, scratch.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Kind,Row,Games,Qtrs,Tot Pts,Pts/Game,Reb/Game,Ast/Game,Stl/Game,2&3 %,3pt %,FT %,Rtng\r\n"
              "season,2024-25,2,6,13,6.5,2.0,2.0,0.5,62.5,50.0,50.0,17\r\n"
              "career,Career,2,6,13,6.5,2.0,2.0,0.5,62.5,50.0,50.0,17\r\n");
    // Where no "=" leaves a directory, the first one splits, as before.
    const toolResult none = runTool({"career", "Adams, Tom", "--season", "nowhere=x=Eagles"}, scratch.path());
    EXPECT_EQ(none.status, 2);
    // Neither "nowhere" nor "nowhere=x" exists. The message shows "nowhere", which proves that the
    // split fell on the first "=".
    EXPECT_EQ(none.err, "hooptally-report: cannot use the data directory nowhere\n");
}

TEST_F(AnalyticsToolTest, EveryAnalyticsTableComesInEveryFormat) {
    // Each command line starts with the subcommand and its first argument, which the trace and the
    // check of the report's name below rely on. The options after the team show that options may
    // follow the arguments as well as precede them.
    const std::vector<std::vector<std::string>> commands = {
        {"audit", "Eagles"},  {"factors", "Eagles"},
        {"splits", "Eagles"}, {"splits", "Eagles", "--player", "Adams, Tom"},
        {"rating", "Eagles"}, {"quarters", "Eagles", "--min", "4"},
        {"list", "teams"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        std::vector<std::string> json = command;
        json.insert(json.begin(), {"--format", "json"});
        const toolResult r = run(json);
        // An audit with findings exits with 1 although it prints a complete report, and the Eagles
        // have findings. Only 2 and above would mean that the command failed.
        EXPECT_LE(r.status, 1);
        const nlohmann::json doc = nlohmann::json::parse(r.out);
        // The lists have a report name made of two words, so the subcommand alone does not match
        // it.
        EXPECT_EQ(doc["report"], command[0] == "list" ? "list-teams" : command[0]);
        std::vector<std::string> csv = command;
        csv.insert(csv.begin(), {"--format", "csv"});
        const std::string csvOut = run(csv).out;
        // One csv record per json row, after the header.
        std::size_t records = 0;
        // Counts line ends. The step of 2 moves past the "\r\n" just found; without it the search
        // would find the same one for ever. This equals the number of records as long as no field
        // contains a line end itself.
        for (std::size_t at = 0; (at = csvOut.find("\r\n", at)) != std::string::npos; at += 2) ++records;
        EXPECT_EQ(records, doc["rows"].size() + 1);
        std::vector<std::string> html = command;
        html.insert(html.begin(), {"--format", "html"});
        const std::string page = run(html).out;
        // rfind with position 0 tries the start of the page and nothing else, so this checks a
        // prefix.
        EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
        EXPECT_NE(page.find("</table>"), std::string::npos);
        EXPECT_EQ(page.find("<script"), std::string::npos);
        // The first "http:" on the page, if there is one, must be the SVG namespace, which is a
        // name and loads nothing. On a page without a chart both searches give npos and the check
        // holds as well.
        EXPECT_EQ(page.find("http:"), page.find("http://www.w3.org/2000/svg"));
    }
}

// A season without a problem says so in the text and on the page, and is
// an empty table as data; the exit status lets a script go on.
TEST_F(AnalyticsToolTest, ACleanAuditSaysSoInTheTextAndOnThePage) {
    // The Hawks have a player and no game, so there is nothing for the audit to find.
    const toolResult text = run({"audit", "Hawks"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "No problems found.\n");
    const toolResult page = run({"--format", "html", "audit", "Hawks"});
    EXPECT_EQ(page.status, 0);
    EXPECT_NE(page.out.find("No problems found."), std::string::npos);
    const toolResult csv = run({"--format", "csv", "audit", "Hawks"});
    EXPECT_EQ(csv.status, 0);
    // The header stays even without rows, so a script can read the columns in either case.
    EXPECT_EQ(csv.out, "Kind,Row,Game,Finding\r\n");
    const toolResult json = run({"--format", "json", "audit", "Hawks"});
    EXPECT_EQ(json.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(json.out)["rows"].empty());
}

// Adams played 4 quarters in each game with statistics, Baker 3 in Lincoln
// and none in Central; Cole has a record of zeros in both (he sat out).
TEST_F(AnalyticsToolTest, PlayingTimeMarksTheQuartersBelowTheMinimum) {
    // Feb 2 has no statistics and therefore no column. The mark is for fewer than the minimum: 4
    // of 4 has none, 3 does. Games sat out count in the average, so Baker's 3 quarters over two
    // games give 1.5. Totals and averages are not marked.
    const toolResult text = run({"quarters", "Eagles", "--min", "4"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out,
              "                                     Eagles\n"
              "                           Quarters Played: All Games\n"
              "\n"
              "           1/5 1/12 Total Avg\n"
              "-----------------------------\n"
              "Adams, Tom  4    4      8 4.0\n"
              "Baker, Al   3*   0*     3 1.5\n"
              "Cole, Ed    0*   0*     0 0.0\n"
              "\n"
              "* fewer than 4 quarters\n");
}

TEST_F(AnalyticsToolTest, TheHtmlPageEscapesEveryTextFromADataFile) {
    // The team's name is given as it is stored; escaping belongs to the output and not to the
    // arguments.
    const toolResult r = run({"--format", "html", "factors", "<b>&\"x\""});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("<h1>&lt;b&gt;&amp;&quot;x&quot;</h1>"), std::string::npos);
    EXPECT_NE(r.out.find("Jan 8 Smith &amp; Sons HOME"), std::string::npos);
    // The heading above shows the escaped name once; this makes sure that the raw one appears
    // nowhere else, such as in the page's title.
    EXPECT_EQ(r.out.find("<b>"), std::string::npos);
}

// The index links the audit, factors, splits and playing time pages, each
// in the site's folder with the site's header; a team without statistics
// has no factors page, and a clean one says so on its audit page.
TEST_F(AnalyticsToolTest, TheSiteAddsTheAnalyticsPagesToItsIndex) {
    const std::filesystem::path site = scratch.path() / "site";
    // ASSERT and not EXPECT: without a written site the checks that follow would have no pages to
    // read.
    ASSERT_EQ(run({"site", "Eagles", "--out", site.string()}).status, 0);
    const std::string index = fileBytes(site / "index.html");
    for (const char* link :
         {"<a href=\"audit.html\">Audit</a>", "<a href=\"factors.html\">Four Factors</a>",
          "<a href=\"splits.html\">Splits</a>", "<a href=\"playing-time.html\">Quarters Played</a>"}) {
        SCOPED_TRACE(link);
        EXPECT_NE(index.find(link), std::string::npos);
    }
    const std::string audit = fileBytes(site / "audit.html");
    // Season comes first in the header of the site, so the audit page leads back to the index.
    EXPECT_NE(audit.find("<nav aria-label=\"Site\"><ul><li><a href=\"index.html\">Season</a></li>"),
              std::string::npos);
    // The page's own entry in the header is marked as the current one.
    EXPECT_NE(audit.find("<li><a href=\"audit.html\" aria-current=\"page\">Audit</a></li>"),
              std::string::npos);
    EXPECT_NE(audit.find("<thead><tr><th scope=\"col\">Game</th><th scope=\"col\" class=\"n\">Findings</th>"),
              std::string::npos);
    // Adams has 2 x 3 + 4 x 2 + 3 = 17 points and Baker 5 x 2 + 2 = 12, together 29 against a
    // final score of 60. Changing the players' values or the score in the fixture changes this
    // text.
    EXPECT_NE(audit.find("player points add up to 29, final is 60"), std::string::npos);
    EXPECT_NE(audit.find("Games Checked"), std::string::npos);
    // A row of a game or a player with a page links that page.
    const std::string lincoln =
        "<th scope=\"row\"><a href=\"games/2026-01-05-lincoln.html\">Jan 5 Lincoln HOME</a></th>";
    EXPECT_NE(audit.find(lincoln), std::string::npos);
    // The same row heading is expected on both pages; the name of the game's page is made from its
    // date and the opponent.
    EXPECT_NE(fileBytes(site / "factors.html").find(lincoln), std::string::npos);
    const std::string playingTime = fileBytes(site / "playing-time.html");
    EXPECT_NE(playingTime.find("<th scope=\"row\"><a href=\"players/adams-tom.html\">Adams, Tom</a></th>"),
              std::string::npos);
    // Cole has no statistics, so no page.
    EXPECT_NE(playingTime.find("<th scope=\"row\">Cole, Ed</th>"), std::string::npos);

    const std::filesystem::path owls = scratch.path() / "owls";
    // The Owls' one game has a score but no players, so the audit has a finding while the factors
    // have nothing to work with.
    ASSERT_EQ(run({"site", "Owls", "--out", owls.string()}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(owls / "factors.html"));
    // The index must agree with the files written: a link to the factors page would lead nowhere
    // here.
    EXPECT_EQ(fileBytes(owls / "index.html").find("factors.html"), std::string::npos);
    EXPECT_NE(fileBytes(owls / "audit.html").find("has a score but no player statistics"), std::string::npos);
    const std::filesystem::path hawks = scratch.path() / "hawks";
    ASSERT_EQ(run({"site", "Hawks", "--out", hawks.string()}).status, 0);
    EXPECT_NE(fileBytes(hawks / "audit.html").find("No problems found."), std::string::npos);
}

// Game files of the Hawks that hold no game: an empty one, a binary one,
// one cut after its opponent, and one that cannot be read. Listed, they
// would pass for games ("Jan 1 HOME"); the list names them instead, and
// the audit names each one it can read as a finding.
TEST_F(AnalyticsToolTest, GameFilesThatHoldNoGameAreNamed) {
    // The Hawks are the second team added to "data", hence T002, and they have no games of their
    // own that these files could overwrite.
    writeBytes(data / "T002G001.HTG", "");
    // The length is given because the bytes include zeros, at the first of which a plain literal
    // would end: 1 + 3 + 3 + 3 + 1 = 11. The literal is split after "\x7f" because the "E" that
    // follows would be read as another hexadecimal digit.
    writeBytes(data / "T002G002.HTG", std::string("\x7f"
                                                  "ELF\x02\x01\x01\0\0\0\xff",
                                                  11));
    // Date and opponent are present, the location is not. That is why the audit can call this one
    // "Jan 5 Lincoln HOME" while the other two appear as "Jan 1 HOME".
    writeBytes(data / "T002G003.HTG", "1 5 26\r\nLincoln\r\n");
    const std::string noGame = " has no valid date, opponent, and location";
    const toolResult audit = run({"audit", "Hawks"});
    // To the audit a damaged file is a finding like any other: it goes to standard output with
    // status 1, and standard error stays empty.
    EXPECT_EQ(audit.status, 1);
    EXPECT_EQ(audit.err, "");
    // The first two findings fit on one line with their heading, at 76 columns. The third would
    // take 84, so it goes on a line of its own, indented by 4.
    EXPECT_EQ(audit.out, "Jan 1 HOME: game file T002G001.HTG" + noGame + "\n" +
                             "Jan 1 HOME: game file T002G002.HTG" + noGame + "\n" +
                             "Jan 5 Lincoln HOME:\n    game file T002G003.HTG" + noGame + "\n");
    // The list of games reports the same files as errors on standard error, one line for each file
    // in order of number.
    const std::string damaged = "hooptally-report: the game file T002G001.HTG" + noGame + "\n" +
                                "hooptally-report: the game file T002G002.HTG" + noGame + "\n" +
                                "hooptally-report: the game file T002G003.HTG" + noGame + "\n";
    expectFailures({{"the list of games", {"list", "games", "Hawks"}, 2, damaged}});

    // An ordinary file whose reading fails whoever reads it: the first page
    // of the reading process's own memory is never mapped.
    std::filesystem::create_symlink("/proc/self/mem", data / "T002G004.HTG");
    const std::string unreadable = "hooptally-report: cannot read the game file T002G004.HTG\n";
    // A file that cannot be read gives status 2 from the audit as well, in place of the 1 for
    // findings. In the list its message comes before those of the damaged files, although its
    // number is the highest.
    expectFailures({
        {"the list of games", {"list", "games", "Hawks"}, 2, unreadable + damaged},
        {"the audit", {"audit", "Hawks"}, 2, unreadable},
    });
    // Another team's games are listed as ever.
    EXPECT_EQ(run({"list", "games", "Owls"}).status, 0);
}

TEST_F(AnalyticsToolTest, TheUsageNamesEverySubcommandWithinEightyColumns) {
    const toolResult r = runTool({"--help"}, scratch.path());
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string lineText;
    while (std::getline(lines, lineText)) EXPECT_LE(lineText.size(), 80u) << lineText;
    // The two leading spaces tie each text to the start of a usage entry. A "\n" at the end also
    // pins down that nothing follows on that line, and a space at the end keeps a longer word from
    // matching.
    for (const char* usage :
         {"  audit TEAM ", "  factors TEAM ", "  splits TEAM [--player NAME]\n",
          "  career PLAYER --season DIR=TEAM...\n", "  rating TEAM [--player NAME]\n",
          "  quarters TEAM [--min N] ", "  list teams | list games TEAM | list players TEAM\n",
          "  --format text|csv|tsv|json|html|xlsx\n", "  database [TEAM...] --out FILE\n", "  --min N ",
          "  --season DIR=TEAM "})
        EXPECT_NE(r.out.find(usage), std::string::npos) << usage;
}

}  // namespace
