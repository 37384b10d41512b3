#!/usr/bin/env bash
# request_checks.sh TOLV_HOST: what tolv-host tells of a request besides the reply: the list of
# requests, a warning on standard error for each key the request doesn't read (the reply is the
# same as without the key), and the nearest names for an unknown one.
set -u
host=$1
cd "$(dirname "$0")/../.." || exit 1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

list=$("$host" requests) || fail "requests: exit status $?"
grep -qx 'getByTags *Finds the art of a search and answers with the objects'"'"' UUIDs\.' <<<"$list" ||
  fail "requests: no line for getByTags in: $list"
grep -qx 'testTokens *Shows how a position formula an+b is read\.' <<<"$list" || fail "requests: no line for testTokens"
[ "$(grep -cvE '^[a-zA-Z-]+  +[A-Z].*\.$' <<<"$list")" -eq 0 ] || fail "requests: a line is not a name and a sentence"

# request|warnings on standard error (lines joined by "\n"), the reply being that of the request
# without the unread keys
cases=(
  'transform|{"tagSearch":"logo","scael":2}|tolv-host: warning: transform does not read "scael"'
  'transform|{"tagSearch":"logo","scale":2}|'
  'getByTags|{"tagsearch":"logo","uid":"u1"}|tolv-host: warning: getByTags does not read "tagsearch"'
  'z-order|{"tagSearch":"logo","numberOfCopies":1,"coppies":2,"x":1}|tolv-host: warning: z-order does not read "coppies"\ntolv-host: warning: z-order does not read "x"'
  'batchCall|{"data":[{"eventType":"com.zelvo.event.rotate","data":{"tagSearch":"logo","angle":9}}]}|tolv-host: warning: rotate does not read "angle"'
  'getByTag|{"tagSearch":"logo"}|tolv-host: unknown request "getByTag": did you mean "getByTags"?'
  'removetags|{}|tolv-host: unknown request "removetags": did you mean "removeTags"?'
  'frobnicate|{}|'
)
for case in "${cases[@]}"; do
  IFS='|' read -r name request warnings <<<"$case"
  reply=$("$host" --open examples/poster.json call "$name" "$request" 2>"$folder/err")
  [ "$(cat "$folder/err")" = "$(printf '%b' "$warnings")" ] ||
    fail "$name $request: standard error \"$(cat "$folder/err")\", expected \"$(printf '%b' "$warnings")\""
  plain=$(jq -c 'with_entries(select(.key | test("^(scael|tagsearch|coppies|x)$") | not))' <<<"$request")
  expected=$("$host" --open examples/poster.json call "$name" "$plain" 2>/dev/null)
  [ "$reply" = "$expected" ] || fail "$name $request: replied $reply, without the unread keys $expected"
done
exit $failed
