#!/usr/bin/env bash
# closed-door.sh BIN: a real server that is down, then in maintenance, ahead of the game, garbled, and at last open.
set -euo pipefail
bin=$1
work=$(mktemp -d)
shipped=$(dirname "$0")/../../content/backend
cp -r "$shipped" "$work/content"

play() { "$bin/vorlapet-drive" --data-dir "$work/game" --lang en --server "$url" -; }

# serve EDIT: starts the server anew, with that sed edit of the title data.
serve() {
  stop
  sed "$1" "$shipped/title.json" >"$work/content/title.json"
  exec 3< <(exec "$bin/vorlapet-server" --db "$work/world.db" --content "$work/content" --listen 127.0.0.1:0)
  server=$!
  read -r _ _ url <&3
}

stop() {
  [ -z "${server:-}" ] || { kill "$server" && wait "$server"; } || true
  server=
}
trap 'stop; rm -rf "$work"' EXIT

serve ''
stop
play <<'END'
click approval/yes
click birthdaySkip
until "Error code:ConnectionError"
click serverError/ok
until "Error code:ConnectionError"
END

serve 's/"isInMaintenance": false/"isInMaintenance": true/'
play <<'END'
until "word crumbs"
expect "2026/01/01"
click maintenance/ok
until not maintenance
until maintenance
END

serve 's/"version": "[^"]*"/"version": "99.0.1"/'
play <<'END'
until "version 99.0.1"
click forceUpdate/ok
until not forceUpdate
until forceUpdate
wait 1
back
until not forceUpdate
until forceUpdate
END

serve 's/"version": "[^"]*"/"version": "soon"/'
play <<<'until "Error code:InvalidTitleData"'

serve ''
play <<<'play-to room'
