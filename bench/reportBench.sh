#!/usr/bin/env bash
# Times hooptally-report on a full team (25 players, 40 games, every column
# of the season players report) against `cat` of the same files, each as a
# whole process, all in one run that takes turns between them (see
# bench_process_times), and prints each one's ratio to cat.
# Target: each of them at most 1.25 x cat. The verdict goes by the CPU
# ratio, the steadier one on a busy machine; exit status 1 when one is over.
#
#   bench/reportBench.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR holds cli/hooptally-report, bench/bench_full_team and
# bench/bench_process_times (default: build).
set -euo pipefail
. "$(dirname "$0")/verdict.sh"

build=$(realpath "${1:-build}")
runs=${2:-200}
tool="$build/cli/hooptally-report"
generator="$build/bench/bench_full_team"
timer="$build/bench/bench_process_times"
for program in "$tool" "$generator" "$timer"; do
    if [[ ! -x $program ]]; then
        echo "reportBench: $program not found; build it first" >&2
        exit 2
    fi
done

data=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-report-bench.XXXXXX")
installed=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-report-tool.XXXXXX")
trap 'rm -rf "$data" "$installed"' EXIT
# The tool as a package or an install puts it, a file written whole: the
# file the linker has just written starts some 80 us slower on ext4, which
# would be counted against the tool.
cp "$tool" "$installed/hooptally-report"
tool="$installed/hooptally-report"
team="Bench Tigers"
"$generator" "$data" "$team"
# No settings file in the data directory: the built-in defaults show every
# heading line, column, totals line and the key.
cd "$data"
files=(TEAM001.HTT T001G*.HTG)
player=$("$tool" list players "$team" | head -n 1)
echo "full team: ${#files[@]} files, $(cat "${files[@]}" | wc -c) bytes;" \
    "season players report: $("$tool" season-players "$team" | wc -l) lines"

# Each audit finding is a line of its report, and its exit status 1 says it
# found some: the generated team's scores are not its players' points.
"$timer" "$runs" cat "${files[@]}" \
    :: season-players="$tool" season-players "$team" \
    :: audit="$tool" audit "$team" \
    :: factors="$tool" factors "$team" \
    :: splits="$tool" splits "$team" \
    :: splits-player="$tool" splits "$team" --player "$player" \
    :: career="$tool" career "$player" --season "$data=$team" \
    :: rating="$tool" rating "$team" \
    :: quarters="$tool" quarters "$team" --min 2 \
    :: list-teams="$tool" list teams \
    :: list-games="$tool" list games "$team" \
    :: list-players="$tool" list players "$team" \
    :: factors-json="$tool" --format json factors "$team" |
    tee times.txt
verdict times.txt 1.25 cat "every report and analysis"
