#!/usr/bin/env bash
# How many graduations the autoplay needs to find 100 characters, and to hear every diagnosis at least once.
#   tools/cast-pace.sh [BIN] [SEEDS] [JOBS] [MOST]
# plays SEEDS seeds (20 by default) from a new game, JOBS at a time (3), with build/release/bin's vorlapet-drive,
# for MOST graduations at most (300). Each seed plays ten graduations a run, closing the game between runs as a
# player would, and stops once it has both. It prints a line for each seed, then the least, median, average and most.
# VORLAPET_CONTENT names another content folder, such as a copy that stays put while the tables are edited.
# FIRST_SEED=N starts the seeds at N (1 by default), so that a long run can be taken up where it stopped;
# CAST_ONLY=1 stops each seed at the hundredth character without waiting for every diagnosis.
set -euo pipefail

bin=${1:-build/release/bin}
seeds=${2:-20}
jobs=${3:-3}
most=${4:-300}
first_seed=${FIRST_SEED:-1}
cast_only=${CAST_ONLY:-0}
drive=$(cd "$bin" && pwd)/vorlapet-drive
cast=100
diagnoses=$(($(wc -l <"$(dirname "$0")/../content/tables/diagnoses.csv") - 1))
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Ten lives: the diagnosis is read while the graduate speaks, the characters once it has gone.
for _ in $(seq 10); do
  printf '%s\n' 'play-to state Graduate' 'until state.graduate.pdKey > -1' 'dump state.graduate' 'play-to room' \
    'dump flag._ch'
done >"$scratch/ten.play"
echo 'away 0' >>"$scratch/ten.play"

# play_seed SEED: prints "SEED CAST_AT DIAGNOSES_AT", a dash for what MOST graduations did not reach.
play_seed() {
  local seed=$1 folder=$scratch/$1 played=0 cast_at=- heard_at=- log
  mkdir -p "$folder"
  : >"$folder/heard"
  while ((played < most)) && [[ $cast_at == - || ($heard_at == - && $cast_only != 1) ]]; do
    log=$folder/run-$played.txt
    xvfb-run -a "$drive" ${VORLAPET_CONTENT:+--content "$VORLAPET_CONTENT"} --seed "$((seed * 1000 + played))" --data-dir "$folder/data" "$scratch/ten.play" >"$log" 2>&1 ||
      { echo "seed $seed: the drive failed after $played graduations; see its log:" >&2; tail -5 "$log" >&2; return 1; }
    while read -r line; do
      if [[ $line == *'"pdKey"'* ]]; then
        played=$((played + 1))
        grep -o '"pdKey":[0-9]*' <<<"$line" >>"$folder/heard"
        if [[ $heard_at == - ]] && (($(sort -u "$folder/heard" | wc -l) >= diagnoses)); then heard_at=$played; fi
      elif [[ $line == '['* && $cast_at == - ]] && (($(tr -cd ',' <<<"$line" | wc -c) + 1 >= cast)); then
        cast_at=$played
      fi
    done < <(grep -E '^\[|"pdKey"' "$log")
    echo "seed $seed: $played graduations, $(($(grep -E '^\[' "$log" | tail -1 | tr -cd ',' | wc -c) + 1))" \
      "characters, $(sort -u "$folder/heard" | wc -l) diagnoses" >&2
  done
  echo "$seed $cast_at $heard_at"
}
export -f play_seed
export drive scratch most cast diagnoses cast_only VORLAPET_CONTENT

seq "$first_seed" "$((first_seed + seeds - 1))" | xargs -P "$jobs" -I{} bash -c 'play_seed {}' | sort -n | tee "$scratch/results"

# summary COLUMN NAME: sorts the column's figures with sort, as not every awk can sort.
summary() {
  local missed
  missed=$(awk -v at="$1" '$at == "-"' "$scratch/results" | wc -l)
  awk -v at="$1" '$at != "-" { print $at }' "$scratch/results" | sort -n |
    awk -v name="$2" -v missed="$missed" '{ v[++n] = $1; sum += $1 }
      END {
        if (n == 0) { printf "%s: none within the limit\n", name; exit }
        median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        printf "%s: least %d, median %s, average %.1f, most %d over %d seeds", name, v[1], median, sum / n, v[n], n
        if (missed > 0) printf " (%d more seeds did not within the limit)", missed
        printf "\n"
      }'
}
echo "graduations to $cast characters and to all $diagnoses diagnoses, per seed (a dash: not within $most):"
summary 2 "$cast characters"
summary 3 "all $diagnoses diagnoses"
