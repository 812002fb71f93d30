#!/usr/bin/env bash
# moving-house.sh BIN [EVERY]: a backup made on one data folder is restored on another through a real server.
# Then the game is started on what a death at every EVERY-th write of that restore would have left.
set -euo pipefail
bin=$1
every=${2:-9}
work=$(mktemp -d)
exec 3< <(exec "$bin/vorlapet-server" --db "$work/world.db" --listen 127.0.0.1:0)
server=$!
trap 'kill "$server"; rm -rf "$work"' EXIT
read -r _ _ url <&3

play() { "$bin/vorlapet-drive" --data-dir "$work/$1" --lang en --server "$url" -; }
fail() { echo "$1" >&2 && exit 1; }

screen=$(play old <<'END'
play-to evolution
play-to room
set inplay.coin 4321
click config
click backupButton
click yesNo/yes
until backupKey
dump screen
END
)
id=$(grep -oP '"\K\w{12}(?=")' <<<"$screen" | grep -m1 '^[A-Z0-9]*$')
key=$(grep -oP '"\K\w{4}( \w{4}){3}(?=")' <<<"$screen")

# enter ID KEY
enter() {
  printf '%s\n' 'play-to room' 'click config' 'click restoreButton' 'click restoreUserId' "type $1" \
    'click restoreKey' "type $2" 'click dataRestore/ok'
}

play new <<END
play-to room
set inplay.coin 77
$(enter "$id" WRONG)
until "The key does not fit"
click serverError/ok
until state none
play-to room
expect inplay.coin 77
disk record-crashes $work/deaths
$(enter "${id,,}" "${key,,}")
until "on their way home"
click notification/ok
until state none
play-to room
expect user.userId "$id"
expect inplay.coin 4321
expect chara._all.0._p 1
END
grep -q "$id" "$work/new/preferences.json" || fail "the device did not take the restored id"

# The operator can hand the same backup to a player who has lost the key.
play keyless <<<$'play-to room\naway 0'
player=$(grep -oPm1 'userId=\K\w+' "$work/keyless/activity.log")
"$bin/vorlapet-server" --db "$work/world.db" restore "$player" "$id"
play keyless <<<$'until "is ready for you"\nplay-to room\nexpect inplay.coin 4321'

count=$(find "$work/deaths" -maxdepth 1 -name '*.play' | wc -l)
for death in $(seq 1 "$every" "$count"); do
  game=$(play "deaths/$death" <<<$'play-to room\ndump inplay.coin\ndump chara._all.0._p\ndump user.userId' | xargs)
  [[ $game == "4321 1 $id" || ($game == "77 0 "* && $game != *"$id") ]] ||
    fail "a death at write $death left a mixture: $game"
done
echo "survived $(seq 1 "$every" "$count" | wc -l) of $count possible deaths"
