// What the data formats add for the programs that open them: names a
// spreadsheet would run as formulas and bytes a terminal would run, the
// xlsx workbook, and the season database (its tables, its views, and how it
// replaces a file).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string tryHelp = "Try 'hooptally-report --help'.\n";
// One of these stands for a whole control character, not for a byte: the C1 control is the two
// bytes C2 9B in UTF-8 and still becomes a single U+FFFD.
const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD

// The Eagles with a formula for a last name, names holding a colour
// escape, a bell and a C1 control, and a plain player; a game against an
// opponent whose name starts with a minus and holds a title escape. The
// Hawks with one player and one game.
class DataFormatsTest : public ::testing::Test {
protected:
    DataFormatsTest() {
        fs::create_directory(data);
        fs::current_path(data);
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        addFixtureTeam("Eagles",
                       {{formula, "x"}, {"Esc\x1b[31m", "Bel\a"}, {"C1\xC2\x9B", "2J"}, {"Baker", "Al"}});
        // The values start with quarters, three-point attempts and makes, two-point attempts and
        // makes, free throw attempts and makes; the last one is points given up. Two of the four
        // players have records, and these add up to 19 points against a final of 20, so a test can
        // tell which of the two figures a column shows.
        addFixtureGame(
            "1/5/26", "-1\x1b]0;t\a", true, catConference, 20, 18,
            {{playerName(formula, "x"), playerValues({4, 2, 1, 4, 2, 2, 1, 1, 2, 1, 3, 1, 2, 0, 1, 4})},
             {playerName("Baker", "Al"), playerValues({3, 1, 0, 6, 4, 4, 3, 2, 3, 2, 1, 0, 1, 1, 0, 2})}});
        opntRecord opponent;
        opponent.opntRec = {5, 1, 12, 6, 6, 3, 4, 9, 7, 6, 2, 3, 4};
        // Goes to the game added just before, so it has to come ahead of the Hawks' game. That one
        // gets no opponent record, which is why the Hawks have no rows in four_factors.
        currentGameFile->setOpntRec(opponent);
        addFixtureTeam("Hawks", {{"Dunn", "Lee"}});
        addFixtureGame("1/9/26", "Lincoln", false, catTournament, 30, 31,
                       {{playerName("Dunn", "Lee"), playerValues({4, 0, 0, 10, 5})}});
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        fs::current_path(scratch.path());
    }
    ~DataFormatsTest() override { endSession(); }

    toolResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", data.string()});
        return runTool(args, scratch.path());
    }

    // Holds a comma and double quotes as well as the leading equals sign, so one name tests csv
    // quoting and the apostrophe together.
    const std::string formula = "=HYPERLINK(\"//a.b\",\"";
    ScratchDir scratch;
    // Has to stay below `scratch`: members are initialised in the order they are declared, and
    // this one is built from scratch.path().
    fs::path data = scratch.path() / "data";
};

TEST_F(DataFormatsTest, NoTextOutputRunsAsAFormulaOrReachesTheTerminalAsAControl) {
    const std::string esc = "Esc" + replacement + "[31m, Bel" + replacement;
    const std::string c1 = "C1" + replacement + ", 2J";
    // The players come out in order of name, not in the order they were added. csv and tsv put an
    // apostrophe before the equals sign, text does not; csv also encloses a name with a comma in
    // quotes and doubles the quotes inside, while tsv leaves them single.
    const struct {
        const char* format;
        std::string out;
    } cases[] = {
        {"text", formula + ", x\nBaker, Al\n" + c1 + "\n" + esc + "\n"},
        {"csv",
         "Kind,Row\r\nplayer,\"'=HYPERLINK(\"\"//a.b\"\",\"\", x\"\r\nplayer,\"Baker, Al\"\r\nplayer,\"" +
             c1 + "\"\r\nplayer,\"" + esc + "\"\r\n"},
        {"tsv", "Kind\tRow\nplayer\t'" + formula + ", x\nplayer\tBaker, Al\nplayer\t" + c1 + "\nplayer\t" +
                    esc + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const toolResult r = run({"--format", c.format, "list", "players", "Eagles"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
    }
    // The reports and the tables too: the opponent's name in the team game
    // report's heading and table, in the factors' rows.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"team-game", "Eagles", "Jan 5 -1\x1b]0;t\a HOME"},
                                               {"season-games", "Eagles"},
                                               {"--format", "csv", "season-games", "Eagles"},
                                               {"--format", "tsv", "factors", "Eagles"},
                                               {"audit", "Eagles"}}) {
        SCOPED_TRACE(args.back());
        const toolResult r = run(args);
        // Status 1 passes as well as 0; 2 is what the failures in these tests return, so it would
        // mean a refused command.
        EXPECT_LE(r.status, 1) << r.err;
        EXPECT_EQ(r.out.find_first_of("\x1b\a"), std::string::npos);
        // Looks for the two bytes together. 9B alone can be a continuation byte of some other
        // UTF-8 character, so finding it would prove nothing.
        EXPECT_EQ(r.out.find("\xC2\x9B"), std::string::npos);
        // Without this the two checks above would also pass on output that had dropped the name.
        EXPECT_NE(r.out.find("-1" + replacement + "]0;t" + replacement), std::string::npos);
    }
    // csv: the opponent's name starts with a minus, the game's row is safe.
    EXPECT_NE(run({"--format", "csv", "season-games", "Eagles"}).out.find("\r\ngame,'-1" + replacement),
              std::string::npos);
    // Standard error quotes names too.
    const toolResult unknown = run({"player-season", "Eagles", "Zed\x1b[2J, Al"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err,
              "hooptally-report: unknown player \"Zed" + replacement +
                  "[2J, Al\"\nPlayers are named \"Last, First\"; to list them: hooptally-report --dir " +
                  data.string() + " list players Eagles\n");
}

TEST_F(DataFormatsTest, TheWorkbookIsAZipOfItsOwnAndLeavesNoTemporaryFile) {
    const fs::path temp = scratch.path() / "tmp";
    fs::create_directory(temp);
    ::setenv("TMPDIR", temp.c_str(), 1);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--format", "xlsx", "season-games", "Eagles"},
             {"--format", "xlsx", "team-game", "Eagles", "Jan 5 -1\x1b]0;t\a HOME"},
             {"--format", "xlsx", "factors", "Eagles"},
             {"--format", "xlsx", "list", "teams"}}) {
        SCOPED_TRACE(args[2]);
        const toolResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.substr(0, 4), std::string("PK\x03\x04", 4));
        EXPECT_TRUE(fs::is_empty(temp));
    }
    ::setenv("TMPDIR", (scratch.path() / "missing").c_str(), 1);
    // TMPDIR now names a directory that does not exist. The tool has to fail before it writes a
    // byte of the workbook, hence the empty output below.
    const toolResult r = run({"--format", "xlsx", "season-games", "Eagles"});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "hooptally-report: cannot make a temporary file for the workbook: No such file or directory\n");
}

// The rows of one query, each value as text ("" for NULL).
std::vector<std::vector<std::string>> query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::vector<std::string>> rows;
    // Read-only mode makes the open fail when the file is missing; the default of sqlite3_open
    // would create an empty database and hide that the tool wrote none.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // Converts numbers to text, so an integer 1 compares as "1". The pointer lasts
                // until the next step at most, so the bytes are copied into the row at once.
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
    }
    // Comes before the close, because sqlite3_close refuses while a statement is open. After a
    // failed prepare `stmt` is null, and finalizing null does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

using rows = std::vector<std::vector<std::string>>;

// The formula player's record: 3PM 1 of 2, 2PM 2 of 4, FTM 1 of 2: 8
// points; Baker 0 of 1, 4 of 6, 3 of 4: 11 points. The team 19, FGA 13
// (the final says 20: the views add the records, as the reports do).
TEST_F(DataFormatsTest, TheDatabaseHoldsTheSeasonInTypedTablesWithItsViews) {
    const fs::path file = scratch.path() / "season.sqlite";
    const toolResult r = run({"database", "--out", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(query(file, "SELECT team_id, name, file FROM teams"),
              (rows{{"1", "Eagles", "TEAM001.HTT"}, {"2", "Hawks", "TEAM002.HTT"}}));
    // The database keeps names as they are, controls included; the replacing is for text output.
    // data_entered is 1 for the two players with a record in the game and 0 for the other two.
    EXPECT_EQ(query(file,
                    "SELECT name, last_name, on_roster, data_entered FROM players WHERE team_id = 1 "
                    "ORDER BY name"),
              (rows{{formula + ", x", formula, "1", "1"},
                    {"Baker, Al", "Baker", "1", "1"},
                    {"C1\xC2\x9B, 2J", "C1\xC2\x9B", "1", "0"},
                    {"Esc\x1b[31m, Bel\a", "Esc\x1b[31m", "1", "0"}}));
    EXPECT_EQ(query(file,
                    "SELECT file, name, date, home, category, team_q1, points_for, opponent_q2, "
                    "points_against FROM games ORDER BY game_id"),
              (rows{{"T001G001.HTG", "Jan 5 -1\x1b]0;t\a HOME", "2026-01-05", "1", "conference", "10", "20",
                     "18", "18"},
                    {"T002G001.HTG", "Jan 9 Lincoln AWAY", "2026-01-09", "0", "tournament", "15", "30", "31",
                     "31"}}));
    // typeof tells an integer from digits stored as text, which query() alone would turn into the
    // same string.
    EXPECT_EQ(query(file,
                    "SELECT typeof(quarters), quarters, three_pt_made, points_given_up FROM player_games "
                    "JOIN players USING (player_id) WHERE players.last_name = 'Baker'"),
              (rows{{"integer", "3", "0", "2"}}));
    EXPECT_EQ(query(file, "SELECT record_won, record_lost FROM opponent_games WHERE game_id = 1"),
              (rows{{"3", "4"}}));
    EXPECT_EQ(query(file, "PRAGMA foreign_key_check"), rows{});
    EXPECT_EQ(query(file, "PRAGMA user_version"), (rows{{"2"}}));
    // Field goals count both kinds of shot: 1 + 2 made of 2 + 4 is 50.0, and 0 + 4 of 1 + 6 is
    // 57.1. The condition games > 0 leaves out the two players without records.
    EXPECT_EQ(query(file,
                    "SELECT label, games, points, fg_att, printf('%.1f', fg_pct) FROM season_players "
                    "WHERE team = 'Eagles' AND games > 0 ORDER BY label"),
              (rows{{formula + ", x", "1", "8", "6", "50.0"}, {"Baker, Al", "1", "11", "7", "57.1"}}));
    // points_for is the final, while points adds the players' records: 8 + 11 = 19 beside 20, and
    // for the Hawks 5 two-pointers = 10 beside 30. The result goes by the finals, 20 to 18 and 30
    // to 31.
    EXPECT_EQ(
        query(file, "SELECT label, result, points_for, points_against, points, fg_att FROM season_games"),
        (rows{{"-1\x1b]0;t\a", "W", "20", "18", "19", "13"}, {"Lincoln", "L", "30", "31", "10", "10"}}));
    EXPECT_EQ(query(file, "SELECT team, kind, label, date FROM four_factors"),
              (rows{{"Eagles", "game", "Jan 5 -1\x1b]0;t\a HOME", "2026-01-05"},
                    {"Eagles", "season", "Season", ""}}));
    // The named teams only.
    const fs::path hawks = scratch.path() / "hawks.sqlite";
    ASSERT_EQ(run({"database", "Hawks", "--out", hawks.string()}).status, 0);
    EXPECT_EQ(query(hawks, "SELECT name FROM teams"), (rows{{"Hawks"}}));
}

// An existing file is replaced whole, keeping its permissions; nothing else
// is left beside it. A place that cannot take the file leaves it as it was.
TEST_F(DataFormatsTest, TheDatabaseReplacesAFileWholeOrNotAtAll) {
    const fs::path dir = scratch.path() / "out";
    fs::create_directory(dir);
    const fs::path file = dir / "season.sqlite";
    writeBytes(file, "an older file");
    ::chmod(file.c_str(), 0640);
    ASSERT_EQ(run({"database", "--out", file.string()}).status, 0);
    // The signature is 16 bytes with its closing NUL, so the length is given; from the literal
    // alone std::string would stop at 15.
    EXPECT_EQ(fileBytes(file).substr(0, 16), std::string("SQLite format 3\0", 16));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits. 0640 differs from the usual 0644 of a new file and the
    // 0600 of mkstemp, so finding it points to the file that was replaced.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"season.sqlite"});

    // These run after a good database is in place, and the last two name that very file. The
    // checks below then show that a refused command left it readable with both teams.
    expectToolFailures(
        {
            {"no file", {"database"}, 2, "hooptally-report: database needs --out FILE\n" + tryHelp},
            {"a directory",
             {"database", "--out", dir.string()},
             2,
             "hooptally-report: cannot write the database " + dir.string() + "\n"},
            {"a missing directory",
             {"database", "--out", (dir / "no" / "s.sqlite").string()},
             2,
             "hooptally-report: cannot write the database " + (dir / "no" / "s.sqlite").string() + "\n"},
            {"an unknown team",
             {"database", "Owls", "--out", file.string()},
             2,
             "hooptally-report: unknown team \"Owls\"\nTo list the teams: hooptally-report --dir " +
                 data.string() + " list teams\n"},
            {"a format",
             {"--format", "csv", "database", "--out", file.string()},
             2,
             "hooptally-report: --format does not apply to database\n" + tryHelp},
        },
        [&](const std::vector<std::string>& args) { return run(args); });
    EXPECT_EQ(fileBytes(file).substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(query(file, "SELECT COUNT(*) FROM teams"), (rows{{"2"}}));
}

}  // namespace
