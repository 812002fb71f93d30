#!/usr/bin/env bash
# release-without-devtools.sh BIN: the player's game links nothing of the developer tools, and its D key
# opens no debug menu.
set -euo pipefail
bin=$1
symbols=$(mktemp)
trap 'rm -f "$symbols"' EXIT
nm -C "$bin/vorlapet" >"$symbols"
if grep -E ' devtools::' "$symbols" | head -5 | grep .; then
  echo "error: the player's vorlapet links developer tools" >&2
  exit 1
fi
nm -C "$bin/vorlapet-dev" >"$symbols"
if ! grep -q ' devtools::DebugScene::Open' "$symbols"; then
  echo "error: the check looks for the wrong names: vorlapet-dev has no devtools::DebugScene::Open" >&2
  exit 1
fi
LANG=C LANGUAGE=en "$bin/vorlapet-drive" - <<'PLAY'
play-to room
key D
wait 1
expect not debugMenu
play-to meal
PLAY
