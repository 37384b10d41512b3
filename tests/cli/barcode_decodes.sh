#!/usr/bin/env bash
# barcode_decodes.sh TOLV_HOST: draws one symbol of every symbology zbar reads, renders the
# document at 288 ppi (a module of two points spans eight pixels) and decodes the PNG with
# zbarimg: the decoded text must be the data. A symbol that does not decode fails.
set -u
host=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "barcode_decodes: $*"; exit 1; }

# An empty page with room around the origin, where barcodes are drawn.
cat >"$folder/page.json" <<'DOC'
{"format": "tolv-document", "version": 1,
 "artboards": [{"name": "page", "rect": [-40, 40, 360, -240]}],
 "layers": [{"name": "Layer 1", "art": []}]}
DOC

# format, variant, data, the zbar setting that reports the symbol as itself (zbar reads UPC
# symbols as EAN-13 otherwise), and what zbar reads when it is not the data: DataBar carries a
# GTIN, which zbar gives as its GS1 element string, "01" and the GTIN with its check digit.
cases=(
  "Code 128||Tolv-128 ok|"
  "Code 39||TOLV 39|"
  "Code 93||TOLV-93|"
  "Codabar||A123456B|"
  "ITF||12345678|"
  "EAN-8||12345670|"
  "EAN-13||4006381333931|"
  "UPC-A||036000291452|upca.enable"
  "UPC-E||01234565|upce.enable"
  "DataBar||1234567890123||0112345678901231"
  "QR Code||https://example.org/tolv?q=1|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r format variant data setting decoded <<<"$row"
  request=$(jq -cn --arg f "$format" --arg v "$variant" --arg d "$data" \
    '{format: $f, variant: $v, data: $d, addQuietZones: true}')
  reply=$(timeout 240 "$host" --open "$folder/page.json" --render "$folder/symbol.png" --render-resolution 288 \
    call barcode "$request") || fail "$format: tolv-host failed"
  [[ $(jq -r .OK <<<"$reply") == true ]] || fail "$format: $reply"
  settings=()
  [[ -n $setting ]] && settings=("-S$setting")
  read_back=$(timeout 120 zbarimg --raw -q "${settings[@]}" "$folder/symbol.png" 2>/dev/null) ||
    fail "$format: zbarimg read nothing"
  [[ $read_back == "${decoded:-$data}" ]] || fail "$format: zbarimg read '$read_back', expected '${decoded:-$data}'"
done
echo "barcode_decodes: ok"
