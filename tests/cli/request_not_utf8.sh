#!/usr/bin/env bash
# request_not_utf8.sh TOLV_HOST POSTER: a request whose text is not valid UTF-8 fails as one that
# can't be completed, by the script and the panel road alike, read from standard input as from the
# command line, and the document keeps nothing of it: no U+FFFD stands in for the byte. So also for
# tagNotifyOn and tagNotifyOff, which read no request.
set -u
host=$1
poster=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

# request|text (a tag of the lone byte 0xC3; a lone byte 0xFF)
cases=(
  "setTags|$(printf '{"tagSearch":"logo","tags":["a\303"]}')"
  "tagNotifyOn|$(printf '{"x":"\377"}')"
  "tagNotifyOff|$(printf '{"x":"\377"}')"
)
for case in "${cases[@]}"; do
  name=${case%%|*}
  request=${case#*|}
  refusal='{"error":"Can'"'"'t complete the request","eventType":"'$name'"}'
  reply=$("$host" --open "$poster" --save "$folder/$name-script.json" call "$name" "$request" 2>"$folder/err")
  status=$?
  [[ $reply == "$refusal" && $status == 3 ]] || fail "call $name: replied $reply, exit status $status"
  reply=$(printf '%s' "$request" | "$host" --open "$poster" call "$name" - 2>"$folder/err")
  [[ $reply == "$refusal" ]] || fail "call $name -: replied $reply"
  events=$("$host" --open "$poster" --save "$folder/$name-panel.json" panel "$name" "$request" 2>"$folder/err")
  grep -qF "$refusal" <<<"$events" || fail "panel $name: sent $events"
  for saved in "$folder/$name-script.json" "$folder/$name-panel.json"; do
    [ -f "$saved" ] || { fail "$saved: not saved"; continue; }
    if grep -qiE $'\uFFFD|\\\\ufffd|"a_?"' "$saved"; then fail "$saved: a tag of the request was stored"; fi
  done
done
exit $failed
