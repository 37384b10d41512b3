#!/usr/bin/env bash
# interrupted_writes.sh TOLV_HOST DOCUMENT: SIGTERM, SIGINT, SIGHUP and SIGQUIT stop a copy under
# way. copyFile of a folder of many small files and of one large file, each write slowed by strace,
# is signalled once its copy has appeared beside the destination: tolv-host ends by the signal
# within two seconds, without a reply, and leaves nothing at the destination, nothing beside it and
# nothing in its temporary folder. So does a copy signalled during its flush to the disk, slowed by
# strace, once the flush is over, and an export of a PNG of several bands, signalled once its file
# has appeared beside the target, which stays as it was. An interruption the host ignores lets the
# copy end as asked. SIGTERM just as the run's temporary folder is made, and while it is removed at
# the end, leaves no folder behind, and SIGTERM just as the host's writer makes its file no file.
# Skipped (77) where strace can't trace.
set -u
host=$1
document=$2
source "$(dirname "$0")/traced.sh"
# The export's private folder goes here, so that what it leaves shows.
export TMPDIR=$folder/tmp
mkdir tmp copies out

source "$(dirname "$0")/checks.sh"

# interrupted SIGNAL READY SECONDS STRACE-OPTION... -- ARGUMENT...: runs tolv-host with the
# arguments under strace with the options, and sends the signal to tolv-host itself once `READY PID`
# holds of it. It must end by the signal within the seconds, without a reply; one still running then
# is killed, so that a failure costs no more time.
interrupted() {
  local signal=$1 ready=$2 seconds=$3 options=() tracer traced="" deadline status
  shift 3
  while [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  shift
  # Started in the background, a command ignores SIGINT and SIGQUIT unless they are set back. The
  # subshell keeps the shell's word on how strace ended (Hangup, Quit) out of the test's output.
  (
    env --default-signal=INT,QUIT strace -f -qq -o /dev/null "${options[@]}" "$host" "$@" >reply 2>error
    echo $? >status
  ) 2>/dev/null &
  tracer=$!
  for _ in $(seq 3000); do
    traced=$(pgrep -P "$(pgrep -P "$tracer")")
    [ -n "$traced" ] && "$ready" "$traced" && break
    [ -z "$(jobs -pr)" ] && break
    sleep 0.01
  done
  if [ -z "$traced" ] || ! "$ready" "$traced"; then
    fail "$signal, ${*: -1}: never $ready: $(cat reply error)"
    # strace itself when tolv-host never started, so that the subshell waits no longer.
    kill -s KILL "${traced:-$(pgrep -P "$tracer")}" 2>/dev/null
    wait "$tracer" 2>/dev/null
    return
  fi
  kill -s "$signal" "$traced"
  # In microseconds, by the clock: a loaded machine stretches each sleep.
  deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
  while kill -0 "$traced" 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do sleep 0.01; done
  if kill -0 "$traced" 2>/dev/null; then
    fail "$signal, ${*: -1}: still running $seconds seconds after the signal"
    kill -s KILL "$traced"
    wait "$tracer" 2>/dev/null
    return
  fi
  wait "$tracer"
  status=$(cat status)
  # strace ends as tolv-host ended.
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal, ${*: -1}: exit status $status"
  [ ! -s reply ] || fail "$signal, ${*: -1}: replied $(cat reply)"
}
# What `interrupted` waits for: a file or folder of the writers' (.zelvo-*) beside the copies or
# the export's target, or tolv-host held in the system call `held_call` names (its number).
beside_copies() { compgen -G "copies/.zelvo-*" >/dev/null; }
beside_export() { compgen -G "out/.zelvo-*" >/dev/null; }
beside_save() { compgen -G "saved/.tolv-*" >/dev/null; }
held_in_call() {
  local number _
  read -r number _ <"/proc/$1/syscall" 2>/dev/null && [ "$number" = "$held_call" ]
}
# Or held in it once the run's temporary folder is made, and, for a listing, listing that folder
# (its first argument is the descriptor listed): the moments of the folder's making and removal.
on_run_folder() {
  local number descriptor _
  held_in_call "$1" && compgen -G "tmp/tolv-host-*" >/dev/null || return 1
  read -r number descriptor _ <"/proc/$1/syscall" 2>/dev/null
  [ "$number" != "$listing_call" ] || [[ $(readlink "/proc/$1/fd/$((descriptor))") == */tmp/tolv-host-* ]]
}
# Each write waits 25 ms: a copy of 160 files or chunks takes four seconds at least.
slowed=(-e trace=write -e inject=write:delay_exit=25000)
copy_request() { printf '{"source":"%s","destination":"copies/%s"}' "$1" "$2"; }
# nothing_left NAME: nothing stands at copies/NAME, nor beside it, nor in the temporary folder of the
# run; what a failed case left is removed, so that the next case starts from nothing.
nothing_left() {
  [ ! -e "copies/$1" ] || fail "the interrupted copy stands at copies/$1"
  [ -z "$(ls -A copies)" ] || fail "left beside copies/$1: $(ls -A copies)"
  [ -z "$(ls -A tmp)" ] || fail "the copy to copies/$1 left $(ls -A tmp) in the temporary folder"
  rm -rf copies/{*,.zelvo-*} tmp/*
}

mkdir many
for n in {1..160}; do printf '%s\n' "$n" >"many/note-$n.txt"; done
# 160 chunks of the file copy's 256 KiB.
head -c 40M /dev/zero >large.bin
# SIGQUIT ends a process with a core file, which is not asked for here.
ulimit -c 0
for signal in TERM INT HUP QUIT; do
  interrupted "$signal" beside_copies 2 "${slowed[@]}" -- call copyFile "$(copy_request "$folder/many" many)"
  nothing_left many
  interrupted "$signal" beside_copies 2 "${slowed[@]}" -- call copyFile "$(copy_request "$folder/large.bin" large.bin)"
  nothing_left large.bin
done

# One that comes while the copy is flushed to the disk, which takes seconds on a busy disk, still
# stops it: the file's own flush, and the one flush of a folder's copy. Held 1.5 s longer by strace,
# the flush runs to its end before the copy can stop, so ten seconds are allowed.
# The run's temporary folder is made by mkdtemp's mkdir (mkdirat where there is no mkdir) and
# removed at the end after a listing of what it holds (getdents64).
case $(uname -m) in
x86_64) flush_calls=(fsync:74 syncfs:306) folder_calls=(mkdir:83 getdents64:217) listing_call=217 ;;
aarch64) flush_calls=(fsync:82 syncfs:267) folder_calls=(mkdirat:34 getdents64:61) listing_call=61 ;;
*)
  flush_calls=() folder_calls=()
  echo "interrupted_writes: no system call numbers for $(uname -m): flushes and the run's folder not interrupted"
  ;;
esac
for call in "${flush_calls[@]}"; do
  held_call=${call#*:}
  source=$([ "${call%:*}" = fsync ] && echo large.bin || echo many)
  interrupted TERM held_in_call 10 -e trace="${call%:*}" -e inject="${call%:*}":delay_exit=1500000:when=1 -- \
    call copyFile "$(copy_request "$folder/$source" "$source")"
  nothing_left "$source"
done

# The run's temporary folder is left at no moment: not when the signal comes just as the folder is
# made, nor while it is removed at the end (each call held 1.5 s once done). The run fails to open
# its document, so that it replies nothing, and ends.
for call in "${folder_calls[@]}"; do
  held_call=${call#*:}
  interrupted TERM on_run_folder 10 -e trace="${call%:*}" -e inject="${call%:*}":delay_exit=1500000:when=1 -- \
    --open "$folder/no-document.ai" call comment
  [ -z "$(ls -A tmp)" ] || fail "TERM in ${call%:*} of the run's folder: left $(ls -A tmp)"
  rm -rf tmp/*
done

# An interruption the host ignores is dropped, and stops nothing: the copy goes on to the end.
env --ignore-signal=INT strace -f -qq -o /dev/null "${slowed[@]}" "$host" call copyFile \
  "$(copy_request "$folder/many" many)" >reply 2>error &
tracer=$!
for _ in $(seq 3000); do
  beside_copies && break
  sleep 0.01
done
kill -s INT "$(pgrep -P "$tracer")" 2>/dev/null || fail "ignored INT: nothing appeared beside the copy"
wait "$tracer"
[ "$(cat reply)" = '{"copySuccessful":true,"eventType":"copyFile"}' ] || fail "ignored INT: replied $(cat reply error)"
diff -r many copies/many >/dev/null || fail "ignored INT: copies/many is not the copy of many"
rm -rf copies/* tmp/*

# The export's file is held once it has appeared beside the target (the call that made it waits
# half a second), and the signal comes then. Two bands of rows at this size; the one under way is
# finished first, which takes a while on a busy machine.
printf 'old\n' >out/poster.png
cp out/poster.png old.png
rm -rf tmp/*
interrupted TERM beside_export 5 -P "$folder/out" -e trace=openat -e inject=openat:delay_exit=500000 -- \
  --open "$document" call exportFile '{"formats":["png"],"folderPath":"out","fileName":"poster","scale":4}'
[ "$(ls -A out)" = poster.png ] || fail "the interrupted export left $(ls -A out)"
cmp -s out/poster.png old.png || fail "the interrupted export replaced its target: $(file -b out/poster.png)"
[ -z "$(ls -A tmp)" ] || fail "the interrupted export left $(find tmp -mindepth 1)"

# The host's own writer (saveFile's) lists its new file for removal as it makes it: a signal that
# comes just as the file is made, held then, leaves nothing beside the target either.
mkdir saved
interrupted TERM beside_save 5 -P "$folder/saved" -e trace=openat -e inject=openat:delay_exit=500000 -- \
  --open "$document" call saveFile '{"outputPath":"saved","fileName":"poster.ai"}'
[ -z "$(find saved tmp -mindepth 1)" ] || fail "the interrupted save left $(find saved tmp -mindepth 1)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
