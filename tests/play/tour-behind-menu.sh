#!/usr/bin/env bash
# tour-behind-menu.sh BIN: late in the game, with the board game held, a tour that gives up leaves the
# friend menu open and the errand tour comes next. It used to point at a button the open menu hid and
# wait for ever with the room's taps locked; now each tour starts by closing the menu. Seeded, so the
# same random inputs come each time.
set -euo pipefail
bin=$(realpath "$1") src=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$src/tests/play/event-lib.sh"
held_content "$work/content" \
  '{"eventId": 22, "startDateStr": "2026-06-01 00:00:00", "endDateStr": "2026-06-30 23:59:59"}'
"$bin/vorlapet-drive" --content "$work/content" --data-dir "$work/data" \
  "$src/tests/play/scenes/late-game.script" >/dev/null 2>&1
printf 'monkey 1000\nexpect not tutorialBackdrop\n' |
  "$bin/vorlapet-drive" --content "$work/content" --data-dir "$work/data" --seed 14 --lang zh-cn \
    --clock 2026-06-16T10:00:00+09:00 - >/dev/null
