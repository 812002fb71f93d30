#!/usr/bin/env bash
# bake-art.sh SOURCE OUT: turns every changed SVG under SOURCE into PNGs under OUT, and lists them all in
# OUT/manifest.txt as "name width height pivot-x pivot-y slice-left slice-top slice-right slice-bottom".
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
  local zoom=$1 name=$2 style=
  if [[ $name == *@* ]]; then
    style=".only-${name#*@} { display: inline !important } .not-${name#*@} { display: none !important }"
  fi
  mkdir -p "$(dirname "$out/$name")"
  echo "$style" >"$out/$name.css"
  rsvg-convert --zoom "$zoom" --stylesheet "$out/$name.css" -o "$out/$name.part" "$source/${name%@*}.svg" || return
  mv "$out/$name.part" "$out/$name.png"
  rm "$out/$name.css"
}

export source out
export -f describe bake
pictures=$([[ ! -d $source ]] || find "$source" -name '*.svg' -print0 | sort -z | xargs -0r bash -c 'describe "$@"' -)

while read -r zoom name _; do
  [[ -z $name || $out/$name.png -nt $source/${name%@*}.svg ]] || echo "$zoom $name"
done <<<"$pictures" | xargs -r -n2 -P"$(nproc)" bash -c 'bake "$@"' -

cut -d' ' -f2- <<<"$pictures" >"$out/manifest.part"
mv "$out/manifest.part" "$out/manifest.txt"
