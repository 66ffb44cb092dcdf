// Benchmarks of a game recorded live: one event's handling (its check and
// count in the box score; the same with the log's append forced to the
// disk, as the screen does before it confirms), and the replay of a
// 500-event game's log from its text.
//
//   bench_live                     Google Benchmark's runs
//   bench_live --write-game DIR    writes a season with one game and its
//                                  500-event log into DIR (liveBench.sh
//                                  times the report tool's replay of it)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/fileOps.h"
#include "core/live/eventLog.h"
#include "core/live/liveBox.h"
#include "core/live/liveGame.h"
#include "core/season.h"

namespace fs = std::filesystem;

namespace {

// Each entry is "Last, First", the form teamText and gameText split at the comma. makeGame starts
// the first courtSlots names and draws substitutes from indexes 5 to 11, so a shorter list would
// be read past its end.
const std::vector<std::string> roster = {"Adams, Tom", "Baker, Al",  "Carter, Joe", "Davis, Sam",
                                         "Evans, Lee", "Fox, Ray",   "Gray, Ian",   "Hill, Ben",
                                         "Irwin, Max", "Jones, Kai", "King, Leo",   "Lane, Ned"};

// The same game is spelled out again in gameText and in the selectGame key of BM_EventRecorded, so
// a change to the date or opponent belongs in all three.
const scheduleItem game("1/5/26", "Lincoln", true, catConference);

// A game of `count` events that can all follow each other: starters, four
// quarters of shots, rebounds, fouls and the rest, substitutions now and
// then.
std::vector<liveEvent> makeGame(std::size_t count) {
    // The fixed seed gives the same game on each run, which keeps timings comparable.
    std::mt19937 random(500);
    liveBox box(roster);
    std::vector<liveEvent> events;
    // Proposes one event: the box's check decides, and a refused event is dropped without a trace.
    // Each accepted event is applied at once, so the list replays in order from an empty box. Its
    // order is its place counted from 1.
    auto take = [&](liveSide side, liveKind kind, std::string player = {}) {
        liveEvent e;
        e.side = side;
        e.kind = kind;
        e.player = std::move(player);
        e.period = box.periodForNow(kind);
        if (!box.check(e).empty()) return;
        box.apply(e);
        e.order = static_cast<int>(events.size()) + 1;
        events.push_back(std::move(e));
    };
    for (int i = 0; i < courtSlots; ++i)
        take(liveSide::team, liveKind::subIn, roster[static_cast<std::size_t>(i)]);
    // For 500 events this is 490 / 4 = 122 per quarter. A count below 10 would wrap around, being
    // unsigned.
    const std::size_t perPeriod = (count - 10) / 4;
    for (int period = 1; period <= 4; ++period) {
        take(liveSide::game, liveKind::periodStart);
        // The last quarter takes up what rounding and refusals left over: it fills to 499, and its
        // periodEnd becomes event 500.
        const std::size_t end = period == 4 ? count - 1 : events.size() + perPeriod;
        while (events.size() < end) {
            // Out of 20 draws, 0-8 go to the team, 9-16 to the opponent, 17 to the team's second
            // group of kinds, and 18-19 to a substitution.
            const int what = static_cast<int>(random() % 20);
            const int slot = static_cast<int>(random() % courtSlots);
            const int p = box.court()[static_cast<std::size_t>(slot)];
            // A negative index marks a slot without a player; the first name stands in and the
            // check judges the event.
            const std::string player = p >= 0 ? roster[static_cast<std::size_t>(p)] : roster[0];
            if (what < 9) {
                // The casts here and below pick kinds by their numeric value, so reordering
                // liveKind changes the mix of events.
                take(liveSide::team, static_cast<liveKind>(random() % 8), player);
            } else if (what < 17) {
                take(liveSide::opponent, static_cast<liveKind>(random() % 9));
            } else if (what == 17) {
                // Gives the kinds numbered 9 to 13.
                take(liveSide::team, static_cast<liveKind>(9 + random() % 5), player);
            } else if (events.size() + 2 <= end) {
                const std::string in = roster[5 + random() % 7];
                // Someone already on court cannot come in, so the loop draws again.
                if (box.onCourt(*box.playerIndex(in))) continue;
                // The player leaves first to free a place for the next one. The pair needs two
                // free places before the quarter's end, hence the size test above.
                take(liveSide::team, liveKind::subOut, player);
                take(liveSide::team, liveKind::subIn, in);
            }
        }
        take(liveSide::game, liveKind::periodEnd);
    }
    return events;
}

std::string teamText() {
    std::string text = "Eagles\r\n";
    // "Adams, Tom" becomes the lines "Adams", "Tom" and "1 0".
    for (const std::string& n : roster)
        text += n.substr(0, n.find(',')) + "\r\n" + n.substr(n.find(", ") + 2) + "\r\n1 0\r\n";
    return text;
}

std::string gameText() {
    std::string text = "1 5 26\r\nLincoln\r\n1 0\r\n0 0 0 0 0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
    for (const std::string& n : roster)
        text += n.substr(0, n.find(',')) + "\r\n" + n.substr(n.find(", ") + 2) +
                "\r\n1 0\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
    return text;
}

// With no events the log holds its header alone, as BM_EventRecorded needs. Each stream is a
// temporary that closes at the end of its statement, so the files are complete on return; binary
// mode keeps CR LF as written.
void writeSeason(const fs::path& dir, const std::vector<liveEvent>& events) {
    fs::create_directories(dir);
    std::ofstream(dir / "TEAM001.HTT", std::ios::binary) << teamText();
    std::ofstream(dir / "T001G001.HTG", std::ios::binary) << gameText();
    std::string log = eventLogHeader(game) + "\r\n";
    for (const liveEvent& e : events) log += formatEventLine(e) + "\r\n";
    std::ofstream(dir / "T001G001.HTL", std::ios::binary) << log;
}

fs::path scratch() {
    std::string pattern = (fs::temp_directory_path() / "hooptally-live-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X's, so the string must be modifiable. The caller
    // removes the directory.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_EventInTheBox(benchmark::State& state) {
    const std::vector<liveEvent> events = makeGame(500);
    liveBox box(roster);
    std::size_t i = 0;
    for (auto _ : state) {
        // The events fit only a box that has seen none of them, so a used-up game starts over with
        // a fresh one. That reset is timed, once per 500 events.
        if (i == events.size()) {
            box = liveBox(roster);
            i = 0;
        }
        benchmark::DoNotOptimize(box.check(events[i]));
        box.apply(events[i]);
        ++i;
    }
}
BENCHMARK(BM_EventInTheBox);

// What the screen does for a key that records: check, append, force to the
// disk, count.
void BM_EventRecorded(benchmark::State& state) {
    const fs::path dir = scratch();
    const std::vector<liveEvent> events = makeGame(500);
    writeSeason(dir, {});
    season s(dir);
    if (!s.selectTeam("Eagles").ok() || !s.selectGame("Jan 5 Lincoln HOME").ok()) std::abort();
    auto live = std::make_unique<liveGame>(s.team(), *s.game());
    if (!live->open().ok()) std::abort();
    std::size_t i = 0;
    for (auto _ : state) {
        if (i == events.size()) {
            // Starting a new log is kept out of the measured time.
            state.PauseTiming();
            // The old game is destroyed before its log is deleted, and the new one opens with no
            // log file present.
            live.reset();
            fs::remove(dir / "T001G001.HTL");
            live = std::make_unique<liveGame>(s.team(), *s.game());
            if (!live->open().ok()) std::abort();
            i = 0;
            state.ResumeTiming();
        }
        if (!live->record({events[i++]}).ok()) std::abort();
    }
    live.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_EventRecorded)->Unit(benchmark::kMicrosecond);

// The log's text taken apart and replayed into the box score.
void BM_Replay500(benchmark::State& state) {
    const std::vector<liveEvent> events = makeGame(500);
    std::string text = eventLogHeader(game) + "\r\n";
    for (const liveEvent& e : events) text += formatEventLine(e) + "\r\n";
    // The text is built once outside the loop; parsing and replay start from empty objects each
    // time.
    for (auto _ : state) {
        eventLogText parsed;
        if (!parseEventLog(text, "T001G001.HTL", parsed).ok()) std::abort();
        liveBox box(roster);
        if (!replayEvents(parsed.events, box, "T001G001.HTL").ok()) std::abort();
        benchmark::DoNotOptimize(box.teamPoints());
    }
    state.counters["events"] = static_cast<double>(events.size());
}
BENCHMARK(BM_Replay500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Handled before Google Benchmark sees the arguments. The exit status is 0 only when the game
    // came out at exactly 500 events.
    if (argc == 3 && std::strcmp(argv[1], "--write-game") == 0) {
        const std::vector<liveEvent> events = makeGame(500);
        writeSeason(argv[2], events);
        return events.size() == 500 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
