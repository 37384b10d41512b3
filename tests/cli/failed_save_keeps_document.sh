#!/usr/bin/env bash
# failed_save_keeps_document.sh TOLV_HOST DOCUMENT: a save that fails part-way (here at a file-size
# limit) leaves the file it would have replaced byte-identical and nothing beside it; the same
# save without the limit replaces the file.
set -u
host=$1
document=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf 'the old document\n' >"$folder/saved.json"
cp "$folder/saved.json" "$folder/expected"

# 1 KiB, less than the saved document; SIGXFSZ ignored, so that the write fails with EFBIG.
(ulimit -f 1; trap '' XFSZ; exec "$host" --open "$document" --save "$folder/saved.json" call comment) >/dev/null 2>"$folder/error"
status=$?
if [ "$status" -ne 1 ]; then
  echo "exit status $status, expected 1: $(cat "$folder/error")"
  exit 1
fi
grep -qF "saved.json: cannot be written" "$folder/error" || { echo "message: $(cat "$folder/error")"; exit 1; }
cmp "$folder/saved.json" "$folder/expected" || exit 1
leftovers=$(ls -A "$folder" | grep -v -x -e saved.json -e expected -e error)
[ -z "$leftovers" ] || { echo "left behind: $leftovers"; exit 1; }

"$host" --open "$document" --save "$folder/saved.json" call comment >/dev/null || exit 1
if cmp -s "$folder/saved.json" "$folder/expected"; then
  echo "the save without a limit left the old file"
  exit 1
fi
