#!/usr/bin/env bash
# run.sh DRIVE SCRIPT: plays a script on a fresh data folder. A line "--- [options]" starts the game anew
# on the same folder, with those options; a line "$ command" between two runs is run in that folder
# ($PLAY_FIXTURES names tests/play/fixtures).
set -euo pipefail
drive=$(realpath "$1") script=$(realpath "$2")
PATH=$(dirname "$drive"):$PATH
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Saves made by play, for a "$ cp" line to start a script from.
export PLAY_FIXTURES=$(dirname "$script")/fixtures

options="" lines="" blanks=""
play() {
  # Blank lines stand in for the earlier runs, so that errors name the script's own line numbers.
  if grep -qvE '^\s*(#|$)' <<<"$lines"; then
    # shellcheck disable=SC2086
    LANG=C LANGUAGE=en "$drive" --data-dir "$data" $options - <<<"$lines"
  fi
  lines=$blanks
}

while IFS= read -r line; do
  blanks+=$'\n'
  case $line in
    ---*) play; options=${line#---} ;;
    '$ '*) play; (cd "$data" && bash -ec "${line#$ }") ;;
    *) lines+=$line$'\n' ;;
  esac
done <"$script"
play
