#!/usr/bin/env bash
# raster_export_bands.sh HOST FIXTURE: PNG exports are rasterized and encoded band by band,
# straight into their files; PSD and TIFF go whole through the host's raster export, their
# trimmed pixels moved into raster art of their own band by band. An image of several bands has
# the very pixels of the renderer drawing it at once in PNG, TIFF and PSD (pngtopnm and tifftopnm
# decode, the PSD's raw planes are compared with the render's channels split by pamchannel), and
# PNG, PSD and TIFF files at the cap of the longer side (an A4 page at 2000 ppi) are read back by
# pngcheck, exiftool, tiffinfo and whole by pngtopnm and tifftopnm, the PNG written with peak
# memory a small part of its samples, PSD and TIFF with two copies of them (/usr/bin/time).
set -u
host=$1
fixture=$2
source "$(dirname "$0")/scratch_folder.sh"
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

# The raw planes a PSD file ends with: red, green, blue, each row after row.
planes_of() {
  local pixels=$(($2 * $3)) channel
  for channel in 0 1 2; do
    timeout 60 pamchannel -infile "$1" "$channel" | timeout 60 pamtopnm -assume | tail -c "$pixels"
  done
}
export_job fixture.ai '{"formats": ["psd", "tif"], "folderPath": "out", "fileName": "bands", "resolution": 7200}'
timeout 60 tifftopnm out/bands.tif >tif.ppm 2>/dev/null || fail "tifftopnm failed"
cmp -s tif.ppm whole.ppm || fail "the banded TIFF's pixels differ from the whole render's"
[[ $(timeout 20 exiftool -s3 -ImageSize -NumChannels out/bands.psd) == $'4000x2000\n3' ]] || fail "bands.psd isn't 4000x2000 RGB"
planes_of whole.ppm 4000 2000 >whole.planes
tail -c $((3 * 4000 * 2000)) out/bands.psd | cmp -s - whole.planes || fail "the banded PSD's planes differ from the whole render's"

# An A4 page at 2000 ppi, capped to 16382 pixels high (1401 ppi): 11583 x 16382 RGB pixels, 569 MB
# of samples. Peak memory is compared with the same export at 72 ppi.
cat >a4.ai <<'DOC'
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "A4", "rect": [0, 841.89, 595.28, 0]}],
 "layers": [{"name": "Art", "art": [{"type": "path", "rect": [100, 700, 400, 200], "fill": {"rgb": [0, 0.5, 1]}}]}]}
DOC
# The peak resident memory, in kB, of exporting the page in the format at the resolution.
peak_of() {
  /usr/bin/time -f '%M' -o peak.txt timeout 600 "$host" --open a4.ai call exportFile \
    "{\"formats\": [\"$1\"], \"folderPath\": \"out\", \"fileName\": \"a4-$2\", \"resolution\": $2}" >reply.json \
    || fail "tolv-host failed for the A4 page as $1 at $2 ppi: $(cat reply.json)"
  jq -e '.Results[0].exportSuccessful' reply.json >/dev/null || fail "the A4 page as $1 at $2 ppi answered $(cat reply.json)"
  cat peak.txt
}
small=$(peak_of png 72)
# The samples of the rasterized image, with its margins, in kB.
samples=$((11589 * 16388 * 3 / 1024))
for format in png psd tif; do
  large=$(peak_of "$format" 2000)
  if [[ $format == png ]]; then
    # A few bands' worth: a sixth of the image's 569 MB.
    ((large - small < 95000)) || fail "the 569 MB image as png took $((large - small)) kB more than the small one"
  else
    # The host's two rasters, the one rasterized and the trimmed one it writes: two copies of the
    # samples, and room for a band, a strip of the renderer and the sanitizer's shadow (an eighth).
    ((large - small < samples * 5 / 2)) \
      || fail "the 569 MB image as $format took $((large - small)) kB more than the small one, past two copies of $samples kB"
  fi
  echo "raster_export_bands: peak $large kB as $format at 2000 ppi, $small kB as png at 72 ppi"
  size=$(timeout 60 exiftool -s3 -ImageSize "out/a4-2000.$format") || fail "exiftool failed on a4-2000.$format"
  [[ $size == "11583x16382" ]] || fail "a4-2000.$format is $size, expected 11583x16382"
done
if command -v pngcheck >/dev/null; then timeout 120 pngcheck -q out/a4-2000.png >/dev/null || fail "pngcheck refuses a4-2000.png"; fi
timeout 120 pngtopnm out/a4-2000.png >a4.ppm || fail "a4-2000.png doesn't decode"
timeout 60 pamfile a4.ppm | grep -q '11583 by 16382' || fail "a4-2000.png doesn't decode whole"
timeout 60 tiffinfo out/a4-2000.tif | grep -q 'Image Width: 11583 Image Length: 16382' || fail "tiffinfo: $(tiffinfo out/a4-2000.tif 2>&1)"
timeout 300 tifftopnm out/a4-2000.tif 2>/dev/null | cmp -s - a4.ppm || fail "a4-2000.tif doesn't hold the PNG's pixels"
planes_of a4.ppm 11583 16382 >a4.planes
tail -c $((3 * 11583 * 16382)) out/a4-2000.psd | cmp -s - a4.planes || fail "a4-2000.psd doesn't hold the PNG's pixels"
