#!/usr/bin/env bash
# release-without-devtools.sh BIN: nothing of the developer tools reaches the player's vorlapet. None of
# their code is linked into it, none of their texts, scene names or options is in it, and their keys do
# nothing in its window. Each proof is first made on vorlapet-dev, so that it is known to see what it seeks.
set -euo pipefail
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 800x1100x24' "$0" "$@"
fi
bin=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "error: $*" >&2
  exit 1
}

# Both sorted, one a line: how many lines the first has that the second has too; the first few go to the
# standard error when the third argument asks for them.
shared() {
  comm -12 "$1" "$2" >"$work/shared"
  [ "${3:-}" != show ] || head -n 5 "$work/shared" | c++filt >&2
  wc -l <"$work/shared"
}

# Code: every function that the developer tools' own files define, against what each program defines.
library=$(find "$bin/.." -maxdepth 2 -name 'libvorlapet_devtools.a' | head -n 1)
[ -n "$library" ] || fail "no libvorlapet_devtools.a beside $bin"
nm --defined-only "$library" 2>/dev/null | awk '$2 == "T" { print $3 }' | sort -u >"$work/tools"
[ -s "$work/tools" ] || fail "no functions are defined in $library"
for program in vorlapet vorlapet-dev; do
  nm --defined-only "$bin/$program" | awk '{ print $3 }' | sort -u >"$work/$program.symbols"
  strings -a -n 3 "$bin/$program" | sort -u >"$work/$program.strings"
done
[ "$(shared "$work/tools" "$work/vorlapet-dev.symbols")" -gt 0 ] || fail "the check reads the wrong names"
[ "$(shared "$work/tools" "$work/vorlapet.symbols" show)" -eq 0 ] ||
  fail "the player's vorlapet links code of the developer tools"
nm -C "$bin/vorlapet" >"$work/names.demangled"
! grep -m 5 ' devtools::' "$work/names.demangled" || fail "the player's vorlapet names the developer tools"

# Texts, scenes and options: the debug menu's text keys, the names of the debug scene and of every
# developer scene, and the developer build's own options.
tail -n +2 "$source/content/texts/debug_menu.csv" | cut -d, -f1 | sort -u >"$work/texts"
{
  "$bin/vorlapet-drive" --dev --scene list | cut -f1
  echo Debug
  echo --scene
} | sort -u >"$work/names"
[ "$(wc -l <"$work/names")" -gt 10 ] || fail "too few developer scenes listed"
for kind in texts names; do
  [ "$(shared "$work/$kind" "$work/vorlapet-dev.strings")" -gt 0 ] || fail "the check finds no $kind in vorlapet-dev"
  [ "$(shared "$work/$kind" "$work/vorlapet.strings" show)" -eq 0 ] || fail "the player's vorlapet holds developer $kind"
done

# Keys: in a real window D opens the debug menu (which names its character list as it fills it), S saves a
# screenshot, and Space and T save numbered ones in the data folder; in the player's game none does anything.
press_keys() {
  local program=$1 folder=$work/$1
  mkdir -p "$folder"
  (cd "$folder" && VORLAPET_LOG=1 exec "$bin/$program" --data-dir "$folder/data" --lang en) 2>"$folder.log" &
  local game=$!
  local window
  window=$(timeout 60 xdotool search --sync --name '^Vorlapet$' | head -n 1) || fail "$program: no window"
  for _ in $(seq 240); do [ -e "$folder/data/state.dat" ] || sleep 0.5; done
  sleep 3
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  for key in d s d s space t; do
    xdotool key --delay 200 "$key"
    sleep 1
  done
  kill -TERM "$game"
  wait "$game" || fail "$program did not end cleanly"
}
press_keys vorlapet-dev
grep -q SetupCharacterDropdown "$work/vorlapet-dev.log" || fail "D did not reach vorlapet-dev's debug menu"
grep -q 'Save screenshot' "$work/vorlapet-dev.log" || fail "S did not reach vorlapet-dev's debug scene"
[ -s "$work/vorlapet-dev/data/temp/screenshot1.png" ] || fail "Space and T did not save vorlapet-dev's screenshots"
press_keys vorlapet
if grep -E 'SetupCharacterDropdown|Save screenshot|CaptureScreenshot|DebugScene' "$work/vorlapet.log"; then
  fail "a developer key did something in the player's vorlapet"
fi
[ ! -e "$work/vorlapet/data/tmp" ] && [ ! -e "$work/vorlapet/data/temp" ] || fail "the player's vorlapet saved a screenshot"

# And headless, the game without --dev has no debug menu for D, and plays on.
LANG=C LANGUAGE=en "$bin/vorlapet-drive" - <<'PLAY'
play-to room
key D
wait 1
expect not debugMenu
play-to meal
PLAY
# The developer scenes are the developer build's alone: asked for without it, they are refused.
if "$bin/vorlapet-drive" --scene ServerTest - </dev/null 2>"$work/scene.log"; then
  fail "--scene without --dev was taken"
fi
grep -q -- '--dev' "$work/scene.log" || fail "--scene without --dev gave no clear error"
