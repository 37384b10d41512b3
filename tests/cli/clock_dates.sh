#!/usr/bin/env bash
# clock_dates.sh TOLV_HOST: --fixed-clock takes only days of the calendar and times of day that
# exist, leap days by the Gregorian rule, written in the one form of the documentation (a
# four-digit year, two digits for each other field, a Z); anything else is a command line it can't
# understand (exit status 2), never a time carried into the next day or month nor a year or field
# read from other digits.
set -u
host=$1
cd "$(dirname "$0")/../.." || exit 1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

refused=(
  2026-02-30T10:00:00Z 2026-02-29T10:00:00Z 2100-02-29T10:00:00Z 2026-04-31T10:00:00Z
  2026-13-01T10:00:00Z 2026-00-10T10:00:00Z 2026-01-00T10:00:00Z
  2026-12-13T24:00:00Z 2026-12-13T10:60:00Z 2026-12-13T10:00:60Z 2026-12-13T-1:00:00Z
  -001-01-01T00:00:00Z +024-01-01T00:00:00Z 12024-01-01T00:00:00Z 2024-1-1T00:00:00Z 2024-01-01T0:00:00Z
  2024-01-01T00:00:0Z 2024-01-01T00:+1:00Z "2024-01-01T00: 0:00Z" " 2024-01-01T00:00:00Z"
  2024-01-01T00:00:00 2024-01-01T00:00:00.5 2024-01-01T00:00:00z 2024-01-01t00:00:00Z 2024-01-01T00:00:00+00:00
)
for clock in "${refused[@]}"; do
  "$host" --fixed-clock "$clock" call counters '{"method":"list"}' >/dev/null 2>"$folder/err"
  status=$?
  if [ "$status" -ne 2 ] || ! grep -qF -- "--fixed-clock needs a time like" "$folder/err"; then
    echo "--fixed-clock $clock: exit status $status, expected 2 and a refusal: $(cat "$folder/err")"
    failed=1
  fi
done

# The plug-in sees exactly the day and time given: the file name's time stamp shows them.
accepted=(2028-02-29T10:00:00Z 2000-02-29T23:59:59Z 2026-12-31T00:00:00Z 9999-12-31T23:59:59Z)
for clock in "${accepted[@]}"; do
  stamp=$(tr -d -- '-:TZ' <<<"$clock")
  request='{"formats":["png"],"testExport":true,"folderPath":"'$folder'","fileName":[{"command":"time_stamp"}]}'
  reply=$(TZ=UTC0 "$host" --open examples/poster.json --fixed-clock "$clock" call exportFile "$request" 2>&1)
  if ! grep -qF "\"fileName\":\"$stamp\"" <<<"$reply"; then
    echo "--fixed-clock $clock: expected the time stamp $stamp: $reply"
    failed=1
  fi
done
exit $failed
