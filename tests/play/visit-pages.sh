#!/usr/bin/env bash
# visit-pages.sh BIN: random visits by taps alone, one room after another, through all five pages of the
# neighbourhood and on into the first page again.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
visits=410

{
  echo "play-to visit"
  echo "click menuFriends"
  echo "click randomVisit"
  for ((i = 0; i < visits; ++i)); do
    echo "until state Friend"
    echo "until visitNext"
    echo "click likeButton"
    echo "click visitNext"
  done
  echo "until state Friend"
  echo "expect cached.dailyMission.visit > $visits"
  echo "dump cached.numberOfSentLikes"
} >"$work/walk.play"

LANG=C LANGUAGE=en "$bin/vorlapet-drive" --data-dir "$work/game" --lang en "$work/walk.play" >"$work/out"
# Each room got one like a visit: the five pages hold at least 50 rooms each (some 400 in all), and then the
# walk comes round to the first page's rooms, which get a second.
likes=$(tail -1 "$work/out" | grep -o '"[^"]*":[0-9]*')
rooms=$(grep -c . <<<"$likes")
again=$(grep -c ':\([2-9]\|[1-9][0-9]\)$' <<<"$likes" || true)
echo "$visits visits through $rooms rooms, $again of them twice"
[ "$rooms" -gt 250 ] && [ "$again" -gt 0 ]
