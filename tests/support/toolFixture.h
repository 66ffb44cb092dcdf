// A small data directory made with the storage classes, and a way to run
// the built hooptally-report on it and check its runs that must fail.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fileBytes.h"
#include "tests/support/statValues.h"
#include "ui/programSeason.h"

struct toolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool with `args` in the current directory; its standard output
// and error are caught in files of `outputDir`, or its standard output goes
// to `stdoutPath` when that is given.
inline toolResult runTool(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                          const std::filesystem::path& stdoutPath = {}) {
    const std::filesystem::path outFile = stdoutPath.empty() ? outputDir / "stdout" : stdoutPath;
    const std::filesystem::path errFile = outputDir / "stderr";
    std::vector<std::string> argv = {HOOPTALLY_REPORT_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    toolResult result;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    if (stdoutPath.empty()) result.out = fileBytes(outFile);
    result.err = fileBytes(errFile);
    return result;
}

// A run of the tool that must fail.
struct toolFailure {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
};

// Each case run by `run` (args -> toolResult): exit status and standard
// error exact, nothing on standard output.
template <class Run>
void expectToolFailures(const std::vector<toolFailure>& cases, Run run) {
    for (const toolFailure& c : cases) {
        SCOPED_TRACE(c.name);
        const toolResult r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// A game's date-opponent text as the tool takes it: every run of blanks
// one blank ("Jan 5 Lincoln HOME").
inline std::string compactGameName(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')) out += text[i];
    return out;
}

// Elements of a report's options, each set to its value.
using optionChanges = std::initializer_list<std::pair<int, unsigned short>>;

template <class Report, class Get, class Set>
inline void changeElements(Report& rpt, Get get, Set set, optionChanges changes) {
    std::array<unsigned short, Report::count> values{};
    (rpt.*get)(values);
    for (const auto& [element, value] : changes) values[element] = value;
    (rpt.*set)(values);
}
inline void changeOptions(gameReport& rpt, optionChanges changes) {
    changeElements(rpt, &gameReport::getGameReport, &gameReport::setGameReport, changes);
}
inline void changeOptions(TSGReport& rpt, optionChanges changes) {
    changeElements(rpt, &TSGReport::getTSGReport, &TSGReport::setTSGReport, changes);
}
inline void changeOptions(TSReport& rpt, optionChanges changes) {
    changeElements(rpt, &TSReport::getTSReport, &TSReport::setTSReport, changes);
}
inline void changeOptions(PSReport& rpt, optionChanges changes) {
    changeElements(rpt, &PSReport::getPSReport, &PSReport::setPSReport, changes);
}

// Only the file destination in every report's options, so a report made
// in the test prints nothing.
inline void setFileOnly(reportMgr& settings) {
    const optionChanges fileOnly = {{0, 0}, {1, 0}, {2, 1}};
    changeOptions(settings.gmRpt, fileOnly);
    changeOptions(settings.tsgRpt, fileOnly);
    changeOptions(settings.tsRpt, fileOnly);
    changeOptions(settings.psRpt, fileOnly);
}

// Adds a team with these players ("Last, First") to the current directory
// and leaves it selected, with its game file manager.
inline void addFixtureTeam(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& players) {
    teamFileManager->addTeam(name);
    for (const auto& [last, first] : players)
        currentTeamFile->addPlayer(std::make_unique<playerName>(last, first));
    programSeason().takeTeam();
}

// Adds a game to the selected team with a final score (none when both are
// 0) and the given player lines; it stays the selected game.
inline void addFixtureGame(const std::string& date, const std::string& opponent, bool home,
                           gameCategory category, std::uint16_t teamFinal, std::uint16_t opntFinal,
                           const std::vector<std::pair<playerName, statVector>>& lines) {
    currentGFM->addGame(scheduleItem(date, opponent, home, category));
    scoreVector scores{};
    scores[scTeamQ1] = static_cast<std::uint16_t>(teamFinal / 2);
    scores[scTeamQ3] = static_cast<std::uint16_t>(teamFinal - teamFinal / 2);
    scores[scOpntQ2] = opntFinal;
    scores[scTeamFinal] = teamFinal;
    scores[scOpntFinal] = opntFinal;
    currentGameFile->setScores(scores);
    for (const auto& [player, values] : lines) {
        currentGameFile->setPlayerRec(player, values);
        currentTeamFile->setDataEntered(player);
    }
}
