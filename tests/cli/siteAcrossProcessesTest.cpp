// The site written by the real hooptally-report, ended at random moments:
// by SIGKILL, or by SIGINT, SIGTERM or SIGHUP (Ctrl-C, kill, a closed
// terminal). Two settings files take turns, so that a run replaces the
// pages of the run before with other ones. Whenever a run ends, every page
// is one run's complete page; a run ended by a signal it can catch leaves
// no temporary file; what a killed run left, the next run removes.
// HOOPTALLY_CRASH_SEED and HOOPTALLY_CRASH_RUNS replay a run or run longer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/reports/playerSeasonOptions.h"
#include "core/reports/teamGameOptions.h"
#include "core/reports/teamSeasonGamesOptions.h"
#include "core/settings/reportMgr.h"
#include "tests/support/driverProcess.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace fs = std::filesystem;

namespace {

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::strtoul(value, nullptr, 10))
                                              : fallback;
}

// Every file under `dir`, by its path relative to `dir`, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) out[fs::relative(entry.path(), dir).string()] = fileBytes(entry.path());
    return out;
}

bool isTemporary(const std::string& path) {
    return fs::path(path).filename().string().rfind(".hooptally-", 0) == 0;
}

// The process id in a temporary file's name.
std::string pidIn(const std::string& path) {
    const std::string name = fs::path(path).filename().string().substr(std::string(".hooptally-").size());
    return name.substr(0, name.find('-'));
}

class SiteAcrossProcessesTest : public ::testing::Test {
protected:
    SiteAcrossProcessesTest() {
        // The first settings: the built-in ones; the second: no key under
        // the reports, so that every report's page differs between the two.
        reportMgr settings(scratch.path() / "none");
        writeBytes(settingsA, settings.content());
        unsigned short tg[gameReport::count];
        settings.gmRpt.getGameReport(tg);
        tg[tgOpt::abbrKey] = 0;
        settings.gmRpt.setGameReport(tg);
        unsigned short tsg[TSGReport::count];
        settings.tsgRpt.getTSGReport(tsg);
        tsg[tsgOpt::abbrKey] = 0;
        settings.tsgRpt.setTSGReport(tsg);
        unsigned short ps[PSReport::count];
        settings.psRpt.getPSReport(ps);
        ps[psOpt::showAbbrKey] = 0;
        settings.psRpt.setPSReport(ps);
        writeBytes(settingsB, settings.content());
    }

    std::vector<std::string> siteArgs(const fs::path& settings, const fs::path& out) const {
        return {"--dir", HOOPTALLY_SAMPLE_DIR, "--settings", settings.string(),
                "site",  "Alderwick Comets",   "--out",      out.string()};
    }

    // The site of each settings file, written by a run that was left alone.
    std::map<std::string, std::string> completeSite(const fs::path& settings, const std::string& name) {
        const toolResult r = runTool(siteArgs(settings, scratch.path() / name), scratch.path());
        EXPECT_EQ(r.status, 0) << r.err;
        return filesUnder(scratch.path() / name);
    }

    ScratchDir scratch;
    const fs::path settingsA = scratch.path() / "a.rpt";
    const fs::path settingsB = scratch.path() / "b.rpt";
};

TEST_F(SiteAcrossProcessesTest, EndedAtRandomMomentsEveryPageIsWholeAndNoTemporaryFileStays) {
    const std::map<std::string, std::string> pagesA = completeSite(settingsA, "reference-a");
    const std::map<std::string, std::string> pagesB = completeSite(settingsB, "reference-b");
    ASSERT_GT(pagesA.size(), 30u);
    // The reports' pages differ; the analysis pages have no key.
    std::size_t differ = 0;
    for (const auto& [page, html] : pagesA) differ += html != pagesB.at(page) ? 1 : 0;
    ASSERT_EQ(differ, pagesA.size() - 4);

    // How long a whole run takes, so that the signals fall all over it.
    const fs::path site = scratch.path() / "site";
    const auto started = std::chrono::steady_clock::now();
    completeSite(settingsA, "site");
    const auto span =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count() +
        1000;

    const unsigned seed = fromEnvironment("HOOPTALLY_CRASH_SEED", 20270102);
    const unsigned runs = fromEnvironment("HOOPTALLY_CRASH_RUNS", 60);
    SCOPED_TRACE("HOOPTALLY_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const int signals[] = {SIGKILL, SIGINT, SIGTERM, SIGHUP};
    int mixed = 0;  // runs that ended with pages of both settings: ended while writing
    int leftBehind = 0;
    std::set<std::string> killed;  // the runs ended by SIGKILL
    for (unsigned run = 0; run < runs && !HasFailure(); ++run) {
        const int signal = signals[random() % 4];
        SCOPED_TRACE("run " + std::to_string(run) + ", " + strsignal(signal));
        DriverProcess tool(HOOPTALLY_REPORT_TOOL, siteArgs(run % 2 ? settingsA : settingsB, site));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % span));
        tool.kill(signal);
        const int status = tool.wait();
        if (signal == SIGKILL) killed.insert(std::to_string(tool.pid()));
        // Ended by the signal, or done before it came.
        EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == signal) ||
                    (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << status;

        int fromA = 0;
        int fromB = 0;
        for (const auto& [path, bytes] : filesUnder(site)) {
            SCOPED_TRACE(path);
            if (isTemporary(path)) {
                // Only a run killed outright leaves one (this run, or one
                // before it whose leftovers no run since came to remove).
                EXPECT_EQ(killed.count(pidIn(path)), 1u);
                if (pidIn(path) == std::to_string(tool.pid())) ++leftBehind;
                continue;
            }
            ASSERT_EQ(pagesA.count(path), 1u) << "not a page of the site";
            if (bytes == pagesA.at(path))
                ++fromA;
            else if (bytes == pagesB.at(path))
                ++fromB;
            else
                ADD_FAILURE() << "a page that is neither run's whole page";
        }
        EXPECT_EQ(static_cast<std::size_t>(fromA + fromB), pagesA.size());
        if (fromA > 0 && fromB > 0) ++mixed;
    }
    // The next whole run removes what the killed ones left.
    completeSite(settingsB, "site");
    EXPECT_EQ(filesUnder(site), pagesB);
    // The signals must have fallen inside the writing for the test to mean
    // much.
    EXPECT_GT(mixed, 0);
    RecordProperty("temporary files left by SIGKILL", leftBehind);
}

}  // namespace
