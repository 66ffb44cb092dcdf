#!/usr/bin/env bash
# Times `hooptally-report season-players` on a full team (25 players, 40
# games, every column) against `cat` of the same files, each as a whole
# process, and prints the ratio. Target: the report takes at most twice as
# long as cat.
#
#   bench/reportBench.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR holds cli/hooptally-report and bench/bench_full_team (default:
# build). Uses hyperfine when it is installed, else a timed loop.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-200}
tool="$build/cli/hooptally-report"
generator="$build/bench/bench_full_team"
for program in "$tool" "$generator"; do
    if [[ ! -x $program ]]; then
        echo "reportBench: $program not found; build it first" >&2
        exit 2
    fi
done

data=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-report-bench.XXXXXX")
trap 'rm -rf "$data"' EXIT
"$generator" "$data" "Bench Tigers"
# No settings file in the data directory: the built-in defaults show every
# heading line, column, totals line and the key.
cd "$data"
files=(TEAM001.HTT T001G*.HTG)

report_cmd=("$tool" --dir "$data" season-players "Bench Tigers")
"${report_cmd[@]}" > report.txt
lines=$(wc -l < report.txt)
echo "full team: ${#files[@]} files, $(cat "${files[@]}" | wc -c) bytes; report: $lines lines"

if command -v hyperfine > /dev/null; then
    hyperfine --warmup 20 --runs "$runs" -N --export-json times.json \
        "cat ${files[*]}" "${report_cmd[*]}"
    python3 - times.json <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
cat, report = results[0]["mean"], results[1]["mean"]
print(f"cat {cat * 1e3:.3f} ms, report {report * 1e3:.3f} ms, ratio {report / cat:.2f} (target <= 2.00)")
PY
    exit 0
fi

# Mean wall time of one run of the command, in microseconds.
mean_us() {
    local start end
    for ((i = 0; i < 20; ++i)); do "$@" > /dev/null; done
    start=$(date +%s%N)
    for ((i = 0; i < runs; ++i)); do "$@" > /dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / runs / 1000))
}

cat_us=$(mean_us cat "${files[@]}")
report_us=$(mean_us "${report_cmd[@]}")
awk -v c="$cat_us" -v r="$report_us" 'BEGIN {
    printf "cat %d us, report %d us, ratio %.2f (target <= 2.00)\n", c, r, r / c
}'
