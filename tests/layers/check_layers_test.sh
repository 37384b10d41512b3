#!/usr/bin/env bash
# scripts/check-layers passes on a copy of the checkout and fails, naming the file, once a plug-in
# folder includes one above it, or an unlisted folder.
#   check_layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools"
cp -r "$source_dir/plugin" "$source_dir/host" "$tree/"
cp -r "$source_dir/tools/core" "$tree/tools/"

check() { "$source_dir/scripts/check-layers" "$tree" 2>&1; }

expect_refused() {
  local file="$1" include="$2"
  cp "$tree/$file" "$tree/$file.kept"
  echo "#include \"$include\"" >>"$tree/$file"
  if output="$(check)"; then
    echo "check-layers accepted $file including $include" >&2
    exit 1
  fi
  grep -qF "$file: includes \"$include\"" <<<"$output" || {
    echo "check-layers failed without naming $file: $output" >&2
    exit 1
  }
  mv "$tree/$file.kept" "$tree/$file"
}

check >/dev/null || { echo "check-layers refuses the checkout as it is: $(check)" >&2; exit 1; }
expect_refused plugin/art/ArtBounds.cpp tags/TagSearch.h       # one folder up
expect_refused plugin/base/JsonOut.cpp core/OperationTable.h   # the floor reaching the top
expect_refused plugin/export/JobNaming.cpp barcode/BarcodeRender.h
mkdir -p "$tree/plugin/extra" && touch "$tree/plugin/extra/Loose.h"
expect_refused plugin/core/OperationTable.cpp extra/Loose.h    # a folder outside the order
check >/dev/null  # and each refusal undone leaves the copy accepted again
