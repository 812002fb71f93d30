#!/usr/bin/env bash
# torn-activities.sh BIN: collecting a mission and receiving an errand, each killed at every file write in
# turn. The next start must have the whole step or none of it: nothing lost, nothing twice.
set -euo pipefail
source "$(dirname "$0")/torn-lib.sh"
torn_begin "$1"

# A player whose fourth daily mission waits to be collected.
drive --data-dir "$work/missions" - <<SCRIPT
play-to room
set item.isAdsRemoved true
set flag._flags [0,1,2,100,101,103,104,120,122,123,124,125,140]
set cached.dailyMission.eat 5
away 0
SCRIPT

# The prize arrives exactly when the mission is marked collected.
torn collecting missions - "
click menuMissions
wait 0.5
click mission3/receive
until \"Hooray!\"" "$check_mission"

# A player whose pal is back from an errand: it ended before the clock that these runs start at.
drive --data-dir "$work/errand" - <<SCRIPT
play-to graduation
set item.isAdsRemoved true
set flag._flags [0,1,2,4,100,101,103,104,120,122,123,124,125,140]
away 0
SCRIPT
drive --data-dir "$work/errand" - <<SCRIPT
play-to room
click errand
click errandShort
click errandStart/ok
play-to room
set play.shopping.finishDate "2026-06-15T08:00:00"
away 0
SCRIPT

# The finds arrive exactly when the errand ends.
torn errand-return errand - "
click errand
until state Shopping
wait 0.5
click skip
until \"came home\"
click ok
until \"Hooray!\"" "$check_errand"

exit $status
