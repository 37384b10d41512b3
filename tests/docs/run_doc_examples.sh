#!/usr/bin/env bash
# run_doc_examples.sh HOST DOC...: runs every example of the documents' console blocks from the
# repository's root, as a reader would type it, with build/host/tolv-host replaced by HOST, and
# compares its whole standard output with the lines shown after it, line for line. In a shown line
# "…" stands for any text of that line (a build time, a path). An example exits with status 3 when
# it calls a request whose shown reply holds an error (or, for a batch, "errorsPresent": true), and
# with 0 otherwise.
set -u
host=$1
shift
cd "$(dirname "$0")/../.."
# The examples that write files write them in /tmp/tolv-docs, as a reader would; it is there from
# the start and goes when the run ends.
trap 'rm -rf /tmp/tolv-docs' EXIT
mkdir -p /tmp/tolv-docs
passed=0
failed=0

# A shown line with "…" standing for any text of the line; the pieces between must appear in order.
line_matches() {
  local actual=$1 shown=$2
  if [[ $shown != *…* ]]; then
    [[ $actual == "$shown" ]]
    return
  fi
  local piece=${shown%%…*}
  [[ $actual == "$piece"* ]] || return 1
  actual=${actual#"$piece"}
  shown=${shown#*…}
  while [[ $shown == *…* ]]; do
    piece=${shown%%…*}
    [[ $actual == *"$piece"* ]] || return 1
    actual=${actual#*"$piece"}
    shown=${shown#*…}
  done
  [[ $actual == *"$shown" ]]
}

# The whole output, line for line: as many lines as shown, each matching its shown line.
matches() {
  local -a actual_lines shown_lines
  mapfile -t actual_lines <<<"$1"
  mapfile -t shown_lines <<<"$2"
  [[ ${#actual_lines[@]} -eq ${#shown_lines[@]} ]] || return 1
  local i
  for i in "${!shown_lines[@]}"; do
    line_matches "${actual_lines[$i]}" "${shown_lines[$i]}" || return 1
  done
}

# The status a reader should see: 3 for a call whose shown reply holds an error, 0 otherwise.
expected_status() {
  local command=$1 shown=$2
  [[ $command == *" call "* && $shown == "{"* ]] || { echo 0; return; }
  if jq -e 'type == "object" and (has("error") or .errorsPresent == true)' <<<"$shown" >/dev/null 2>&1; then
    echo 3
  else
    echo 0
  fi
}

run_example() {
  local doc=$1 command=$2 shown=$3
  if [[ $command != "build/host/tolv-host "* ]]; then
    echo "$doc: an example must start with build/host/tolv-host: $command"
    failed=$((failed + 1))
    return
  fi
  local actual status
  actual=$(eval "timeout 60 \"\$host\" ${command#build/host/tolv-host }" </dev/null)
  status=$?
  shown=${shown%$'\n'}
  if [[ $status -ne $(expected_status "$command" "$shown") ]] || ! matches "$actual" "$shown"; then
    printf '%s: $ %s\n  exit status %d, printed:\n%s\n  shown:\n%s\n' "$doc" "$command" "$status" "$actual" "$shown"
    failed=$((failed + 1))
    return
  fi
  passed=$((passed + 1))
}

for doc in "$@"; do
  inside=0
  command=""
  shown=""
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ $inside -eq 0 ]]; then
      [[ $line == '```console' ]] && inside=1
      continue
    fi
    if [[ $line == '```' || $line == '$ '* ]]; then
      [[ -n $command ]] && run_example "$doc" "$command" "$shown"
      command=""
      shown=""
      if [[ $line == '```' ]]; then
        inside=0
      else
        command=${line#'$ '}
      fi
      continue
    fi
    shown+="$line"$'\n'
  done <"$doc"
done

echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
