#!/usr/bin/env bash
# shared_log.sh TOLV_HOST DOCUMENT: --save /dev/stdout into a file that other processes write at the
# same time, through the same descriptor (a log every writer appends to by its offset), cuts nothing
# they wrote: no NUL byte, no line cut, and each document whole. Another process writes lines while
# the host saves, and four hosts at a time save eight documents into one file (xargs -P4), a few
# times each, since what they race for is a moment. The host runs out of reach of the machine's
# /dev (own_dev.sh).
set -u
host=$1
document=$2
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/scratch_folder.sh"
source "$(dirname "$0")/own_dev.sh"
chmod 755 "$folder"
line="writer line 0123456789"
# save DOCUMENT: the host saves the document to its standard output after a comment.
save() { timeout 60 "${own_dev[@]}" "$host" --open "$1" --save /dev/stdout call comment; }

# Eight documents, each with a name of its own, and what each saves with a reader of its own.
for number in 1 2 3 4 5 6 7 8; do
  jq ".artboards[0].name = \"Poster $number\"" "$document" >"poster-$number.ai"
  save "poster-$number.ai" >"saved-$number" || fail "poster-$number.ai saved alone: exit status $?"
done
chmod 644 poster-*.ai

# no_nul WHAT FILE: the file holds no NUL byte.
no_nul() {
  [ "$(tr -cd '\0' <"$2" | wc -c)" -eq 0 ] || fail "$1: $(tr -cd '\0' <"$2" | wc -c) NUL bytes"
}

for round in 1 2 3 4 5 6 7 8; do
  (
    while :; do echo "$line"; done &
    writer=$!
    save poster-1.ai
    status=$?
    kill "$writer"
    wait "$writer"
    exit "$status"
  ) >log
  status=$?
  case="saved beside another writer, round $round"
  [ "$status" -eq 0 ] || fail "$case: exit status $status"
  no_nul "$case" log
  # Without the writer's whole lines, what is left is the reply and the document, whole.
  grep -avxF "$line" log | cmp -s - saved-1 ||
    fail "$case: a line cut, or the document: $(grep -avxF "$line" log | head -c 200 | tr -c '[:print:]' .)"
done

# The values each saved (the reply, the document), compact, one a line, sorted.
values() { jq -c . "$@" | sort; }
values saved-? >wanted
for round in 1 2 3; do
  printf '%s\n' poster-?.ai | xargs -P4 -I{} timeout 60 "${own_dev[@]}" "$host" --open {} --save /dev/stdout call comment \
    >all || fail "four at a time, round $round: xargs ended with $?"
  no_nul "four at a time, round $round" all
  values all 2>&1 | cmp -s - wanted || fail "four at a time, round $round: not every document whole"
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
