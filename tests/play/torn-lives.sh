#!/usr/bin/env bash
# torn-lives.sh BIN: the whole of what torn-steps.sh and torn-activities.sh sample. Two stretches of play from a
# fresh install, each to a graduation (with the lives that the ranks on the way need), that also do every activity
# in turn (among them a new name and portrait, a purchase in the event's square, and a like and a follow each in a
# visit of its own), are killed at each of their file writes. Every death must start again with the pet and every
# kept character and play on to a meal, and after a death in an activity the activity has paid exactly once or not
# at all, in the files and on the service. Some 14,000 deaths, an hour or more with six programs at a time on a
# busy machine: no CI test, but run by hand, gently, e.g. `TORN_JOBS=6 nice -n 19 tests/play/torn-lives.sh
# build/release/bin` (TORN_JOBS=4 by default: the game and three checks). It ends with the count of deaths and of
# the writes they covered. With TORN_PLAY_ONLY=1 it plays the two lives in two minutes, without deaths.
set -euo pipefail
source "$(dirname "$0")/torn-lib.sh"
# Bash reads a script as it runs it: the rest is one block, read whole before it starts, so that an edit of the
# checkout during the run leaves the run as it began.
{
export TORN_SURVIVE=1 TORN_JOBS=${TORN_JOBS:-4}
torn_begin "$1"
torn_board_content
export CONTENT
started=$SECONDS

# The clock of the next step: a little after the last thing that the game logged in the one before, or after
# the clock of its start and the time it spent away, whichever is later; with `at TIME`, then.
at() { next_clock=$1; }
clock_after() {
  local logged away started
  logged=$(TZ=Asia/Tokyo date -d "$(tail -n 1 "$work/$1/activity.log" | cut -c1-19) +0900" +%s)
  away=$(awk '$1 == "away" { s += $2 } END { print s + 0 }' <<<"$2")
  started=$(($(date -d "$CLOCK" +%s) + away))
  TZ=Asia/Tokyo date -d "@$(((logged > started ? logged : started) + 300))" +%Y-%m-%dT%H:%M:%S+09:00
}

# step NAME TEXT STEP CHECK: the next step of the life, from where the one before left it (see `torn`).
last=fresh previous=""
mkdir "$work/$last"
step() {
  export CLOCK=${next_clock:-$(clock_after "$last" "$previous")}
  next_clock=""
  torn "$1" "$last" "$2" "$3" "$4" || exit 1
  last=$1 previous=$3
  echo "  ($kills deaths so far, $((SECONDS - started)) s)"
}

check_shopping="
play-to room
dump play.shopping
dump inplay.coin
dump item._gem
dump item.numberOfItems"
check_missions="
play-to room
dump cached.dailyMission.status
dump play.mission.status
dump inplay.coin
dump item._gem
dump item.numberOfItems"

# life N NAME: one life, in which the player takes that name; ranks and meals in between, and each activity as a
# player meets it. The board-game event is held
# in the first life's days, the summer one in the second's.
life() {
  local n=$1 name=$2
  step "$n-rank-3" - "play-to rank 3" ""
  step "$n-fortune" - "play-to fortune" "$check_fortune"
  step "$n-fortune-7" - "play-to fortune 7" "$check_fortune"
  # The meals until a mission is done (which may spend a fever pet, or do another mission too) are play; then
  # only what is collected counts.
  step "$n-mission-done" - "play-to mission done" ""
  TORN_FILTER='s/"Completed"/"NotCompleted"/g' step "$n-mission" - "play-to mission" "$check_missions"
  # Each errand's goal sends a pal out, or takes home one that is out: after an hour, so that it never waits.
  step "$n-errand-wait" - "away 3700
play-to room" ""
  step "$n-errand" - "play-to errand" "$check_shopping"
  step "$n-errand-wait-2" - "away 3700
play-to room" ""
  step "$n-errand-2" - "play-to errand" "$check_shopping"
  step "$n-dictionary" - "play-to dictionary" ""
  step "$n-event" - "play-to event" ""
  step "$n-stamp" - "away 90000
play-to room" "$check_stamp"
  step "$n-rank-5" - "play-to rank 5" ""
  step "$n-lesson" - "play-to lesson" "$check_lesson"
  step "$n-name" - "play-to profile $name" "$check_name"
  step "$n-portrait" - "play-to portrait" "$check_portrait"
  # The meals until the candies pay for something in the square's shop are play; then only the purchase counts.
  step "$n-event-candies" - "play-to event candies" ""
  step "$n-event-purchase" - "play-to event purchase" "$check_event_purchase"
  step "$n-purchase" - "play-to purchase" "$check_gems"
  step "$n-graduation" - "play-to graduation" ""
}

at 2026-02-10T12:00:00+09:00
TORN_BEFORE="" step 1-first-start - "play-to room" ""
life 1 Hazelnut
# The first life's own: the board, news, a code, and a like and a follow in visits of their own.
# A chest's item is drawn when the turn ends, so a turn resumed after a death draws by its own order: the
# check counts the items the turn paid, not which one.
TORN_FILTER=$board_items_filter step 1-board - "play-to board" "$check_board"
step 1-news - "play-to news" "$check_news"
step 1-code - "play-to code HELLOVORLA" "$check_code"
# The first visit of a day to a room counts for the friendship, so the like comes in a second visit to the
# room followed: judged on the like alone.
step 1-follow "1/50" "play-to follow neighbour0011" "$check_follow"
step 1-like - "play-to visit neighbour0011" "$(check_like_on neighbour0011)"
step 1-next - "play-to room" ""

# Months later, in the summer event.
at 2026-06-10T12:00:00+09:00
step 2-return - "play-to room" ""
life 2 Juniper
step 2-code - "play-to code NEIGHBOURS" "$check_code"
step 2-follow "2/50" "play-to follow neighbour0007" "$check_follow"
step 2-like - "play-to visit neighbour0007" "$(check_like_on neighbour0007)"
step 2-next - "play-to room" ""

echo "$kills deaths at $writes writes and $renames renames, in $((SECONDS - started)) s"
exit $status
}
