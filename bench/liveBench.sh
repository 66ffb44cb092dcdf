#!/usr/bin/env bash
# Times the replay of a 500-event game's log as the report tool does it
# (`hooptally-report flow`: the team, the game and the log read, the log
# replayed, the flow written) against `cat` of the log, each as a whole
# process, taking turns in one run (bench_process_times), and prints the
# ratios. Target: at most 2 x cat.
#
#   bench/liveBench.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-300}
tool="$build/cli/hooptally-report"
live="$build/bench/bench_live"
timer="$build/bench/bench_process_times"
for program in "$tool" "$live" "$timer"; do
    if [[ ! -x $program ]]; then
        echo "liveBench: $program not found; build it first" >&2
        exit 2
    fi
done
data=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-live-bench.XXXXXX")
trap 'rm -rf "$data"' EXIT
"$live" --write-game "$data"
cd "$data"
echo "500 events: $(($(wc -l < T001G001.HTL) - 1)) lines, $(wc -c < T001G001.HTL) bytes"
"$timer" "$runs" cat T001G001.HTL \
    :: flow="$tool" flow Eagles "Jan 5 Lincoln HOME" \
    :: pbp="$tool" pbp Eagles "Jan 5 Lincoln HOME"
echo "target: flow <= 2.00 (cat = 1.00)"
