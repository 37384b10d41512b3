#!/usr/bin/env bash
# sticky_folder_saves.sh TOLV_HOST DOCUMENT: the superuser and another user (nobody), each with a
# umask of 077, save with --save and saveFile into a folder anyone may write that has the sticky
# bit (the superuser's). Where the final path holds the other user's file or link, or goes through
# a link of another user than the folder's owner, the save fails (--save with exit status 1 and a
# message that names the file, saveFile with "Can't save a file", or "Can't create output
# directory" for the link, which it won't make folders through) and what stood there stays as it
# was; a file of the user's own there is replaced and keeps its mode, and a new one is made, also
# through a link of the user's own or of the folder's owner. The folders saveFile makes go the same
# way: not through nobody's link to a private folder of the superuser's ("Can't create output
# directory", nothing made there), but through the folder owner's, by either user. Acting as another
# user takes the superuser: the test is skipped (77) otherwise.
set -u
tolv_host=$1
document=$2
source "$(dirname "$0")/native_document.sh"
source "$(dirname "$0")/other_user.sh"
mkdir shared elsewhere private
chmod 1777 shared
chmod 777 elsewhere
chmod 700 private
ln -s ../private shared/nobody-private
chown -h nobody shared/nobody-private
umask 077

source "$(dirname "$0")/checks.sh"
declare -A host_of=([root]=$tolv_host [nobody]=$folder/host-as-nobody)

# What each user puts in the shared folder: a file anyone may write, a link to it, and a link to a
# folder anyone may write.
for user in root nobody; do
  printf 'theirs\n' >"shared/$user.ai"
  chmod 666 "shared/$user.ai"
  ln -s "$user.ai" "shared/$user-link.ai"
  ln -s ../elsewhere "shared/$user-way"
  chown -h "$user" "shared/$user.ai" "shared/$user-link.ai" "shared/$user-way"
done

cant_save="Can't save a file"
# refused WRITER FOLDER NAME [ERROR]: both saves of the writer to FOLDER/NAME fail, saveFile with
# ERROR ("Can't save a file" unless given).
refused() {
  local host=${host_of[$1]} path=$2/$3 reply status
  timeout 120 "$host" --open poster.ai --save "$path" call comment >/dev/null 2>error
  status=$?
  [ "$status" -eq 1 ] || fail "$1: --save $path: exit status $status"
  grep -qF "$path: cannot be written" error || fail "$1: --save $path: $(cat error)"
  reply=$(timeout 120 "$host" --open poster.ai call saveFile '{"outputPath":"'"$2"'","fileName":"'"$3"'"}')
  status=$?
  [ "$status" -eq 3 ] && [ "$reply" = '{"error":"'"${4:-$cant_save}"'","eventType":"saveFile"}' ] ||
    fail "$1: saveFile $path: exit status $status, $reply"
}
# saved WRITER FOLDER NAME MODE: both saves of the writer to FOLDER/NAME write the writer's file
# of MODE, over a file of that mode the writer puts there first unless MODE is a new file's (600).
saved() {
  local host=${host_of[$1]} path=$2/$3
  for save in --save saveFile; do
    rm -f "$path"
    [ "$4" = 600 ] || { printf 'old\n' >"$path" && chmod "$4" "$path" && chown "$1" "$path"; }
    if [ "$save" = --save ]; then
      timeout 120 "$host" --open poster.ai --save "$path" call comment >/dev/null || fail "$1: --save $path failed"
    else
      timeout 120 "$host" --open poster.ai call saveFile '{"outputPath":"'"$2"'","fileName":"'"$3"'"}' >/dev/null ||
        fail "$1: saveFile $path failed"
    fi
    is_document "$path"
    [ "$(stat -c %U:%a "$path")" = "$1:$4" ] || fail "$1: $save $path: $(stat -c %U:%a "$path")"
  done
}

for writer in root nobody; do
  other=$([ "$writer" = root ] && echo nobody || echo root)
  refused "$writer" shared "$other.ai"
  refused "$writer" shared "$other-link.ai"
  saved "$writer" shared "$writer-own.ai" 640
  saved "$writer" shared "$writer-new.ai" 600
done
# A link on the way is followed when it is the user's own or the folder owner's.
refused root shared/nobody-way saved.ai "Can't create output directory"
[ -z "$(ls -A elsewhere)" ] || fail "written through another user's link: $(ls -A elsewhere)"
saved root shared/root-way saved.ai 600
reply=$(timeout 120 "$tolv_host" --open poster.ai call saveFile '{"outputPath":"shared/nobody-private/made","fileName":"x.ai"}')
[ "$reply" = '{"error":"Can'"'"'t create output directory","eventType":"saveFile"}' ] ||
  fail "root: saveFile into a folder made through nobody's link: $reply"
[ -z "$(ls -A private)" ] || fail "made through nobody's link: $(find private -mindepth 1)"
for writer in root nobody; do
  reply=$(timeout 120 "${host_of[$writer]}" --open poster.ai call saveFile \
    '{"outputPath":"shared/root-way/made-by-'"$writer"'/deeper","fileName":"saved.ai"}')
  [ "$reply" = '{"eventType":"saveFile"}' ] || fail "$writer: saveFile into folders made through root's link: $reply"
  is_document "elsewhere/made-by-$writer/deeper/saved.ai"
done
saved nobody shared/nobody-way saved-by-nobody.ai 600
saved nobody shared/root-way saved-by-nobody.ai 600

for user in root nobody; do
  [ "$(stat -c %U:%a "shared/$user.ai")" = "$user:666" ] && [ "$(cat "shared/$user.ai")" = theirs ] ||
    fail "shared/$user.ai changed: $(stat -c %U:%a "shared/$user.ai") $(head -c 40 "shared/$user.ai")"
  [ "$(readlink "shared/$user-link.ai")" = "$user.ai" ] || fail "shared/$user-link.ai changed"
done
[ -z "$(find shared -name '.tolv-*')" ] || fail "files left beside the targets: $(ls -A shared)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
