#!/usr/bin/env bash
# long_file_names.sh TOLV_HOST DOCUMENT: a file whose name is one byte short of the longest the file
# system takes is written by exportFile, saveFile, copyFile and --save, and read back by outside
# readers (file, jq); its export test answers as the export does, with or without a file already
# there. A name one byte too long is refused by the export and its test alike. Nothing is left
# beside the files. A folder path too long, as a whole or in one name, and a file name too long for
# a folder still to be made, are refused before anything of it is made; a path or a name just as long
# as the system takes is made.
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

# A folder path the system can't take whole (22 names of 200 bytes, far past PATH_MAX, or just
# PATH_MAX bytes), or with a name longer than its volume takes deep inside, is refused by saveFile
# and exportFile and its test before any folder of it is made.
path_max=$(getconf PATH_MAX /)
# absolute_path_of TOP LENGTH: a path of LENGTH bytes from the working folder's TOP, of names of at
# most 200 bytes.
absolute_path_of() {
  local path=$PWD/$1 room size
  while ((${#path} < $2)); do
    room=$(($2 - ${#path} - 1))
    size=$((room > 200 ? 200 : room))
    ((room - size != 1)) || size=$((size - 2))
    path+=/$(letters h "$size")
  done
  printf '%s' "$path"
}
deep=""
for _ in {1..22}; do deep+=$(letters e 200)/; done
for path in "made/$deep" "$(absolute_path_of made "$path_max")" "made/x/y/$(letters f $((longest + 1)))/z"; do
  reply=$("$host" --open poster.ai call saveFile "{\"outputPath\":\"$path\",\"fileName\":\"poster.ai\"}")
  [ "$reply" = '{"error":"Can'"'"'t create output directory","eventType":"saveFile"}' ] ||
    fail "saveFile into ${path:0:40}... answered $reply"
  for test in true false; do
    expect_export "$(export_request x "$test" | sed "s|\"out\"|\"$path\"|")" false "Can't create output directory"
  done
  [ ! -e made ] || fail "folders were made for ${path:0:40}...: $(find made | head -3 | cut -c 1-60)"
  rm -rf made
done

# A file name longer than its volume takes, in bytes ("€" takes three), is refused by saveFile and
# exportFile and its test before the folders of its path are made.
saved_name_over=$(letters n $((longest - 4))).json
euros=$(for _ in $(seq $((longest / 3 + 1))); do printf '€'; done)
for name in "$saved_name_over" "$euros"; do
  reply=$("$host" --open poster.ai call saveFile "{\"outputPath\":\"made/new\",\"fileName\":\"$name\"}")
  [ "$reply" = '{"error":"Can'"'"'t save a file","eventType":"saveFile"}' ] || fail "saveFile of ${name:0:20}... answered $reply"
done
for test in true false; do
  expect_export "$(export_request "$(letters g $((longest + 1)))" "$test" | sed 's|"out"|"made/new"|')" false "Can't write a file"
done
[ ! -e made ] || fail "folders were made for a file name too long: $(find made | head -3)"

# The exact limits: a folder path of PATH_MAX - 1 bytes is made and written in (one of PATH_MAX
# bytes is refused above); a new folder whose name is as long as the volume takes is made.
fits_whole=$(absolute_path_of longest-path $((path_max - 1)))
reply=$("$host" --open poster.ai call saveFile "{\"outputPath\":\"$fits_whole\",\"fileName\":\"poster.ai\"}")
[ "$reply" = '{"eventType":"saveFile"}' ] || fail "saveFile into a path of $((path_max - 1)) bytes answered $reply"
expect_export "$(export_request x false | sed "s|\"out\"|\"$fits_whole\"|")" true ""
(cd "$fits_whole" && is_document poster.ai && file -b x.png | grep -q '^PNG image data') ||
  fail "the path of $((path_max - 1)) bytes holds $(cd "$fits_whole" && ls -A)"
reply=$("$host" --open poster.ai call saveFile "{\"outputPath\":\"named/$(letters i "$longest")\",\"fileName\":\"poster.ai\"}")
[ "$reply" = '{"eventType":"saveFile"}' ] || fail "saveFile into a folder name of $longest bytes answered $reply"
is_document "named/$(letters i "$longest")/poster.ai"
rm -rf longest-path named

# Each folder holds its files and nothing beside them.
for listed in out:2 saved:1 copied:1 kept:1; do
  entries=$(ls -A "${listed%:*}" | wc -l)
  [ "$entries" -eq "${listed#*:}" ] || fail "${listed%:*} holds $entries entries: $(ls -A "${listed%:*}" | cut -c 1-40)"
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
