#!/usr/bin/env bash
# Draws docs/cast.png and docs/furniture.png from the SVG sources, so that art is judged side by side.
# With --silhouettes FILE it draws only the cast's silhouettes, as the dictionary shows them, into FILE.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
content=$root/content
paper='#FFF8EC'
ink='#4A3047'

for program in rsvg-convert montage convert fc-match; do
  if ! command -v "$program" >/dev/null; then
    echo "contact-sheets: $program is missing; install librsvg2-bin, imagemagick and fontconfig" >&2
    exit 1
  fi
done

font=$(fc-match --format '%{file}' 'M PLUS 2:bold')
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tiles=()

# column TABLE NAME: that column of a table, one cell a line.
column() {
  awk -F, -v name="$2" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) at = i; next } { print $at }' \
    "$content/tables/$1.csv"
}

# english KEY: a character's short English text.
english() {
  awk -F, -v key="$1" '$1 == key { print $2; exit }' "$content/texts/characters.csv"
}

# add_tile SVG LABEL WIDTH HEIGHT: stands a picture on the bottom of its tile, shrunk only if too big.
add_tile() {
  local tile=$scratch/${#tiles[@]}.png
  rsvg-convert "$1" | convert png:- -resize "$3x$4>" -background none -gravity south -extent "$3x$4" "$tile"
  tiles+=(-label "$2" "$tile")
}

add_cast() {
  local key
  for key in $(column characters key); do
    add_tile "$content/art/chara/$key.svg" "$(english "${key}_name")" 320 320
  done
}

# In table order, which keeps each themed set together; the frames that characters share appear once.
add_furniture() {
  local name label
  for name in $(column furniture sprite | awk -F/ '$1 == "furniture" && !seen[$2]++ { print $2 }'); do
    label=${name#[0-9]*_}
    add_tile "$content/art/furniture/$name.svg" "${label//_/ }" 300 280
  done
}

# write_sheet FILE COLUMNS: lays out the tiles added so far and starts afresh.
write_sheet() {
  montage -font "$font" -pointsize 28 -fill "$ink" "${tiles[@]}" -background "$paper" \
    -tile "$2x" -geometry +6+14 miff:- | convert miff:- -resize 2000x -depth 8 -strip +dither -colors 255 "$1"
  tiles=()
  echo "Wrote $1"
}

case "${1:-}" in
  '')
    add_cast
    write_sheet "$root/docs/cast.png" 9
    add_furniture
    write_sheet "$root/docs/furniture.png" 10
    ;;
  --silhouettes)
    file=${2:?needs a file name}
    add_cast
    mogrify -fill "$ink" -colorize 100 "$scratch"/*.png
    write_sheet "$file" 9
    ;;
  *)
    echo "usage: $0 [--silhouettes FILE]" >&2
    exit 2
    ;;
esac
