#!/usr/bin/env bash
# A short sample of the soak test.
exec "$(dirname "$0")/../../tools/soak.sh" "$1" 2 1500
