#!/usr/bin/env bash
# raster_export_bands.sh HOST FIXTURE: raster exports are rasterized and encoded band by band.
# An image of several bands has the very pixels of the renderer drawing it at once (pngtopnm
# compares the PNG export with --render at the same resolution), and a PNG at the cap of the
# longer side (an A4 page at 2000 ppi) is written with peak memory a small part of its samples
# (/usr/bin/time), read back whole by pngcheck, pngtopnm and exiftool.
set -u
host=$1
fixture=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
# The sanitizer's quarantine would keep freed bands: memory is measured as the program uses it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"

fail() { echo "raster_export_bands: $*" >&2; exit 1; }

export_job() {
  local reply
  reply=$(timeout 300 "$host" --open "$1" call exportFile "$2") || fail "tolv-host failed for $2"
  jq -e '.Results | length > 0 and all(.exportSuccessful and (has("error") | not))' <<<"$reply" >/dev/null \
    || fail "$2 answered $reply"
}

# 40 x 20 pt at 7200 ppi: 4000 x 2000 RGB pixels, 24 MB, more than one band.
cp "$fixture" fixture.ai
export_job fixture.ai '{"formats": ["png"], "folderPath": "out", "fileName": "bands", "resolution": 7200}'
timeout 120 "$host" --open fixture.ai --render whole.png --render-resolution 7200 call comment >/dev/null \
  || fail "tolv-host can't render the fixture"
[[ $(timeout 20 file -b out/bands.png) == "PNG image data, 4000 x 2000, 8-bit/color RGB, non-interlaced" ]] \
  || fail "bands.png: $(file -b out/bands.png)"
timeout 60 pngtopnm out/bands.png >bands.ppm && timeout 60 pngtopnm whole.png >whole.ppm || fail "pngtopnm failed"
cmp -s bands.ppm whole.ppm || fail "the banded export's pixels differ from the whole render's"

# An A4 page at 2000 ppi, capped to 16382 pixels high (1401 ppi): 11583 x 16382 RGB pixels, 569 MB
# of samples. Peak memory is compared with the same export at 72 ppi.
cat >a4.ai <<'DOC'
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "A4", "rect": [0, 841.89, 595.28, 0]}],
 "layers": [{"name": "Art", "art": [{"type": "path", "rect": [100, 700, 400, 200], "fill": {"rgb": [0, 0.5, 1]}}]}]}
DOC
# The peak resident memory, in kB, of exporting the page as a PNG at the resolution.
peak_of() {
  /usr/bin/time -f '%M' -o peak.txt timeout 600 "$host" --open a4.ai call exportFile \
    "{\"formats\": [\"png\"], \"folderPath\": \"out\", \"fileName\": \"a4-$1\", \"resolution\": $1}" >reply.json \
    || fail "tolv-host failed for the A4 page at $1 ppi: $(cat reply.json)"
  jq -e '.Results[0].exportSuccessful' reply.json >/dev/null || fail "the A4 page at $1 ppi answered $(cat reply.json)"
  cat peak.txt
}
small=$(peak_of 72)
large=$(peak_of 2000)
size=$(timeout 60 exiftool -s3 -ImageSize out/a4-2000.png) || fail "exiftool failed"
[[ $size == "11583x16382" ]] || fail "a4-2000.png is $size, expected 11583x16382"
if command -v pngcheck >/dev/null; then timeout 120 pngcheck -q out/a4-2000.png >/dev/null || fail "pngcheck refuses a4-2000.png"; fi
timeout 120 pngtopnm out/a4-2000.png | timeout 60 pamfile | grep -q '11583 by 16382' || fail "a4-2000.png doesn't decode whole"
# A few bands' worth: a sixth of the image's 569 MB.
((large - small < 95000)) || fail "the 569 MB image took $((large - small)) kB more than the small one"
echo "raster_export_bands: peak $large kB at 2000 ppi, $small kB at 72 ppi"
