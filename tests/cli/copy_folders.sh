#!/usr/bin/env bash
# copy_folders.sh TOLV_HOST: copyFile with folders. A folder is copied whole, with its files,
# subfolders and links, to where nothing stands or into an empty folder (which keeps its mode);
# a destination folder holding files, or a FIFO in the source, refuses the copy and changes
# nothing. A file copied onto a folder goes through the writer beside its target: a link there is
# replaced itself, a file there is replaced by a new one that keeps its mode.
set -u
host=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
umask 022

failed=0
fail() {
  echo "copy_folders: $*"
  failed=1
}
copied='{"copySuccessful":true,"eventType":"copyFile"}'
refused='{"copySuccessful":false,"error":"Can'"'"'t copy a file","eventType":"copyFile"}'
# copy WANTED SOURCE DESTINATION: copyFile replies WANTED (the host exits 3 for a reply with an error).
copy() {
  local reply
  reply=$(timeout 120 "$host" call copyFile '{"source":"'"$2"'","destination":"'"$3"'"}')
  [ "$reply" = "$1" ] || fail "copy $2 to $3: replied $reply, expected $1"
}

mkdir -p source/sub empty full
printf 'a\n' >source/a.json
chmod 640 source/a.json
printf 'b\n' >source/sub/b.txt
ln -s ../a.json source/sub/link
chmod 750 source/sub empty
printf 'kept\n' >full/kept

for destination in copied empty; do
  copy "$copied" source "$destination"
  diff -r --no-dereference source "$destination" >/dev/null || fail "$destination differs from the source: $(ls -AR "$destination")"
  [ "$(readlink "$destination/sub/link")" = ../a.json ] || fail "$destination/sub/link is no link"
  [ "$(stat -c %a "$destination/a.json")" = 640 ] && [ "$(stat -c %a "$destination/sub")" = 750 ] ||
    fail "$destination lost the modes"
done
[ "$(stat -c %a empty)" = 750 ] || fail "the empty folder lost its mode"

copy "$refused" source full
[ "$(ls -A full)" = kept ] || fail "the full folder holds $(ls -A full)"
copy "$refused" source source/sub/inside
[ ! -e source/sub/inside ] || fail "a copy into the source was made"
mkfifo source/sub/pipe
copy "$refused" source piped
[ ! -e piped ] || fail "a copy with a FIFO was made"

mkdir linked replaced
printf 'victim\n' >victim.txt
chmod 600 victim.txt
ln -s ../victim.txt linked/a.json
printf 'old\n' >replaced/a.json
chmod 600 replaced/a.json
inode=$(stat -c %i replaced/a.json)
copy "$copied" source/a.json linked
copy "$copied" source/a.json replaced
[ -f linked/a.json ] && [ ! -L linked/a.json ] && cmp -s source/a.json linked/a.json ||
  fail "the link in the folder was not replaced by the copy"
[ "$(cat victim.txt)" = victim ] && [ "$(stat -c %a victim.txt)" = 600 ] || fail "the copy wrote through the link"
cmp -s source/a.json replaced/a.json || fail "the file in the folder is not the copy"
[ "$(stat -c %i replaced/a.json)" != "$inode" ] || fail "the file in the folder was written in place"
[ "$(stat -c %a replaced/a.json)" = 600 ] || fail "the file in the folder took mode $(stat -c %a replaced/a.json)"
[ -z "$(find . -name '.zelvo-*')" ] || fail "files left beside the targets: $(find . -name '.zelvo-*')"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
