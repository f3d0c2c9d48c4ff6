#!/bin/sh
# contact-sheet.sh PROGRAM_FOLDER [OUTPUT.png]
#
# Puts every picture of the program folder on one sheet for looking at: each
# board design over its picture as the Play tab shows it (letter boxes grey,
# the boxes out of the design showing the picture), the pictures without a
# design, and the windows' pictures. Needs ImageMagick.
set -e
program=${1:?usage: contact-sheet.sh PROGRAM_FOLDER [OUTPUT.png]}
output=${2:-contact-sheet.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grids="$program/Custom Grids"
for bmp in "$grids"/*.bmp; do
  name=$(basename "$bmp" .bmp)
  grd="$grids/$name.grd"
  if [ -f "$grd" ]; then
    # Character k (from 1) is column (k-1)/10+1, row (k-1)%10+1; "0" is a
    # letter box at 24 px steps from 24, 25 px wide.
    draw=$(head -c 100 "$grd" | fold -w1 | awk '
      { k = NR - 1; x = int(k / 10); y = k % 10
        if ($0 != "1") printf "rectangle %d,%d %d,%d ", 24 + 24 * x, 24 + 24 * y, 48 + 24 * x, 48 + 24 * y }')
    convert "$bmp" -fill '#d8d4cc' -stroke '#6b6358' -draw "$draw" "$work/$name.png"
    label="$name (design)"
  else
    convert "$bmp" "$work/$name.png"
    label="$name"
  fi
  echo "$work/$name.png $label" >>"$work/list"
done
for picture in "$program"/Pictures/*; do
  name=$(basename "$picture")
  convert "$picture" "$work/w-$name.png"
  echo "$work/w-$name.png $name" >>"$work/list"
done

set --
while read -r file label; do
  set -- "$@" -label "$label" "$file"
done <"$work/list"
montage "$@" -tile 6x -geometry '+6+6' -background '#808080' "$output"
echo "$output"
