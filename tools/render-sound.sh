#!/usr/bin/env bash
# render-sound.sh [NAME...]: renders content/sound/scores and effects.txt to the Ogg files that the game plays.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
provide sound
cd content/sound
names=" $* "
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

is_wanted() { [[ $names == "  " || $names == *" $1 "* ]]; }

# perform SCORE: to $work/raw.wav. A bar of the wrong length is an error.
perform() {
  if abc2midi "$1" -o "$work/score.mid" | grep -E 'Error|Warning' >&2; then exit 1; fi
  fluidsynth -qni -r 44100 -g 0.5 -O float -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -F "$work/raw.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/score.mid" </dev/null
}

# encode WAV OGG STATISTIC DB: at the gain that brings that line of sox's statistics to DB.
encode() {
  local gain
  gain=$(sox "$1" -n pad 0.3 0.3 stats 2>&1 | awk -v line="^$3" -v goal="$4" '$0 ~ line { print goal - $4 }')
  sox -R "$1" -b 16 -t wav - gain -l "$gain" | oggenc --quiet --quality 2 --serial 1 --ignorelength -o "$2" -
}

# What rings on past the last bar is laid over the first, so that the loop has no seam.
render_tune() {
  local seconds finish
  seconds=$(sed -n 's/^%loop //p' "$1")
  finish=$(sed -n 's/^%finish //p' "$1")
  perform "$1"
  # shellcheck disable=SC2086
  sox -V1 "$work/raw.wav" "$work/whole.wav" $finish reverb 35 pad 0 2
  sox -V1 "$work/whole.wav" "$work/body.wav" trim 0 "$seconds"
  sox -V1 "$work/whole.wav" "$work/tail.wav" trim "$seconds"
  sox -V1 -m "$work/body.wav" "$work/tail.wav" "$work/loop.wav"
  encode "$work/loop.wav" "music/$2.ogg" "RMS lev" -24
}

render_effect() {
  local name=$1 level=$2 kind=$3 recipe=$4
  if [ "$kind" = play ]; then
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%%%MIDI program %s\n%s z16\n' "${recipe%% *}" "${recipe#* }" >"$work/effect.abc"
    perform "$work/effect.abc"
    sox -V1 "$work/raw.wav" "$work/effect.wav" remix 1,2 norm -6 reverse silence 1 0.01 -48d fade h 0.05 reverse
  else
    # shellcheck disable=SC2086
    sox -V1 -R -r 44100 -c 1 -n "$work/effect.wav" $recipe gain -6
  fi
  encode "$work/effect.wav" "effect/$name.ogg" "RMS Pk" $((level - 14))
}

for score in scores/*.abc; do
  name=$(basename "$score" .abc)
  if is_wanted "$name"; then render_tune "$score" "$name"; fi
done
while read -r name level kind recipe; do
  if is_wanted "$name"; then render_effect "$name" "$level" "$kind" "$recipe"; fi
done < <(grep '^[^#]' effects.txt)
