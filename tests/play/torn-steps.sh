#!/usr/bin/env bash
# torn-steps.sh BIN: steps that change several things, each killed at every file write in turn. The next
# start must have the whole step or none of it: nothing lost, nothing twice.
set -euo pipefail
source "$(dirname "$0")/torn-lib.sh"
torn_begin "$1"

# A player with gifts to give and to open.
drive --data-dir "$work/ready" - <<SCRIPT
play-to room
set item.isAdsRemoved true
set flag._flags [0,1,100,103,125,140,400,401,402,403,405,406]
set item.sizeOfCharaGift {"1":2}
away 0
SCRIPT
player=$(grep -om1 'userId=\w*' "$work/ready/activity.log" | cut -d= -f2)
vorlapet-server --db "$work/ready/service.db" gift "$player" apology

# The back end takes the gift before the game has saved its gems.
torn gift ready "Sorry for the wait" "
click config
click giftBoxButton
click apology/receive
until \"50 gems\"" "
play-to room
dump item._gem
click config
click giftBoxButton
wait 1
dump screen"

# A gift to a pal is spent exactly when its affection arrives.
torn present ready - "
hold pet 1.2
until state CharaFocus
click gift
click gift1
click yes
until state Present
play-to state CharaFocus" "
play-to room
dump item.sizeOfCharaGift
dump chara._all.0.love"

# A long game, with coins and furniture.
drive --data-dir "$work/late" "$(dirname "$0")/scenes/late-game.script"

# Coins are spent exactly when the piece arrives.
torn purchase late - "
click menuShop
wait 0.5
click shopFurnitureTab
wait 0.5
click shopFurniture0
click buy
until furnitureGet" "
play-to room
dump inplay.coin
dump item.sizeOfFurniture.0"

# Gems paid for in the test store arrive exactly once: at once, or from the store at the next start.
torn gems late - "
click menuShop
wait 1
click shopCurrencyTab
wait 0.5
click gemPack0
click buy
click testStorePay
until item._paygem 120" "$check_gems"

# A piece leaves the storage exactly when it stands in the room.
torn placing late - "
click menuFurniture
wait 0.5
click furniture0
click decide
wait 2
click layoutDone
until state Main" "
play-to room
dump layout.infos"

# A board turn, its payment and every square it pays are saved exactly once, and a turn cut short goes on
# from the square where it stood.
# Its lap present is the one there is, so that the check can tell a death's from the whole turn's.
export CLOCK=2026-02-10T12:00:00+09:00
torn_board_content
export CONTENT
drive --data-dir "$work/dice" - <<SCRIPT
play-to room
set play.rankData.qorvRank 3
set item.isAdsRemoved true
set item.sizeOfDiceCard {"22":3}
set play.sugoroku.indexOfCurrentStandSquare 14
set flag.sugorokuFlags ["sugoroku_first_launch"]
away 0
SCRIPT
# The chest square draws its item when the piece lands, and pays it in the save that ends the turn: a death
# before that save has drawn nothing, and the turn it resumes draws then, by the seeded order of its own run.
# So the check sees how many of each kind of item the turn paid (the held counts, without their places), not
# which item the chest chose; a turn paid twice or not at all still shows.
TORN_FILTER=$board_items_filter torn board dice - "
play-to board" "$check_board"

# A paid turn that cannot be played (its record has a face the die does not have) and whose piece has not
# left its square is handed back in kind, in the save that ends it: exactly once (a third of its deaths are
# checked).
drive --data-dir "$work/dice" - <<SCRIPT
play-to room
set item.sizeOfDiceCard {"22":1}
set play.sugoroku.currentDiceFaceNum 9
set play.sugoroku.indexOfDepartureSquare 15
set play.sugoroku.indexOfCurrentStandSquare 15
set play.sugoroku.paymentKind 1
set play.sugoroku.paidAmount 2
set play.sugoroku.paidEventId 22
set flag.sugorokuFlags ["sugoroku_first_launch","sugoroku_working"]
away 0
SCRIPT
EVERY=3 torn board-refund dice - "
play-to board resume" "
play-to room
dump item.sizeOfDiceCard
dump play.sugoroku
dump flag.sugorokuFlags"
unset CLOCK CONTENT
# A seven-draw's price, prizes and counts are one step.
torn fortune late - "
click menuFortune
wait 0.5
click fortuneDraw7
until fortuneAgain" "$check_fortune"

# So is a single draw's; it saves as the seven-draw does, so a sample of its deaths is enough.
EVERY=3 torn fortune-one late - "
click menuFortune
wait 0.5
click fortuneDraw1
until fortuneAgain" "$check_fortune"

# A day's stamp, its reward and the new day's renewals are one step.
torn stamp late - "
away 90000
play-to room" "$check_stamp"
# A lesson's price, its count for the missions and its raise arrive together.
torn lesson late - "
play-to lesson DJ" "$check_lesson"

# A player who has followed a neighbour today, and can visit again; with the candies of the summer event's cake.
drive --data-dir "$work/visitor" - <<SCRIPT
play-to follow neighbour0007
set user.rcodes []
set play.mission.ev2sizeOfCandies {"1":150}
away 0
SCRIPT

# A like counts on the service exactly when it counts as sent and for the friendship in the files.
torn like visitor - "
play-to visit neighbour0007" "$check_like"

# A follow is the service's: it is there after any death, or it is not.
torn follow visitor "2/50" "
play-to follow neighbour0011" "$check_follow"

# A new name is the service's and the files' at once, or neither's.
torn name visitor - "
play-to profile Hazelnut" "$check_name"

# The candies of a purchase in the event's square are spent exactly when the goods arrive (a third of its
# deaths are checked).
EVERY=3 torn event-purchase visitor - "
play-to event purchase" "$check_event_purchase"

# A code's rewards arrive exactly when the code is spent.
torn code visitor - "
play-to code HELLOVORLA" "$check_code"

# A news gift arrives exactly when the news is marked as given (every write checked once: 81 deaths; CI
# samples a third).
EVERY=3 torn news-gift visitor - "
click newsButton
click newsItem0
click newsReceive
until flag.newsGiftReceivedKeys [\"neighbours\"]" "$check_news"

exit $status
