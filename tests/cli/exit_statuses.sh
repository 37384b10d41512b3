#!/usr/bin/env bash
# exit_statuses.sh TOLV_HOST: the exit status of each kind of outcome, as a script sees it: 0 done,
# 1 the host failed (or a scenario's check), 2 a command line it can't understand, 3 the plug-in
# answered with an error (for a batch: "errorsPresent"), and for run --replies a step that answered
# an error it doesn't check for.
set -u
host=$1
cd "$(dirname "$0")/../.." || exit 1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

# A scenario of one step, with the step's checks given as JSON members.
scenario() {
  printf '{"steps": [{"script": "getByTags", "request": {"tagSearch": "%s"}%s}]}\n' "$2" "$3" >"$folder/$1.json"
  echo "$folder/$1.json"
}
expected_error=$(scenario expected nothing ', "replyKeys": {"error": "No artwork found"}')
unexpected_error=$(scenario unexpected nothing '')
no_error=$(scenario none logo '')
failed_check=$(scenario failed logo ', "replyKeys": {"error": "No artwork found"}')

# status|arguments (split at blanks; no blank inside one argument)
cases=(
  '0|--open examples/poster.json call getByTags {"tagSearch":"logo"}'
  '3|--open examples/poster.json call getByTags {"tagSearch":"nothing"}'
  '3|call frobnicate'
  '0|call tagNotifyOn'
  '0|--open examples/poster.json call batchCall {"data":[{"eventType":"com.zelvo.event.comment","data":{}}]}'
  '3|--open examples/poster.json call batchCall {"data":[{"eventType":"com.zelvo.event.getByTags","data":{"tagSearch":"nothing"}}]}'
  '3|call batchCall {"data":3}'
  '0|panel getByTags {"tagSearch":"nothing"}'
  '1|--open /nonexistent/document.json call comment'
  '2|call'
  '2|frobnicate'
  "0|--open examples/poster.json run $no_error"
  "0|--open examples/poster.json run $unexpected_error"
  "0|--open examples/poster.json run --replies $expected_error"
  "3|--open examples/poster.json run --replies $unexpected_error"
  "1|--open examples/poster.json run --replies $failed_check"
  '0|requests'
)
for case in "${cases[@]}"; do
  expected=${case%%|*}
  read -r -a arguments <<<"${case#*|}"
  "$host" "${arguments[@]}" >"$folder/out" 2>"$folder/err"
  status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "tolv-host ${arguments[*]}: exit status $status, expected $expected"
    cat "$folder/out" "$folder/err"
    failed=1
  fi
done

# An error nobody checks for is named on standard error.
"$host" --open examples/poster.json run --replies "$unexpected_error" >/dev/null 2>"$folder/err"
grep -qF "step 1: the reply holds an error that the step doesn't check for" "$folder/err" ||
  { echo "no line on the unexpected error: $(cat "$folder/err")"; failed=1; }
exit $failed
