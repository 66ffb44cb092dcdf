// The season queries of the reports on a full team: 25 players, 40 games,
// every player with statistics in every game. Each query must read each
// game file it needs once, and a season report's whole gathering (one season
// pass) each file once; the "files_read" counter shows how many it read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/fileOps.h"
#include "base/notice.h"
#include "core/games/gameFileMgr.h"
#include "core/games/seasonPass.h"
#include "core/reports/seasonFigures.h"

namespace {

// The count also bounds the names: playerLast adds the index to 'A', so 25 players run from
// "PlayerA" to "PlayerY", and past 26 the suffix would no longer be a letter.
constexpr int players = 25;
constexpr int games = 40;

// Counts the files read, passing every operation on to the file system.
class CountingFileOps : public SystemFileOps {
public:
    using SystemFileOps::readFile;
    // The count goes up before the read is tried, so a read that fails is counted too.
    bool readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) override {
        ++reads;
        return SystemFileOps::readFile(path, bytes, stamp);
    }
    long reads = 0;
};

std::string playerLast(int p) { return "Player" + std::string(1, static_cast<char>('A' + p)); }
std::string display(int p) { return playerLast(p) + ", First"; }

// A temporary data directory with the team's 40 game files.
class FullTeam {
public:
    FullTeam() {
        // mkdtemp overwrites the six X characters in place, so the string must be writable and
        // holds the real directory name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "hooptally-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        for (int g = 0; g < games; ++g) {
            std::ostringstream out;
            scheduleItem item;
            // The first 28 games fall on days 1 to 28 of month 11 and the other 12 on days 1 to 12
            // of month 12, so no two share a date: game 27 is 11/28 and game 28 is 12/1.
            item.month = static_cast<std::int16_t>(g < 28 ? 11 : 12);
            item.day = static_cast<std::int16_t>(g % 28 + 1);
            item.year = 94;
            item.opponent = "Opponent " + std::to_string(g);
            item.home = g % 2 == 0;
            item.category = static_cast<gameCategory>(g % 3);
            item.write(out);
            std::string scoreLine;
            // Each score lies between 10 and 16; for game 3 and k = 5 it is 10 + 8 % 7 = 11.
            for (int k = 0; k < scoresSize; ++k) scoreLine += std::to_string(10 + (g + k) % 7) + " ";
            out << scoreLine << "\r\n";
            opntRecord opponent;
            for (int k = 0; k < opntRecSize; ++k) opponent.opntRec[k] = static_cast<std::uint16_t>(k + g % 5);
            opponent.write(out);
            for (int p = 0; p < players; ++p) {
                playerRecord record(playerName(playerLast(p), "First"));
                statVector values{};
                // Quarters run from 1 to 4 and are never zero, so each player has taken part in
                // each game; player 24 in game 39 gets 1 + 63 % 4 = 4.
                values[plQuarters] = static_cast<std::uint16_t>(1 + (p + g) % 4);
                for (int k = 1; k < statRecSize; ++k) values[k] = static_cast<std::uint16_t>((p * k + g) % 9);
                record.setStatRecord(values);
                record.write(out);
            }
            char name[16];
            // The number is one more than the index, giving T001G001.HTG to T001G040.HTG: 12
            // characters and the terminator, which fit in the 16 bytes.
            std::snprintf(name, sizeof name, "T001G%03d.HTG", g + 1);
            // Binary mode keeps the "\r\n" as written on every platform, and the temporary stream
            // closes the file at the end of the statement, before a query can open it.
            std::ofstream(dir / name, std::ios::binary) << out.str();
        }
    }
    ~FullTeam() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

// The files are made at the first call and shared by all the benchmarks; the static object removes
// them when the program exits.
FullTeam& team() {
    static FullTeam t;
    return t;
}

// Runs `query` with the file reads counted and reports the reads per run.
template <class Query>
void measure(benchmark::State& state, Query query) {
    gameFileMgr mgr(team().dir, "TEAM001.HTT");
    schedList all;
    // The date list is fetched before the counter is installed, so reads made here are in neither
    // the count nor the timing.
    mgr.getDateOpntStrings(all);
    CountingFileOps ops;
    FileOps* previous = setFileOps(&ops);
    for (auto _ : state) query(mgr, all);
    // The counter is a local object, so the previous operations must be back in place before this
    // function returns.
    setFileOps(previous);
    // The total is divided by the iterations: 40,000 reads over 1,000 runs show as 40.
    state.counters["files_read"] = benchmark::Counter(static_cast<double>(ops.reads) / state.iterations());
}

void getScrRecOfAllGames(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList&) {
        scoreVector scores;
        winLossVector winLoss;
        mgr.getScrRec(scores, winLoss);
        benchmark::DoNotOptimize(winLoss);
    });
}
BENCHMARK(getScrRecOfAllGames)->Unit(benchmark::kMicrosecond);

void getGameTotalsOfEveryGame(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList& all) {
        // One pass serves all 40 calls of a run, and a new one is made for each run, so no run
        // profits from the pass of the run before.
        seasonPass pass(mgr);
        statVector totals{};
        std::string opponent;
        all.forEach([&](const std::string& s) { pass.getGameTotals(s, opponent, totals); });
        benchmark::DoNotOptimize(totals);
    });
}
BENCHMARK(getGameTotalsOfEveryGame)->Unit(benchmark::kMicrosecond);

void getOpntTotalsOfAllGames(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList& all) {
        opntVector totals{};
        benchmark::DoNotOptimize(seasonPass(mgr).getOpntTotals(all, totals));
    });
}
BENCHMARK(getOpntTotalsOfAllGames)->Unit(benchmark::kMicrosecond);

void getPlGSListOfOnePlayer(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList& all) {
        playerGSList rows;
        mgr.getPlGSList(display(players - 1), all, rows);
        benchmark::DoNotOptimize(rows.getCount());
    });
}
BENCHMARK(getPlGSListOfOnePlayer)->Unit(benchmark::kMicrosecond);

void getSnPlStatsOfTheWholeRoster(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList& all) {
        // The records are made inside the timed query so that each run starts with new ones; their
        // construction is part of the measured time.
        TNSCollection<seasonRecord> seasons(players);
        for (int p = 0; p < players; ++p) seasons.insert(std::make_unique<seasonRecord>(display(p)));
        seasonPass(mgr).getSnPlStats(all, seasons);
        benchmark::DoNotOptimize(seasons.at(0)->nGames);
    });
}
BENCHMARK(getSnPlStatsOfTheWholeRoster)->Unit(benchmark::kMicrosecond);

void getNGamesOfAllGames(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList& all) {
        benchmark::DoNotOptimize(seasonPass(mgr).getNGames(all));
    });
}
BENCHMARK(getNGamesOfAllGames)->Unit(benchmark::kMicrosecond);

// Everything the two season reports gather: 40 reads, not one per query.
void gatherEveryFigureOfTheSeason(benchmark::State& state) {
    measure(state, [](gameFileMgr& mgr, const schedList& all) {
        TNSCollection<seasonRecord> seasons(players);
        for (int p = 0; p < players; ++p) seasons.insert(std::make_unique<seasonRecord>(display(p)));
        seasonFigureChoice choice;
        choice.seasonTotals = choice.opponents = choice.gameRows = true;
        // The choice holds only a pointer to the collection, which must outlive the gathering
        // call.
        choice.seasonRecs = &seasons;
        benchmark::DoNotOptimize(gatherSeasonFigures(mgr, all, choice).gameRows.size());
    });
}
BENCHMARK(gatherEveryFigureOfTheSeason)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
