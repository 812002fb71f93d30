#!/usr/bin/env bash
# window.sh BIN: the real game in a real window, on a display without a GPU or a sound card.
set -euo pipefail
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 800x1100x24' "$0" "$@"
fi
game=$1/vorlapet
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
# The display's and sound card's own libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$1" >&2
  cat "$data"/*.log >&2
  exit 1
}

# Without any display the player's first line is ours, not a library's; a named Wayland display is still tried.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data-dir "$data/game" 2>"$data/blind.log" &&
  fail "it ran without a display"
head -n 1 "$data/blind.log" | grep -q "needs a desktop display" || fail "no clear message first without a display"
! grep -q "Sanitizer" "$data/blind.log" || fail "it broke down on its way out"
env -u DISPLAY WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR="$data" "$game" --data-dir "$data/game" 2>"$data/wayland.log" &&
  fail "it ran without a display"
grep -q "wayland not available" "$data/wayland.log" || fail "a Wayland display was not tried"

"$game" --data-dir "$data/game" 2>"$data/game.log" &
first=$!
timeout 60 xdotool search --sync --name '^Vorlapet$' >/dev/null || fail "no window"
for _ in $(seq 240); do [ -e "$data/game/state.dat" ] || sleep 0.5; done
[ -e "$data/game/state.dat" ] || fail "the boot made no save files"

"$game" --data-dir "$data/game" 2>"$data/second.log" && fail "a second copy ran on the same data folder"
grep -q "already running" "$data/second.log" || fail "no clear message for a second copy"
# It refuses before it opens a window, so it needs no display to do so.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data/game" 2>"$data/second.log" && fail "a second copy ran"
grep -q "already running" "$data/second.log" || fail "a second copy opened a window before it refused"

kill -TERM $first
wait $first || fail "SIGTERM did not end it cleanly"
! grep "^error" "$data/game.log" || fail "it logged errors"
