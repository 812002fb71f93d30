#!/usr/bin/env bash
# bake-art.sh SOURCE OUT: turns every changed SVG under SOURCE into PNGs under OUT, and lists them all in
# OUT/manifest.txt as "name width height pivot-x pivot-y slice-left slice-top slice-right slice-bottom".
# NAME.png is for zooming in. NAME.medium.png has a pixel for each canvas unit and NAME.low.png half of one, as
# the usual window has: they are four and sixteen times quicker to read.
set -euo pipefail
export LC_ALL=C
source=$1 out=$2
mkdir -p "$out"

# Prints one line for each picture and variant: its zoom, then its manifest line.
describe() {
  awk -v prefix="$source/" '
    function attribute(key, fallback) {
      if (!match($0, "[ \t\n]" key "=\"[^\"]*\"")) return fallback
      return substr($0, RSTART + length(key) + 3, RLENGTH - length(key) - 4)
    }
    BEGIN { RS = ">" }
    /<svg[ \t\n]/ {
      name = substr(FILENAME, length(prefix) + 1); sub(/\.svg$/, "", name)
      width = attribute("width", 0) + 0; height = attribute("height", 0) + 0
      if (width <= 0 || height <= 0 || name ~ /[ \t]/) {
        print FILENAME ": a picture needs a width, a height and a name without blanks" > "/dev/stderr"
        exit 1
      }
      split(attribute("viewBox", "0 0"), origin, /[ ,]+/)
      split(attribute("data-pivot", (origin[1] + width / 2) " " (origin[2] + height / 2)), pivot, /[ ,]+/)
      split(attribute("data-slice", ""), slice, /[ ,]+/)
      # Twice the canvas size leaves room to zoom in; backdrops, which are never enlarged, get less.
      zoom = 2048 / (width > height ? width : height); if (zoom > 2) zoom = 2
      facts = sprintf("%g %g %g %g %g %g %g %g", width, height, pivot[1] - origin[1], pivot[2] - origin[2],
                      slice[1], slice[2], slice[3], slice[4])
      print zoom, name, facts
      count = split(attribute("data-variants", ""), variants, " ")
      for (i = 1; i <= count; i++) print zoom, name "@" variants[i], facts
      nextfile
    }' "$@"
}

bake() {
  local zoom=$1 name=$2 file=$out/$3 style=
  if [[ $name == *@* ]]; then
    style=".only-${name#*@} { display: inline !important } .not-${name#*@} { display: none !important }"
  fi
  mkdir -p "$(dirname "$file")"
  echo "$style" >"$file.css"
  rsvg-convert --zoom "$zoom" --stylesheet "$file.css" -o "$file.part" "$source/${name%@*}.svg" || return
  mv "$file.part" "$file.png"
  rm "$file.css"
}

export source out
export -f describe bake
pictures=$([[ ! -d $source ]] || find "$source" -name '*.svg' -print0 | sort -z | xargs -0r bash -c 'describe "$@"' -)

ask_if_stale() {
  [[ -z $2 || $out/$3.png -nt $source/${2%@*}.svg ]] || echo "$@"
}

while read -r zoom name _; do
  ask_if_stale "$zoom" "$name" "$name"
  ask_if_stale 1 "$name" "$name.medium"
  ask_if_stale 0.5 "$name" "$name.low"
done <<<"$pictures" | xargs -r -n3 -P"$(nproc)" bash -c 'bake "$@"' -

cut -d' ' -f2- <<<"$pictures" >"$out/manifest.part"
mv "$out/manifest.part" "$out/manifest.txt"
