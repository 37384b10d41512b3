#!/usr/bin/env bash
# interrupted_writes.sh TOLV_HOST DOCUMENT: SIGTERM and SIGINT stop a copy under way. copyFile of a
# folder of many small files and of one large file, each write slowed by strace, is signalled once
# its copy has appeared beside the destination: tolv-host ends by the signal within two seconds,
# without a reply, and leaves nothing at the destination and nothing beside it. So does an export
# of a PNG of several bands, signalled once its file has appeared beside the target, which stays as
# it was. Skipped (77) where strace can't trace.
set -u
host=$1
document=$2
source "$(dirname "$0")/traced.sh"
# The export's private folder goes here, so that what it leaves shows.
export TMPDIR=$folder/tmp
mkdir tmp copies out

failed=0
fail() {
  echo "interrupted_writes: $*"
  failed=1
}

# interrupted SIGNAL BESIDE STRACE-OPTION... -- ARGUMENT...: runs tolv-host with the arguments under
# strace with the options, and sends the signal to tolv-host itself once a file or folder of the
# writers' (.zelvo-*) stands in the folder BESIDE. It must end by the signal within two seconds,
# without a reply; one still running then is killed, so that a failure costs no more time.
interrupted() {
  local signal=$1 beside=$2 options=() tracer traced deadline status
  shift 2
  while [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  shift
  # Started in the background, a command ignores SIGINT and SIGQUIT unless they are set back.
  env --default-signal=INT,QUIT strace -f -qq -o /dev/null "${options[@]}" "$host" "$@" >reply 2>error &
  tracer=$!
  for _ in $(seq 3000); do
    compgen -G "$beside/.zelvo-*" >/dev/null || [ -z "$(jobs -pr)" ] && break
    sleep 0.01
  done
  traced=$(pgrep -P "$tracer")
  if ! compgen -G "$beside/.zelvo-*" >/dev/null || [ -z "$traced" ]; then
    fail "$signal, ${*: -1}: nothing appeared beside the target: $(cat reply error)"
    kill -s KILL "${traced:-$tracer}" 2>/dev/null
    wait "$tracer" 2>/dev/null
    return
  fi
  kill -s "$signal" "$traced"
  # In microseconds, by the clock: a loaded machine stretches each sleep.
  deadline=$((${EPOCHREALTIME/./} + 2000000))
  while kill -0 "$traced" 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do sleep 0.01; done
  if kill -0 "$traced" 2>/dev/null; then
    fail "$signal, ${*: -1}: still running two seconds after the signal"
    kill -s KILL "$traced"
    wait "$tracer" 2>/dev/null
    return
  fi
  wait "$tracer"
  status=$?
  # strace ends as tolv-host ended.
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal, ${*: -1}: exit status $status"
  [ ! -s reply ] || fail "$signal, ${*: -1}: replied $(cat reply)"
}
# Each write waits 25 ms: a copy of 160 files or chunks takes four seconds at least.
slowed=(-e trace=write -e inject=write:delay_exit=25000)
copy_request() { printf '{"source":"%s","destination":"copies/%s"}' "$1" "$2"; }
# nothing_left NAME: nothing stands at copies/NAME, nor beside it; what a failed case left is
# removed, so that the next case starts from nothing.
nothing_left() {
  [ ! -e "copies/$1" ] || fail "the interrupted copy stands at copies/$1"
  [ -z "$(ls -A copies)" ] || fail "left beside copies/$1: $(ls -A copies)"
  rm -rf copies/{*,.zelvo-*} tmp/*
}

mkdir many
for n in {1..160}; do printf '%s\n' "$n" >"many/note-$n.txt"; done
# 160 chunks of the file copy's 256 KiB.
head -c 40M /dev/zero >large.bin
for signal in TERM INT; do
  interrupted "$signal" copies "${slowed[@]}" -- call copyFile "$(copy_request "$folder/many" many)"
  nothing_left many
  interrupted "$signal" copies "${slowed[@]}" -- call copyFile "$(copy_request "$folder/large.bin" large.bin)"
  nothing_left large.bin
done

# The export's file is held once it has appeared beside the target (the call that made it waits
# half a second), and the signal comes then. Two bands of rows at this size.
printf 'old\n' >out/poster.png
cp out/poster.png old.png
rm -rf tmp/*
interrupted TERM out -P "$folder/out" -e trace=openat -e inject=openat:delay_exit=500000 -- \
  --open "$document" call exportFile '{"formats":["png"],"folderPath":"out","fileName":"poster","scale":4}'
[ "$(ls -A out)" = poster.png ] || fail "the interrupted export left $(ls -A out)"
cmp -s out/poster.png old.png || fail "the interrupted export replaced its target: $(file -b out/poster.png)"
[ -z "$(ls -A tmp)" ] || fail "the interrupted export left $(find tmp -mindepth 1)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
