// The live screen killed with SIGKILL at random moments while a game is
// typed (tests/support/drivers/liveDriver.cpp): the log opens again holding
// every event the screen confirmed, and never a half one.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "core/live/eventLog.h"
#include "tests/support/driverProcess.h"
#include "tests/support/fileBytes.h"
#include "tests/support/liveFixture.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::strtoul(value, nullptr, 10))
                                              : fallback;
}

}  // namespace

class LiveCrashTest : public ScratchDirTest {};

TEST_F(LiveCrashTest, KilledAtRandomMomentsTheLogHoldsEveryConfirmedEventAndNoHalfOne) {
    liveFixture::writeSeason(scratch.path());
    const unsigned seed = fromEnvironment("HOOPTALLY_CRASH_SEED", 20260105);
    const unsigned runs = fromEnvironment("HOOPTALLY_CRASH_RUNS", 200);
    SCOPED_TRACE("HOOPTALLY_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const std::vector<liveEvent> script = liveFixture::handWorkedGame();
    const scheduleItem game("1/5/26", "Lincoln", true, catConference);
    const fs::path log = scratch.path() / "T001G001.HTL";
    int torn = 0, beyond = 0;
    for (unsigned run = 0; run < runs && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        fs::remove(log);
        std::size_t confirmed = 0;
        {
            DriverProcess driver(HOOPTALLY_LIVE_DRIVER, {scratch.path().string()});
            // Killed once it records, somewhere within its next events.
            const std::string first = driver.readLine();
            ASSERT_EQ(first.rfind("recorded ", 0), 0u) << first;
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            driver.kill(SIGKILL);
            std::istringstream out(first + "\n" + driver.readToEnd());
            driver.wait();
            std::string line;
            while (std::getline(out, line))
                if (line.rfind("recorded ", 0) == 0) confirmed = std::stoul(line.substr(9));
        }
        eventLog reopened(log);
        const opResult read = reopened.open(game, false);
        ASSERT_TRUE(read.ok()) << read.reason();
        if (!read.notices().empty()) ++torn;
        const std::vector<liveEvent>& events = reopened.events();
        // Every confirmed event; at most the substitution being written beyond.
        ASSERT_GE(events.size(), confirmed);
        ASSERT_LE(events.size(), confirmed + 2);
        if (events.size() > confirmed) ++beyond;
        for (std::size_t i = 0; i < events.size(); ++i) {
            liveEvent want = script[i];
            want.order = static_cast<int>(i) + 1;
            ASSERT_EQ(events[i], want) << "event " << i + 1;
        }
        // Opened to go on, the log loses its torn line and takes the next event.
        eventLog resumed(log);
        ASSERT_TRUE(resumed.open(game, true).ok());
        const std::string bytes = fileBytes(log);
        ASSERT_TRUE(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
    }
    RecordProperty("torn", torn);
    RecordProperty("beyond", beyond);
}
