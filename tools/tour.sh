#!/usr/bin/env bash
# tour.sh DRIVE FOLDER [options]: photographs the game's screens into FOLDER, e.g. with --lang ko --size 432x960:
# a first life with the friends, news and store, the menus' guided tours of a fresh game, and from a game at
# rank 5 the activities around the room, the board-game event and the developer build's debug menu.
# tour.sh --sheets DRIVE FOLDER: does that in each language at 540x960, 432x960 and 720x960, into
# FOLDER/LANG-SIZE/, and lays each out on contact sheets, FOLDER/sheet-LANG-SIZE-N.png, twelve screens a sheet.
# Texts that leave their boxes are listed in FOLDER/LANG-SIZE/overflows.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scenes=$root/tests/play/scenes

if [[ ${1:-} == --sheets ]]; then
  drive=$(realpath "$2") out=$(realpath -m "$3")
  mkdir -p "$out"
  # The sheets are laid out with ImageMagick, which the entry scripts do not need.
  (source "$root/tools/setup.sh" && provide art)
  font=$(fc-match --format '%{file}' 'M PLUS 2:bold')
  pids=()
  for lang in en ja ko zh-cn; do
    for size in 540x960 432x960 720x960; do
      "$0" "$drive" "$out/$lang-$size" --lang "$lang" --size "$size" >"$out/$lang-$size.log" 2>&1 &
      pids+=($!)
      # Three at a time.
      if ((${#pids[@]} == 3)); then
        for pid in "${pids[@]}"; do wait "$pid" || echo "tour: a run failed; see $out/*.log" >&2; done
        pids=()
      fi
    done
  done
  for pid in "${pids[@]}"; do wait "$pid" || echo "tour: a run failed; see $out/*.log" >&2; done
  for folder in "$out"/*-*x960/; do
    name=$(basename "$folder")
    mapfile -t shots < <(find "$folder" -name '*.png' | sort)
    for ((at = 0, page = 1; at < ${#shots[@]}; at += 12, page++)); do
      montage -font "$font" -pointsize 14 -label '%t' "${shots[@]:at:12}" -tile 6x2 -geometry '+6+6' \
        -resize 50% -background '#FFF8EC' "$out/sheet-$name-$page.png"
    done
  done
  exit 0
fi

drive=$(realpath "$1") out=$(realpath -m "$2")
options=("${@:3}")
mkdir -p "$out"
cd "$out"
rm -f overflows.txt
# run SCRIPT DATA [options]: plays the script on that data folder, keeping the warnings of texts that overflow.
run() {
  local script=$1 data=$2
  "$drive" --data-dir "$data" "${options[@]}" "${@:3}" "$scenes/$script" 2> >(tee -a overflows.txt >&2) ||
    failed+=("$script")
}
failed=()
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{life,tours,activities,board,debug}
for data in activities board debug; do cp "$root"/tests/play/fixtures/rank-5/* "$scratch/$data/"; done
run tour.script "$scratch/life"
run tours.script "$scratch/tours"
run activities.script "$scratch/activities"
# The board-game event is held from the 12th of July.
run board.script "$scratch/board" --clock 2026-07-20T10:00:00+09:00
run debug.script "$scratch/debug" --dev
if ((${#failed[@]})); then
  echo "tour: ${failed[*]} stopped short" >&2
  exit 1
fi
