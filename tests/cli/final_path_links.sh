#!/usr/bin/env bash
# final_path_links.sh TOLV_HOST DOCUMENT: a symbolic link at the final path of an export, a saved
# copy, --save and a copy, pointing nowhere, to a file or to a folder. The export's test answers as
# the export does; each write replaces the link itself by a regular file, read back by outside
# readers (file, jq, cmp), with the mode of the file the link pointed to, or a new file's when it
# pointed to none; what it pointed to stays as it was. A copy onto a link to a folder goes into it.
set -u
host=$1
document=$2
source "$(dirname "$0")/native_document.sh"
source "$(dirname "$0")/expect_reply.sh"
source "$(dirname "$0")/scratch_folder.sh"
cp "$document" poster.ai
umask 022

source "$(dirname "$0")/checks.sh"

# What the links point to: a file of its own mode, and a folder anyone may write (sticky).
mkdir out pointed shared
printf 'pointed\n' >pointed/file
chmod 640 pointed/file
chmod 1777 shared
declare -A points_to=([nowhere]=/nonexistent/dir [file]=../pointed/file [folder]=../shared)
declare -A new_mode=([nowhere]=644 [file]=640 [folder]=644)

# The link at out/NAME is now a regular file with the mode it must take.
expect_replaced() {
  local kind=$1 path=out/$2
  [ -f "$path" ] && [ ! -L "$path" ] || fail "$path is not a regular file: $(ls -l "$path")"
  [ "$(stat -c %a "$path")" = "${new_mode[$kind]}" ] || fail "$path has mode $(stat -c %a "$path")"
}

for kind in nowhere file folder; do
  for name in "$kind.png" "$kind.saved" "$kind.kept" "$kind.copy"; do ln -s "${points_to[$kind]}" "out/$name"; done

  for test in true false; do
    expect_reply '{"Results":[{"exportSuccessful":true,"fileFormat":"png","fileName":"'"$kind"'","folderPath":"out"}],"eventType":"exportFile"}' \
      --open poster.ai call exportFile '{"formats":["png"],"folderPath":"out","fileName":"'"$kind"'","scale":0.1,"testExport":'"$test"'}'
  done
  expect_replaced "$kind" "$kind.png"
  file -b "out/$kind.png" | grep -q '^PNG image data' || fail "$kind.png is not a PNG: $(file -b "out/$kind.png")"

  expect_reply '{"eventType":"saveFile"}' --open poster.ai call saveFile '{"outputPath":"out","fileName":"'"$kind.saved"'"}'
  expect_replaced "$kind" "$kind.saved"
  is_document "out/$kind.saved"

  expect_reply '{"eventType":"comment"}' --open poster.ai --save "out/$kind.kept" call comment '{}'
  expect_replaced "$kind" "$kind.kept"
  is_document "out/$kind.kept"

  expect_reply '{"copySuccessful":true,"eventType":"copyFile"}' call copyFile '{"source":"poster.ai","destination":"out/'"$kind.copy"'"}'
done

for kind in nowhere file; do
  expect_replaced "$kind" "$kind.copy"
  cmp -s poster.ai "out/$kind.copy" || fail "the copy over $kind.copy differs"
done
[ -L out/folder.copy ] || fail "the copy onto a link to a folder replaced the link"
cmp -s poster.ai shared/poster.ai || fail "the copy onto a link to a folder is not in the folder"

[ ! -e /nonexistent/dir ] || fail "/nonexistent/dir was made"
[ "$(cat pointed/file)" = pointed ] && [ "$(stat -c %a pointed/file)" = 640 ] || fail "the file pointed to changed"
[ "$(ls -A shared)" = poster.ai ] || fail "the folder pointed to holds $(ls -A shared)"
[ "$(ls -A out | wc -l)" -eq 12 ] || fail "out holds more than its files: $(ls -A out)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
