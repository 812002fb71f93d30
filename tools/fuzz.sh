#!/usr/bin/env bash
# tools/fuzz.sh [TARGET] [SECONDS]: builds the fuzz targets with the sanitizers and runs one, or each in turn,
# for SECONDS (60 by default). TARGET is SaveDecoder, TitleNews or Request. The corpus grows in
# build/fuzz/corpus/TARGET, seeded from the shipped content on the first run; a finding is written beside it
# as crash-* and stops the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
targets=${1:-SaveDecoder TitleNews Request}
seconds=${2:-60}
provide game test
build fuzz $(printf 'fuzz_%s ' $targets)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
for target in $targets; do
  corpus=build/fuzz/corpus/$target
  echo "== $target for $seconds s" >&2
  (cd build/fuzz && bin/fuzz_"$target" "corpus/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="corpus/$target-" -max_len=65536 -timeout=10 -rss_limit_mb=2048)
done
