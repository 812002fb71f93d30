#!/usr/bin/env bash
# tours-by-taps.sh BIN: a new game played to rank 5 by taps alone passes through the four guided tours of
# the menus, each to its last step; their flags are set afterwards, and the room's hearts take taps again.
set -euo pipefail
bin=$(realpath "$1") work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "error: $*" >&2
  tail -n 20 "$work/log" >&2
  exit 1
}

VORLAPET_LOG=1 LANG=C LANGUAGE=en "$bin/vorlapet-drive" --lang en - >"$work/out" 2>"$work/log" <<'PLAY' || fail "the play stopped"
play-to rank 5
play-to room
expect not tutorialBackdrop
dump flag._flags
play-to meal
PLAY
for tour in furniture errand gift friend; do
  grep -q "the $tour tour is done" "$work/log" || fail "the $tour tour did not reach its end"
done
# ViewHelpShopping, ViewFurnitureTutorial, ViewGiftTutorial and ViewFriendTutorial.
flags=$(head -n 1 "$work/out")
for flag in 4 10 13 15; do
  jq -e --argjson flag "$flag" 'index($flag) != null' <<<"$flags" >/dev/null || fail "flag $flag is off: $flags"
done
