#!/usr/bin/env bash
# render_fixture.sh HOST FIXTURE OUT: renders the fixture's artboard at 144 ppi with --render, and
# exports it as PDF (exportFile) rendered by pdftoppm at 144 ppi; reads each PNG back with outside
# readers (file, pngtopnm): each shape's pixels have the colour the fixture paints there
# (gradients, every fill and stroke of an appearance with its opacity and blending mode, text in
# its colours, placed raster, SVG and PDF files), and what is hidden is not drawn.
set -u
host=$1
fixture=$2
out=$3
fail() { echo "render_fixture: $*" >&2; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Reads the PNG's samples; `what` names it in failures.
read_png() {
  what=$2
  local kind
  kind=$(timeout 20 file -b "$1") || fail "file failed"
  [[ $kind == "PNG image data, 200 x 80, 8-bit/color RGB"* ]] || fail "$what: not the PNG expected: $kind"
  mapfile -t samples < <(timeout 20 pngtopnm -plain "$1" | tr -s ' \n' '\n' | sed '/^$/d')
  [[ ${samples[0]} == P3 && ${samples[1]} == 200 && ${samples[2]} == 80 ]] || fail "$what: pngtopnm: ${samples[*]:0:4}"
}

# The colour of the pixel under the page point (x, y), y up: 2 pixels per point.
pixel() {
  local column=$(($1 * 2)) row=$(((20 - $2) * 2 - 1))
  local at=$((4 + 3 * (row * 200 + column)))
  echo "${samples[at]} ${samples[at + 1]} ${samples[at + 2]}"
}
expect() {
  local got
  got=$(pixel "$1" "$2")
  [[ $got == "$3" ]] || fail "$what: pixel at ($1, $2): $got, expected $3 ($4)"
}
# Each channel within 2 (or the fifth argument) of the colour expected: blends, gradients and
# decoded images.
expect_near() {
  local got want within=${5:-2}
  read -ra got <<<"$(pixel "$1" "$2")"
  read -ra want <<<"$3"
  for i in 0 1 2; do
    ((got[i] - want[i] <= within && want[i] - got[i] <= within)) ||
      fail "$what: pixel at ($1, $2): ${got[*]}, expected $3 ($4)"
  done
}
check_pixels() {
  expect 5 15 "255 255 255" "hidden art and hidden layers are not drawn"
  expect 11 19 "0 0 255" "a compound path's fill"
  expect 15 15 "255 255 255" "the even-odd hole of the compound path"
  expect 22 19 "0 255 0" "a clip group's content inside its mask"
  expect 27 19 "255 255 255" "a clip group's content outside its mask"
  expect 32 17 "0 0 0" "a symbol instance"
  expect 2 8 "255 0 0" "raster art"
  expect 5 4 "0 0 0" "a stroke"
  expect 5 6 "255 255 255" "beside the stroke"
  # The gradient steps 12.75 a pixel; a PDF reader may take a shading's colour half a pixel off.
  expect_near 41 15 "32 32 32" "a gradient's start, left" 8
  expect_near 49 15 "236 236 236" "a gradient's end, right" 8
  expect 55 15 "0 255 0" "a second fill multiplied over the first"
  expect_near 65 15 "128 0 127" "a second fill at half opacity"
  expect 85 15 "0 0 255" "a second, narrower stroke over the first"
  expect 85 18 "255 0 0" "the first stroke beside the second"
  # Placed files, embedded, each in its rectangle.
  placed=("255 0 255|a placed PNG" "0 128 0|a placed JPEG" "0 0 255|a placed TIFF" "255 0 0|a placed GIF"
          "255 128 0|a placed SVG" "0 255 255|a placed PDF page")
  for i in "${!placed[@]}"; do
    expect_near $((10 * i + 5)) -15 "${placed[i]%|*}" "${placed[i]#*|}"
    expect $((10 * i)) -15 "255 255 255" "beside ${placed[i]#*|}"
  done

  # The text's glyphs: some dark pixel in its line.
  dark=0
  for ((x = 26; x < 40; ++x)); do
    for y in 3 4 5 6 7 8 9; do
      [[ $(pixel "$x" "$y") == "0 0 0" ]] && dark=1
    done
  done
  ((dark)) || fail "$what: the text's glyphs are not drawn"
  # White text on a black panel: some white pixel in its line.
  light=0
  for ((x = 42; x < 56; ++x)); do
    for y in 3 4 5 6 7 8 9; do
      [[ $(pixel "$x" "$y") == "255 255 255" ]] && light=1
    done
  done
  ((light)) || fail "$what: the text is not drawn in its colour"
}

timeout 60 "$host" --open "$fixture" --render "$out" --render-resolution 144 call comment >/dev/null || fail "tolv-host failed"
read_png "$out" "--render"
check_pixels
reply=$(timeout 60 "$host" --open "$fixture" call exportFile "{\"formats\": [\"pdf\"], \"folderPath\": \"$folder\", \"fileName\": \"page\"}") \
  || fail "tolv-host failed to export"
[[ -f $folder/page.pdf ]] || fail "no PDF: $reply"
# Without anti-aliasing, so that no image edge bleeds into the pixel beside it.
timeout 60 pdftoppm -r 144 -aa no -aaVector no -png -singlefile "$folder/page.pdf" "$folder/page" || fail "pdftoppm failed"
read_png "$folder/page.png" "PDF"
check_pixels
echo "render_fixture: ok"
