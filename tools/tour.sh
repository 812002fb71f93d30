#!/usr/bin/env bash
# tour.sh DRIVE FOLDER [options]: photographs the game's screens into FOLDER, e.g. with --lang ko --size 432x960.
set -euo pipefail
drive=$(realpath "$1") script=$(realpath "$(dirname "$0")/../tests/play/scenes/tour.script")
mkdir -p "$2"
cd "$2"
"$drive" "${@:3}" "$script"
