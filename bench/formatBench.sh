#!/usr/bin/env bash
# Times `hooptally-report season-players` on a full team (25 players, 40
# games, every column) in each --format against the text format, side by
# side in one run (bench_process_times: the formats take turns, run after
# run). Target: csv, tsv, json and html each cost at most 1.2 times the text.
# Then, in a second run of their own, the xlsx workbook of the same report
# and the database of the whole team against the csv. Target: each at most
# 3 times the csv.
#
#   bench/formatBench.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR holds cli/hooptally-report, bench/bench_full_team and
# bench/bench_process_times (default: build). The verdict goes by the CPU
# time, the steadier figure on a busy machine; exit status 1 when a format
# is over one of its targets.
set -euo pipefail
. "$(dirname "$0")/verdict.sh"

build=$(realpath "${1:-build}")
runs=${2:-200}
tool="$build/cli/hooptally-report"
generator="$build/bench/bench_full_team"
times="$build/bench/bench_process_times"
for program in "$tool" "$generator" "$times"; do
    if [[ ! -x $program ]]; then
        echo "formatBench: $program not found; build it first" >&2
        exit 2
    fi
done

data=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-format-bench.XXXXXX")
installed=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-format-tool.XXXXXX")
trap 'rm -rf "$data" "$installed"' EXIT
# The tool as a package or an install puts it, a file written whole: the
# file the linker has just written starts some 80 us slower on ext4, which
# would be counted against the tool.
cp "$tool" "$installed/hooptally-report"
tool="$installed/hooptally-report"
"$generator" "$data" "Bench Tigers"
# No settings file in the data directory: the built-in options show every
# heading line, column, totals and averages line and the key.
cd "$data"

for format in text csv tsv json html; do
    bytes=$("$tool" --dir "$data" --format "$format" season-players "Bench Tigers" | wc -c)
    echo "$format: $bytes bytes"
done
# The text first: it is the floor the others are timed against.
args=("$runs")
for format in text csv tsv json html; do
    [ "$format" = text ] || args+=("::")
    args+=("$format=$tool" --dir "$data" --format "$format" season-players "Bench Tigers")
done
"$times" "${args[@]}" |
    tee times.txt
status=0
verdict times.txt 1.2 text "every format" || status=1

# The workbook goes to standard output as the other formats do; the
# database is written (and replaced, run after run) beside the data.
bytes=$("$tool" --dir "$data" --format xlsx season-players "Bench Tigers" | wc -c)
echo "xlsx: $bytes bytes"
"$tool" --dir "$data" database --out "$data/bench.sqlite"
echo "database: $(wc -c <"$data/bench.sqlite") bytes"
"$times" "$runs" csv="$tool" --dir "$data" --format csv season-players "Bench Tigers" \
    :: xlsx="$tool" --dir "$data" --format xlsx season-players "Bench Tigers" \
    :: database="$tool" --dir "$data" database --out "$data/bench.sqlite" |
    tee data-times.txt
verdict data-times.txt 3 csv "xlsx and database" || status=1
exit $status
