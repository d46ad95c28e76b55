#!/bin/sh
# Shows chosen cells of a sprite sheet enlarged on a mid-water background, for review.
# Usage: tools/scripts/preview_cells.sh SHEET.png CELL_W CELL_H OUT.png SCALE COL,ROW [COL,ROW ...]
set -eu
sheet=$1 cw=$2 ch=$3 out=$4 scale=$5
shift 5
tmp=$(mktemp -d)
i=0
for cell in "$@"; do
    col=${cell%,*} row=${cell#*,}
    convert "$sheet" -crop "${cw}x${ch}+$((col * cw))+$((row * ch))" +repage \
        -background '#2f6a86' -flatten -filter point -resize "${scale}00%" \
        -bordercolor '#1b3d4f' -border 2 "$tmp/$(printf %03d $i).png"
    i=$((i + 1))
done
convert "$tmp"/*.png +append "$out"
rm -rf "$tmp"
