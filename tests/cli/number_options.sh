#!/usr/bin/env bash
# number_options.sh HOST: every number option reads one decimal number, with no sign, space,
# leading zero or other base, and refuses anything else in words with status 2.
set -u
host=$1
cd "$(dirname "$0")/../.." || exit 1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

# The arguments that give each option a value, and what its refusal says.
declare -A before=(
  [--render-resolution]="--open examples/poster.json --render $folder/out.png"
  [--render-artboard]="--open tests/cli/render_artboard.json --render $folder/out.png"
  [--seed]=""
)
declare -A refusal=(
  [--render-resolution]="--render-resolution needs pixels per inch above 0 and at most 10000, written as a decimal number"
  [--render-artboard]="--render-artboard needs an artboard number from 1, written in decimal digits"
  [--seed]="--seed needs a whole number from 0 to 4294967295, written in decimal digits"
)

# option|value|ok or refused
cases=(
  '--render-resolution|72|ok'
  '--render-resolution|36.5|ok'
  '--render-resolution|1e2|ok'
  '--render-resolution|0.5|ok'
  '--render-resolution|0x10|refused'
  '--render-resolution| 72|refused'
  '--render-resolution|72 |refused'
  '--render-resolution|+72|refused'
  '--render-resolution|072|refused'
  '--render-resolution|.5|refused'
  '--render-resolution|72.|refused'
  '--render-resolution|1e|refused'
  '--render-resolution|inf|refused'
  '--render-resolution|nan|refused'
  '--render-resolution|1e-400|refused'
  '--render-artboard|2|ok'
  '--render-artboard|01|refused'
  '--render-artboard|+1|refused'
  '--render-artboard| 1|refused'
  '--render-artboard|0x1|refused'
  '--render-artboard|1.0|refused'
  '--render-artboard|1e0|refused'
  '--seed|0|ok'
  '--seed|4294967295|ok'
  '--seed|0x10|refused'
  '--seed|+7|refused'
  '--seed| 7|refused'
  '--seed|07|refused'
  '--seed|-3|refused'
  '--seed|4294967296|refused'
  '--seed|99999999999999999999999|refused'
)
for case in "${cases[@]}"; do
  IFS='|' read -r option value expected <<<"$case"
  # shellcheck disable=SC2086 # the arguments before the option are split at blanks on purpose
  error=$(timeout 60 "$host" ${before[$option]} "$option" "$value" call comment 2>&1 >/dev/null)
  status=$?
  if [[ $expected == ok && $status -ne 0 ]]; then
    echo "$option \"$value\": refused (status $status): $error"
    failed=1
  elif [[ $expected == refused && ($status -ne 2 || $error != *"${refusal[$option]}, not \"$value\""*) ]]; then
    echo "$option \"$value\": status $status, not refused in words: $error"
    failed=1
  fi
done
[[ $failed == 0 ]] && echo "number_options: ok"
exit $failed
