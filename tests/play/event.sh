#!/usr/bin/env bash
# event.sh BIN: a new event by taps alone: its notice and presents once, candy bubbles over the pals, and its
# shop, for candies and for a video.
set -euo pipefail
content=$(mktemp -d) data=$(mktemp -d)
trap 'rm -rf "$content" "$data"' EXIT
source "$(dirname "$0")/event-lib.sh"
held_content "$content" \
  '{"eventId": 2, "startDateStr": "2026-06-01 00:00:00", "endDateStr": "2026-06-30 23:59:59", "isNew": true}'
# Its candies for money and its pack are on sale with it.
sales='{"shopId": 331, "startDateStr": "2026-06-01 00:00:00", "endDateStr": "2026-06-30 23:59:59"}, {"shopId": 336, "startDateStr": "2026-06-01 00:00:00", "endDateStr": "2026-06-30 23:59:59"}'
sed -i "s/\"shopHoldInfo\": \[/&$sales,/" "$content/backend/title.json"

drive() {
  "$1/vorlapet-drive" --content "$content" --data-dir "$data" --lang en --clock "$2" -
}

# Two pals besides the pet, in a week without an event.
drive "$1" 2026-05-27T12:00:00+09:00 <<'END'
play-to room
set play.rankData.qorvRank 3
set item.isAdsRemoved true
set chara._all [{"idx":0,"tg":false,"_p":4,"_key":"05_LL","_ids":[101,201,302,403],"charaNickName":"NO_NICK_NAME"},{"idx":1,"tg":false,"_p":4,"_key":"05_DD","_ids":[102,201,302,403],"charaNickName":"NO_NICK_NAME"},{"idx":2,"tg":true,"_key":"01_L","charaNickName":"NO_NICK_NAME"}]
set chara._total 3
set play.mission.ev2sizeOfCandies {"2":40}
set play.mission.event_NumberOfEatVorla 7
set play.mission.status {"10000":"Received"}
away 0
play-to room
END

drive "$1" 2026-06-02T12:00:00+09:00 <<'END'

# The notice: a piece of furniture and three tickets, and the candies start from nothing.
play-to sight "Event ticket ×3"
expect item.sizeOfFurniture.36 1
expect play.mission.ev2sizeOfCandies.2 0
# An earlier event's missions start again with the new one.
expect play.mission.event_NumberOfEatVorla 0
expect play.mission.status.10000 "NotCompleted"
play-to room
expect item.sizeOfEventTicket.2 3

# Shown once only.
away 0
wait 6
expect not "Event ticket ×3"
play-to room
expect item.sizeOfEventTicket.2 3

# Candy bubbles over the pals, once the pal that the errands' tour sent out is home.
play-to errand
play-to room
wait 8
click candy/coinBubble
until play.mission.ev2sizeOfCandies.2 1
set play.mission.ev2sizeOfCandies.2 400

# The banners over the corner follow the finger: a drag turns them on, and a tap opens the set in view.
click events
click events
drag homeBanners 100,575
click homeBanners
until "Paper screens, goldfish and a daybed for long naps."
play-to room

# The event's fortune, in the room's corner and in the square.
click eventIcon1
until fortuneDraw1
play-to room

# The shop: a redraw for 300 candies, and candies for a video.
play-to event
expect eventFortune
expect eventPackBanner0
click eventItem0
click buy
until play.mission.ev2sizeOfCandies.2 100
expect cached.numberOfEventItemBought.203 1
play-to room
play-to event
click eventAdCandy
until play.mission.ev2sizeOfCandies.2 > 110
expect cached.numberOfAdsItemBought.301 1

# Candies for money, through the test store.
play-to room
play-to event
click eventIAPCandy
click buy
click testStorePay
until play.mission.ev2sizeOfCandies.2 > 700

# The square's fortunes open on the room, which greets the player as it always does.
play-to room
play-to event
click eventFortune
until state Main
until fortuneDraw1
END
