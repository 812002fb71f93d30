#!/usr/bin/env bash
# torn-activities.sh BIN: collecting a mission and receiving an errand, each killed at every file write in
# turn. The next start must have the whole step or none of it: nothing lost, nothing twice.
set -euo pipefail
PATH=$1:$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

drive() {
  LANG=C LANGUAGE=en vorlapet-drive --lang en --clock 2026-06-15T18:00:00+09:00 "$@"
}

# What CHECK finds in a folder, with each screen that it dumps reduced to whether TEXT is on it.
outcome() {
  local line
  drive --data-dir "$1" - <<<"$2" 2>"$1.log" | while IFS= read -r line; do
    if [[ $line != "{\"state\":"* ]]; then
      echo "$line"
    elif [[ $line == *"$3"* ]]; then
      echo "$3 is on the screen"
    else
      echo "$3 is not on the screen"
    fi
  done
  return "${PIPESTATUS[0]}"
}

# torn NAME FOLDER TEXT STEP CHECK (ONLY=NAME skips the others): plays STEP in the room of a copy of the
# FOLDER, with a copy at each write. Then on each copy, CHECK must find what it finds before the step or after it.
torn() {
  local name=$1 ready=$work/$2 text=$3 step=$4 check=$5 dir=$work/$1 none whole found deaths=0
  [ -z "${ONLY:-}" ] || [ "$ONLY" = "$name" ] || return 0
  cp -r "$ready" "$dir"
  printf 'play-to room\nwait 2\ndisk record-crashes %s\n%s\naway 0\n' "$dir.deaths" "$step" |
    drive --data-dir "$dir" - 2>"$dir.log"
  cp -r "$ready" "$dir.none"
  none=$(outcome "$dir.none" "$check" "$text")
  whole=$(outcome "$dir" "$check" "$text")
  if [ "$none" = "$whole" ]; then
    echo "$name: the step changes nothing that the check sees" >&2
    status=1
  fi
  for death in "$dir.deaths"/*/; do
    death=${death%/}
    deaths=$((deaths + 1))
    if ! found=$(outcome "$death" "$check" "$text"); then
      echo "$name, after a death at write $(basename "$death"):" >&2
      tail -n 3 "$death.log" >&2
      status=1
    elif [ "$found" != "$none" ] && [ "$found" != "$whole" ]; then
      echo "$name, after a death at write $(basename "$death"): ${found//$'\n'/, }" \
        "(before: ${none//$'\n'/, }; after: ${whole//$'\n'/, })" >&2
      status=1
    fi
  done
  echo "$name: $deaths deaths"
}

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
until \"Hooray!\"" "
play-to room
dump cached.dailyMission.status
dump item.numberOfItems"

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
until \"Hooray!\"" "
play-to room
dump play.shopping.characterIndex
dump inplay.coin
dump item._gem"

exit $status
