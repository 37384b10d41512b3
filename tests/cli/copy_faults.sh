#!/usr/bin/env bash
# copy_faults.sh TOLV_HOST: copyFile while system calls fail, the failures injected by strace. A
# file copy whose own flush fails leaves the destination as it was and nothing beside it. A folder's
# listing that fails at once or part-way, a subfolder that can't be opened, a file that can't be
# read, a mode that can't be given, or a flush of the copy before its rename refuses the copy and
# leaves nothing, and so does a folder made for the copy whose mode changed meanwhile. A failed flush
# of the destination's folder after the rename answers a failure with the copy whole in place, as
# the rename may not survive a crash, for a file and a folder alike. Traced through, no folder of a
# copy gets a mode other than owner-only before the copy is renamed into place. Skipped (77) where
# strace can't trace.
set -u
shopt -s extglob
host=$1
source "$(dirname "$0")/copy_file.sh"
source "$(dirname "$0")/traced.sh"

source "$(dirname "$0")/checks.sh"

# A file copy makes two flushes: the new file's, then its folder's after the rename.
printf 'new\n' >new.txt
for flush in 1 2; do
  printf 'old\n' >destination.txt
  copy "$refused" "$folder/new.txt" "$folder/destination.txt" strace -f -qq -o /dev/null \
    -e trace=fsync -e inject=fsync:error=EIO:when="$flush"
  [ -z "$(find . -name '.zelvo-*' -print -quit)" ] || fail "fsync $flush failing left $(ls -A)"
  [ "$(cat destination.txt)" = "$([ "$flush" = 1 ] && echo old || echo new)" ] ||
    fail "fsync $flush failing left the destination holding $(cat destination.txt)"
done
rm new.txt destination.txt
mkdir -p source/sub source/many
printf 'a\n' >source/a.json
printf 'b\n' >source/sub/b.txt
chmod 750 source/sub
# More names than one read of a listing takes.
(cd source/many && touch note-{1..2000}.txt)

# Each of these refuses the copy and leaves nothing.
while IFS='|' read -r what options; do
  what=${what% }
  read -ra options <<<"$options"
  copy "$refused" source copy strace -f -qq -o /dev/null "${options[@]}"
  [ ! -e copy ] || fail "$what: a copy was made"
  [ -z "$(find . -name '.zelvo-*' -print -quit)" ] || fail "$what: left $(find . -name '.zelvo-*' -prune)"
  rm -rf copy
done <<EOF
a listing fails at once | -P $folder/source/sub -e inject=getdents64:error=EIO
a listing fails part-way | -P $folder/source/many -e inject=getdents64:error=EIO:when=2
no descriptor is left | -P $folder/source -e inject=openat:error=EMFILE
a file can't be read | -P $folder/source/a.json -e inject=read:error=EIO
the copy's flush fails | -e inject=syncfs:error=EIO
a mode can't be given | -e inject=fchmod:error=EIO
EOF

copy "$refused" source flushed strace -f -qq -o /dev/null -P "$folder" -e inject=fsync:error=EIO
diff -r source flushed >/dev/null && [ "$(stat -c %a flushed/sub)" = 750 ] ||
  fail "a failed flush of the destination's folder did not leave the copy whole in place"

# A folder made for the copy that doesn't read back as made here (its mode changed while the copy
# waited just after making it, as another user's in its place would read) refuses the copy and is
# removed again.
strace -f -qq -o /dev/null -P "$folder" -e trace=mkdirat -e inject=mkdirat:delay_exit=2000000:when=1 \
  "$host" call copyFile '{"source":"source","destination":"changed"}' >reply &
for _ in $(seq 500); do
  staged=$(compgen -G '.zelvo-*') && break
  sleep 0.01
done
chmod 755 "$staged" || fail "no folder was made for the copy"
wait "$!"
[ "$(cat reply)" = "$refused" ] || fail "a folder made for the copy whose mode changed: replied $(cat reply)"
[ ! -e changed ] && [ -z "$(find . -name '.zelvo-*' -print -quit)" ] ||
  fail "a folder made for the copy whose mode changed left $(ls -A)"

# Until the rename, folders are made owner-only and nothing but a file is given a mode.
strace -f -qq -y -o trace -e trace=mkdir,mkdirat,chmod,fchmod,fchmodat,rename,renameat,renameat2 \
  "$host" call copyFile '{"source":"source","destination":"traced"}' >/dev/null
renamed=false
while IFS= read -r call; do
  [[ $call =~ ^[0-9]+\ +(.*)$ ]] && call=${BASH_REMATCH[1]}
  case $call in
  rename*'"traced"'*) renamed=true ;;
  mkdir*) $renamed || [[ $call == *", 0700) = 0" ]] || fail "made before the rename: $call" ;;
  fchmod\(*)
    file=${call#*<}
    file=${file%%>*}
    file=${file/.zelvo-+([0-9a-f])/traced}
    $renamed || [ -f "$file" ] || fail "a folder given its mode before the rename: $call"
    ;;
  *chmod*) $renamed || fail "a mode given by name before the rename: $call" ;;
  esac
done <trace
$renamed || fail "the copy was never renamed into place: $(cat trace)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
