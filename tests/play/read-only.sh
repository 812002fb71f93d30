#!/usr/bin/env bash
# read-only.sh BIN: a data folder that takes no writes is reported at the start, and its saves stay as they were.
set -euo pipefail
drive=$1/vorlapet-drive
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
data=$work/data home=$work/home
mkdir "$home"

"$drive" --data-dir "$data" - <<<$'play-to room\nset inplay.coin 4321\nset item.isAdsRemoved true\naway 0'
saves() { cat "$data"/*.dat* | cksum; }
before=$(saves)

chmod -R a-w "$data"
player=()
if [ "$(id -u)" = 0 ]; then
  # Root writes anywhere, so somebody else plays.
  chmod 755 "$work"
  chown -R 65534:65534 "$data" "$home"
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
HOME=$home "${player[@]}" "$drive" --data-dir "$data" - <<<$'until "Your last save is safe"\nclick notification/ok'
[ "$(saves)" = "$before" ] || { echo "the saves changed" >&2; exit 1; }
