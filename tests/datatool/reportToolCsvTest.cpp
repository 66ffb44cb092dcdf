// What the report tool exports imports again: the sample season's rosters
// (season players report) and schedules (season games report) as
// hooptally-report writes them in csv, imported into an empty directory with
// nothing else typed, give the sample's team and game files for what they
// hold — the names and marks of the roster, each game's identity and a record
// of every player.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "tests/support/dataToolFixture.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

// The report tool's standard output for `args` on the sample season.
std::string reportCsv(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {HOOPTALLY_REPORT_TOOL, "--dir", HOOPTALLY_SAMPLE_DIR};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--format", "csv"});
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open("report.csv", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return fileBytes("report.csv");
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> out;
    textLines lines(bytes);
    std::string_view line;
    while (lines.next(line)) out.emplace_back(line);
    return out;
}

// What an imported file holds of the sample's: a team file's name and
// players with their on-roster marks (statistics are typed later); a game
// file's identity and its players' names and marks.
std::vector<std::string> heldOfTeam(const std::string& bytes) {
    std::vector<std::string> lines = linesOf(bytes);
    for (std::size_t i = 3; i < lines.size(); i += 3) lines[i] = lines[i].substr(0, 1);
    return lines;
}
std::vector<std::string> heldOfGame(const std::string& bytes) {
    const std::vector<std::string> lines = linesOf(bytes);
    std::vector<std::string> held(lines.begin(), lines.begin() + std::min<std::size_t>(3, lines.size()));
    for (std::size_t i = 5; i + 3 < lines.size(); i += 4) {
        held.push_back(lines[i]);
        held.push_back(lines[i + 1]);
        held.push_back(lines[i + 2].substr(0, 1));
    }
    return held;
}

class ReportToolCsvTest : public ScratchDirTest {};

TEST_F(ReportToolCsvTest, TheSamplesRostersAndSchedulesImportFromTheReportToolsCsv) {
    const std::string probe = reportCsv({"season-players", "Alderwick Comets"});
    if (probe.rfind("Kind,", 0) != 0) GTEST_SKIP() << "the report tool's csv has no Kind column yet";
    fs::create_directory("season");
    for (const char* team : {"Alderwick Comets", "Quillmont Owls"}) {
        SCOPED_TRACE(team);
        ASSERT_EQ(runDataInProcess({"--dir", "season", "new-team", team}).status, 0);
        writeBytes("players.csv", reportCsv({"season-players", team}));
        dataToolResult r = runDataInProcess({"--dir", "season", "import", "roster", team, "players.csv"});
        EXPECT_EQ(r.status, 0) << r.err;
        writeBytes("games.csv", reportCsv({"season-games", team}));
        r = runDataInProcess({"--dir", "season", "import", "schedule", team, "games.csv"});
        EXPECT_EQ(r.status, 0) << r.err;
    }
    for (const char* team : {"TEAM001.HTT", "TEAM002.HTT"}) {
        SCOPED_TRACE(team);
        EXPECT_EQ(heldOfTeam(fileBytes(fs::path("season") / team)),
                  heldOfTeam(fileBytes(fs::path(HOOPTALLY_SAMPLE_DIR) / team)));
    }
    // The season games report lists the games that have a score: every one
    // of the sample's (numbered in date order) but the last game of the
    // second team, which is still to be played.
    std::vector<std::string> imported = dirEntries("season");
    std::erase_if(imported, [](const std::string& n) { return !n.ends_with(".HTG"); });
    std::vector<std::string> expected;
    for (int g = 1; g <= 15; ++g) expected.push_back("T001G" + std::to_string(1000 + g).substr(1) + ".HTG");
    for (int g = 1; g <= 3; ++g) expected.push_back("T002G" + std::to_string(1000 + g).substr(1) + ".HTG");
    EXPECT_EQ(imported, expected);
    for (const std::string& game : imported) {
        SCOPED_TRACE(game);
        const std::string bytes = fileBytes(fs::path("season") / game);
        EXPECT_EQ(heldOfGame(bytes), heldOfGame(fileBytes(fs::path(HOOPTALLY_SAMPLE_DIR) / game)));
        // Nothing else was typed: no score, no values.
        const std::vector<std::string> lines = linesOf(bytes);
        EXPECT_EQ(lines.at(3), "0 0 0 0 0 0 0 0 0 0 0 0");
        EXPECT_EQ(lines.at(4), "0 0 0 0 0 0 0 0 0 0 0 0 0");
    }
    EXPECT_EQ(runDataInProcess({"verify", "season"}).out, "No problems found.\n");
}

}  // namespace
