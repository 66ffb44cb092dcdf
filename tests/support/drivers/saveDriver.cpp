// Saves through the program's own storage code, for the tests that need
// other processes: a second copy claiming a directory, a copy killed at a
// random moment of its saves, two copies saving the same files at once.
//
//   ht_save_driver claim DIR [UID]
//       claims DIR as the program does at start, prints "held", "busy" or
//       "unavailable: " and the refusal's message, and keeps a held claim
//       until its standard input ends; with UID, run by root, as that user.
//   ht_save_driver crash DIR SEED
//       claims DIR and saves its TEAM001.HTT, T001G001.HTG and HTSTAT.RPT,
//       and writes reports of random length to its REPORT.TXT as the report
//       commands do (the temporary report file in $TMPDIR), without end, in
//       an order the seed decides; before each save it prints "save FILE OLD
//       NEW" (the hashes of the file's bytes before and of the bytes the
//       save must leave), after it "saved FILE".
//   ht_save_driver race DIR WHO SAVES SEED
//       WHO (A or B) makes SAVES changes of its own to the same three files
//       of DIR, taking no claim (so that both copies save at once), and
//       prints each change that was reported done: "team NAME present",
//       "team NAME absent", "game NAME N", "settings N".
//
// Every line is written at once with write(2), so a kill loses none that
// was printed.
#include <grp.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "base/dirLock.h"
#include "base/fileOps.h"
#include "base/notice.h"
#include "base/text.h"
#include "core/delivery/reportDelivery.h"
#include "core/season.h"
#include "tests/support/opResultTesting.h"

namespace {

// The driver's season: the directory it starts in, as the program makes it.
season* theSeason = nullptr;

void say(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) std::_Exit(4);
        done += static_cast<std::size_t>(n);
    }
}

std::string hashOf(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

std::string bytesOf(const std::filesystem::path& path) {
    std::string bytes;
    fileOps().readFile(path, bytes);
    return bytes;
}

// Every message box goes to standard error, answered OK.
void quietBoxes() {
    setMessageBoxHandler([](const std::string& text, unsigned short) -> unsigned short {
        std::cerr << "box: " << text << '\n';
        return cmOK;
    });
}

int claim(const std::filesystem::path& dir, const char* user) {
    if (user != nullptr) {
        const auto id = static_cast<uid_t>(std::strtoul(user, nullptr, 10));
        if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) return 6;
    }
    dirClaim held;
    const claimResult result = held.claim(dir);
    say(result == claimResult::held   ? "held"
        : result == claimResult::busy ? "busy"
                                      : "unavailable: " + held.refusal());
    if (result == claimResult::held) {
        char c;
        while (::read(STDIN_FILENO, &c, 1) > 0) {
        }
    }
    return 0;
}

int crash(const std::filesystem::path& dir, unsigned seed) {
    std::filesystem::current_path(dir);
    dirClaim held;
    if (held.claim(".") != claimResult::held) return 3;
    quietBoxes();
    const std::filesystem::path team = "TEAM001.HTT";
    const std::filesystem::path game = "T001G001.HTG";
    const std::filesystem::path report = "REPORT.TXT";
    const std::filesystem::path settings = std::filesystem::absolute(settingsFileName);
    if (theSeason->team().openTeamFile(team.string()) != 0) return 5;
    gameFile current(std::filesystem::absolute(game));
    if (current.stale != 0) return 5;
    theSeason->settings() = reportMgr(settings);
    std::mt19937 random(seed);
    for (unsigned i = 0;; ++i) {
        const unsigned what = random() % 4;
        if (what == 3) {
            // A report to a file that exists, after "Replace? Yes".
            const std::string old = bytesOf(report);
            std::string text;
            for (unsigned line = random() % 2000; line > 0; --line)
                text += "Line " + std::to_string(line) + " of report " + std::to_string(i) + "\r\n";
            text += "End of report\r\n";
            say("save " + report.string() + " " + hashOf(old) + " " + hashOf(text));
            const opResult made = deliverReport({false, false, true}, {}, tgReportTitle, report.string(),
                                                [&](std::ostream& out) { out << text; });
            say(made.notices().empty() ? "saved " + report.string() : "failed " + report.string());
        } else if (what == 0) {
            // The team: a new name, or a player more or less. The bytes the
            // save must leave come from the same change made to a copy.
            const std::string old = bytesOf(team);
            teamFile copy;
            std::istringstream in(old);
            copy.read(in);
            const std::string player = "Player" + std::to_string(random() % 30);
            const playerName name(player, "Tom");
            int result = 0;
            std::ostringstream expected;
            if (random() % 3 == 0) {
                copy.teamName = "Team " + std::to_string(i);
                copy.write(expected);
                say("save " + team.string() + " " + hashOf(old) + " " + hashOf(expected.str()));
                result = theSeason->team().setTeamName("Team " + std::to_string(i)).status();
            } else if (theSeason->team().findPlayer(name) != nullptr) {
                copy.roster->atFree(copy.roster->indexOf(copy.findPlayer(name)));
                copy.write(expected);
                say("save " + team.string() + " " + hashOf(old) + " " + hashOf(expected.str()));
                result = theSeason->team().removePlayer(name.fullName).status();
            } else if (theSeason->team().roster->getCount() < teamFile::maxPlayers) {
                copy.roster->insert(std::make_unique<playerName>(name));
                copy.write(expected);
                say("save " + team.string() + " " + hashOf(old) + " " + hashOf(expected.str()));
                result = theSeason->team().addPlayer(std::make_unique<playerName>(name)).status();
            } else {
                continue;
            }
            say(result == 0 ? "saved " + team.string() : "failed " + team.string());
        } else if (what == 1) {
            const std::string old = bytesOf(game);
            gameFile copy(std::filesystem::absolute(game));
            scoreVector scores{};
            for (auto& v : scores) v = static_cast<std::uint16_t>(random() % 120);
            copy.scores = scores;
            say("save " + game.string() + " " + hashOf(old) + " " + hashOf(copy.content()));
            say(current.setScores(scores) == 0 ? "saved " + game.string() : "failed " + game.string());
        } else {
            const std::string old = bytesOf(settings);
            reportMgr copy(settings);
            unsigned short values[gameReport::count];
            copy.gmRpt.getGameReport(values);
            values[3 + random() % 30] = static_cast<unsigned short>(random() % 2);
            gameReport changed;
            changed.setGameReport(values);
            copy.gmRpt = changed;
            say("save " + std::string(settingsFileName) + " " + hashOf(old) + " " + hashOf(copy.content()));
            say(theSeason->settings().setGmRpt(&changed) == 0 ? "saved " + std::string(settingsFileName)
                                                              : "failed " + std::string(settingsFileName));
        }
    }
}

int race(const std::filesystem::path& dir, const std::string& who, int saves, unsigned seed) {
    std::filesystem::current_path(dir);
    quietBoxes();
    if (theSeason->team().openTeamFile("TEAM001.HTT") != 0) return 5;
    gameFile game(std::filesystem::absolute("T001G001.HTG"));
    if (game.stale != 0) return 5;
    theSeason->settings() = reportMgr(std::filesystem::absolute(settingsFileName));
    std::mt19937 random(seed);
    std::map<int, bool> present;
    for (int s = 1; s <= saves; ++s) {
        const unsigned what = random() % 3;
        const int k = 1 + static_cast<int>(random() % 10);
        char number[8];
        std::snprintf(number, sizeof number, "%02d", k);
        const playerName player(who + number, "Tom");
        if (what == 0) {
            if (present[k]) {
                if (theSeason->team().removePlayer(player.fullName) == 0) {
                    present[k] = false;
                    say("team " + player.fullName + " absent");
                }
            } else if (theSeason->team().addPlayer(std::make_unique<playerName>(player)).ok()) {
                present[k] = true;
                say("team " + player.fullName + " present");
            }
        } else if (what == 1) {
            statVector values{};
            values[1] = static_cast<std::uint16_t>(s % 100);
            values[2] = static_cast<std::uint16_t>(s / 100);
            if (game.setPlayerRec(player, values) == 0)
                say("game " + player.fullName + " " + std::to_string(s));
        } else if (who == "A") {
            unsigned short values[gameReport::count];
            theSeason->settings().gmRpt.getGameReport(values);
            values[5] = static_cast<unsigned short>(s);
            gameReport changed;
            changed.setGameReport(values);
            if (theSeason->settings().setGmRpt(&changed) == 0) say("settings " + std::to_string(s));
        } else {
            unsigned short values[TSReport::count];
            theSeason->settings().tsRpt.getTSReport(values);
            values[5] = static_cast<unsigned short>(s);
            TSReport changed;
            changed.setTSReport(values);
            if (theSeason->settings().setTSRpt(&changed) == 0) say("settings " + std::to_string(s));
        }
    }
    say("end");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The season of the directory the driver starts in, as the program makes
    // it.
    season driverSeason(".", reportMgr::defaultPath());
    theSeason = &driverSeason;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "claim" && (argc == 3 || argc == 4)) return claim(argv[2], argc == 4 ? argv[3] : nullptr);
    if (command == "crash" && argc == 4) return crash(argv[2], static_cast<unsigned>(std::atoi(argv[3])));
    if (command == "race" && argc == 6)
        return race(argv[2], argv[3], std::atoi(argv[4]), static_cast<unsigned>(std::atoi(argv[5])));
    std::cerr << "usage: ht_save_driver claim DIR [UID] | crash DIR SEED | race DIR WHO SAVES SEED\n";
    return 2;
}
