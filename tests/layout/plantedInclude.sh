#!/usr/bin/env bash
# The layer rule holds in the build itself: in a scratch copy of the tree, a
# core/ file that includes tui/ and a ui/ file that includes app/ each fail to
# compile, and the layer check names both. An include that the layers allow
# but that makes two folders include each other is named by the check too.
#   plantedInclude.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/hooptally-layers.XXXXXX")
trap 'rm -rf "$work"' EXIT
for part in CMakeLists.txt base core tui ui app cli datatool help live sample packaging scripts; do
  cp -r "$src/$part" "$work/"
done
# The layers are checked before the planted includes go in: the copy is sound.
"$work/scripts/check-layers" --cycles "$work"

printf '\n#include "core/season.h"\n' >>"$work/core/settings/rating.cpp"
printf '\n#include "tui/view.h"\n' >>"$work/core/teams/playerName.cpp"
printf '\n#include "app/statApp.h"\n' >>"$work/ui/controls/numInputLine.cpp"
printf '\n#include "app/statApp.h"\n' >>"$work/live/liveLists.cpp"

status=0
if out=$("$work/scripts/check-layers" "$work"); then
  echo "the layer check passed a planted include" >&2; status=1
fi
for want in 'core/teams/playerName.cpp: core/ may not include "tui/view.h"' \
            'ui/controls/numInputLine.cpp: ui/ may not include "app/statApp.h"' \
            'live/liveLists.cpp: live/ may not include "app/statApp.h"'; do
  grep -qxF "$want" <<<"$out" || { echo "missing from the layer check: $want" >&2; status=1; }
done
out=$("$work/scripts/check-layers" --cycles "$work") || true
grep -q '^folders include each other: .*core/settings' <<<"$out" ||
  { echo "the cycle check passed core/settings including core/season.h" >&2; status=1; }

cmake -S "$work" -B "$work/build" -G Ninja -DHOOPTALLY_TESTS=OFF -DHOOPTALLY_BENCH=OFF >/dev/null
for obj in CMakeFiles/htcore.dir/core/teams/playerName.cpp.o:tui/view.h \
           CMakeFiles/htui.dir/ui/controls/numInputLine.cpp.o:app/statApp.h \
           live/CMakeFiles/htlive.dir/liveLists.cpp.o:app/statApp.h; do
  target=${obj%%:*}; header=${obj##*:}
  if log=$(ninja -C "$work/build" "$target" 2>&1); then
    echo "$target compiled with a planted include of $header" >&2; status=1
  elif ! grep -q "$header: No such file or directory" <<<"$log"; then
    echo "$target failed for another reason:" >&2; echo "$log" | tail -n 20 >&2; status=1
  fi
done
[ $status -eq 0 ] && echo "the planted includes and the planted cycle were refused"
exit $status
