#!/usr/bin/env bash
# drop_box_writes.sh TOLV_HOST DOCUMENT: another user (nobody) writes into a drop box, a folder of
# the superuser's that the user may write and pass through but not read (0733, and 1733 with the
# sticky bit), as `cp` writes there: --save and saveFile, exportFile in every format (its test too),
# copyFile of a file to a name in the drop box and onto the drop box itself (the file goes in under
# its own name), and copyFile of a folder. Read back as the superuser by outside readers (jq, file,
# cmp, diff), each file is there and the user's, and nothing is left beside it. Acting as another
# user takes the superuser: the test is skipped (77) otherwise.
set -u
tolv_host=$1
document=$2
source "$(dirname "$0")/expect_reply.sh"
source "$(dirname "$0")/native_document.sh"
source "$(dirname "$0")/copy_file.sh"
source "$(dirname "$0")/other_user.sh"
umask 022
host=$folder/host-as-nobody

source "$(dirname "$0")/checks.sh"

# What file(1) makes of each format's export; the native document's is read by jq.
declare -A kind_of=([eps]='PostScript document*EPS*' [pdf]='PDF document*'
  [svg]='SVG Scalable Vector Graphics image*' [jpg]='JPEG image data*' [png]='PNG image data*'
  [psd]='Adobe Photoshop Image*' [tif]='TIFF image data*')
formats=(ai eps pdf svg jpg png psd tif)
formats_list=$(printf '"%s",' "${formats[@]}")
exported=$(for format in "${formats[@]}"; do
  printf '{"exportSuccessful":true,"fileFormat":"%s","fileName":"exported","folderPath":"drop"},' "$format"
done)
exported='{"Results":['${exported%,}'],"eventType":"exportFile"}'

# A folder to copy, which nobody may read.
mkdir -p source/sub
printf 'a\n' >source/a.txt
printf 'b\n' >source/sub/b.txt
ln -s ../a.txt source/sub/link

for mode in 733 1733; do
  rm -rf drop
  mkdir drop
  chmod "$mode" drop
  expect_reply '{"eventType":"comment"}' --open poster.ai --save drop/saved.ai call comment
  expect_reply '{"eventType":"saveFile"}' --open poster.ai call saveFile '{"outputPath":"drop","fileName":"save-file.ai"}'
  for test in true false; do
    expect_reply "$exported" --open poster.ai call exportFile \
      '{"formats":['"${formats_list%,}"'],"folderPath":"drop","fileName":"exported","scale":0.1,"testExport":'"$test"'}'
    [ "$test" = false ] || [ -z "$(find drop -name 'exported.*')" ] || fail "$mode: the export's test left $(ls -A drop)"
  done
  copy "$copied" poster.ai drop/copied.ai
  copy "$copied" poster.ai drop
  copy "$copied" source drop/folder

  is_document drop/saved.ai
  is_document drop/save-file.ai
  jq -e '.format == "tolv-document" and .layers[0].name == "Artwork"' drop/exported.ai >/dev/null ||
    fail "$mode: exported.ai is not the document: $(head -c 100 drop/exported.ai)"
  for format in "${formats[@]:1}"; do
    # shellcheck disable=SC2053 # the kind is a pattern
    [[ $(file -b "drop/exported.$format") == ${kind_of[$format]} ]] ||
      fail "$mode: exported.$format is $(file -b "drop/exported.$format" | cut -c 1-60)"
  done
  cmp -s poster.ai drop/copied.ai || fail "$mode: the copy to a name in the drop box differs"
  cmp -s poster.ai drop/poster.ai || fail "$mode: the copy onto the drop box differs"
  diff -r --no-dereference source drop/folder >/dev/null || fail "$mode: the folder's copy differs"
  [ "$(readlink drop/folder/sub/link)" = ../a.txt ] || fail "$mode: the folder's copy lost its link"
  # Each the user's, with a new file's mode under the umask, or its source's.
  unlike=$(find drop -mindepth 1 \( ! -user nobody -o -type f ! -perm 644 -o -type d ! -perm 755 \) -printf '%p %u %m\n')
  [ -z "$unlike" ] || fail "$mode: $unlike"
  [ -z "$(find drop \( -name '.zelvo-*' -o -name '.tolv-*' \) -prune)" ] || fail "$mode: left beside the targets: $(ls -A drop)"
  [ "$(stat -c '%U %a' drop)" = "root $mode" ] || fail "the drop box changed: $(stat -c '%U %a' drop)"
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
