#!/usr/bin/env bash
# copy_folders.sh TOLV_HOST: copyFile with folders. A folder is copied whole, with its files,
# subfolders and links and their modes less the set-ID bits, to where nothing stands or into an
# empty folder (which keeps its mode), the destination written with or without a trailing slash;
# a folder deeper than a path can name is copied whole under a small descriptor limit. A destination
# folder holding files, a destination inside the source, or a FIFO in the source refuses the copy
# and leaves nothing, even behind read-only subfolders or at the bottom of the deep folder. A file
# copied onto a folder goes through the writer beside its target: a link there is replaced itself,
# a file there is replaced by a new one that keeps its mode.
set -u
host=$1
source "$(dirname "$0")/copy_file.sh"
folder=$(mktemp -d)
# Read-only folders are opened up first, so that a user other than the superuser can remove them.
trap 'chmod -R u+rwx "$folder"; rm -rf "$folder"' EXIT
chmod 755 "$folder"
cd "$folder" || exit 1
umask 022

source "$(dirname "$0")/checks.sh"
# nothing_left NAME...: no copy stands under the names, nor anything made beside them.
nothing_left() {
  for name in "$@"; do [ ! -e "$name" ] || fail "a copy was made at $name"; done
  [ -z "$(find . -name '.zelvo-*' -print -quit)" ] || fail "left beside the targets: $(find . -name '.zelvo-*' -prune)"
}

# The source, and the mode each entry's copy takes: its own without set-ID bits, the sticky bit kept.
mkdir -p source/sub source/group source/drop source/closed/inner empty slashed full
printf 'a\n' >source/a.json
printf 'run\n' >source/run
printf 'b\n' >source/sub/b.txt
printf 'c\n' >source/closed/inner/c.txt
ln -s ../a.json source/sub/link
chmod 640 source/a.json
chmod 4755 source/run
chmod 750 source/sub empty slashed
chmod 2775 source/group
chmod 1733 source/drop
chmod 500 source/closed/inner source/closed
printf 'kept\n' >full/kept
modes=(a.json:640 run:755 sub:750 group:775 drop:1733 closed:500 closed/inner:500)

for destination in copied empty slashed/ new/; do
  copy "$copied" source "$destination"
  diff -r --no-dereference source "$destination" >/dev/null || fail "$destination differs from the source: $(ls -AR "$destination")"
  [ "$(readlink "$destination/sub/link")" = ../a.json ] || fail "$destination/sub/link is no link"
  for entry in "${modes[@]}"; do
    mode=$(stat -c %a "$destination/${entry%%:*}")
    [ "$mode" = "${entry#*:}" ] || fail "$destination/${entry%%:*} has mode $mode, not ${entry#*:}"
  done
done
for name in empty slashed; do [ "$(stat -c %a $name)" = 750 ] || fail "the empty folder $name lost its mode"; done
[ "$(stat -c %a copied)" = 755 ] || fail "the new copy took mode $(stat -c %a copied)"

copy "$refused" source full
[ "$(ls -A full)" = kept ] || fail "the full folder holds $(ls -A full)"
copy "$refused" source source/sub/inside
mkfifo source/sub/pipe
copy "$refused" source piped
nothing_left source/sub/inside piped

# Subfolders made read-only before a FIFO is met are still removed, by a user whom file permissions
# hold (the superuser acts as nobody for it).
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
mkdir -p held/source
for n in $(seq 20); do
  mkdir "held/source/closed-$n"
  printf 'private\n' >"held/source/closed-$n/notes.txt"
  chmod 500 "held/source/closed-$n"
done
mkfifo held/source/pipe
[ "$(id -u)" -ne 0 ] || chown -R nobody held
copy "$refused" held/source held/copied "${as_user[@]}"
nothing_left held/copied

# 600 levels, a path longer than the system takes, under a limit of 32 open descriptors: copied
# whole; with a FIFO at the bottom, refused, nothing left.
level=$(printf 'level-%02d/' {1..100})
(
  mkdir deep && cd deep || exit 1
  for _ in {1..6}; do mkdir -p "$level" && cd "$level" || exit 1; done
  printf 'bottom\n' >bottom.txt
) || fail "the deep folder could not be made"
copy "$copied" deep deep-copy prlimit --nofile=32 --
listing() { (cd "$1" && find . -printf '%p %y %m\n' | sort); }
[ "$(listing deep)" = "$(listing deep-copy)" ] ||
  fail "the deep copy holds $(listing deep-copy | wc -l) of $(listing deep | wc -l) entries"
(cd deep && for _ in {1..6}; do cd "$level" || exit 1; done && mkfifo pipe) || fail "no FIFO at the bottom"
copy "$refused" deep deep-piped prlimit --nofile=32 --
nothing_left deep-piped

mkdir linked replaced
printf 'victim\n' >victim.txt
chmod 600 victim.txt
ln -s ../victim.txt linked/a.json
printf 'old\n' >replaced/a.json
chmod 600 replaced/a.json
inode=$(stat -c %i replaced/a.json)
copy "$copied" source/a.json linked
copy "$copied" source/a.json replaced/
[ -f linked/a.json ] && [ ! -L linked/a.json ] && cmp -s source/a.json linked/a.json ||
  fail "the link in the folder was not replaced by the copy"
[ "$(cat victim.txt)" = victim ] && [ "$(stat -c %a victim.txt)" = 600 ] || fail "the copy wrote through the link"
cmp -s source/a.json replaced/a.json || fail "the file in the folder is not the copy"
[ "$(stat -c %i replaced/a.json)" != "$inode" ] || fail "the file in the folder was written in place"
[ "$(stat -c %a replaced/a.json)" = 600 ] || fail "the file in the folder took mode $(stat -c %a replaced/a.json)"
nothing_left
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
