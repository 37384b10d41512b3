#!/usr/bin/env bash
# render_placed_edges.sh HOST FIXTURE: placed files at the edges of what draws (an image placed by a
# matrix that flattens it to nothing, SVG that declares an entity, SVG with text), rendered with
# --render and exported as PNG: each run ends cleanly (under the sanitizers: without a leak), the
# flattened image shows nothing and everything drawn after it still shows.
set -u
host=$1
fixture=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "render_placed_edges: $*" >&2; exit 1; }

# Checks the colour of the pixel in the middle of each 10-point square of a 30 x 10 pixel PNG.
check_squares() {
  local samples
  mapfile -t samples < <(timeout 20 pngtopnm -plain "$1" | tr -s ' \n' '\n' | sed '/^$/d')
  [[ ${samples[1]} == 30 && ${samples[2]} == 10 ]] || fail "$2: not 30 x 10 pixels: ${samples[*]:0:4}"
  local square colours=('255 0 0' '0 0 255' '0 255 0')
  for square in 0 1 2; do
    local at=$((4 + 3 * (5 * 30 + square * 10 + 8)))
    [[ "${samples[at]} ${samples[at + 1]} ${samples[at + 2]}" == "${colours[square]}" ]] ||
      fail "$2: square $square is ${samples[*]:at:3}, expected ${colours[square]}"
  done
}

timeout 120 "$host" --open "$fixture" --render "$folder/render.png" call comment >/dev/null 2>"$folder/errors" ||
  fail "--render failed: $(cat "$folder/errors")"
check_squares "$folder/render.png" "--render"

request="{\"formats\":[\"png\"],\"folderPath\":\"$folder\",\"fileName\":[\"export\"]}"
timeout 120 "$host" --open "$fixture" call exportFile "$request" >"$folder/reply" 2>"$folder/errors" ||
  fail "exportFile failed: $(cat "$folder/reply" "$folder/errors")"
exported=$(find "$folder" -name 'export*.png' | head -n 1)
[[ -n $exported ]] || fail "exportFile wrote no PNG: $(cat "$folder/reply")"
check_squares "$exported" "exportFile"
echo "render_placed_edges: ok"
