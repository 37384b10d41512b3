#!/usr/bin/env bash
# raster_export_sides.sh HOST: images wider than one cairo surface (32767 pixels) are drawn in
# tiles across. A 16375 x 10 pt board at scale 3, 49125 x 30 pixels, is written as PNG and JPEG
# (file and exiftool read the size); in the PNG a triangle drawn across the tiles' seam has the
# very pixels of its copy inside the first tile, and the second tile is white paper (pamcut). Each
# format's side limit holds to the pixel, a side at it written and one a pixel longer refused as
# "Image size is too large", with no file: JPEG 65500, PNG 1,000,000 (libpng's), TIFF 8,388,601
# (the host's rasterizer, 8,388,607 with the margins). Boards stay thin, so that the images are
# small in area.
set -u
host=$1
source "$(dirname "$0")/scratch_folder.sh"

fail() { echo "raster_export_sides: $*" >&2; exit 1; }

# A board of the width and height in points, and two copies of a filled, stroked triangle: one at
# 1000 pt, inside the first tile, and one 9876 pt (29628 pixels at scale 3) to the right, across
# the seam at the image's column 32636 (the first tile is 32639 pixels wide, 64 short of each side
# of cairo's largest surface, and the rasterized area starts 3 margin pixels left of the image).
board() {
  cat >"board-$1x$2.ai" <<DOC
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "Wide", "rect": [0, $2, $1, 0]}],
 "layers": [{"name": "Art", "art": [
  {"type": "path", "points": [[1000, 0], [1010, 10], [1000, 7]], "closed": true,
   "fill": {"rgb": [0.2, 0.4, 0.9]}, "stroke": {"gray": 0}, "strokeWidth": 0.7},
  {"type": "path", "points": [[10876, 0], [10886, 10], [10876, 7]], "closed": true,
   "fill": {"rgb": [0.2, 0.4, 0.9]}, "stroke": {"gray": 0}, "strokeWidth": 0.7}]}]}
DOC
}

# Exports the board as the format at the scale; prints the reply's one result.
export_board() {
  timeout 120 "$host" --open "board-$1.ai" call exportFile \
    "{\"formats\": [\"$2\"], \"folderPath\": \"out\", \"fileName\": \"$3\", \"scale\": $4}" \
    | jq -c '.Results[0]' || fail "tolv-host failed for $3.$2"
}

written() {
  local result
  result=$(export_board "$@")
  jq -e '.exportSuccessful and (has("error") | not)' <<<"$result" >/dev/null || fail "$3.$2 answered $result"
}

refused() {
  local result
  result=$(export_board "$@")
  [[ $(jq -r '.exportSuccessful, .error' <<<"$result") == $'false\nImage size is too large' ]] \
    || fail "$3.$2 answered $result, not \"Image size is too large\""
  [[ ! -e "out/$3.$2" ]] || fail "$3.$2 was refused but written"
}

board 16375 10
written 16375x10 png wide 3
[[ $(timeout 20 file -b out/wide.png) == "PNG image data, 49125 x 30, 8-bit/color RGB, non-interlaced" ]] \
  || fail "wide.png: $(file -b out/wide.png)"
timeout 60 pngtopnm out/wide.png >wide.ppm || fail "wide.png doesn't decode"
timeout 20 pamcut -left 2996 -width 40 wide.ppm >inside.ppm && timeout 20 pamcut -left 32624 -width 40 wide.ppm >seam.ppm \
  || fail "pamcut failed"
cmp -s inside.ppm seam.ppm || fail "the triangle across the tiles' seam differs from its copy inside the first tile"
timeout 20 pamcut -left 32700 wide.ppm | cmp -s - <(ppmmake white 16425 30) || fail "the second tile isn't white paper"

written 16375x10 jpg wide 3
written 16375x10 jpg widest 4
for name in wide:49125x30 widest:65500x40; do
  size=$(timeout 20 exiftool -s3 -ImageSize "out/${name%%:*}.jpg") || fail "exiftool failed on ${name%%:*}.jpg"
  [[ $size == "${name#*:}" ]] || fail "${name%%:*}.jpg is $size, expected ${name#*:}"
done
board 16375.25 10
refused 16375.25x10 jpg wider 4

# One pixel high, the widths exact in binary: 1,000,000 and 1,000,001 pixels at scale 64,
# 8,388,601 and 8,388,602 at scale 1024.
board 15625 0.015625
board 15625.015625 0.015625
written 15625x0.015625 png widest 64
[[ $(timeout 20 file -b out/widest.png) == "PNG image data, 1000000 x 1, 8-bit/color RGB, non-interlaced" ]] \
  || fail "widest.png: $(file -b out/widest.png)"
refused 15625.015625x0.015625 png wider 64
board 8191.9931640625 0.0009765625
board 8191.994140625 0.0009765625
written 8191.9931640625x0.0009765625 tif widest 1024
timeout 20 tiffinfo out/widest.tif | grep -q 'Image Width: 8388601 Image Length: 1' \
  || fail "widest.tif: $(tiffinfo out/widest.tif 2>&1)"
refused 8191.994140625x0.0009765625 tif wider 1024
