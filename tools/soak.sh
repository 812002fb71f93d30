#!/usr/bin/env bash
# soak.sh BIN SEEDS INPUTS: lets the monkey loose once for each seed, on a fresh save and a late one in turn,
# in English, Japanese, Korean and Chinese (Traditional, the code zh-cn) in turn (eight seeds in a row give each
# start each language).
# The late save is tests/play/fixtures/rank-5-event: rank 5 by play, every menu unlocked and its tour followed,
# and the summer event entered, which is still held on the monkey's day.
# HELD_EVENT=ID holds that event through June 2026 as well (22 is the board game's).
# FIRST_SEED (1) is the first seed, JOBS (the cores) how many run at once.
set -euo pipefail
export drive=$1/vorlapet-drive inputs=$3
export work=$(mktemp -d) late=$(realpath "$(dirname "$0")/../tests/play/fixtures/rank-5-event")
trap 'rm -rf "$work"' EXIT

export content=$(realpath "$(dirname "$0")/../content")
if [ -n "${HELD_EVENT:-}" ]; then
  mkdir "$work/content"
  cp -rs "$content"/* "$work/content"
  rm "$work/content/backend/title.json"
  held="{\"eventId\": $HELD_EVENT, \"startDateStr\": \"2026-06-01 00:00:00\", \"endDateStr\": \"2026-06-30 23:59:59\"}"
  sed "s/\"eventHoldInfo\": \[/&$held,/" "$content/backend/title.json" >"$work/content/backend/title.json"
  content=$work/content
fi

monkey() {
  local languages=(en ja ko zh-cn)
  if (($1 % 2 == 0)); then mkdir "$work/$1" && cp "$late"/* "$work/$1"; fi
  printf 'monkey %s\nplay-to room\nexpect pet\n' "$inputs" |
    "$drive" --content "$content" --data-dir "$work/$1" --seed "$1" --lang "${languages[$1 / 2 % 4]}" --clock 2026-06-16T10:00:00+09:00 - \
      2>"$work/$1.log" && echo "seed $1: $inputs inputs in $SECONDS s" >&2 && return
  echo "seed $1:" >&2
  tail -n 30 "$work/$1.log" >&2
  return 1
}
export -f monkey

seq "${FIRST_SEED:-1}" $((${FIRST_SEED:-1} + $2 - 1)) | xargs -n1 -P"${JOBS:-$(nproc)}" bash -c 'monkey "$1"' -
echo "$(($2 * inputs)) inputs over $2 seeds"
