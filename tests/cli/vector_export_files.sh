#!/usr/bin/env bash
# vector_export_files.sh HOST FIXTURE: exportFile writes AI, PDF, EPS and SVG jobs of the fixture,
# and outside readers read each file back: jq and tolv-host the AI (the native document), pdfinfo
# and pdftoppm the PDF, file and Ghostscript's bounding-box device the EPS, xmllint and
# rsvg-convert the SVG. What each file holds shows what the preparation kept.
set -u
host=$1
fixture=$2
source "$(dirname "$0")/scratch_folder.sh"
cp "$fixture" doc.ai

fail() { echo "vector_export_files: $*" >&2; exit 1; }

# Exports one job of the fixture (or of the document named by $document) into out/; the job must
# succeed.
document=doc.ai
export_job() {
  local reply
  reply=$(timeout 60 "$host" --open "$document" call exportFile "$1") || fail "tolv-host failed for $1"
  jq -e '.Results | length == 1 and .[0].exportSuccessful and (.[0] | has("error") | not)' <<<"$reply" >/dev/null \
    || fail "$1 answered $reply"
}
# jq's answer on the file must be the expected text.
expect_jq() {
  local got
  got=$(timeout 20 jq -c "$2" "$1") || fail "jq failed on $1"
  [[ $got == "$3" ]] || fail "$1: $2 gave $got, expected $3"
}
# The colour (r g b) of pixel (x, y) of a PNG, from the top left.
pixel() {
  local samples
  mapfile -t samples < <(timeout 20 pngtopnm -plain "$1" | tr -s ' \n' '\n' | sed '/^$/d')
  local at=$((4 + 3 * ($3 * samples[1] + $2)))
  echo "${samples[at]} ${samples[at + 1]} ${samples[at + 2]}"
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "$1 at ($2, $3): $got, expected $4"
}

shape='[.artboards[].name, [.layers[] | .name, [.art[] | .type]], [.swatches[].name], [.symbols[].name]]'

# AI: the first artboard's art and layer; the other layer, the hidden one and the unused symbol gone.
export_job '{"formats": ["ai"], "folderPath": "out", "fileName": "range", "artboardRange": "1"}'
expect_jq out/range.ai "$shape" '["Left",["Art",["path","text","symbol"]],["Red","Spare"],["Used"]]'
timeout 60 "$host" --open out/range.ai --save resaved.ai call comment '{}' >/dev/null || fail "tolv-host can't reopen range.ai"
cmp -s out/range.ai resaved.ai || fail "range.ai saved again differs"
# Text outlined, unused swatches removed.
export_job '{"formats": ["ai"], "folderPath": "out", "fileName": "clean", "artboardRange": "1", "outlineText": true,
             "copySwatches": false}'
expect_jq out/clean.ai "$shape" '["Left",["Art",["path","group","symbol"]],["Red"],["Used"]]'
# The art a tag search finds, on one artboard around it.
export_job '{"formats": ["ai"], "folderPath": "out", "fileName": "single", "tagSearch": "blue",
             "exportAsSingleArtboard": true}'
expect_jq out/single.ai "$shape" '["Left",["Right art",["path"]],["Red","Spare"],[]]'
expect_jq out/single.ai '.artboards[0].rect' '[210,90,290,10]'
# "as_is": the document as it stands, hidden layer and unused symbol included.
export_job '{"formats": ["ai"], "folderPath": "out", "fileName": "as-is", "artboardRange": "1", "as_is": true}'
expect_jq out/as-is.ai "$shape" \
  '["Left","Right",["Art",["path","text","symbol"],"Right art",["path"],"Hidden",["path"]],["Red","Spare"],["Used","Unused"]]'

# PDF: one page for the second artboard, its blue square in the middle.
export_job '{"formats": ["pdf"], "folderPath": "out", "fileName": "right", "artboardRange": "2"}'
info=$(timeout 20 pdfinfo out/right.pdf) || fail "pdfinfo failed"
grep -q '^Pages: *1$' <<<"$info" || fail "right.pdf pages: $info"
grep -q '^Page size: *100 x 100 pts' <<<"$info" || fail "right.pdf size: $info"
timeout 20 pdftoppm -r 72 -png -singlefile out/right.pdf right || fail "pdftoppm failed"
expect_pixel right.png 50 50 "0 0 255"
expect_pixel right.png 5 5 "255 255 255"

# EPS: the first artboard's marks only, the red square around the rest.
export_job '{"formats": ["eps"], "folderPath": "out", "fileName": "left", "artboardRange": "1"}'
[[ $(timeout 20 file -b out/left.eps) == *EPS* ]] || fail "left.eps is not EPS"
bbox=$(timeout 20 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox out/left.eps 2>&1 >/dev/null | grep '^%%HiResBoundingBox:')
awk '{ exit !(($2 - 10)^2 < 1 && ($3 - 10)^2 < 1 && ($4 - 90)^2 < 1 && ($5 - 90)^2 < 1) }' <<<"$bbox" \
  || fail "left.eps: $bbox, expected the red square's 10 10 90 90"

# EPS over both artboards: one file each, each the marks of its own board; asked for as one file,
# the job fails rather than leave the second board out.
export_job_files() {
  local reply
  reply=$(timeout 60 "$host" --open "$document" call exportFile "$1") || fail "tolv-host failed for $1"
  jq -c '[.Results[] | [.fileName, .exportSuccessful, .error]]' <<<"$reply"
}
got=$(export_job_files '{"formats": ["eps"], "folderPath": "both", "fileName": "board"}')
[[ $got == '[["board 1",true,null],["board 2",true,null]]' ]] || fail "EPS over two artboards: $got"
for board in 1 2; do
  bbox=$(timeout 20 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox "both/board $board.eps" 2>&1 >/dev/null | grep '^%%HiResBoundingBox:')
  awk '{ exit !($4 > $2 && $5 > $3) }' <<<"$bbox" || fail "board $board.eps: no marks ($bbox)"
done
got=$(export_job_files '{"formats": ["eps"], "folderPath": "one", "fileName": "board", "exportAsMultiPage": true}')
[[ $got == '[["board",false,"Can'"'"'t export a file of type '"'"'eps'"'"'"]]' ]] || fail "EPS of two artboards in one file: $got"
[[ ! -e one/board.eps ]] || fail "a failed EPS job left a file"

# SVG over both artboards as one file: one canvas around the two, each board's square in place.
export_job '{"formats": ["svg"], "folderPath": "out", "fileName": "both", "exportAsMultiPage": true}'
timeout 20 xmllint --noout out/both.svg || fail "xmllint refuses both.svg"
timeout 20 rsvg-convert --dpi-x 72 --dpi-y 72 -b white -o both.png out/both.svg || fail "rsvg-convert failed"
[[ $(timeout 20 file -b both.png) == "PNG image data, 300 x 100,"* ]] || fail "both.svg size: $(file -b both.png)"
expect_pixel both.png 15 15 "255 0 0"
expect_pixel both.png 150 50 "255 255 255"
expect_pixel both.png 250 50 "0 0 255"

# SVG: the selection, on one artboard around it.
jq '.layers[1].art[0].selected = true' doc.ai >selected.ai
document=selected.ai
export_job '{"formats": ["svg"], "folderPath": "out", "fileName": "selected", "exportSelected": true,
             "exportAsSingleArtboard": true}'
timeout 20 xmllint --noout out/selected.svg || fail "xmllint refuses selected.svg"
timeout 20 rsvg-convert --dpi-x 72 --dpi-y 72 -b white -o selected.png out/selected.svg || fail "rsvg-convert failed"
[[ $(timeout 20 file -b selected.png) == "PNG image data, 80 x 80,"* ]] || fail "selected.svg size: $(file -b selected.png)"
expect_pixel selected.png 40 40 "0 0 255"
echo "vector_export_files: ok"
