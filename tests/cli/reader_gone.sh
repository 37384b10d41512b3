#!/usr/bin/env bash
# reader_gone.sh TOLV_HOST DOCUMENT: a reader gone from standard output, or from an output, stops
# what tolv-host writes there, never what it does. The command runs to its end (every step of a
# scenario: the last one's tag is in the saved document), every other output is written as it is
# with a reader, and then SIGPIPE ends the run (status 141) without a message and with the run's
# temporary folder removed. With SIGPIPE ignored at start, the same outputs are written, and the
# failures are said: status 1. What tolv-host prints goes out in whole pieces: a long scenario's
# replies, into a file and into a pipe, take no more write calls than a 4 KB buffer would (counted
# by strace; left out where it can't trace).
#
# The readers gone: `head -2` after the first lines of a scenario whose replies outrun the pipe,
# and, for the calls, a pipe whose reader went before the host started, so that each write finds
# it gone.
# Outputs into /dev/stdout and /dev/fd/3 run out of reach of the machine's /dev (own_dev.sh).
set -u
host=$1
document=$2
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/scratch_folder.sh"
source "$(dirname "$0")/own_dev.sh"
# The host may run as nobody (own_dev.sh), who writes the outputs here too.
chmod 777 "$folder"
mkdir tmp
chmod 777 tmp
export TMPDIR=$folder/tmp
cp "$document" poster.ai
chmod 644 poster.ai
# A scenario whose replies (about 240 KB) outrun a pipe and a reader's first read; its last step
# tags the logo "last step".
jq -n '{description: "long", steps: ([range(2000) | {script: "getByTags", request: {tagSearch: "logo"}}] +
  [{script: "setTags", request: {tagSearch: "logo", tags: ["last step"]}}])}' >long.json

# Descriptor 5: a pipe whose reader has gone, and which never gets one (a FIFO opened for reading
# and writing, then for writing, then closed for reading).
mkfifo gone-fifo
exec 4<>gone-fifo 5>gone-fifo 4<&-

# NAME READER ARGUMENT...: the host's command line, its standard output read by READER (head: the
# first two lines; gone: no reader; file: a file, while --save goes into descriptor 3, a pipe whose
# reader has gone). Each output file is compared with the same command's with a reader; the reference
# run of `stdout` writes the render into a file instead.
while read -r -a row; do
  name=${row[0]}
  reader=${row[1]}
  arguments=("${row[@]:2}")
  reference=("${arguments[@]/#saved.ai/ref-saved.ai}")
  reference=("${reference[@]/#render.png/ref-render.png}")
  reference=("${reference[@]/#actions.log/ref-actions.log}")
  reference=("${reference[@]/#\/dev\/stdout/ref-render.png}")
  reference=("${reference[@]/#\/dev\/fd\/3/ref-saved.ai}")
  rm -f ref-*
  timeout 60 "$host" "${reference[@]}" >reply 2>error || fail "$name with a reader: exit status $?: $(cat error)"
  [ "$name" != run ] || grep -q '"last_step"' ref-saved.ai ||
    fail "$name with a reader: the last step's tag is not in the saved document"
  for signal in default ignore; do
    rm -f saved.ai render.png actions.log
    run=(timeout 60 env "--$signal-signal=PIPE" "${own_dev[@]}" "$host" "${arguments[@]}")
    case $reader in
    head)
      "${run[@]}" 2>error | head -2 >/dev/null
      status=${PIPESTATUS[0]}
      ;;
    gone)
      "${run[@]}" >&5 2>error
      status=$?
      ;;
    file)
      "${run[@]}" 3>&5 >printed 2>error
      status=$?
      cmp -s printed reply || fail "$name, SIGPIPE $signal: printed $(head -c 80 printed)"
      ;;
    esac
    case="$name, SIGPIPE $signal: exit status $status"
    if [ "$signal" = default ]; then
      [ "$status" -eq 141 ] && [ ! -s error ] || fail "$case: $(cat error)"
    else
      wanted=()
      [[ " ${arguments[*]} " != *" /dev/stdout "* ]] || wanted+=("tolv-host: /dev/stdout: cannot be written: Broken pipe")
      [[ " ${arguments[*]} " != *" /dev/fd/3 "* ]] || wanted+=("tolv-host: /dev/fd/3: cannot be written: Broken pipe")
      [ "$reader" = file ] || wanted+=("tolv-host: can't write to standard output: Broken pipe")
      [ "$status" -eq 1 ] && [ "$(cat error)" = "$(printf '%s\n' "${wanted[@]}")" ] || fail "$case: $(cat error)"
    fi
    for output in saved.ai render.png actions.log; do
      [ -e "ref-$output" ] && [[ " ${arguments[*]} " == *" $output "* ]] || continue
      cmp -s "$output" "ref-$output" || fail "$case: $output not written as with a reader"
    done
    [ -z "$(ls -A tmp)" ] || fail "$case: left $(ls -A tmp)"
  done
done <<'EOF'
run    head --open poster.ai --save saved.ai run --replies long.json
call   gone --open poster.ai --save saved.ai --render render.png --action-log actions.log call comment
panel  gone --open poster.ai --save saved.ai --render render.png --action-log actions.log panel comment
stdout gone --open poster.ai --save saved.ai --action-log actions.log --render /dev/stdout call comment
fd3    file --open poster.ai --save /dev/fd/3 --render render.png --action-log actions.log call comment
EOF

# The write calls of a long scenario's replies, into a file and into a pipe: no more than a 4 KB
# buffer makes, and one more for the end.
if strace -o /dev/null true 2>/dev/null; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  for into in file pipe; do
    if [ "$into" = file ]; then
      strace -f -c -e trace=write -o counts "$host" --open poster.ai run --replies long.json >printed
    else
      strace -f -c -e trace=write -o counts "$host" --open poster.ai run --replies long.json | cat >printed
    fi
    writes=$(awk '$NF == "write" { print $4 }' counts)
    bound=$(($(wc -c <printed) / 4096 + 2))
    [ -n "$writes" ] && [ "$writes" -le "$bound" ] ||
      fail "replies into a $into: ${writes:-no} write calls for $(wc -c <printed) bytes, more than $bound"
  done
else
  echo "note: strace can't trace processes here, no count of write calls"
fi
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
