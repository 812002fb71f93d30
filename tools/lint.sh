#!/usr/bin/env bash
# lint.sh BUILD-FOLDER: the format of every source file, and clang-tidy on those that hold a coroutine.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools tests benchmarks cmake -name '*.h' -o -name '*.cpp' |
  xargs -P"$(nproc)" -n50 clang-format-19 --dry-run --Werror
grep -rlE --include='*.cpp' '\bco_(await|return)\b' src tools |
  xargs -P"$(nproc)" -n1 clang-tidy-19 -p "$1" --quiet 2> >(grep -v 'warnings\? generated' >&2)
