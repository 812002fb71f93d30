#!/usr/bin/env bash
# Includes point one way; docs/architecture.md draws it. Prints each include against the grain.
set -euo pipefail
cd "$(dirname "$0")/../src"

game="flow ui pet room activities online store"
status=0

# check FOLDERS MAY-INCLUDE
check() {
  for folder in $1; do
    [ -d "$folder" ] || continue
    if grep -rn '^#include "' "$folder" | grep -vE "#include \"($(tr ' ' '|' <<<"$1 $2"))/"; then
      echo "error: $folder may include only: $1 $2" >&2
      status=1
    fi
  done
}

check engine ""
check backend ""
check platform "engine backend"
check core "engine"
check "$game" "engine backend platform core"
check devtools "engine backend platform core $game"
exit $status
