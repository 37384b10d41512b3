#!/usr/bin/env bash
# request_not_utf8.sh TOLV_HOST POSTER: a request whose text is not valid UTF-8 (a tag of the lone
# byte 0xC3) fails as one that can't be completed, by the script and the panel road alike, and the
# document keeps no tag of it: no U+FFFD stands in for the byte.
set -u
host=$1
poster=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

request=$(printf '{"tagSearch":"logo","tags":["a\303"]}')
reply=$("$host" --open "$poster" --save "$folder/script.json" call setTags "$request" 2>"$folder/err")
[ "$reply" = '{"error":"Can'"'"'t complete the request","eventType":"setTags"}' ] || fail "call: replied $reply"
events=$("$host" --open "$poster" --save "$folder/panel.json" panel setTags "$request" 2>"$folder/err")
grep -qF '{"error":"Can'"'"'t complete the request","eventType":"setTags"}' <<<"$events" || fail "panel: sent $events"
for saved in "$folder/script.json" "$folder/panel.json"; do
  [ -f "$saved" ] || { fail "$saved: not saved"; continue; }
  if grep -qiE $'\uFFFD|\\\\ufffd|"a_?"' "$saved"; then fail "$saved: a tag of the request was stored"; fi
done
exit $failed
