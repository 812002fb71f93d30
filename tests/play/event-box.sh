#!/usr/bin/env bash
# event-box.sh BIN: while an event is held its box falls, and gives candies for gems and for an ad.
set -euo pipefail
content=$(mktemp -d)
trap 'rm -rf "$content"' EXIT
source "$(dirname "$0")/event-lib.sh"
held_content "$content" '{"eventId": 1, "startDateStr": "2026-06-01 00:00:00", "endDateStr": "2026-06-30 23:59:59"}'

"$1/vorlapet-drive" --content "$content" --lang en - <<'END'
play-to room
set play.rankData.qorvRank 3
away 0
play-to room
# The menus' first tours may pay a few gems of their own (a gift makes the pet fonder).
set item._gem 100
wheel 270,400 -5
wait 45

click eventBox
click payGems
click yes
until item._gem 50
expect play.mission.ev2sizeOfCandies.1 > 39
click ok

set play.mission.ev2sizeOfCandies {}
wait 160
click eventBox
click watch
until play.mission.ev2sizeOfCandies.1 > 39
expect item._gem 50
END
