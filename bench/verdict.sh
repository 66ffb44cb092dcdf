# verdict TIMES TARGET AGAINST WHAT: each row of a bench_process_times table
# in the file TIMES after its first timed row (the one the others are
# measured against) says whether its CPU ratio is at most TARGET; the
# status is 1 when one is over. AGAINST names the first row's program in
# the lines, WHAT the rows in the closing line ("every format").
verdict() {
    awk -v target="$2" -v against="$3" -v what="$4" 'NR > 2 {
        verdict = $9 <= target + 0 ? "ok" : "OVER TARGET"
        if ($9 > target + 0) over = 1
        printf "%-14s cpu %.2f x %s: %s\n", $1, $9, against, verdict
    } END {
        printf "target: %s at most %.2f x %s\n", what, target, against
        exit over
    }' "$1"
}
