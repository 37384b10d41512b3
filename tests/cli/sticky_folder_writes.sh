#!/usr/bin/env bash
# sticky_folder_writes.sh TOLV_HOST DOCUMENT: two users write into a folder anyone may write that
# has the sticky bit. Where the final path holds a file or a link of the other user's, an export's
# test answers as the export does, "Can't write a file", in every format, a copy answers "Can't copy
# a file", and what stood there stays as it was; a file of the user's own there is replaced. The
# superuser's writes refuse another user's files and links as a user's do. The folders an export
# makes go the same way: not through another user's link to a private folder of the superuser's
# ("Can't create output directory", nothing made there), but through the folder owner's, by either
# user. Acting as another user takes the superuser: the test is skipped (77) otherwise.
set -u
tolv_host=$1
document=$2
source "$(dirname "$0")/expect_reply.sh"
source "$(dirname "$0")/other_user.sh"
mkdir shared
chmod 1777 shared
umask 022

source "$(dirname "$0")/checks.sh"
# The host as the other user, for expect_reply.
host=$folder/host-as-nobody

formats=(ai eps pdf svg jpg png psd tif)
formats_list=$(printf '"%s",' "${formats[@]}")
# results NAME [ERROR [FOLDER]]: the reply to an export of every format under NAME in FOLDER (shared),
# each with the error.
results() {
  local result list=""
  for format in "${formats[@]}"; do
    result='{'${2:+'"error":"'"$2"'",'}'"exportSuccessful":'$([ -n "${2:-}" ] && echo false || echo true)',"fileFormat":"'"$format"'","fileName":"'"$1"'","folderPath":"'"${3:-shared}"'"}'
    list=$list${list:+,}$result
  done
  echo '{"Results":['"$list"'],"eventType":"exportFile"}'
}
# export_all NAME TEST [ERROR [FOLDER]]
export_all() {
  expect_reply "$(results "$1" "${3:-}" "${4:-}")" --open poster.ai call exportFile \
    '{"formats":['"${formats_list%,}"'],"folderPath":"'"${4:-shared}"'","fileName":"'"$1"'","scale":0.1,"testExport":'"$2"'}'
}

for format in "${formats[@]}"; do
  printf 'theirs\n' >"shared/theirs.$format"
  chmod 666 "shared/theirs.$format"
  ln -s "theirs.$format" "shared/link.$format"
done
for name in theirs link; do
  for test in true false; do export_all "$name" "$test" "Can't write a file"; done
done
for test in true false; do export_all mine "$test"; done
for format in "${formats[@]}"; do
  [ "$(cat "shared/theirs.$format")" = theirs ] || fail "theirs.$format changed"
  [ "$(readlink "shared/link.$format")" = "theirs.$format" ] || fail "link.$format changed"
  [ "$(stat -c %U "shared/mine.$format")" = nobody ] || fail "mine.$format is not the other user's"
done

# The superuser, private as umask 077 makes it, writes where the other user put files and links.
host=$tolv_host
umask 077
for format in "${formats[@]}"; do
  printf 'planted\n' >"shared/planted.$format"
  chmod 666 "shared/planted.$format"
  ln -s "planted.$format" "shared/planted-link.$format"
  chown -h nobody:nogroup "shared/planted.$format" "shared/planted-link.$format"
done
for name in planted planted-link; do
  for test in true false; do export_all "$name" "$test" "Can't write a file"; done
  reply=$("$host" call copyFile '{"source":"poster.ai","destination":"shared/'"$name"'.ai"}')
  [ "$reply" = '{"copySuccessful":false,"error":"Can'"'"'t copy a file","eventType":"copyFile"}' ] ||
    fail "a copy onto $name.ai replied $reply"
done
for format in "${formats[@]}"; do
  [ "$(stat -c '%U %a %s' "shared/planted.$format")" = "nobody 666 8" ] || fail "planted.$format changed"
  [ "$(stat -c %U "shared/planted-link.$format")" = nobody ] || fail "planted-link.$format changed"
done

# The superuser exports into folders the export makes through nobody's link to the superuser's
# private folder; both users through the link of the superuser, the folder's owner.
mkdir private elsewhere
chmod 700 private
chmod 777 elsewhere
ln -s ../private shared/way
chown -h nobody:nogroup shared/way
ln -s ../elsewhere shared/owners-way
for test in true false; do export_all made "$test" "Can't create output directory" shared/way/e1/e2; done
[ -z "$(ls -A private)" ] || fail "made through nobody's link: $(find private -mindepth 1)"
for writer in root nobody; do
  host=$([ "$writer" = root ] && echo "$tolv_host" || echo "$folder/host-as-nobody")
  for test in true false; do export_all made "$test" "" "shared/owners-way/by-$writer/e2"; done
  file -b "elsewhere/by-$writer/e2/made.png" | grep -q '^PNG image data' ||
    fail "$writer: no export through the folder owner's link"
done
[ -z "$(find shared -name '.zelvo-*')" ] || fail "files left beside the targets: $(ls -A shared)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
