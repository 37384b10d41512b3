#!/usr/bin/env bash
# run_doc_examples.sh HOST DOC...: runs every example of the documents' console blocks from the
# repository's root, as a reader would type it, with build/host/tolv-host replaced by HOST, and
# compares its standard output with the lines shown after it. In a shown line "…" stands for any
# text (a build time, a path). An example must exit with status 0.
set -u
host=$1
shift
cd "$(dirname "$0")/../.."
passed=0
failed=0

# The shown text with "…" standing for any text; the pieces between must appear in order.
matches() {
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
  if [[ $status -ne 0 ]] || ! matches "$actual" "$shown"; then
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
