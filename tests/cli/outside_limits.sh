#!/usr/bin/env bash
# outside_limits.sh HOST DOCUMENT: tolv-host within the limits and signals of its surroundings.
# A FIFO given as a document or a swatch library is refused by name instead of waited on; the
# host runs under an address-space limit of 4 GB; an export at a file-size limit fails and an
# export interrupted by SIGINT ends with the signal's status, both leaving nothing behind in the
# temporary folder or beside the target; an export over a file keeps its permissions.
set -u
host=$1
document=$2
source "$(dirname "$0")/scratch_folder.sh"
fail() { echo "outside_limits: $*" >&2; exit 1; }
# Each run's temporary files go here, so that leftovers show.
export TMPDIR="$folder/tmp"
mkdir tmp out
expect_nothing_left() {
  local left
  left=$(ls -A tmp; ls -A out | grep -v -x -e 'keep.pdf')
  [ -z "$left" ] || fail "$1 left behind: $left"
}

mkfifo pipe.json
for option in --open --swatch-library; do
  error=$(timeout 20 "$host" "$option" pipe.json call comment 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$option with a FIFO: exit status $status: $error"
  grep -qF "pipe.json: is not a regular file" <<<"$error" || fail "$option with a FIFO: $error"
done

# The address sanitizer reserves terabytes of shadow memory: a build with it can't run so limited.
if ! nm "$host" 2>/dev/null | grep -q __asan_init; then
  (ulimit -v 4000000 && timeout 60 "$host" --version) >/dev/null 2>tmp-error || fail "ulimit -v: $(cat tmp-error)"
  (ulimit -v 4000000 && timeout 60 "$host" --open "$document" call getAllTags '{}') >/dev/null 2>tmp-error ||
    fail "ulimit -v: $(cat tmp-error)"
  rm -f tmp-error
fi

request='{"formats": ["pdf"], "folderPath": "out", "fileName": "keep", "artboardRange": "1"}'
timeout 60 "$host" --open "$document" call exportFile "$request" >/dev/null || fail "the export failed"
chmod 600 out/keep.pdf
timeout 60 "$host" --open "$document" call exportFile "$request" >/dev/null || fail "the second export failed"
[ "$(stat -c %a out/keep.pdf)" = 600 ] || fail "the export left its target $(stat -c %a out/keep.pdf)"
expect_nothing_left "an export"

cp out/keep.pdf kept.pdf
(ulimit -f 1 && exec timeout 60 "$host" --open "$document" call exportFile "$request") >/dev/null 2>tmp-error
status=$?
[ "$status" -le 1 ] || fail "at a file-size limit: exit status $status: $(cat tmp-error)"
rm -f tmp-error
cmp -s out/keep.pdf kept.pdf || fail "the export at a file-size limit changed its target"
expect_nothing_left "an export at a file-size limit"

# Interrupted once the export has made its private folder.
timeout 120 "$host" --open "$document" call exportFile '{"formats": ["pdf", "eps", "svg", "ai", "pdf", "eps", "svg",
  "ai"], "folderPath": "out", "fileName": "many"}' >/dev/null 2>&1 &
pid=$!
for _ in $(seq 3000); do
  [ -n "$(find tmp -name 'zelvoExport.*' 2>/dev/null)" ] && break
  sleep 0.01
done
[ -n "$(find tmp -name 'zelvoExport.*' 2>/dev/null)" ] || fail "no private export folder was made"
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" -eq 130 ] || fail "interrupted: exit status $status, expected 130"
expect_nothing_left "an interrupted export"
