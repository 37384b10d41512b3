#!/usr/bin/env bash
# raster_export_cap.sh HOST: every format keeps the image's longer side to the cap of 16383 pixels
# however the resolution rounds; PSD and TIFF exports at the cap of 16383 pixels a side, in CMYK with
# alpha (1.34 GB of samples with the margins, within the host's raster budget): an artboard of
# 8191.5 points square asked for at 300 ppi is held down to 144 ppi, which gives the cap exactly.
# The host holds and writes the images, and exiftool and tiffinfo read back the pixel size, the
# channels and the declared resolution. Peak memory and time are printed (/usr/bin/time): beyond
# what a small export takes, memory holds the host's two rasters, the one rasterized and the
# trimmed one it writes, two copies of the samples, with room for a band, a strip of the renderer
# and the sanitizer's shadow (an eighth).
set -u
host=$1
source "$(dirname "$0")/scratch_folder.sh"
# The sanitizer's quarantine would keep freed copies: memory is measured as the program uses it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"

fail() { echo "raster_export_cap: $*" >&2; exit 1; }

# A board 842 points long at 10000 ppi: 1400.92 ppi gives the cap exactly, and 1401 ppi would give
# 16383.8 pixels, which the pixel grid makes 16384. Every format is written at 1400 ppi, 16372 pixels
# long (exiftool reads the size back).
cat >long.ai <<'DOC'
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "Long", "rect": [0, 842, 10, 0]}],
 "layers": [{"name": "Art", "art": [{"type": "path", "rect": [0, 842, 10, 0], "fill": {"rgb": [0, 0.5, 1]}}]}]}
DOC
timeout 300 "$host" --open long.ai call exportFile \
  '{"formats": ["png", "jpg", "psd", "tif"], "folderPath": "out", "fileName": "long", "resolution": 10000}' >reply.json \
  || fail "tolv-host failed for the long board: $(cat reply.json)"
jq -e '[.Results[] | .exportSuccessful and (has("error") | not)] == [true, true, true, true]' reply.json >/dev/null \
  || fail "the long board answered $(cat reply.json)"
for format in png jpg psd tif; do
  size=$(timeout 60 exiftool -s3 -ImageSize "out/long.$format") || fail "exiftool failed on long.$format"
  [[ $size == "194x16372" ]] || fail "long.$format is $size, expected 194x16372"
done

cat >square.ai <<'DOC'
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "Square", "rect": [0, 8191.5, 8191.5, 0]}],
 "layers": [{"name": "Art", "art": [{"type": "path", "rect": [0, 8191.5, 4000, 0], "fill": {"cmyk": [0, 1, 0, 0]}}]}]}
DOC
# The samples of the rasterized image, 16389 pixels a side with the margins, in kB, and the peak of
# the same export at 1 ppi.
samples=$((16389 * 16389 * 5 / 1024))
/usr/bin/time -f '%M' -o small.txt timeout 60 "$host" --open square.ai call exportFile \
  '{"formats": ["psd"], "folderPath": "out", "fileName": "small", "resolution": 1, "colorSpace": "CMYK",
    "transparentBackground": true}' >reply.json || fail "tolv-host failed for the small export: $(cat reply.json)"
small=$(cat small.txt)
for format in psd tif; do
  /usr/bin/time -f '%M %e' -o peak.txt timeout 600 "$host" --open square.ai call exportFile \
    "{\"formats\": [\"$format\"], \"folderPath\": \"out\", \"fileName\": \"cap\", \"resolution\": 300,
      \"colorSpace\": \"CMYK\", \"transparentBackground\": true}" >reply.json \
    || fail "tolv-host failed for $format: $(cat reply.json)"
  jq -e '.Results[0].exportSuccessful and (.Results[0] | has("error") | not)' reply.json >/dev/null \
    || fail "$format at the cap answered $(cat reply.json)"
  read -r peak seconds <peak.txt
  echo "raster_export_cap: $format at the cap: peak $peak kB, $seconds s"
  ((peak - small < samples * 5 / 2)) \
    || fail "$format at the cap took $((peak - small)) kB more than at 1 ppi, past two copies of $samples kB"
done
psd=$(timeout 120 exiftool -s3 -ImageSize -ColorMode -NumChannels -XResolution -YResolution out/cap.psd)
[[ $psd == $'16383x16383\nCMYK\n5\n144\n144' ]] || fail "cap.psd reads $psd"
info=$(timeout 120 tiffinfo out/cap.tif 2>&1)
for expected in 'Image Width: 16383 Image Length: 16383' 'Resolution: 144, 144 pixels/inch' \
  'Photometric Interpretation: separated' 'Samples/Pixel: 5'; do
  grep -qF "$expected" <<<"$info" || fail "cap.tif lacks '$expected': $info"
done
