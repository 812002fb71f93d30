#!/usr/bin/env bash
# board.sh BIN: the board game of a held event, by taps alone: a pass reward, a chance taken, a lap.
set -euo pipefail
content=$(mktemp -d) data=$(mktemp -d)
trap 'rm -rf "$content" "$data"' EXIT
source "$(dirname "$0")/event-lib.sh"
held_content "$content" '{"eventId": 22, "startDateStr": "2026-06-01 00:00:00", "endDateStr": "2026-06-30 23:59:59"}'
drive() {
  "$1/vorlapet-drive" --content "$content" --data-dir "$data" --seed 5 --lang en - 
}

drive "$1" <<'END'
play-to room
set play.rankData.qorvRank 3
set item.sizeOfDiceCard {"22":3}
set play.sugoroku.indexOfCurrentStandSquare 15
away 0
play-to room
click eventIcon0
until state Sugoroku
click ok
until not boardWelcome

# Six from the last square: round the start for a lap and its present, a balloon picked up on the way, and
# a chance on landing.
click rollDice
click rollByCard
until "Lap bonus!"
expect play.sugoroku.lapNum 1
click ok
until "Balloon ×10"
click ok
until rewardUpChance
expect play.mission.ev2sizeOfCandies.22 13
click chanceByGem
until not rewardUpChance
until ok
expect item._gem 90
click ok
until not ok
expect play.sugoroku.indexOfCurrentStandSquare 5
expect item.sizeOfDiceCard.22 2
expect flag.sugorokuFlags ["sugoroku_first_launch"]
click boardClose
until state Main

# The board game has its square too: through the board, and back onto it.
play-to event
expect boardGo
click boardGo
until state Sugoroku

# Its help is the rules, pictures and all.
click boardHelp
until newsPopup
expect "How the board game works"
click close
until not newsPopup

# The header's gems lead off the board, to the shop's gems in the room.
click gemPlus
until state Main
until "Free Gems"
END

# On a tablet the way out is the close button in the top corner, with the same guard as the bar's.
"$1/vorlapet-drive" --content "$content" --data-dir "$data" --seed 2 --lang en --size 960x1280 - <<'END'
play-to board resume
expect not boardClose
click boardCloseTablet
until state Main
END
