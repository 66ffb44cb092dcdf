#!/usr/bin/env bash
# The documentation examples test fails on a wrong example: in a scratch copy
# of the README and the manual pages, a figure of a shown table, the shown
# exit status and a command of a manual page are each edited in turn, and
# the examples test must fail on each, naming the example's file and line.
# The copy is checked first without an edit: it passes.
#   plantedDocExample.sh SOURCE_DIR HOOPTALLY_REPORT SAMPLE_DIR
set -euo pipefail
src=$1 tool=$2 sample=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-doc-planted.XXXXXX")
trap 'rm -rf "$work"' EXIT

fresh() {
  rm -rf "$work/src"
  mkdir -p "$work/src/packaging"
  cp "$src/README.md" "$work/src/"
  cp -r "$src/packaging/man" "$work/src/packaging/"
}

# plant FILE OLD NEW: OLD, found exactly once in FILE, becomes NEW; prints
# the number of the line it is on.
plant() {
  python3 - "$work/src/$1" "$2" "$3" <<'PY'
import sys
path, old, new = sys.argv[1:4]
text = open(path, encoding="utf-8").read()
if text.count(old) != 1:
    sys.exit("the planted edit does not find %r exactly once in %s" % (old, path))
at = text.index(old)
open(path, "w", encoding="utf-8").write(text.replace(old, new))
print(text.count("\n", 0, at) + 1)
PY
}

# line FILE TEXT: the number of the line of FILE holding TEXT.
line() { grep -nF -- "$2" "$work/src/$1" | head -n 1 | cut -d: -f1; }

examples() { python3 "$here/docExamples.py" "$work/src" "$tool" "$sample" >"$work/out" 2>&1; }

fresh
status=0
got=0
examples || got=$?
if [ "$got" = 77 ]; then cat "$work/out"; exit 77; fi
[ "$got" = 0 ] || { echo "the examples test failed on an unchanged copy:" >&2; cat "$work/out" >&2; exit 1; }

# expect WHAT FILE:LINE: the examples test fails, naming FILE:LINE.
expect() {
  local got=0
  examples || got=$?
  if [ "$got" != 1 ]; then
    echo "the examples test passed (status $got) $1" >&2; status=1
  elif ! grep -q "^FAIL: $2: " "$work/out"; then
    echo "the examples test did not name $2 $1:" >&2; cat "$work/out" >&2; status=1
  fi
}

# A figure of a shown table: the splits' All row, one tenth more.
fresh
command=$(line README.md '$ hooptally-report splits "Alderwick Comets"')
plant README.md '    All           15 11 4 53.3' '    All           15 11 4 53.4' >/dev/null
expect "with a wrong figure in the README" "README.md:$command"

# The shown exit status of the audit (the README shows others too).
fresh
at=$(plant README.md $'    $ echo $?\n    1\n' $'    $ echo $?\n    0\n')
expect "with a wrong exit status in the README" "README.md:$at"

# A manual page's command that the tool refuses.
fresh
at=$(plant packaging/man/hooptally-report.1.scd '--games conf | lp' '--games conference | lp')
expect "with a refused command in the manual page" "packaging/man/hooptally-report.1.scd:$at"

[ $status -eq 0 ] && echo "the planted wrong examples were each caught"
exit $status
