#!/usr/bin/env bash
# library_leaks.sh HOST CALLER_LEAK SVG_TEXT: the leak suppressions of the sanitizer tests hide the
# libraries' own leaks and no leak of a caller's. Run by ctest, under the suppressions and options
# the sanitizer tests run with:
# - drawing SVG text (SVG_TEXT, a document that places one) leaks inside pango, and is reported
#   without the suppressions, but not with them;
# - a caller that drops what it asked fontconfig for (CALLER_LEAK) is reported with them, with the
#   full unwinding that drawing SVG text needs and with the fast unwinding of the other tests.
set -u
host=$1
caller_leak=$2
svg_text=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
fail() { echo "library_leaks: $*"; failed=1; }

[[ ${LSAN_OPTIONS:-} == *suppressions=* ]] || { echo "library_leaks: LSAN_OPTIONS names no suppressions"; exit 1; }
# The options less those whose name is given.
options_without() {
  local option given kept=()
  IFS=: read -r -a given <<<"$LSAN_OPTIONS"
  for option in "${given[@]}"; do
    [[ " $* " == *" ${option%%=*} "* ]] || kept+=("$option")
  done
  (IFS=:; echo "${kept[*]}")
}

draw_svg_text() {
  LSAN_OPTIONS=$1 timeout 120 "$host" --open "$svg_text" --render "$folder/text.png" call comment >/dev/null 2>"$2"
}
draw_svg_text "$LSAN_OPTIONS" "$folder/suppressed" ||
  fail "drawing SVG text: exit status $?, leaks not suppressed: $(head -c 3000 "$folder/suppressed")"
draw_svg_text "$(options_without suppressions)" "$folder/unsuppressed"
if ! grep -q "LeakSanitizer: detected memory leaks" "$folder/unsuppressed" || ! grep -q "libpangoft2" "$folder/unsuppressed"; then
  fail "drawing SVG text without the suppressions reports no leak through pango: drop its entry from lsan.supp" \
    "if the library no longer leaks: $(head -c 3000 "$folder/unsuppressed")"
fi

for options in "$LSAN_OPTIONS" "$(options_without fast_unwind_on_malloc)"; do
  LSAN_OPTIONS=$options timeout 60 "$caller_leak" 2>"$folder/caller"
  status=$?
  if [[ $status == 0 ]] || ! grep -q "LeakSanitizer: detected memory leaks" "$folder/caller" ||
    ! grep -q "libfontconfig" "$folder/caller"; then
    fail "with $options the caller's fontconfig leak went unreported (exit status $status): $(head -c 3000 "$folder/caller")"
  fi
done
[[ $failed == 0 ]] && echo "library_leaks: ok"
exit $failed
