# torn-lib.sh: sourced by the scripts that kill a step at each of its file writes (torn-steps.sh,
# torn-activities.sh, torn-lives.sh). `torn_begin BIN` first; then `torn` for each step, and `exit $status`.
# The deaths of a step are checked side by side, at most TORN_JOBS programs at once with the game's (half the
# cores by default, and at least two).
# With TORN_SURVIVE=1 each death must also start with the pet and every kept character, and play on to a meal.
# With TORN_PLAY_ONLY=1 nothing dies: each step is played, and its check must tell the folder before it from the
# folder after it (both are printed), a quick look that the steps of a long run work before it starts.

# The programs run from a copy of BIN with the pictures and content beside it, taken at the start: a long run
# goes on with what it started with while the checkout or its build moves on.
torn_begin() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  local build
  build=$(realpath "$1/..")
  mkdir -p "$work/build/bin"
  cp "$1"/vorlapet-* "$work/build/bin"
  cp -r "$build/art" "$work/build/art"
  cp -rL "$build/content" "$work/build/content"
  PATH=$work/build/bin:$PATH
  status=0 kills=0 writes=0 renames=0
  # Never fewer than the game and one check: the game waits for the checks to take its copies away.
  jobs=${TORN_JOBS:-$(($(nproc) / 2))}
  [ "$jobs" -ge 2 ] || jobs=2
}

drive() {
  LANG=C LANGUAGE=en vorlapet-drive --lang en --clock "${CLOCK:-2026-06-15T18:00:00+09:00}" ${CONTENT:+--content "$CONTENT"} "$@"
}

# What CHECK finds in a folder, with each screen that it dumps reduced to whether TEXT is on it, and then
# edited by the sed script TORN_FILTER, if any.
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
  done | sed -E "${TORN_FILTER:-}"
  return "${PIPESTATUS[0]}"
}

# torn_play NAME READY STEP: plays STEP in the room of a copy of the folder READY, as the folder NAME, keeping a
# copy of what a death at each write would leave in NAME.deaths/1, /2, ... (and where each died, in points.txt).
# While TORN_AT_MOST copies are still there, the game waits for the checks to take them away.
# With TORN_PLAY_ONLY=1 it keeps no copies.
torn_play() {
  local dir=$work/$1 record
  cp -r "$work/$2" "$dir"
  record="disk record-crashes $dir.deaths ${TORN_AT_MOST:-$((2 * jobs + 2))}"
  [ -z "${TORN_PLAY_ONLY:-}" ] || record=""
  printf '%s\n%s\n%s\naway 0\n' "${TORN_BEFORE-$'play-to room\nwait 2'}" "$record" "$3" |
    drive --data-dir "$dir" - 2>"$dir.log"
}

# What the death in DEATH was, from points.txt: "write FILE, half of it", "write FILE" or "rename FROM TO".
torn_point() {
  sed -n "$(basename "$1")p" "$(dirname "$1")/points.txt"
}

# torn_judge DEATH CHECK TEXT: what CHECK finds after the death, in DEATH.found, and DEATH.ok if the game
# started and played it through (with TORN_SURVIVE, and then the survival script beside the copy). The copy
# goes, to leave room for the next.
torn_judge() {
  local script=${2:-play-to room}
  [ -z "${TORN_SURVIVE:-}" ] || script+=$'\n'$(cat "$1.play")
  if outcome "$1" "$script" "$3" >"$1.found"; then touch "$1.ok"; fi
  rm -rf "$1"
}

# torn NAME FOLDER TEXT STEP CHECK (ONLY=NAME skips the others): plays STEP in the room of a copy of the
# FOLDER, with a copy at each write. Then on each copy, CHECK must find what it finds before the step or after it.
# With EVERY=N, only every Nth death is looked at: a sample of a step like one seen whole. An empty CHECK only
# asks that each death starts (with TORN_SURVIVE, with all it had), for the steps that play on for long.
# The copies are checked while the step plays, at most TORN_JOBS programs at once with the game's.
torn() {
  local name=$1 ready=$2 text=$3 step=$4 check=$5 dir=$work/$1 none="" whole="" found deaths=0 death next=1
  [ -z "${ONLY:-}" ] || [ "$ONLY" = "$name" ] || return 0
  mkdir -p "$dir.deaths"
  { if torn_play "$name" "$ready" "$step"; then echo 0; else echo 1; fi >"$dir.played"; } &
  local player=$!
  while :; do
    if [ ! -e "$dir.deaths/$next.play" ]; then
      if kill -0 "$player" 2>/dev/null; then
        sleep 0.05
        continue
      fi
      [ -e "$dir.deaths/$next.play" ] || break
    fi
    death=$dir.deaths/$next
    if [ $(((next - 1) % ${EVERY:-1})) != 0 ]; then
      rm -rf "$death"
    else
      while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
      torn_judge "$death" "$check" "$text" &
    fi
    next=$((next + 1))
  done
  wait
  if [ "$(cat "$dir.played")" != 0 ]; then
    echo "$name: the step did not play through:" >&2
    tail -n 3 "$dir.log" >&2
    status=1
    return 1
  fi
  kills=$((kills + (next - 1 + ${EVERY:-1} - 1) / ${EVERY:-1}))
  touch "$dir.deaths/points.txt"
  writes=$((writes + $(grep '^write ' "$dir.deaths/points.txt" | grep -vc ', half of it$' || true)))
  renames=$((renames + $(grep -c '^rename ' "$dir.deaths/points.txt" || true)))
  if [ -n "$check" ]; then
    cp -r "$work/$ready" "$dir.none"
    none=$(outcome "$dir.none" "$check" "$text")
    cp -r "$dir" "$dir.whole"
    whole=$(outcome "$dir.whole" "$check" "$text")
    rm -rf "$dir.none" "$dir.whole"
    if [ "$none" = "$whole" ]; then
      echo "$name: the step changes nothing that the check sees" >&2
      status=1
    fi
    [ -z "${TORN_PLAY_ONLY:-}" ] || printf '%s: before\n%s\n%s: after\n%s\n' "$name" "$none" "$name" "$whole" >&2
  fi
  # Deaths in a row that find the same wrong thing are told as one.
  local wrong="" first=0 previous=0
  for ((death = 1; death < next; death += ${EVERY:-1})); do
    deaths=$((deaths + 1))
    found=""
    if [ ! -e "$dir.deaths/$death.ok" ]; then
      echo "$name, after a death at write $death ($(torn_point "$dir.deaths/$death")):" >&2
      tail -n 3 "$dir.deaths/$death.log" >&2
      status=1
    elif [ -n "$check" ]; then
      found=$(cat "$dir.deaths/$death.found")
      [ "$found" != "$none" ] && [ "$found" != "$whole" ] || found=""
    fi
    if [ "$found" != "$wrong" ]; then
      torn_tell_wrong "$name" "$first" "$previous" "$wrong" "$none" "$whole"
      wrong=$found first=$death
    fi
    previous=$death
  done
  torn_tell_wrong "$name" "$first" "$previous" "$wrong" "$none" "$whole"
  echo "$name: $deaths deaths"
}

# torn_tell_wrong NAME FIRST LAST FOUND BEFORE AFTER: the deaths from FIRST to LAST found FOUND, which is
# neither what the step found before nor after it (nothing when FOUND is empty).
torn_tell_wrong() {
  [ -n "$4" ] || return 0
  local deaths="a death at write $2 ($(torn_point "$work/$1.deaths/$2"))"
  [ "$2" = "$3" ] || deaths="the deaths at writes $2 to $3 (the first at $(torn_point "$work/$1.deaths/$2"))"
  echo "$1, after $deaths: ${4//$'\n'/, }" \
    "(before: ${5//$'\n'/, }; after: ${6//$'\n'/, })" >&2
  status=1
}

# What the activities pay, as the checks of their steps: the sample in CI and the full run of two lives
# look at the same things.
check_fortune="
play-to room
dump inplay.coin
dump play.mission.numberOfFortuneDraw
dump cached.fortuneNoneGuaranteeUltraRareTimes"
check_stamp="
play-to room
dump play.dailyBonus
dump play.mission.numberOfLoginDays
dump item._gem
dump item.numberOfItems"
check_lesson="
play-to room
dump inplay.coin
dump play.mission.numberOfTraining
dump chara._all.0.param"
# A like is counted on the service (the room's likes) and in the files (the likes sent, the friendship): both
# or neither. check_like_on ROOM is the check of a like of that room.
check_like_on() {
  printf '%s\n' "play-to room" "dump cached.numberOfSentLikes" "dump user.friendshipValue" \
    "dump service profile/read /profile/statistics {\"playerId\":\"$1\"}"
}
check_like=$(check_like_on neighbour0007)
# A follow is the service's alone: the friend menu's count of follows, and the service's list of friends.
check_follow="
play-to room
click menuFriends
wait 1
dump screen
dump service friends/read"
# The name is the service's and the user file's, kept in both or in neither; the portrait is the file's.
check_name="
play-to room
dump user.userName
dump service account/read /displayName"
check_portrait="
play-to room
dump user.iconId"
# The candies of a purchase in the event's square are spent once, for goods held once.
check_event_purchase="
play-to room
dump play.mission.ev2sizeOfCandies
dump cached.numberOfEventItemBought
dump item._gem
dump item.numberOfItems
dump item.sizeOfCharaGift
dump item.sizeOfDiceCard
dump item.sizeOfFurniture"
check_code="
play-to room
dump user.rcodes
dump item._gem
dump inplay.coin"
check_news="
play-to room
dump flag.newsGiftReceivedKeys
dump inplay.coin"
check_gems="
play-to room
wait 3
play-to room
dump item._paygem
dump item._gem"
check_board="
play-to board resume
dump play.sugoroku
dump play.mission.ev2sizeOfCandies
dump item.sizeOfDiceCard
dump item.sizeOfCharaGift
dump item.numberOfItems
dump inplay.coin"
# A TORN_FILTER for check_board: the held items' counts as a list of the ones held, without the item each
# count belongs to ([0,2,0,1] becomes [2,1]).
board_items_filter='/^\[[0-9,]*\]$/{:a;s/([[,])0(,|\])/\1\2/;ta;s/,+/,/g;s/\[,/[/;s/,\]/]/}'
check_mission="
play-to room
dump cached.dailyMission.status
dump item.numberOfItems"
check_errand="
play-to room
dump play.shopping.characterIndex
dump inplay.coin
dump item._gem"

# A copy of the content whose board has one lap present, so that a check can tell a death's from the whole
# turn's: in CONTENT.
torn_board_content() {
  CONTENT=$work/content
  cp -rs "$work/build/content" "$CONTENT"
  rm "$CONTENT/tables/board_laps.csv"
  head -n 2 "$work/build/content/tables/board_laps.csv" >"$CONTENT/tables/board_laps.csv"
}
