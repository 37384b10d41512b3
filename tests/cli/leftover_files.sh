#!/usr/bin/env bash
# leftover_files.sh TOLV_HOST DOCUMENT: files left beside targets by writers killed part-way never
# stop a write. A folder holding hundreds of them under the names the plug-in and the host give
# such files still takes an export (and its test agrees), a copy, a saved copy and --save, read
# back by outside readers (file, cmp, jq); every leftover stays as it was and nothing is added.
set -u
host=$1
document=$2
source "$(dirname "$0")/native_document.sh"
source "$(dirname "$0")/expect_reply.sh"
source "$(dirname "$0")/scratch_folder.sh"
cp "$document" poster.ai

source "$(dirname "$0")/checks.sh"

mkdir out
for n in $(seq 0 299); do printf 'leftover %d\n' "$n" >"out/.zelvo-$n"; done
for n in 0 1 2; do printf 'leftover\n' >"out/.tolv-00000$n"; done
# Leftovers of other kinds: a link that points nowhere, and a folder.
ln -s /nonexistent/dir out/.zelvo-300
mkdir out/.zelvo-301
listing() { (cd out && find . -mindepth 1 -print0 | sort -z | xargs -0 stat -c '%n %F %s %a %Y' && cat .zelvo-* .tolv-* 2>/dev/null); }
before=$(listing)

export_request() {
  printf '{"formats":["png"],"folderPath":"out","fileName":"poster","scale":0.1,"testExport":%s}' "$1"
}
exported='{"Results":[{"exportSuccessful":true,"fileFormat":"png","fileName":"poster","folderPath":"out"}],"eventType":"exportFile"}'

expect_reply "$exported" --open poster.ai call exportFile "$(export_request true)"
expect_reply "$exported" --open poster.ai call exportFile "$(export_request false)"
file -b out/poster.png | grep -q '^PNG image data' || fail "the export is not a PNG: $(file -b out/poster.png)"
expect_reply '{"copySuccessful":true,"eventType":"copyFile"}' call copyFile '{"source":"poster.ai","destination":"out/copy.ai"}'
cmp -s poster.ai out/copy.ai || fail "the copy differs"
expect_reply '{"eventType":"saveFile"}' --open poster.ai call saveFile '{"outputPath":"out","fileName":"saved.ai"}'
is_document out/saved.ai
expect_reply '{"eventType":"comment"}' --open poster.ai --save out/kept.ai call comment '{}'
is_document out/kept.ai

rm -f out/poster.png out/copy.ai out/saved.ai out/kept.ai
[ "$(listing)" = "$before" ] || fail "the leftovers changed, or a file was left beside them: $(diff <(echo "$before") <(listing) | head -5)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
