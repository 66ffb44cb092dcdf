// Start to first frame: building the application with its menu bar, status
// line, indicators and titled desktop on a headless screen, and drawing it.
#include <benchmark/benchmark.h>

#include "app/statApp.h"
#include "tui/headless.h"
#include "ui/programSeason.h"

namespace {

void startToFirstFrame(benchmark::State& state) {
    // The program-wide objects are made once, first thing in main, as the
    // program does.
    const programSession session;
    for (auto _ : state) {
        THeadlessScreen screen(80, 25);
        StatApp app;
        app.redraw();
        screen.flush();
        benchmark::DoNotOptimize(screen.charAt(29, 8));
    }
}
BENCHMARK(startToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
