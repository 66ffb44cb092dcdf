// The text of every report of the bundled sample season, as hooptally-report
// prints it, held in tests/cli/sampleReports/: reports.tsv lists each report
// (its file stem, the exit status and the tool's arguments after --dir, one
// per tab-separated field), STEM.txt holds its standard output and STEM.err
// its standard error when there is any. The tool must print exactly those
// bytes, so no change of the code can move a single character of a report
// without a test saying so.
//
// After a change that is meant to change a report, or a change of the sample
// season, write the texts again from the built tool and read the difference:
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

struct sampleReport {
    std::string stem;
    int status = 0;
    std::vector<std::string> args;  // after --dir DIR
    bool operator==(const sampleReport&) const = default;
};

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
// season, those that end in a notice included. The status is left 0.
std::vector<sampleReport> everyReport() {
    std::vector<sampleReport> out;
    for (const char* teamFileName : {"TEAM001.HTT", "TEAM002.HTT"}) {
        teamFile team;
        EXPECT_EQ(team.openTeamFile((sampleDir / teamFileName).string()), 0);
        const std::string prefix = slug(fs::path(teamFileName).stem().string()) + "-";
        gameFileMgr games(sampleDir, teamFileName);
        schedList dateOpnt;
        games.getDateOpntStrings(dateOpnt);
        for (int g = 0; g < dateOpnt.getCount(); ++g)
            out.push_back({prefix + "team-game-" + twoDigits(g + 1),
                           0,
                           {"team-game", team.teamName, compactGameName(*dateOpnt.at(g))}});
        out.push_back({prefix + "season-games", 0, {"season-games", team.teamName}});
        out.push_back({prefix + "season-players", 0, {"season-players", team.teamName}});
        TStringCollection names;
        team.getPlayerNames(names);
        for (int p = 0; p < names.getCount(); ++p)
            out.push_back({prefix + "player-season-" + slug(*names.at(p)),
                           0,
                           {"player-season", team.teamName, *names.at(p)}});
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
        text += r.stem + '\t' + std::to_string(r.status);
        for (const std::string& a : r.args) text += '\t' + a;
        text += '\n';
    }
    writeBytes(reportsDir / "reports.tsv", text);
}

// The tool on the checked-in sample itself, from a directory without a
// settings file, so every report has the built-in options.
toolResult runOnSample(const std::vector<std::string>& args) {
    const ScratchDir scratch;
    std::vector<std::string> all = {"--dir", sampleDir.string()};
    all.insert(all.end(), args.begin(), args.end());
    return runTool(all, scratch.path());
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
        if (!result.out.empty() || result.status == 0) writeBytes(reportsDir / (r.stem + ".txt"), result.out);
        if (!result.err.empty()) writeBytes(reportsDir / (r.stem + ".err"), result.err);
    }
    writeIndex(reports);
}

TEST(SampleReportsTest, TheToolPrintsEveryReportOfTheSampleSeasonExactlyAsStored) {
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
        SCOPED_TRACE(r.stem);
        const toolResult result = runOnSample(r.args);
        EXPECT_EQ(result.status, r.status);
        EXPECT_EQ(result.out, fileBytes(reportsDir / (r.stem + ".txt")));
        EXPECT_EQ(result.err, fileBytes(reportsDir / (r.stem + ".err")));
        if (r.status == 0) ++reports;
    }
    // Most of them are reports, not notices.
    EXPECT_GT(reports, 30);
    EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
