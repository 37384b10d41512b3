#!/usr/bin/env bash
# long_file_names.sh TOLV_HOST DOCUMENT: a file whose name is one byte short of the longest the file
# system takes is written by exportFile, saveFile, copyFile and --save, and read back by outside
# readers (file, jq); its export test answers as the export does, with or without a file already
# there. A name one byte too long is refused by the export and its test alike. Nothing is left
# beside the files. A folder path too long, as a whole or in one name, is refused before anything
# of it is made.
set -u
host=$1
document=$2
source "$(dirname "$0")/native_document.sh"
source "$(dirname "$0")/scratch_folder.sh"
cp "$document" poster.ai

source "$(dirname "$0")/checks.sh"

longest=$(getconf NAME_MAX .) || { echo "no name limit for $folder"; exit 1; }
letters() { head -c "$2" /dev/zero | tr '\0' "$1"; }
# Without their extensions: ".png" makes the first one byte short of the limit, the second one over.
fits=$(letters a $((longest - 5)))
over=$(letters b $((longest - 3)))
long=$(letters c $((longest - 1)))

# The one result of an exportFile request must be the expected success and error.
expect_export() {
  local reply request=$1 succeeded=$2 error=$3
  reply=$(timeout 60 "$host" --open poster.ai call exportFile "$request") || fail "exit status $? for $request"
  jq -e --argjson ok "$succeeded" --arg error "$error" \
    '.Results | length == 1 and .[0].exportSuccessful == $ok and (.[0].error // "") == $error' <<<"$reply" >/dev/null \
    || fail "${request:0:80}... answered $reply"
}
export_request() {
  printf '{"formats":["png"],"folderPath":"out","fileName":"%s","scale":0.1,"testExport":%s}' "$1" "$2"
}

expect_export "$(export_request "$fits" true)" true ""
expect_export "$(export_request "$fits" false)" true ""
file -b "out/$fits.png" | grep -q '^PNG image data' || fail "the export is not a PNG: $(file -b "out/$fits.png" | cut -c 1-80)"
# A file already there is tested by writing beside it, and stays.
taken=$(letters d $((longest - 5)))
printf 'kept' >"out/$taken.png"
expect_export "$(export_request "$taken" true)" true ""
[ "$(cat "out/$taken.png")" = kept ] || fail "the test changed the file there"

for test in true false; do
  expect_export "$(export_request "$over" "$test")" false "Can't write a file"
done

reply=$("$host" --open poster.ai call saveFile "{\"outputPath\":\"saved\",\"fileName\":\"$long\"}")
[ "$reply" = '{"eventType":"saveFile"}' ] || fail "saveFile answered $reply"
is_document "saved/$long"

mkdir copied
reply=$("$host" call copyFile "{\"source\":\"poster.ai\",\"destination\":\"copied/$long\"}")
[ "$reply" = '{"copySuccessful":true,"eventType":"copyFile"}' ] || fail "copyFile answered $reply"
cmp -s poster.ai "copied/$long" || fail "the copy differs"

mkdir kept
"$host" --open poster.ai --save "kept/$long" call comment >/dev/null || fail "--save failed"
is_document "kept/$long"

# A folder path the system can't take whole (22 names of 200 bytes, past PATH_MAX), or with a name
# longer than its volume takes deep inside, is refused by saveFile and exportFile and its test
# before any folder of it is made.
deep=""
for _ in {1..22}; do deep+=$(letters e 200)/; done
for path in "made/$deep" "made/x/y/$(letters f $((longest + 1)))/z"; do
  reply=$("$host" --open poster.ai call saveFile "{\"outputPath\":\"$path\",\"fileName\":\"poster.ai\"}")
  [ "$reply" = '{"error":"Can'"'"'t create output directory","eventType":"saveFile"}' ] ||
    fail "saveFile into ${path:0:40}... answered $reply"
  for test in true false; do
    expect_export "$(export_request x "$test" | sed "s|\"out\"|\"$path\"|")" false "Can't create output directory"
  done
  [ ! -e made ] || fail "folders were made for ${path:0:40}...: $(find made | head -3 | cut -c 1-60)"
  rm -rf made
done

# Each folder holds its files and nothing beside them.
for listed in out:2 saved:1 copied:1 kept:1; do
  entries=$(ls -A "${listed%:*}" | wc -l)
  [ "$entries" -eq "${listed#*:}" ] || fail "${listed%:*} holds $entries entries: $(ls -A "${listed%:*}" | cut -c 1-40)"
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
