#!/usr/bin/env bash
# Draws docs/furniture.png: the icon of every row of the furniture table, each picture once.
set -euo pipefail
cd "$(dirname "$0")/.."

columns=9
cell=200
mapfile -t sprites < <(awk -F, '
  NR == 1 { for (i = 1; i <= NF; i++) if ($i == "sprite") column = i; next }
  !seen[$column]++ { print $column }' content/tables/furniture.csv)
rows=$(((${#sprites[@]} + columns - 1) / columns))

{
  echo "<svg xmlns='http://www.w3.org/2000/svg' width='$((columns * cell))' height='$((rows * cell))'>"
  echo "<rect width='100%' height='100%' fill='#FFF8EC'/>"
  for i in "${!sprites[@]}"; do
    picture=$(rsvg-convert -a -w $((cell - 24)) -h $((cell - 24)) "content/art/${sprites[i]}.svg" | base64 -w0)
    echo "<image x='$((i % columns * cell + 12))' y='$((i / columns * cell + 12))'" \
      "width='$((cell - 24))' height='$((cell - 24))' href='data:image/png;base64,$picture'/>"
  done
  echo "</svg>"
} | rsvg-convert -o docs/furniture.png
