#!/usr/bin/env bash
# render_artboard.sh HOST FIXTURE: --render-artboard N draws artboard N (from 1) instead of the
# active one; outside readers (file, pngtopnm) read each PNG's size and colour back.
set -u
host=$1
fixture=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "render_artboard: $*" >&2; exit 1; }

# artboard option|size|colour of the first pixel
cases=(
  '|40 x 20|255 0 0'
  '--render-artboard=1|40 x 20|255 0 0'
  '--render-artboard=2|10 x 10|0 0 255'
)
for case in "${cases[@]}"; do
  IFS='|' read -r option size colour <<<"$case"
  rm -f "$folder/out.png"
  timeout 60 "$host" --open "$fixture" --render "$folder/out.png" ${option:+"$option"} call comment >/dev/null ||
    fail "$option: tolv-host failed"
  kind=$(timeout 20 file -b "$folder/out.png") || fail "file failed"
  [[ $kind == "PNG image data, $size, 8-bit/color RGB, non-interlaced" ]] || fail "$option: not the PNG expected: $kind"
  first=$(timeout 20 pngtopnm -plain "$folder/out.png" | tr -s ' \n' '\n' | sed '/^$/d' | sed -n '5,7p' | tr '\n' ' ')
  [[ $first == "$colour " ]] || fail "$option: first pixel $first, expected $colour"
done
echo "render_artboard: ok"
