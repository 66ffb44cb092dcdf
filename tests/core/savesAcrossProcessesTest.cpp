// Saves made by other processes through the program's storage code (the
// save driver): one killed at random moments, two saving the same files at
// once.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "base/dirLock.h"
#include "tests/support/driverProcess.h"
#include "tests/support/envSetting.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "ui/programSeason.h"

namespace fs = std::filesystem;

namespace {

// The data files, and a report file written over and over.
const std::vector<std::string> kDataFiles = {"HTSTAT.RPT", "REPORT.TXT", "T001G001.HTG", "TEAM001.HTT"};
// A report counts as whole only when it ends in these bytes, so the first REPORT.TXT made by
// writeFiles ends in them too and passes before any driver has saved.
const std::string kReportEnd = "End of report\r\n";

// The driver's hash of a file's bytes.
std::string hashOf(std::string_view bytes) {
    // Both constants and the order, xor before multiply, have to match the driver, since these
    // hashes are compared with the ones it prints.
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up could be sign-extended where char is signed and
        // flip the upper bits of h.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    // Sixteen hex digits and the closing null. Padding with zeros keeps the width fixed, so two
    // hashes can be compared as text.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

// Unset and empty both give the fallback, but text that does not start with a number gives 0, as
// strtoul does.
unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::strtoul(value, nullptr, 10))
                                              : fallback;
}

// Empty when the file reads and writes back to exactly its bytes, else what
// went wrong. The bytes are taken once and read from a copy in `aside`, as
// the file may be replaced by the next save between two reads.
std::string parseProblem(const fs::path& dir, const std::string& name, const fs::path& aside) {
    const std::string bytes = fileBytes(dir / name);
    writeBytes(aside / name, bytes);
    if (name == "TEAM001.HTT") {
        teamFile team;
        std::istringstream in(bytes);
        team.read(in);
        std::ostringstream out;
        team.write(out);
        // An empty file is refused by its own test, so it cannot pass merely by writing back as
        // nothing.
        if (bytes.empty() || out.str() != bytes) return name + " does not read back";
    } else if (name == "REPORT.TXT") {
        // The size is tested first because the subtraction is unsigned: for a shorter file it
        // would wrap and compare would throw.
        if (bytes.size() < kReportEnd.size() ||
            bytes.compare(bytes.size() - kReportEnd.size(), kReportEnd.size(), kReportEnd) != 0)
            return name + " is not a whole report";
    } else if (name == "T001G001.HTG") {
        const gameFile game(aside / name);
        if (game.stale != 0 || game.content() != bytes) return name + " does not read back";
    } else {
        const reportMgr settings(aside / name);
        if (settings.content() != bytes) return name + " does not read back";
    }
    return "";
}

// Holds the data files in the scratch directory and the copies to be parsed in a second one,
// aside. They are kept apart because the tests expect the scratch directory to list exactly
// kDataFiles at the end.
class SavesAcrossProcessesTest : public ScratchDirTest {
protected:
    SavesAcrossProcessesTest() {
        // mkdtemp writes the chosen name over the X's, so it needs a string of its own to change.
        std::string pattern = (fs::temp_directory_path() / "hooptally-aside-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) aside = pattern;
    }
    ~SavesAcrossProcessesTest() override {
        // With an error code remove_all reports a failed removal here instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(aside, ec);
    }
    // The leading :: is needed: inside the class the plain name finds only this one-argument
    // member.
    std::string parseProblem(const std::string& name) { return ::parseProblem(scratch.path(), name, aside); }

    // Gives every data file a first content that parseProblem accepts. Each entry of gamePlayers
    // is a last name and all get the first name Tom, so "A01" is later looked up as "A01 Tom".
    void writeFiles(const std::string& teamText, const std::vector<std::string>& gamePlayers) {
        writeBytes("TEAM001.HTT", teamText);
        std::string game =
            crlfLines({"1 5 26", "Lincoln", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0 ", "0 0 0 0 0 0 0 0 0 0 0 0 0"});
        for (const std::string& p : gamePlayers)
            game += crlfLines({p, "Tom", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"});
        writeBytes("T001G001.HTG", game);
        writeBytes("HTSTAT.RPT", reportMgr(scratch.path() / "none").content());
        writeBytes("REPORT.TXT", "An older report\r\n" + kReportEnd);
    }
    fs::path aside;
    NoticeRecorder notices;
};

// Each run starts a driver, kills it and replays its output to learn which content each file may
// hold. hashes carries the content on disk from one run to the next, so a run also checks what the
// previous one left.
TEST_F(SavesAcrossProcessesTest, KilledAtRandomMomentsEveryFileHoldsTheOldOrTheNewContent) {
    writeFiles(crlfLines({"Eagles", "Adams", "Tom", "1 0"}), {"Adams", "Baker"});
    // The temporary report files of killed runs (nothing removes those) stay
    // out of the data directory and of the machine's /tmp.
    fs::create_directory(aside / "reports");
    const envSetting reportTemp("TMPDIR", (aside / "reports").string());
    const unsigned seed = fromEnvironment("HOOPTALLY_CRASH_SEED", 20261224);
    const unsigned runs = fromEnvironment("HOOPTALLY_CRASH_RUNS", 300);
    // The seed is shown with a failure so the same draws can be repeated; where a kill falls still
    // depends on the machine's timing.
    SCOPED_TRACE("HOOPTALLY_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::map<std::string, std::string> hashes;
    for (const std::string& f : kDataFiles) hashes[f] = hashOf(fileBytes(f));
    int interrupted = 0;
    for (unsigned run = 0; run < runs && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        DriverProcess driver(HOOPTALLY_SAVE_DRIVER,
                             {"crash", scratch.path().string(), std::to_string(random())});
        // Killed once it saves, somewhere within its next saves.
        const std::string first = driver.readLine();
        // Waiting for the first announced save keeps the kill from falling in the driver's
        // startup. The delay after it is 0 to 3999 microseconds.
        ASSERT_EQ(first.rfind("save ", 0), 0u) << first;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        driver.kill(SIGKILL);
        // The first line has already been taken from the pipe, so it is put back in front of what
        // the driver wrote before it died.
        std::istringstream out(first + "\n" + driver.readToEnd());
        driver.wait();

        // The last save announced for each file, and whether it was done.
        std::map<std::string, std::pair<std::string, std::string>> last;
        std::set<std::string> done;
        std::string line;
        while (std::getline(out, line)) {
            std::istringstream words(line);
            std::string what, file, before, after;
            words >> what >> file >> before >> after;
            if (what == "save") {
                // For the first save of a file this compares with the previous run, for later ones
                // with the save before it, as hashes moves on with each announcement.
                ASSERT_EQ(before, hashes[file])
                    << "the driver's " << file << " was not as the last run left it";
                last[file] = {before, after};
                hashes[file] = after;
                // A new save opens the question again. After "save f h0 h1", "saved f", "save f h1
                // h2" and the kill, f may hold h1 or h2, but no longer h0.
                done.erase(file);
            } else if (what == "saved") {
                done.insert(file);
            } else {
                FAIL() << line;
            }
        }
        for (const std::string& f : kDataFiles) {
            SCOPED_TRACE(f);
            EXPECT_EQ(parseProblem(f), "");
            const std::string now = hashOf(fileBytes(f));
            const auto it = last.find(f);
            // A file without a save in this run keeps its older hash, and the next driver to save
            // it must report that hash as its before.
            if (it == last.end()) continue;
            if (done.count(f)) {
                EXPECT_EQ(now, it->second.second);
            } else {
                EXPECT_TRUE(now == it->second.first || now == it->second.second);
                // Counts only kills that left the old content in place after the save was
                // announced.
                if (now != it->second.second) ++interrupted;
            }
            // An unfinished save may have ended either way, so the next run goes on from what the
            // disk really holds.
            hashes[f] = now;
        }
        // The next start: whatever the killed save left goes.
        DriverProcess next(HOOPTALLY_SAVE_DRIVER, {"claim", scratch.path().string()});
        EXPECT_EQ(next.readLine(), "held");
        next.closeInput();
        next.wait();
        // The order counts too, so a new name in kDataFiles must go where dirEntries would list
        // it.
        EXPECT_EQ(dirEntries(), kDataFiles);
    }
    // Some kills must have fallen inside a save for the test to mean much.
    EXPECT_GT(interrupted, 0);
}

// Both drivers run at once while the test collects what each reports and keeps parsing the files.
// At the end the last reported state of every player and setting must be what the files hold, so a
// copy that wrote back an outdated file would show as a lost change.
TEST_F(SavesAcrossProcessesTest, TwoCopiesSavingTheSameFilesAtOnceLoseNoChangeThatWasReportedDone) {
    std::vector<std::string> gamePlayers;
    for (const char* who : {"A", "B"})
        for (int k = 1; k <= 10; ++k) {
            char number[12];
            std::snprintf(number, sizeof number, "%02d", k);
            gamePlayers.push_back(who + std::string(number));
        }
    writeFiles(crlfLines({"Race"}), gamePlayers);
    const int saves = static_cast<int>(fromEnvironment("HOOPTALLY_RACE_SAVES", 300));
    DriverProcess a(HOOPTALLY_SAVE_DRIVER,
                    {"race", scratch.path().string(), "A", std::to_string(saves), "1"});
    DriverProcess b(HOOPTALLY_SAVE_DRIVER,
                    {"race", scratch.path().string(), "B", std::to_string(saves), "2"});
    std::map<std::string, std::vector<std::string>> said;
    bool aEnded = false;
    bool bEnded = false;
    int looks = 0;
    while (!(aEnded && bEnded) && !HasFailure()) {
        // The tuples hold pointers so that *ended sets the flags the outer loop tests.
        for (auto [driver, ended, who] : {std::tuple{&a, &aEnded, "A"}, std::tuple{&b, &bEnded, "B"}}) {
            if (*ended) continue;
            // The short wait lets the loop turn to the other driver and to the files when this one
            // has nothing to say; an empty line is passed over.
            const std::string line = driver->readLine(std::chrono::milliseconds(1));
            if (line == "end") *ended = true;
            if (!line.empty()) said[who].push_back(line);
        }
        // Looked at any moment, every file is one writer's complete save.
        for (const std::string& f : kDataFiles) EXPECT_EQ(parseProblem(f), "");
        ++looks;
    }
    a.wait();
    b.wait();
    EXPECT_GT(looks, 10);

    // What the two copies were told was done is what the files hold.
    std::map<std::string, bool> present;
    // Later reports overwrite earlier ones, leaving the last state. All of A's lines are walked
    // before B's, whatever their real order, so this holds only for names that one copy alone
    // changes.
    std::map<std::string, int> values;
    const reportMgr defaults(scratch.path() / "none");
    // The defaults, taken as in writeFiles, stand if a copy reports no setting. A's reports are
    // matched with gmRpt and B's with tsRpt, two parts of one file.
    int settingsA = defaults.gmRpt.at(5);
    int settingsB = defaults.tsRpt.at(5);
    int changes = 0;
    for (const auto& [who, lines] : said) {
        for (const std::string& line : lines) {
            std::istringstream words(line);
            std::string what, last, first, state;
            words >> what;
            if (what == "team") {
                words >> last >> first >> state;
                present[last + " " + first] = state == "present";
            } else if (what == "game") {
                words >> last >> first >> state;
                values[last + " " + first] = std::stoi(state);
            } else if (what == "settings") {
                words >> state;
                (who == "A" ? settingsA : settingsB) = std::stoi(state);
            }
            // Counts every line said, including each driver's "end".
            ++changes;
        }
    }
    EXPECT_GT(changes, saves);

    teamFile team;
    std::istringstream teamText(fileBytes("TEAM001.HTT"));
    team.read(teamText);
    std::set<std::string> onRoster;
    team.roster->forEach([&](const playerName& p) { onRoster.insert(p.fullName); });
    std::set<std::string> expected;
    for (const auto& [name, is] : present)
        if (is) expected.insert(name);
    // Comparing whole sets catches both an added player who is missing and a removed one who came
    // back.
    EXPECT_EQ(onRoster, expected);

    gameFile game(scratch.path() / "T001G001.HTG");
    for (const auto& [name, s] : values) {
        SCOPED_TRACE(name);
        const playerRecord* record = game.getPlayerRec(name);
        ASSERT_NE(record, nullptr);
        // One reported number carries two figures: 1234 means 34 in statRec[1] and 12 in
        // statRec[2], so both must come from the same save.
        EXPECT_EQ(record->statRec[1], s % 100);
        EXPECT_EQ(record->statRec[2], s / 100);
    }
    const reportMgr settings(scratch.path() / "HTSTAT.RPT");
    EXPECT_EQ(settings.gmRpt.at(5), settingsA);
    EXPECT_EQ(settings.tsRpt.at(5), settingsB);
    EXPECT_EQ(dirEntries(), kDataFiles);
}

}  // namespace
