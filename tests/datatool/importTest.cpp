// The imports of hooptally-data, run in the test's process: a school's
// roster page, every rule of the dialogs refused with its line and text
// and the directory left byte for byte, a dry run, a box score, and the
// order of the writes that the program's repair on selecting a team mends.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "core/season.h"
#include "tests/support/dataToolFixture.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

// Runs a command in the data directory "season".
dataToolResult data(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--dir", "season"});
    return runDataInProcess(args, input);
}

void expectDone(const dataToolResult& r) {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

class ImportTest : public ScratchDirTest {
protected:
    void SetUp() override {
        setCurrentYear(2026);
        fs::create_directory("season");
    }
    void TearDown() override { setCurrentYear(0); }
};

TEST_F(ImportTest, SchoolRosterPageImportsWithTheIgnoredColumnsListed) {
    expectDone(data({"new-team", "Eagles"}));
    writeBytes("roster.csv",
               csvLines({"No.,Name,Pos.,Ht.,Yr.", "3,Tom Adams,G,6-1,Sr.", "11,José Núñez,F,6-5,Jr.",
                         "24,Mary Ann Smith,C,6-2,So.", "5,Al Baker,G,5-11,Fr."}));
    const dataToolResult r = data({"import", "roster", "Eagles", "roster.csv"});
    expectDone(r);
    EXPECT_EQ(r.out,
              "roster.csv:1: ignored columns: No., Pos., Ht., Yr.\n"
              "add player \"Adams, Tom\"\n"
              "add player \"Núñez, José\"\n"
              "add player \"Smith, Mary Ann\"\n"
              "add player \"Baker, Al\"\n");
    EXPECT_EQ(fileBytes("season/TEAM001.HTT"),
              crlfLines({"Eagles", "Adams", "Tom", "1 0", "Baker", "Al", "1 0", "Núñez", "José", "1 0",
                         "Smith", "Mary Ann", "1 0"}));
}

TEST_F(ImportTest, RosterLayoutsAndWindows1252) {
    expectDone(data({"new-team", "Eagles"}));
    // A spreadsheet's "CSV" in its code page: é is 0xE9.
    writeBytes("last-first.csv",
               "Last,First,Hometown\r\nN\xfa\xf1"
               "ez,Jos\xe9,Lima\r\n");
    dataToolResult r = data({"import", "roster", "Eagles", "last-first.csv"});
    expectDone(r);
    EXPECT_EQ(r.out,
              "last-first.csv: read as Windows-1252\n"
              "last-first.csv:1: ignored columns: Hometown\n"
              "add player \"Núñez, José\"\n");
    // "Last, First" in one column, from standard input; a player already on
    // the roster is kept.
    r = data({"import", "roster", "Eagles", "-"}, "Name\n\"Baker, Al\"\n\"Núñez, José\"\n");
    expectDone(r);
    EXPECT_EQ(r.out, "add player \"Baker, Al\"\nkeep player \"Núñez, José\"\n");
    EXPECT_EQ(fileBytes("season/TEAM001.HTT"),
              crlfLines({"Eagles", "Baker", "Al", "1 0", "Núñez", "José", "1 0"}));
}

TEST_F(ImportTest, ReplaceTakesOffThePlayersTheFileDoesNotName) {
    expectDone(data({"new-team", "Eagles"}));
    expectDone(data({"import", "roster", "Eagles", "-"}, csvLines({"Name", "Al Baker", "Joe Carter"})));
    expectDone(data({"import", "schedule", "Eagles", "-"}, csvLines({"Date,Opponent", "1/5/26,Lincoln"})));
    const dataToolResult r = data({"import", "roster", "Eagles", "-", "--replace"},
                                  csvLines({"Last,First", "Baker,Al", "Dunn,Sam"}));
    expectDone(r);
    EXPECT_EQ(r.out,
              "remove player \"Carter, Joe\"\n"
              "keep player \"Baker, Al\"\n"
              "add player \"Dunn, Sam\"\n"
              "give each new player an empty record in 1 game\n");
    EXPECT_EQ(fileBytes("season/TEAM001.HTT"),
              crlfLines({"Eagles", "Baker", "Al", "1 0", "Dunn", "Sam", "1 0"}));
    const std::string game = fileBytes("season/T001G001.HTG");
    EXPECT_EQ(game.find("Carter"), std::string::npos);
    EXPECT_NE(game.find("\r\nDunn\r\nSam\r\n1 0\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"), std::string::npos);
}

// A team of 24 players (Baker, Al with statistics in the first game) and 39
// games, the first with a score: one player and one game short of the
// limits.
class BadInputTest : public ImportTest {
protected:
    static void SetUpTestSuite() {
        ScratchDir build;
        setCurrentYear(2026);
        fs::create_directory("season");
        ASSERT_EQ(data({"new-team", "Eagles"}).status, 0);
        std::vector<std::string> roster = {"Last,First", "Baker,Al"};
        for (int i = 1; i <= 23; ++i) roster.push_back("Player" + std::to_string(100 + i).substr(1) + ",Pat");
        ASSERT_EQ(data({"import", "roster", "Eagles", "-"}, csvLines(roster)).status, 0);
        std::vector<std::string> games = {"Date,Opponent,Home,Category"};
        for (int i = 1; i <= 39; ++i)
            games.push_back("1/5/26,Opp" + std::to_string(100 + i).substr(1) + ",home,");
        ASSERT_EQ(data({"import", "schedule", "Eagles", "-"}, csvLines(games)).status, 0);
        const dataToolResult box =
            data({"import", "box", "Eagles", "Jan 5 Opp01 HOME", "-"},
                 csvLines({"Kind,Row,1st,2nd,3rd,4th,OT,Final,Qtr,2pt Att,2pt Md",
                           "team,Eagles,10,10,15,15,0,50,,,", "opponent,Opp01,10,10,10,10,0,40,,,",
                           "player,\"Baker, Al\",,,,,,,4,30,25"}));
        ASSERT_EQ(box.status, 0) << box.err;
        templateDir_ =
            new fs::path(fs::temp_directory_path() / ("hooptally-bad-input-" + std::to_string(::getpid())));
        fs::remove_all(*templateDir_);
        fs::copy("season", *templateDir_, fs::copy_options::recursive);
        setCurrentYear(0);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*templateDir_);
        delete templateDir_;
    }
    void SetUp() override {
        ImportTest::SetUp();
        fs::remove_all("season");
        fs::copy(*templateDir_, "season", fs::copy_options::recursive);
    }

    static fs::path* templateDir_;
};
fs::path* BadInputTest::templateDir_ = nullptr;

struct badInput {
    const char* name;
    std::vector<std::string> command;  // before the file
    std::string csv;
    std::string err;  // every refused line, then the last line
};

TEST_F(BadInputTest, EveryRuleRefusesItsLinesAndNothingChanges) {
    const std::vector<std::string> roster = {"import", "roster", "Eagles"};
    const std::vector<std::string> schedule = {"import", "schedule", "Eagles"};
    const std::vector<std::string> box = {"import", "box", "Eagles", "Jan 5 Opp01 HOME"};
    const std::string none = "hooptally-data: nothing was changed.\n";
    const std::vector<badInput> cases = {
        {"no last name", roster, csvLines({"Last,First", ",Tom", "Carter,Joe"}),
         "in.csv:2: A player cannot be added without a last name.\n" + none},
        {"a last name of 21 characters", roster, csvLines({"Last,First", "Abcdefghijklmnopqrstu,Tom"}),
         "in.csv:2: The last name is longer than 20 characters.\n" + none},
        {"a first name of 11 characters", roster, csvLines({"Name", "Abcdefghijk Carter"}),
         "in.csv:2: The first name is longer than 10 characters.\n" + none},
        {"a control character", roster, csvLines({"Last,First", "\"Car\tter\",Joe"}),
         "in.csv:2: The last name holds a control character.\n" + none},
        {"a player twice", roster, csvLines({"Name", "Joe Carter", "\"Carter, Joe\""}),
         "in.csv:3: This player is already a member of the roster.\n" + none},
        {"a 26th player", roster, csvLines({"Name", "Joe Carter", "Sam Dunn"}),
         "in.csv:3: A player cannot be added.  This team already has the maximum number of players.\n" +
             none},
        {"every refused line listed", roster, csvLines({"Last,First", ",A", "Ok,Fine", "", ",B"}),
         "in.csv:2: A player cannot be added without a last name.\n"
         "in.csv:5: A player cannot be added without a last name.\n" +
             none},
        {"a player with statistics is never taken off",
         {"import", "roster", "Eagles", "--replace"},
         csvLines({"Name", "\"Player01, Pat\""}),
         "in.csv: Stats were entered for \"Baker, Al.\"  This player cannot be removed.\n" + none},
        {"an invalid date", schedule,
         csvLines({"Date,Opponent,Home,Category", "2/30/26,Lincoln,home,conference"}),
         "in.csv:2: Invalid date.  Please reenter.\n" + none},
        {"a year outside the century window", schedule,
         csvLines({"Date,Opponent", "1900-01-05,Lincoln", "2047-01-05,Kent"}),
         "in.csv:2: The year 1900 is not one of the years 1947 to 2046 that a game's two digits stand for.\n"
         "in.csv:3: The year 2047 is not one of the years 1947 to 2046 that a game's two digits stand "
         "for.\n" +
             none},
        {"no opponent", schedule, csvLines({"Date,Opponent", "1/6/26,"}),
         "in.csv:2: A game cannot be added without an opponent name.\n" + none},
        {"a game already on the schedule", schedule,
         csvLines({"Date,Opponent,Home", "2026-01-05,Opp01,home"}),
         "in.csv:2: A game with this opponent, date, and location already exists--another cannot be "
         "added.\n" +
             none},
        {"a game twice", schedule, csvLines({"Date,Opponent,Home", "1/6/26,Kent,away", "01/06/2026,Kent,a"}),
         "in.csv:3: A game with this opponent, date, and location already exists--another cannot be "
         "added.\n" +
             none},
        {"a 41st game", schedule, csvLines({"Date,Opponent", "1/6/26,Kent", "1/7/26,Lincoln"}),
         "in.csv:3: A game cannot be added.  This team already has the maximum number of games.\n" + none},
        {"neither home nor away", schedule, csvLines({"Date,Opponent,Home", "1/6/26,Kent,there"}),
         "in.csv:2: The location \"there\" is neither home nor away.\n" + none},
        {"a missing needed column", schedule, csvLines({"Opponent,Home", "Kent,home"}),
         "in.csv:1: The header has no Date column.\n" + none},
        {"quarters at most 4", box, csvLines({"Kind,Row,Qtr", "player,\"Baker, Al\",5"}),
         "in.csv:2: Qtr: The maximum number of quarters is 4.\n" + none},
        {"a quarters field holds one digit", box, csvLines({"Row,Qtr", "\"Baker, Al\",10"}),
         "in.csv:2: Qtr: Number must be from 0 to 9.\n" + none},
        {"made at most attempted", box,
         csvLines({"Row,3pt Att,3pt Md,FT Att,FT Md", "\"Baker, Al\",2,3,1,2"}),
         "in.csv:2: 3pt Att: The number of three point baskets made cannot be larger than the number of "
         "shots "
         "taken.\n"
         "in.csv:2: FT Att: The number of free throws made cannot be larger than the number taken.\n" +
             none},
        {"fouls at most 5", box, csvLines({"Row,Foul", "\"Baker, Al\",6"}),
         "in.csv:2: Foul: The maximum number of fouls is 5.\n" + none},
        {"numbers only", box, csvLines({"Row,Ast", "\"Baker, Al\",x"}),
         "in.csv:2: Ast: Number must contain numeric characters only.\n" + none},
        {"the opponent's made at most attempted", box,
         csvLines({"Kind,Row,2pt Att,2pt Md", "opponent,Opp01,3,4"}),
         "in.csv:2: 2pt Att: The number of two point baskets made cannot be larger than the number of shots "
         "taken.\n" +
             none},
        {"a zero to zero score", box, csvLines({"Kind,Row,Final", "team,Eagles,0", "opponent,Opp01,0"}),
         "in.csv:2: A zero to zero game score cannot be entered.\n" + none},
        {"a player not on the roster", box, csvLines({"Row,Qtr", "\"Nobody, X\",4"}),
         "in.csv:2: \"Nobody, X\" is not on the team's roster.\n" + none},
        {"bad UTF-8", roster,
         "Name\r\nJos\xc3\xa9 Carter\r\nSam \xff"
         "Dunn\r\n",
         "in.csv:3: The file is not valid UTF-8.\n" + none},
        {"an empty file", roster, "", "in.csv: The file is empty.\n" + none},
        {"a header only", roster, "Name\r\n\r\n", "in.csv: The file holds a header and no rows.\n" + none},
        {"lines ended by CR alone", roster, "Name\rJoe Carter\r",
         "in.csv:1: A line ends with a carriage return alone.\n" + none},
        {"a quoted field not closed", roster, "Name\r\n\"Joe Carter\r\n",
         "in.csv:2: A quoted field is not closed.\n" + none},
        {"a header naming nothing needed", roster, csvLines({"Foo,Bar", "1,2"}),
         "in.csv:1: The header names none of the columns a roster needs; it may name Kind, Row, Name, Last, "
         "First.\n" +
             none},
    };
    const std::map<std::string, std::string> before = dirSnapshot("season");
    for (const badInput& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("in.csv", c.csv);
        std::vector<std::string> args = c.command;
        args.push_back("in.csv");
        const dataToolResult r = data(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(dirSnapshot("season"), before);
        // The dry run lists the same refusals and writes nothing either.
        args.insert(args.begin(), "--dry-run");
        const dataToolResult dry = data(args);
        EXPECT_EQ(dry.status, 1);
        EXPECT_EQ(dry.err, c.err.substr(0, c.err.size() - none.size()));
        EXPECT_EQ(dirSnapshot("season"), before);
    }
}

TEST_F(BadInputTest, DryRunPrintsWhatWouldChangeAndWritesNothing) {
    const std::map<std::string, std::string> before = dirSnapshot("season");
    const dataToolResult r = data({"--dry-run", "import", "schedule", "Eagles", "-"},
                                  csvLines({"Kind,Row,Date,Home,Category,Result,PF,PA",
                                            "game,Kent,2026-01-06,away,"
                                            "Tournament,W,50,40",
                                            "team-totals,Team Totals,,,,,,"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "standard input:1: ignored columns: Result, PF, PA\n"
              "standard input:3: not a game's row (team-totals), left out\n"
              "add game \"Jan 6 Kent AWAY\" (1/6/26)\n"
              "Dry run: nothing was written.\n");
    EXPECT_EQ(dirSnapshot("season"), before);
}

TEST_F(BadInputTest, BoxScoreStoresTheValuesAndMarksThePlayers) {
    const dataToolResult r = data(
        {"import", "box", "Eagles", "Jan 5 Opp01 HOME", "-"},
        csvLines({"Kind,Row,1st,2nd,3rd,4th,OT,Final,Qtr,3pt Att,3pt Md,2pt Att,2pt Md,FT Att,FT Md,Off Reb,"
                  "Def Reb,Foul,Ast,Stl,Trn ovr,Blk Sht,Chg Tkn,Pts Agn,Games Won,Games Lost",
                  "team,Eagles,12,10,15,20,0,56,,,,,,,,,,,,,,,,,,",
                  "opponent,Opp01,10,14,18,9,0,51,,5,2,30,12,9,"
                  "7,6,15,12,,,10,3,,,4,2",
                  "player,\"Player01, Pat\",,,,,,,4,2,1,6,3,2,2,1,3,2,4,1,2,0,1,6,,"}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "store the values of \"Player01, Pat\"\n"
              "store the opponent's values\n"
              "store the score 56 to 51\n");
    // The team's quarters add up to 57, not 56; Baker's 50 points and
    // Player01's 11 exceed the score.
    EXPECT_EQ(
        r.err,
        "standard input:2: warning: The team quarter scores entered do not add up to the final score.\n"
        "standard input:3: warning: The number of points entered is not the same as the total team score.\n"
        "standard input: warning: The number of points entered for players exceeds the team score.\n");
    const std::string game = fileBytes("season/T001G001.HTG");
    EXPECT_NE(game.find("\r\n12 10 10 14 15 18 20 9 0 0 56 51 \r\n5 2 30 12 9 7 6 15 12 10 3 4 2\r\n"),
              std::string::npos);
    EXPECT_NE(game.find("Player01\r\nPat\r\n1 1\r\n4 2 1 6 3 2 2 1 3 2 4 1 2 0 1 6\r\n"), std::string::npos);
    EXPECT_NE(fileBytes("season/TEAM001.HTT").find("Player01\r\nPat\r\n1 1\r\n"), std::string::npos);
}

// A cut between the files of one import (here: the disk refusing the next
// file) leaves what selecting the team in the program mends into exactly
// what the whole import writes.
class WriteOrderTest : public ImportTest {
protected:
    void makeTeam() {
        expectDone(data({"new-team", "Eagles"}));
        expectDone(data({"import", "roster", "Eagles", "-"}, csvLines({"Name", "Al Baker"})));
        expectDone(data({"import", "schedule", "Eagles", "-"},
                        csvLines({"Date,Opponent", "1/5/26,Lincoln", "1/9/26,Kent", "1/12/26,Moor"})));
        expectDone(data({"import", "box", "Eagles", "Jan 5 Lincoln HOME", "-"},
                        csvLines({"Kind,Row,1st,Final", "team,Eagles,50,50", "opponent,Lincoln,40,40"})));
    }
    // Selects the team as the program does, which mends it.
    static void selectInTheProgram() {
        season s("season");
        ASSERT_TRUE(s.selectTeam("Eagles").ok());
        ASSERT_TRUE(s.mendSelectedTeam().ok());
    }
    std::map<std::string, std::string> whole(const std::vector<std::string>& args, const std::string& input) {
        makeTeam();
        EXPECT_EQ(data(args, input).status, 0);
        std::map<std::string, std::string> files = dirSnapshot("season");
        fs::remove_all("season");
        fs::create_directory("season");
        return files;
    }
};

TEST_F(WriteOrderTest, RosterCutAfterTheTeamFileIsMended) {
    const std::vector<std::string> args = {"import", "roster", "Eagles", "-"};
    const std::string input = csvLines({"Name", "Joe Carter", "Sam Dunn"});
    const std::map<std::string, std::string> expected = whole(args, input);
    makeTeam();
    {
        FaultyFileOps faults;
        // The team file's rename goes through; the first game's fails.
        faults.failNth(FileOp::rename, 2);
        const dataToolResult r = data(args, input);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err,
                  "Error updating game information.  Check the disk. (T001G001.HTG)\n"
                  "hooptally-data: the change could not be written completely.\n");
    }
    EXPECT_NE(dirSnapshot("season"), expected);
    selectInTheProgram();
    EXPECT_EQ(dirSnapshot("season"), expected);
}

TEST_F(WriteOrderTest, BoxCutAfterTheGameFileIsMended) {
    const std::vector<std::string> args = {"import", "box", "Eagles", "Jan 5 Lincoln HOME", "-"};
    const std::string input = csvLines({"Row,Qtr,FT Att,FT Md", "\"Baker, Al\",4,2,1"});
    const std::map<std::string, std::string> expected = whole(args, input);
    makeTeam();
    {
        FaultyFileOps faults;
        // The game file's rename goes through; the team file's fails.
        faults.failNth(FileOp::rename, 2);
        EXPECT_EQ(data(args, input).status, 2);
    }
    EXPECT_NE(dirSnapshot("season"), expected);
    selectInTheProgram();
    EXPECT_EQ(dirSnapshot("season"), expected);
}

}  // namespace
