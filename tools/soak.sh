#!/usr/bin/env bash
# soak.sh BIN SEEDS INPUTS: lets the monkey loose once for each seed, on a fresh save and a late one in turn.
set -euo pipefail
export drive=$1/vorlapet-drive inputs=$3
export work=$(mktemp -d) late=$(dirname "$0")/../tests/play/scenes/late-game.script
trap 'rm -rf "$work"' EXIT

"$drive" --data-dir "$work/late" "$late"

monkey() {
  local languages=(en ja ko zh-cn)
  if (($1 % 2 == 0)); then cp -r "$work/late" "$work/$1"; fi
  printf 'monkey %s\nplay-to room\nexpect pet\n' "$inputs" |
    "$drive" --data-dir "$work/$1" --seed "$1" --lang "${languages[$1 / 2 % 4]}" --clock 2026-06-16T10:00:00+09:00 - \
      2>"$work/$1.log" && return
  echo "seed $1:" >&2
  tail -n 30 "$work/$1.log" >&2
  return 1
}
export -f monkey

seq "${FIRST_SEED:-1}" $((${FIRST_SEED:-1} + $2 - 1)) | xargs -n1 -P"${JOBS:-$(nproc)}" bash -c 'monkey "$1"' -
echo "$(($2 * inputs)) inputs over $2 seeds"
