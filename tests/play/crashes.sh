#!/usr/bin/env bash
# crashes.sh BIN [EVERY]: notes what a death at each file write would leave, from a fresh install through two
# whole lives, then starts the game on every EVERY-th such folder. With 1 it tries them all.
set -euo pipefail
export drive=$1/vorlapet-drive
every=${2:-199}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" - <<SCRIPT
disk record-crashes $work
play-to graduation
$([ "$every" != 1 ] || echo play-to graduation)
SCRIPT

revive() {
  "$drive" --data-dir "$1" --clock 2026-06-15T18:00:00+09:00 "$1.play" 2>"$1.log" && return
  echo "after a death at write $(basename "$1"):" >&2
  tail -n 3 "$1.log" >&2
  return 1
}
export -f revive

count=$(find "$work" -maxdepth 1 -name '*.play' | wc -l)
seq -f "$work/%.0f" 1 "$every" "$count" | xargs -n1 -P"${JOBS:-$(nproc)}" bash -c 'revive "$1"' -
echo "survived $(seq 1 "$every" "$count" | wc -l) of $count possible deaths"
