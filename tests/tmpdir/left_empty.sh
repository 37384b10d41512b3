#!/usr/bin/env bash
# left_empty.sh FOLDER: FOLDER, the TMPDIR every test ran with, must be empty once they end, and is
# then removed; else lists what was left (kept there to be looked at; the next run's fresh.sh
# removes it).
set -uo pipefail
[ -d "$1" ] || { echo "$1 is gone"; exit 1; }
left=$(find "$1" -mindepth 1 -maxdepth 1 -printf '%M %u %P\n' | sort -k3)
[ -z "$left" ] && rmdir "$1" && exit 0
printf 'the tests left in %s:\n%s\n' "$1" "$left"
exit 1
