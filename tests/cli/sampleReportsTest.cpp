// What hooptally-report prints for the bundled sample season, held in
// tests/cli/sampleReports/: the text of every report, and every analytics
// table in every format. reports.tsv lists one run a line: the name of the
// file that holds its standard output, the exit status and the tool's
// arguments, one per tab-separated field, "{sample}" standing for the
// sample's directory. NAME holds the standard output (no file: none), and
// NAME.err the standard error when there is any. The tool must print
// exactly those bytes, so no change of the code can move a single character
// of a report or a table without a test saying so.
//
// After a change that is meant to change an output, or a change of the
// sample season, write them again from the built tool and read the
// difference:
//   scripts/sample-reports update
// (it runs this test with HOOPTALLY_UPDATE_SAMPLE_REPORTS=1).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/games/gameFileMgr.h"
#include "core/teams/teamFile.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path sampleDir = HOOPTALLY_SAMPLE_DIR;
const fs::path reportsDir = HOOPTALLY_SAMPLE_REPORTS_DIR;

// "{sample}" in an argument stands for the sample's directory.
const std::string sampleToken = "{sample}";

struct sampleReport {
    std::string name;  // of the file with the standard output
    int status = 0;
    std::vector<std::string> args;
    bool operator==(const sampleReport&) const = default;
};

const char* const formats[] = {"text", "csv", "tsv", "json", "html"};

// Lower-case letters and digits, every other run of characters one "-".
std::string slug(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

std::string twoDigits(int n) { return n < 10 ? '0' + std::to_string(n) : std::to_string(n); }

// Every report of the sample season, team by team: each game's team game
// report in date order, the two season reports, and each roster player's
// season, those that end in a notice included; then every analytics table
// in every format: per team its audit, factors, splits (the team's and its
// first player's), rating terms, quarters played (with marks below 2) and
// lists, the list of teams, and each team's first player's career. The
// status is left 0.
std::vector<sampleReport> everyReport() {
    std::vector<sampleReport> out;
    std::vector<std::vector<std::string>> analytics;
    const std::vector<std::string> dir = {"--dir", sampleToken};
    const auto on = [&](std::vector<std::string> args) {
        args.insert(args.begin(), dir.begin(), dir.end());
        return args;
    };
    for (const char* teamFileName : {"TEAM001.HTT", "TEAM002.HTT"}) {
        teamFile team;
        EXPECT_EQ(team.openTeamFile((sampleDir / teamFileName).string()), 0);
        const std::string prefix = slug(fs::path(teamFileName).stem().string()) + "-";
        gameFileMgr games(sampleDir, teamFileName);
        schedList dateOpnt;
        games.getDateOpntStrings(dateOpnt);
        for (int g = 0; g < dateOpnt.getCount(); ++g)
            out.push_back({prefix + "team-game-" + twoDigits(g + 1) + ".txt", 0,
                           on({"team-game", team.teamName, compactGameName(*dateOpnt.at(g))})});
        out.push_back({prefix + "season-games.txt", 0, on({"season-games", team.teamName})});
        out.push_back({prefix + "season-players.txt", 0, on({"season-players", team.teamName})});
        TStringCollection names;
        team.getPlayerNames(names);
        for (int p = 0; p < names.getCount(); ++p)
            out.push_back({prefix + "player-season-" + slug(*names.at(p)) + ".txt", 0,
                           on({"player-season", team.teamName, *names.at(p)})});
        const std::string first = *names.at(0);
        for (std::vector<std::string> args :
             std::vector<std::vector<std::string>>{{"audit", team.teamName},
                                                   {"factors", team.teamName},
                                                   {"splits", team.teamName},
                                                   {"splits", team.teamName, "--player", first},
                                                   {"rating", team.teamName},
                                                   {"quarters", team.teamName, "--min", "2"},
                                                   {"list", "games", team.teamName},
                                                   {"list", "players", team.teamName}})
            analytics.push_back(on(args));
        analytics.push_back({"career", first, "--season", sampleToken + '=' + team.teamName});
    }
    analytics.push_back(on({"list", "teams"}));

    // The name: the arguments that tell the run apart, made a file name.
    for (const char* format : formats) {
        for (std::vector<std::string> args : analytics) {
            std::string stem;
            for (const std::string& a : args)
                if (a != "--dir" && a != "--season" && a.find(sampleToken) == std::string::npos)
                    stem += a + ' ';
            const bool text = format == std::string("text");
            if (!text) {
                args.push_back("--format");
                args.push_back(format);
            }
            out.push_back({slug(stem) + '.' + (text ? "txt" : format), 0, args});
        }
    }
    return out;
}

std::vector<sampleReport> readIndex() {
    std::vector<sampleReport> out;
    std::ifstream in(reportsDir / "reports.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream fieldsIn(line);
        for (std::string field; std::getline(fieldsIn, field, '\t');) fields.push_back(field);
        if (fields.size() < 3) continue;
        out.push_back({fields[0], std::stoi(fields[1]), {fields.begin() + 2, fields.end()}});
    }
    return out;
}

void writeIndex(const std::vector<sampleReport>& reports) {
    std::string text;
    for (const sampleReport& r : reports) {
        text += r.name + '\t' + std::to_string(r.status);
        for (const std::string& a : r.args) text += '\t' + a;
        text += '\n';
    }
    writeBytes(reportsDir / "reports.tsv", text);
}

// The tool on the checked-in sample itself, from a directory without a
// settings file, so every report has the built-in options.
toolResult runOnSample(std::vector<std::string> args) {
    const ScratchDir scratch;
    for (std::string& a : args)
        for (std::size_t at; (at = a.find(sampleToken)) != std::string::npos;)
            a.replace(at, sampleToken.size(), sampleDir.string());
    return runTool(args, scratch.path());
}

bool updating() {
    const char* value = std::getenv("HOOPTALLY_UPDATE_SAMPLE_REPORTS");
    return value != nullptr && std::string(value) == "1";
}

void update(std::vector<sampleReport> reports) {
    fs::create_directories(reportsDir);
    for (const std::string& old : dirEntries(reportsDir)) fs::remove(reportsDir / old);
    for (sampleReport& r : reports) {
        const toolResult result = runOnSample(r.args);
        r.status = result.status;
        if (!result.out.empty() || result.status == 0) writeBytes(reportsDir / r.name, result.out);
        if (!result.err.empty()) writeBytes(reportsDir / (r.name + ".err"), result.err);
    }
    writeIndex(reports);
}

TEST(SampleReportsTest, TheToolPrintsEveryReportAndTableOfTheSampleSeasonExactlyAsStored) {
    const NoticeRecorder notices;
    std::vector<sampleReport> expected = everyReport();
    ASSERT_GT(expected.size(), 40u);
    if (updating()) {
        update(expected);
        GTEST_SKIP() << "wrote " << reportsDir;
    }
    const std::vector<sampleReport> stored = readIndex();
    // The index names the same reports in the same order; only the status
    // comes from the tool.
    ASSERT_EQ(stored.size(), expected.size()) << "the sample season changed: scripts/sample-reports update";
    for (std::size_t i = 0; i < stored.size(); ++i) expected[i].status = stored[i].status;
    ASSERT_EQ(stored, expected);

    int reports = 0;
    for (const sampleReport& r : stored) {
        SCOPED_TRACE(r.name);
        const toolResult result = runOnSample(r.args);
        EXPECT_EQ(result.status, r.status);
        EXPECT_EQ(result.out, fileBytes(reportsDir / r.name));
        EXPECT_EQ(result.err, fileBytes(reportsDir / (r.name + ".err")));
        if (r.status == 0) ++reports;
    }
    // Most of them are reports and tables, not notices.
    EXPECT_GT(reports, 120);
    EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
