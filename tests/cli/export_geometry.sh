#!/usr/bin/env bash
# export_geometry.sh HOST: exported files hold the document's geometry to the fraction of a point,
# as outside readers see it. An A4 page (595.28 x 841.89 pt) filled past its edges: pdfinfo gives
# the PDF's exact boxes and pdftoppm at 720 ppi shows the fill in the last row and column; the
# EPS header gives the exact box and Ghostscript's bbox device finds the art inside it. A document
# whose scale factor is 2: every raster format is the art's bounds at twice the resolution.
set -u
host=$1
source "$(dirname "$0")/scratch_folder.sh"

fail() { echo "export_geometry: $*" >&2; exit 1; }

export_job() {
  local reply
  reply=$(timeout 120 "$host" --open "$1" call exportFile "$2") || fail "tolv-host failed for $2"
  jq -e '.Results | length > 0 and all(.exportSuccessful and (has("error") | not))' <<<"$reply" >/dev/null \
    || fail "$2 answered $reply"
}
# Whether two numbers are within a tolerance.
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; exit !(d * d <= t * t) }'; }

cat >a4.ai <<'DOC'
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "A4", "rect": [0, 841.89, 595.28, 0]}],
 "layers": [{"name": "Art", "art": [{"type": "path", "rect": [-10, 851.89, 605.28, -10], "fill": {"rgb": [1, 0, 0]}}]}]}
DOC
export_job a4.ai '{"formats": ["pdf", "eps"], "folderPath": "out", "fileName": "a4"}'

# PDF: exact boxes, and red up to the last pixel at 720 ppi (5953 x 8419) at every edge.
boxes=$(timeout 20 pdfinfo -box out/a4.pdf) || fail "pdfinfo failed"
for box in MediaBox CropBox TrimBox; do
  grep -Eq "^$box: +0\.00 +0\.00 +595\.28 +841\.89$" <<<"$boxes" || fail "a4.pdf $box: $boxes"
done
for corner in "0 0" "5950 0" "0 8416" "5950 8416"; do
  read -r x y <<<"$corner"
  timeout 60 pdftoppm -r 720 -x "$x" -y "$y" -W 3 -H 3 -singlefile out/a4.pdf corner || fail "pdftoppm failed"
  colours=$(timeout 20 pnmtopnm -plain corner.ppm | tail -n +4 | tr -s ' \n' '\n' | sed '/^$/d' | paste - - - | sort -u)
  [[ $colours == $'255\t0\t0' ]] || fail "a4.pdf at 720 ppi near ($x, $y): $colours, expected red only"
done

# EPS: whole-point and exact boxes in the header, and the art inside both.
grep -aq '^%%BoundingBox: 0 0 596 842$' out/a4.eps || fail "a4.eps: $(grep -a Bounding out/a4.eps)"
grep -aq '^%%HiResBoundingBox: 0 0 595.2800 841.8900$' out/a4.eps || fail "a4.eps: $(grep -a HiRes out/a4.eps)"
read -r _ left bottom right top < <(timeout 20 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox out/a4.eps 2>&1 >/dev/null |
  grep '^%%HiResBoundingBox:')
near "$left" 0 0.02 && near "$bottom" 0 0.02 && near "$right" 595.28 0.02 && near "$top" 841.89 0.02 \
  || fail "a4.eps: Ghostscript sees $left $bottom $right $top, expected 0 0 595.28 841.89"

# Scale factor 2: an 80 x 180 pt board at 72 ppi is 160 x 360 pixels in every raster format.
cat >scaled.ai <<'DOC'
{"format": "tolv-document", "version": 1, "scale": 2,
 "artboards": [{"name": "Board", "rect": [0, 180, 80, 0]}],
 "layers": [{"name": "Art", "art": [{"type": "path", "rect": [0, 180, 80, 0], "fill": {"rgb": [1, 0, 0]}}]}]}
DOC
export_job scaled.ai '{"formats": ["png", "jpg", "tif", "psd"], "folderPath": "out", "fileName": "scaled"}'
for format in png jpg tif psd; do
  size=$(timeout 20 exiftool -s3 -ImageSize "out/scaled.$format") || fail "exiftool failed on scaled.$format"
  [[ $size == "160x360" ]] || fail "scaled.$format is $size, expected 160x360"
done
