#!/usr/bin/env bash
# copy_folders_shared.sh TOLV_HOST: copyFile into a folder anyone may write that has the sticky bit,
# by the superuser and by another user alike, where a third user (nobody) put things first. Their
# empty folder at the destination is neither filled nor replaced; their link at the destination or
# in its path is not followed, so the folder it points to stays as it was; a file is not copied into
# their folder, however the path reaches it (named, through a link of the user's own, as
# "dest/sub/.." or through their link to "."), where their link at the copy's name would hand them
# the copy, nor written in their folder by name. Each such copy fails and leaves nothing behind; the
# user's own empty folder there takes the copy, and so does their team folder, which has the sticky
# bit itself, where their link is not followed either, while the user's own link there is. Acting
# as other users takes the superuser: the test is skipped (77) otherwise.
set -u
tolv_host=$1
host=$1
source "$(dirname "$0")/copy_file.sh"
source "$(dirname "$0")/other_user.sh"
umask 022
mkdir shared
chmod 1777 shared

source "$(dirname "$0")/checks.sh"
# planted NAME: what nobody planted at the name, by owner, mode and link text.
planted() { stat -c '%U %a %N' "$1"; }

for user in 0 65533; do
  home=$folder/home-$user
  # The user's own commands, with a home folder of the user's own.
  as=(env "HOME=$home" setpriv --reuid="$user" --regid="$user" --clear-groups)
  mkdir -p "$home/private" "$home/box" "$home/kept"
  for n in {1..5}; do printf 'note %s\n' "$n" >"$home/private/note-$n.txt"; done
  printf 'mine\n' >"$home/box/notes.txt"
  printf 'new\n' >"$home/notes.txt"
  chmod 700 "$home" "$home/private" "$home/box"
  chown -R "$user:$user" "$home"
  # What nobody puts in the shared folder first: an empty folder open to all, and links to the
  # user's own folders.
  mkdir "shared/empty-$user"
  chmod 777 "shared/empty-$user"
  ln -s "$home/box" "shared/box-$user"
  ln -s "$home" "shared/home-$user"
  chown -h nobody:nogroup "shared/empty-$user" "shared/box-$user" "shared/home-$user"
  before=$(for name in empty box home; do planted "shared/$name-$user"; done)

  copy "$refused" "$home/private" "shared/empty-$user" "${as[@]}"
  copy "$refused" "$home/private" "shared/empty-$user/" "${as[@]}"
  copy "$refused" "$home/private" "shared/box-$user" "${as[@]}"
  copy "$refused" "$home/notes.txt" "shared/box-$user" "${as[@]}"
  copy "$refused" "$home/notes.txt" "shared/box-$user/" "${as[@]}"
  copy "$refused" "$home/box/notes.txt" "shared/box-$user" "${as[@]}"
  copy "$refused" "$home/private" "shared/home-$user/kept/private" "${as[@]}"
  copy "$refused" "$home/notes.txt" "shared/home-$user/kept/notes.txt" "${as[@]}"
  [ "$(for name in empty box home; do planted "shared/$name-$user"; done)" = "$before" ] ||
    fail "what nobody planted for user $user changed"
  [ -z "$(ls -A "shared/empty-$user")" ] || fail "nobody's empty folder holds $(ls -A "shared/empty-$user")"
  [ "$(ls -A "$home/box")" = notes.txt ] && [ "$(cat "$home/box/notes.txt")" = mine ] ||
    fail "user $user's box was written through nobody's link: $(ls -A "$home/box")"
  [ -z "$(ls -A "$home/kept")" ] || fail "user $user's folder was written through nobody's link"

  # A private file copied onto nobody's folder open to all, where nobody's link at the copy's name
  # points to a file of nobody's open to all, however the path reaches the folder: named, through a
  # link of the user's own, back up from a folder inside it, or through nobody's link to "." in it.
  # Refused, or the link would hand nobody the file's mode and so the secret.
  mkdir -p "shared/dest-$user/sub"
  chmod 777 "shared/dest-$user" "shared/dest-$user/sub"
  printf 'theirs\n' >"shared/theirs-$user.txt"
  chmod 666 "shared/theirs-$user.txt"
  ln -s "../theirs-$user.txt" "shared/dest-$user/secret.txt"
  ln -s . "shared/dest-$user/here"
  chown -h nobody:nogroup "shared/dest-$user" "shared/dest-$user/sub" "shared/theirs-$user.txt" \
    "shared/dest-$user/secret.txt" "shared/dest-$user/here"
  "${as[@]}" ln -s "dest-$user" "shared/way-$user"
  "${as[@]}" ln -s "dest-$user/sub/.." "shared/way-up-$user"
  printf 'secret\n' >"$home/secret.txt"
  chmod 600 "$home/secret.txt"
  chown "$user:$user" "$home/secret.txt"
  for destination in "dest-$user" "dest-$user/" "way-$user" "way-$user/" "dest-$user/sub/.." "dest-$user/here" \
    "way-up-$user" "dest-$user/new.txt" "way-$user/new.txt" "dest-$user/here/new.txt"; do
    copy "$refused" "$home/secret.txt" "shared/$destination" "${as[@]}"
  done
  [ "$(ls -A "shared/dest-$user" | tr '\n' ' ')" = "here secret.txt sub " ] && [ "$(planted "shared/dest-$user/secret.txt")" = \
    "nobody 777 'shared/dest-$user/secret.txt' -> '../theirs-$user.txt'" ] ||
    fail "user $user's copy changed nobody's folder: $(ls -Al "shared/dest-$user")"
  [ -z "$(ls -A "shared/dest-$user/sub")" ] || fail "user $user's copy went into nobody's folder inside theirs"

  # A team folder of nobody's that the sticky bit guards itself takes the user's files and folders:
  # each entry written there is the user's own, and nobody's are never replaced.
  mkdir "shared/team-$user"
  chmod 1777 "shared/team-$user"
  chown nobody:nogroup "shared/team-$user"
  copy "$copied" "$home/notes.txt" "shared/team-$user" "${as[@]}"
  copy "$copied" "$home/private" "shared/team-$user/private" "${as[@]}"
  [ "$(stat -c '%u %a' "shared/team-$user/notes.txt")" = "$user 644" ] && cmp -s "$home/notes.txt" "shared/team-$user/notes.txt" ||
    fail "user $user's file did not go into nobody's team folder: $(ls -Al "shared/team-$user")"
  diff -r "$home/private" "shared/team-$user/private" >/dev/null || fail "user $user's folder was not copied into the team folder"
  [ "$(planted "shared/theirs-$user.txt")" = "nobody 666 'shared/theirs-$user.txt'" ] &&
    [ "$(cat "shared/theirs-$user.txt")" = theirs ] || fail "user $user's copy changed nobody's file"

  # Nobody's link in their team folder is not followed, whoever owns the folder: not at the
  # destination, with a slash, or on the way to it. The user's own link there is.
  mkdir "$home/plants"
  printf 'mine\n' >"$home/plants/plant"
  printf 'new\n' >"$home/plant"
  chmod 600 "$home/plants/plant"
  chown -R "$user:$user" "$home/plants" "$home/plant"
  ln -s "$home/plants" "shared/team-$user/plant"
  chown -h nobody:nogroup "shared/team-$user/plant"
  for destination in plant plant/ plant/plant; do
    copy "$refused" "$home/plant" "shared/team-$user/$destination" "${as[@]}"
  done
  [ "$(ls -A "$home/plants")" = plant ] && [ "$(cat "$home/plants/plant")" = mine ] ||
    fail "user $user's folder was written through nobody's link in their team folder: $(ls -Al "$home/plants")"
  "${as[@]}" ln -s "$home/plants" "shared/team-$user/my-plants"
  copy "$copied" "$home/notes.txt" "shared/team-$user/my-plants" "${as[@]}"
  cmp -s "$home/notes.txt" "$home/plants/notes.txt" || fail "user $user's own link in the team folder was not followed"

  "${as[@]}" mkdir "shared/mine-$user"
  chmod 750 "shared/mine-$user"
  copy "$copied" "$home/private" "shared/mine-$user" "${as[@]}"
  diff -r "$home/private" "shared/mine-$user" >/dev/null || fail "user $user's own empty folder did not take the copy"
  [ "$(stat -c '%u %a' "shared/mine-$user")" = "$user 750" ] || fail "user $user's own folder changed"
done
[ -z "$(find shared -name '.zelvo-*' -prune)" ] || fail "left beside the targets: $(ls -A shared)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
