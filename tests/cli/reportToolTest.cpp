/*
 * Runs hooptally-report over a small data directory and checks its exit status, output and error
 * text. The fixture writes the files and leaves the directory, and run then hands it to the tool
 * through --dir. Exit 0 goes with a report, 1 with a notice that there is nothing to report, and 2
 * with a refusal or failure. Tables of toolFailure hold the expected refusals, while the
 * comparison test makes each report in this process and expects the same bytes from the tool.
 * Session and current directory belong to the whole process, so the order of setting them matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/reportTool.h"
#include "core/reports/reportMakers.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/selectionReports.h"
#include "tests/support/toolFixture.h"

namespace {

// Ends the messages about wrong arguments. Messages about unknown names or unreadable files do not
// carry it.
const std::string tryHelp = "Try 'hooptally-report --help'.\n";

// Three teams in "data": the Eagles with four games (two with player lines,
// one without any entry, one with a score only), the Hawks with a player
// and no game, the Owls with a game and no player.
class ReportToolTest : public ::testing::Test {
protected:
    ReportToolTest() {
        std::filesystem::create_directory(data);
        // The fixture helpers below are given no directory, so the process has to stand in data
        // while they write the team and game files.
        std::filesystem::current_path(data);
        // The fixture does not create the directory "none", so there is no stored settings file at
        // this path for the tests to depend on.
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        const playerName adams("Adams", "Tom");
        const playerName baker("Baker", "Al");
        // Cole is on the roster but gets no line in the games below, which makes him the player
        // without figures.
        addFixtureTeam("Eagles", {{"Adams", "Tom"}, {"Baker", "Al"}, {"Cole", "Ed"}});
        // The games belong to the team added last, so each group of games has to follow its own
        // team.
        addFixtureGame("1/5/26", "Lincoln", true, catConference, 60, 55,
                       {{adams, playerValues({4, 5, 2, 6, 4, 4, 3, 2, 5, 3, 4, 2, 1, 1, 0, 6})},
                        {baker, playerValues({3, 1, 0, 8, 5, 2, 2, 1, 1, 2, 0, 1, 2, 0, 1, 4})}});
        addFixtureGame("1/12/26", "Central", false, catNonConference, 48, 50,
                       {{adams, playerValues({4, 3, 1, 7, 3, 2, 2, 0, 4, 1, 2, 0, 3, 0, 0, 8})}});
        // No score and no player lines: this is the game without any entry.
        addFixtureGame("2/2/26", "Westfield", true, catConference, 0, 0, {});
        // The score alone counts as an entry, so a report on this game gets further than one on
        // the Westfield game and fails only when players who played are asked for.
        addFixtureGame("2/9/26", "Northridge", false, catNonConference, 40, 42, {});
        // The second team added has the file TEAM002.HTT, a number that the test of names
        // differing in letter case relies on.
        addFixtureTeam("Hawks", {{"Dunn", "Lee"}});
        addFixtureTeam("Owls", {});
        addFixtureGame("1/7/26", "Lincoln", false, catTournament, 30, 31, {});
        // Starts the session anew once the files are written, so that the tests do not begin in
        // the one that created them.
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        // Out of the data directory again, so that the tool has to find the files through --dir
        // and not by standing among them.
        std::filesystem::current_path(scratch.path());
    }
    // The body runs before the members are destroyed, so the session ends while the scratch
    // directory still exists.
    ~ReportToolTest() override { endSession(); }

    toolResult run(std::vector<std::string> args) {
        // The directory goes in front of the test's own arguments. A test that passes --dir itself
        // therefore gives it twice, which one of the refusals below makes use of.
        args.insert(args.begin(), {"--dir", data.string()});
        return runTool(args, scratch.path());
    }

    // The lambda sends each case through run, so the arguments in the tables leave out the --dir
    // option.
    void expectFailures(const std::vector<toolFailure>& cases) {
        expectToolFailures(cases, [&](const std::vector<std::string>& args) { return run(args); });
    }

    // Has to be declared before data, whose initializer asks it for the path; members are
    // initialized in the order of their declaration.
    ScratchDir scratch;
    std::filesystem::path data = scratch.path() / "data";
};

TEST_F(ReportToolTest, BadArgumentsAreRefusedWithExitTwo) {
    // The teams, games and players named here exist, so each refusal comes from the arguments and
    // not from a failed lookup. Options are tried before and after the report name, and with their
    // value as a separate word or after an equals sign. A valid value is still refused where the
    // report has no use for it, as --games all is for team-game.
    const std::vector<toolFailure> cases = {
        {"no report", {}, 2, "hooptally-report: no report named\n" + tryHelp},
        {"unknown report",
         {"season", "Eagles"},
         2,
         "hooptally-report: unknown report \"season\"\n" + tryHelp},
        {"team game without a game",
         {"team-game", "Eagles"},
         2,
         "hooptally-report: too few arguments for team-game\n" + tryHelp},
        {"season games with a game",
         {"season-games", "Eagles", "Jan 5 Lincoln HOME"},
         2,
         "hooptally-report: too many arguments for season-games\n" + tryHelp},
        {"unknown option",
         {"--rating", "season-games", "Eagles"},
         2,
         "hooptally-report: unknown option --rating\n" + tryHelp},
        {"option without its value",
         {"season-games", "Eagles", "--games"},
         2,
         "hooptally-report: option --games needs a value\n" + tryHelp},
        {"unknown game set",
         {"--games", "weekly", "season-games", "Eagles"},
         2,
         "hooptally-report: --games takes all, conf, nonconf or tourn, not \"weekly\"\n" + tryHelp},
        {"unknown players choice",
         {"--players=some", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
         2,
         "hooptally-report: --players takes all or played, not \"some\"\n" + tryHelp},
        {"game set for the team game",
         {"--games", "all", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
         2,
         "hooptally-report: --games does not apply to team-game\n" + tryHelp},
        {"players for the season games",
         {"--player", "Adams, Tom", "season-games", "Eagles"},
         2,
         "hooptally-report: --player does not apply to season-games\n" + tryHelp},
        {"players for the player season",
         {"--players", "all", "player-season", "Eagles", "Adams, Tom"},
         2,
         "hooptally-report: --players does not apply to player-season\n" + tryHelp},
        {"set and games together",
         {"--games", "conf", "--game", "Jan 5 Lincoln HOME", "season-games", "Eagles"},
         2,
         "hooptally-report: --games and --game exclude each other\n" + tryHelp},
        {"players choice and names together",
         {"--players", "all", "--player", "Adams, Tom", "season-players", "Eagles"},
         2,
         "hooptally-report: --players and --player exclude each other\n" + tryHelp},
        {"played for season players",
         {"--players", "played", "season-players", "Eagles"},
         2,
         "hooptally-report: --players played applies to team-game only\n" + tryHelp},
        {"second data directory",
         {"--dir", "elsewhere", "season-games", "Eagles"},
         2,
         "hooptally-report: option --dir given twice\n" + tryHelp},
    };
    expectFailures(cases);
}

TEST_F(ReportToolTest, UnknownNamesAndUnreadableFilesGiveExitTwo) {
    // Each unknown name goes on with the names it may have been meant for
    // and the command that lists them all (with the --dir given).
    const std::string list = "hooptally-report --dir " + data.string() + " list ";
    // Builds the whole expected error text around the part that differs from case to case.
    const auto team = [&](const std::string& message) {
        return "hooptally-report: " + message + "\nTo list the teams: " + list + "teams\n";
    };
    // The list command ends in Eagles, so this and the player text below fit only cases that ask
    // about that team.
    const auto game = [&](const std::string& message) {
        return "hooptally-report: " + message +
               "\nGames are named by date, opponent and HOME or AWAY; to list them: " + list +
               "games Eagles\n";
    };
    const auto player = [&](const std::string& message) {
        return "hooptally-report: " + message + "\nPlayers are named \"Last, First\"; to list them: " + list +
               "players Eagles\n";
    };
    // Names have to match exactly, letter case included; a near miss is offered but not used.
    // Players are looked up within the team: "Dunn, Lee" is a Hawk, so for the Eagles he is
    // unknown and nobody is offered. Cole is offered for the Lincoln game although the fixture
    // enters no figures for him there.
    const std::vector<toolFailure> cases = {
        {"unknown team", {"season-games", "Falcons"}, 2, team("unknown team \"Falcons\"")},
        {"team name in another case",
         {"season-games", "eagles"},
         2,
         team("unknown team \"eagles\"; did you mean \"Eagles\"?")},
        {"a letter short", {"season-games", "owl"}, 2, team("unknown team \"owl\"; did you mean \"Owls\"?")},
        {"unknown game",
         {"team-game", "Eagles", "Jan 6 Lincoln HOME"},
         2,
         game("unknown game \"Jan 6 Lincoln HOME\"; did you mean \"Jan 5 Lincoln HOME\"?")},
        {"a game without HOME or AWAY",
         {"team-game", "Eagles", "Jan 5 Lincoln"},
         2,
         game("unknown game \"Jan 5 Lincoln\"; did you mean \"Jan 5 Lincoln HOME\"?")},
        {"game of another set",
         {"--game", "Jan 5 Lincoln AWAY", "season-games", "Eagles"},
         2,
         game("unknown game \"Jan 5 Lincoln AWAY\"; did you mean \"Jan 5 Lincoln HOME\"?")},
        {"player not in the game",
         {"--player", "Dunn, Lee", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
         2,
         player("unknown player \"Dunn, Lee\"")},
        {"a player's record of the game, mistyped",
         {"--player", "Cole,Ed", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
         2,
         player("unknown player \"Cole,Ed\"; did you mean \"Cole, Ed\"?")},
        {"player not on the roster",
         {"--player", "Adams,Tom", "season-players", "Eagles"},
         2,
         player("unknown player \"Adams,Tom\"; did you mean \"Adams, Tom\"?")},
        {"player season for a stranger",
         {"player-season", "Eagles", "Tom Adams"},
         2,
         player("unknown player \"Tom Adams\"; did you mean \"Adams, Tom\"?")},
        {"missing settings file",
         {"--settings", "nowhere.rpt", "season-games", "Eagles"},
         2,
         "hooptally-report: cannot read the settings file nowhere.rpt\n"},
    };
    expectFailures(cases);

    // Calls runTool directly, because run would add its own --dir and the tool would then complain
    // of the second one.
    const toolResult noDir = runTool({"--dir", "nowhere", "season-games", "Eagles"}, scratch.path());
    EXPECT_EQ(noDir.status, 2);
    EXPECT_EQ(noDir.err, "hooptally-report: cannot use the data directory nowhere\n");
    EXPECT_EQ(noDir.out, "");
}

TEST_F(ReportToolTest, ATeamFileThatCannotBeReadIsNamedNotTakenForAnUnknownTeam) {
    // An ordinary file whose reading fails whoever reads it: the first page
    // of the reading process's own memory is never mapped.
    std::filesystem::create_symlink("/proc/self/mem", data / "TEAM009.HTT");
    // While one file cannot be read, the tool cannot know that no team is called Falcons, so it
    // names the file instead of offering similar names. The exit 1 of the Hawks at the end is
    // their ordinary answer, that of a team without games, and shows that the bad file does not
    // hold up the others.
    const std::vector<toolFailure> cases = {
        {"a team in no readable file",
         {"season-games", "Falcons"},
         2,
         "hooptally-report: cannot read the team file TEAM009.HTT (looking for the team \"Falcons\")\n"},
        // The file may hold a team: a list without it would pass for whole.
        {"the list of teams",
         {"list", "teams"},
         2,
         "hooptally-report: cannot read the team file TEAM009.HTT\n"},
    };
    expectFailures(cases);
    // A team in a readable file is reported as ever.
    EXPECT_EQ(run({"season-games", "Hawks"}).status, 1);
}

// team002.htt beside TEAM002.HTT: both would take T002G???.HTG as their
// games. Neither team is reported, and the list of teams says why.
TEST_F(ReportToolTest, TeamFilesThatDifferOnlyInLetterCaseAreAConflict) {
    // Needs a file system that tells letter case apart; elsewhere the two names would mean one
    // file. The content is a team called Falcons with the single player "Ames, Bo".
    writeBytes(data / "team002.htt", crlfLines({"Falcons", "Ames", "Bo", "1 0"}));
    const std::string conflict =
        "The team files TEAM002.HTT and team002.htt differ only in letter case and share their game files.  "
        "Rename or remove one of them.\n";
    // The refusal is the same whichever of the two files holds the team, and it comes before other
    // answers: the Hawks have no games, yet the conflict is reported and not that.
    expectFailures({
        {"the team of the first file", {"season-players", "Hawks"}, 2, conflict},
        {"the team of the second file", {"player-season", "Falcons", "Ames, Bo"}, 2, conflict},
        {"its games", {"list", "games", "Falcons"}, 2, conflict},
        {"the list of teams", {"list", "teams"}, 2, conflict},
    });
    // Another team is reported as ever.
    EXPECT_EQ(run({"list", "players", "Eagles"}).out, "Adams, Tom\nBaker, Al\nCole, Ed\n");
}

// A save of the team file that failed after the game file's leaves the
// team file's mark of statistics behind: Baker's records decide.
TEST_F(ReportToolTest, ThePlayersRecordsSayWhetherHeHasStatisticsNotTheTeamFilesMark) {
    // The report and the page made while the mark is still right serve as the measure for those
    // made after it is changed.
    const toolResult before = run({"player-season", "Eagles", "Baker, Al"});
    ASSERT_EQ(before.status, 0);
    const std::filesystem::path site = scratch.path() / "site";
    ASSERT_EQ(run({"site", "Eagles", "--out", site.string()}).status, 0);
    const std::string page = fileBytes(site / "players" / "baker-al.html");
    // Two empty pages would compare equal at the end, so the first one has to have content.
    ASSERT_NE(page, "");
    // Removes the first site, so that the page read later cannot be one left over from this run.
    std::filesystem::remove_all(site);

    std::string team = fileBytes(data / "TEAM001.HTT");
    // Last name, first name and a line whose second number is the mark. The names are part of the
    // search text because the numbers alone could also match another player's entry.
    const std::string marked = "Baker\r\nAl\r\n1 1\r\n";
    // Without a match, find gives npos and the replace below would throw instead of failing with a
    // clear message.
    ASSERT_NE(team.find(marked), std::string::npos);
    // Only the mark changes, from 1 to 0; the game files with Baker's figures stay as they were.
    team.replace(team.find(marked), marked.size(), "Baker\r\nAl\r\n1 0\r\n");
    writeBytes(data / "TEAM001.HTT", team);
    const toolResult after = run({"player-season", "Eagles", "Baker, Al"});
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.err, "");
    EXPECT_EQ(after.out, before.out);
    ASSERT_EQ(run({"site", "Eagles", "--out", site.string()}).status, 0);
    EXPECT_EQ(fileBytes(site / "players" / "baker-al.html"), page);
}

TEST_F(ReportToolTest, WhereTheProgramWouldOnlyShowANoticeTheExitIsOne) {
    // These answers are the notice alone, without the tool's name in front or the hint about
    // --help. Northridge has a score of 40 to 42 but no player lines, so it is the players who are
    // missing there. The Owls have no roster, so that is reported before "Adams, Tom" could be
    // called unknown. The Eagles have no tournament game, which leaves Adams without figures in
    // that set.
    const std::vector<toolFailure> cases = {
        {"game without any entry",
         {"team-game", "Eagles", "Feb 2 Westfield HOME"},
         1,
         "There are no stats entered for this game.\n"},
        {"nobody played",
         {"--players", "played", "team-game", "Eagles", "Feb 9 Northridge AWAY"},
         1,
         "No player data is entered for this game.\n"},
        {"season games of a team without games",
         {"season-games", "Hawks"},
         1,
         "There are no games entered for this team.\n"},
        {"season players of a team without games",
         {"season-players", "Hawks"},
         1,
         "There are no games entered for this team.\n"},
        {"player season of a team without players",
         {"player-season", "Owls", "Adams, Tom"},
         1,
         "There are no players entered for this team.\n"},
        {"player without figures",
         {"player-season", "Eagles", "Cole, Ed"},
         1,
         "There are no stats entered for this player.\n"},
        {"player without figures in the set",
         {"--games", "tourn", "player-season", "Eagles", "Adams, Tom"},
         1,
         "For the games selected, there are no stats entered for this player.\n"},
    };
    expectFailures(cases);
}

TEST_F(ReportToolTest, AStoredSelectChoiceNeedsTheNamesOnTheCommandLine) {
    reportMgr settings(scratch.path() / "SELECT.RPT");
    // Each pair is an option group and the choice in it. These three stand for selected players in
    // the team game, selected games in the season games and selected players in the season
    // players; the comparison test below uses the same pairs.
    changeOptions(settings.gmRpt, {{3, 2}});
    changeOptions(settings.tsgRpt, {{3, 4}});
    changeOptions(settings.tsRpt, {{4, 1}});
    // The tool reads the choices from the file, so without a successful write the cases below
    // would test nothing.
    ASSERT_EQ(settings.write(), 0);
    const std::string rpt = (scratch.path() / "SELECT.RPT").string();
    // The stored choice says that names are to be picked but not which, so the tool has to refuse.
    // The season players case settles the games with --games all, so that only the players are
    // left open.
    const std::vector<toolFailure> cases = {
        {"team game players",
         {"--settings", rpt, "team-game", "Eagles", "Jan 5 Lincoln HOME"},
         2,
         "hooptally-report: the settings choose selected players: name them with --player\n" + tryHelp},
        {"season games",
         {"--settings", rpt, "season-games", "Eagles"},
         2,
         "hooptally-report: the settings choose selected games: name them with --game\n" + tryHelp},
        {"season players",
         {"--settings", rpt, "--games", "all", "season-players", "Eagles"},
         2,
         "hooptally-report: the settings choose selected players: name them with --player\n" + tryHelp},
    };
    expectFailures(cases);
    // Either way out is accepted: naming the players or games, or replacing the stored choice by
    // another set. The doubled blanks in the last game name show that spacing does not matter when
    // a game is looked up.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--settings", rpt, "--player", "Adams, Tom", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
             {"--settings", rpt, "--players", "all", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
             {"--settings", rpt, "--games", "conf", "season-games", "Eagles"},
             {"--settings", rpt, "--game", "Jan  5  Lincoln HOME", "season-games", "Eagles"},
         }) {
        // The first two arguments are the settings option and its file, so the fourth is the value
        // that tells the cases apart.
        SCOPED_TRACE(args[3]);
        const toolResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
    }
}

// The tool's output against the report file the program's makers write for
// the same team, selection and options.
TEST_F(ReportToolTest, EachReportIsExactlyTheProgramsReportFile) {
    // Only the file destination, so making a report in the test prints nothing.
    const std::filesystem::path settingsPath = scratch.path() / "FILEONLY.RPT";
    {
        // The block destroys this object once the file is written; both sides of the comparison
        // then take their options from the file.
        reportMgr settings(settingsPath);
        setFileOnly(settings);
        // The weights reach both sides by way of the settings file: selectTeam starts its session
        // on it, and the tool is given it with --settings.
        int weights[17] = {1, -2, 1, -1, 1, -1, 1, 1, 1, 0, -2, 2, 2, -1, 2, 3, -1};
        settings.rteRec.setRatingRecord(weights);
        ASSERT_EQ(settings.write(), 0);
    }
    // A full path, because the report is made while the process stands in data and read after it
    // has gone back to the scratch directory.
    const std::string reportFile = (scratch.path() / "REPORT.TXT").string();

    // Selects the team (and game) in this process as the commands do.
    auto selectTeam = [&](const std::string& game) {
        // Each case starts its own session on the settings file. Cases that change options do so
        // after selectTeam, since the change belongs to the session just started.
        startSession(settingsPath);
        std::filesystem::current_path(data);
        // The name is relative, so the change of directory has to come first. Taking the team
        // follows, and only then is the list of its games read.
        currentTeamFile->openTeamFile("TEAM001.HTT");
        programSeason().takeTeam();
        TNSCollection<dateFileEntry>& entries = currentGFM->getDFList();
        for (int i = 0; i < entries.getCount(); ++i) {
            // Matches the start of the entry, where the day takes two places and two blanks
            // precede the opponent: "Jan  5  Lincoln" but "Jan 12  Central". An empty text matches
            // each entry, so the season cases end with the last game open, which they do not use.
            if (entries.at(i)->dateOpnt.find(game) == 0)
                currentGameFile = std::make_unique<gameFile>(entries.at(i)->path);
        }
    };
    auto allGames = [](schedList& games) { currentGFM->getDateOpntStrings(games); };

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::function<int()> make;  // runs in the data directory with the team selected
    };
    // Each case pairs the tool's arguments with the same report made by hand. Where the arguments
    // choose something other than the stored setting, the lambda changes the matching option too,
    // and not just the list it passes to the maker.
    const Case cases[] = {
        {"team game, all players",
         {"team-game", "Eagles", "Jan 5 Lincoln HOME"},
         [&] {
             selectTeam("Jan  5  Lincoln");
             std::vector<const playerRecord*> players;
             playerRecordList* recs = currentGameFile->getPlayerRecList();
             // Takes the records in the order of the game file, which is the order expected of the
             // tool when no players are named.
             for (int i = 0; i < recs->getCount(); ++i) players.push_back(recs->at(i));
             return selection::makeTGReport(reportFile, players);
         }},
        {"team game, players who played",
         {"--players", "played", "team-game", "Eagles", "Jan 12 Central AWAY"},
         [&] {
             selectTeam("Jan 12  Central");
             // The option is set besides passing the shorter list, since the maker receives both
             // the session's options and the players.
             changeOptions(rptMgr->gmRpt, {{3, 1}});
             return selection::makeTGReport(reportFile,
                                            selection::records(currentGameFile->playersWhoPlayed()));
         }},
        {"team game, one chosen player",
         {"--player", "Baker, Al", "team-game", "Eagles", "Jan 5 Lincoln HOME"},
         [&] {
             selectTeam("Jan  5  Lincoln");
             // Choice 2 is selected players, which --player implies on the command line.
             changeOptions(rptMgr->gmRpt, {{3, 2}});
             return selection::makeTGReport(reportFile,
                                            {currentGameFile->getPlayerRec(std::string_view("Baker, Al"))});
         }},
        {"season games, all",
         {"season-games", "Eagles"},
         [&] {
             // No particular game is wanted here; the empty text only gets the team selected.
             selectTeam("");
             schedList games;
             allGames(games);
             return selection::makeTSGReport(reportFile, games);
         }},
        {"season games, conference",
         {"--games", "conf", "season-games", "Eagles"},
         [&] {
             selectTeam("");
             changeOptions(rptMgr->tsgRpt, {{3, 1}});
             schedList games;
             // Conference games are those on 1/5 and 2/2. The second has no entries at all, so the
             // case also covers an empty game within a set.
             currentGFM->getConfDOStrings(games);
             return selection::makeTSGReport(reportFile, games);
         }},
        {"season games, chosen games in date order",
         {"--game", "Feb 9 Northridge AWAY", "--game", "Jan 5 Lincoln HOME", "season-games", "Eagles"},
         [&] {
             selectTeam("");
             changeOptions(rptMgr->tsgRpt, {{3, 4}});
             schedList all;
             allGames(all);
             schedList games;
             // The command line names the February game first, yet the list holds January 5 before
             // February 9, the first and fourth of the Eagles' games. The tool has to put chosen
             // games in date order itself.
             games.insert(*all.at(0));
             games.insert(*all.at(3));
             return selection::makeTSGReport(reportFile, games);
         }},
        {"season players, the roster",
         {"season-players", "Eagles"},
         [&] {
             selectTeam("");
             schedList games;
             allGames(games);
             TStringCollection names;
             // Without --player the whole roster is meant, so Cole is passed on although he has no
             // figures.
             currentTeamFile->getPlayerNames(names);
             return selection::makeTSReport(reportFile, games, names);
         }},
        {"season players, chosen players and games",
         {"--player", "Cole, Ed", "--player", "Adams, Tom", "--games", "nonconf", "season-players", "Eagles"},
         [&] {
             selectTeam("");
             // Two options differ from the stored ones here: group 3 for the nonconference games
             // and group 4 for the selected players.
             changeOptions(rptMgr->tsRpt, {{3, 2}, {4, 1}});
             schedList games;
             currentGFM->getNConfDOStrings(games);
             TStringCollection names;
             // The names are inserted in the order of the command line, Cole before Adams.
             names.insert(std::string("Cole, Ed"));
             names.insert(std::string("Adams, Tom"));
             return selection::makeTSReport(reportFile, games, names);
         }},
        {"player season, all games",
         {"player-season", "Eagles", "Adams, Tom"},
         [&] {
             selectTeam("");
             schedList games;
             allGames(games);
             playerGSList rows;
             // Fills rows with the player's figures from the listed games. The maker gets these
             // rows and not the games, unlike the other season reports.
             currentGFM->getPlGSList("Adams, Tom", games, rows);
             return selection::makePSReport("Adams, Tom", reportFile, rows);
         }},
    };
    // Stays in place for all cases, so a notice raised while any of the reports is made fails the
    // check after the loop.
    NoticeRecorder notices;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a maker that wrote nothing would leave the report of the case before to be
        // compared.
        std::filesystem::remove(reportFile);
        ASSERT_EQ(c.make(), 0);
        // Making the report leaves the process in data, so it goes back before the tool is run.
        std::filesystem::current_path(scratch.path());
        const std::string made = fileBytes(reportFile);
        // An empty report file would equal an empty output and prove nothing.
        ASSERT_FALSE(made.empty());
        // The settings come before the case's own arguments, and run puts --dir in front of both.
        std::vector<std::string> args = {"--settings", settingsPath.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const toolResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // Compares every byte, so spacing, line ends and page layout have to agree as well.
        EXPECT_EQ(r.out, made);
    }
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(ReportToolTest, OutputThatCannotBeWrittenIsAFailure) {
    // On Linux each write to /dev/full fails as if the disk were full. The help text is tried
    // besides a report, because a lost write has to give exit 2 there too. These calls go to
    // runTool directly, as run has no parameter for where the output goes.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--dir", data.string(), "season-games", "Eagles"}, {"--help"}}) {
        SCOPED_TRACE(args.back());
        const toolResult r = runTool(args, scratch.path(), "/dev/full");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "hooptally-report: cannot write to standard output\n");
    }
}

TEST_F(ReportToolTest, HelpPrintsTheUsage) {
    const toolResult r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    // Only the first line is compared exactly. The report lines are merely searched for, so the
    // rest of the help can be reworded without touching the test.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Usage: hooptally-report [--dir DIR] [--settings FILE] REPORT ARGS...");
    for (const char* report :
         {"team-game TEAM GAME", "season-games TEAM", "season-players TEAM", "player-season TEAM PLAYER"}) {
        EXPECT_NE(r.out.find(report), std::string::npos) << report;
    }
    EXPECT_EQ(r.err, "");
}

TEST_F(ReportToolTest, VersionPrintsTheProjectVersion) {
    // The word "season" is refused as an unknown report elsewhere in these tests; after --version
    // it does not matter.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--version"}, {"--version", "season"}}) {
        SCOPED_TRACE(args.size());
        const toolResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, std::string("hooptally-report ") + HOOPTALLY_VERSION + "\n");
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace

// Nothing of the data directory is read, listed or written before the
// arguments are known to ask for a report: --help, and arguments the tool
// refuses, end without a single file operation.
TEST_F(ReportToolTest, HelpAndBadArgumentsTouchNoFile) {
    // Status 0 stands for the help cases and 2 for the refused ones, and the checks below use it
    // to decide which stream has to hold the text.
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0},
        {{"--dir", data.string(), "--help"}, 0},
        {{"--settings", "HTSTAT.RPT", "--help", "season-games", "Eagles"}, 0},
        {{}, 2},
        {{"no-such-report", "Eagles"}, 2},
        {{"--games", "some", "season-games", "Eagles"}, 2},
        {{"team-game", "Eagles"}, 2},
        {{"--dir"}, 2},
    };
    // The process stands among the data files on purpose: most cases give no --dir, and a tool
    // that looked into the current directory too early would find files there and be noticed.
    std::filesystem::current_path(data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.front());
        // A new recorder for each case, so that the calls counted are those of this run alone.
        const FaultyFileOps ops;
        std::ostringstream out, err;
        // Runs the tool in this process, where the recorder is in place, and collects the text in
        // string streams that need no file.
        EXPECT_EQ(runReportTool(c.args, out, err), c.status);
        EXPECT_TRUE(ops.calls().empty()) << ops.calls().size() << " file operations";
        // Help goes to the output and leaves the error stream empty; a refusal does the reverse.
        // The stream that is to be used must also hold some text.
        EXPECT_EQ(c.status == 0 ? err.str() : out.str(), "");
        EXPECT_NE(c.status == 0 ? out.str() : err.str(), "");
    }
}
