#!/usr/bin/env bash
# stream_outputs.sh TOLV_HOST DOCUMENT: tolv-host's own outputs (--save, --render, --action-log)
# go where a shell's `>` puts them. /dev/stdout, /dev/stderr, /dev/fd/3 and /proc/self/fd/3, and a
# link to one, are written into the descriptor the host was given, whatever it is: a pipe, a
# regular file (at its offset: after what a file opened to append holds; a longer file open to read
# and write ends where the output ends), a FIFO the shell opened; without /proc the first three are
# named by their spelling, and /dev's links stay links; the reply of `call` comes first on standard
# output; a descriptor that wasn't open when the host started fails the write, even once a
# descriptor of the host's own holds its number, and a pipe whose reader has gone ends
# tolv-host by SIGPIPE, leaving nothing behind. Each output is read back whole and compared with
# the same output written to a file. Standard output closed or full fails every command that prints
# (what a call did stands), and a reply is out before tolv-host waits for a FIFO's reader, while a
# closed standard output's number is taken by none of the files it opens. saveFile refuses
# /dev/stdout and /dev/stderr, which lead into the descriptors. A FIFO or a
# character device in a folder, or a link to one, is written into (a reader attached to
# the FIFO gets the output, the device stays a device); a block device or a socket there, or a link
# to one, is refused with exit status 1 and a message that names it, and left as it was. In a
# folder with the sticky bit that others may write, another user's FIFO is not written into, also
# through a link of the user's own, while the user's own is.
#
# The host runs out of reach of the machine's /dev (own_dev.sh). The devices are made in the test's
# own folder, with a number nothing uses for the block device, and left out where mknod is refused,
# as the sticky folder is without the superuser; sockets are left out without python3 to bind them.
set -u
host=$1
document=$2
folder=$(mktemp -d)
reader=
stop_reader() {
  [ -n "$reader" ] || return 0
  kill "$reader" 2>/dev/null
  wait "$reader" 2>/dev/null
  reader=
}
trap 'stop_reader; rm -rf "$folder"' EXIT
cd "$folder" || exit 1
chmod 755 "$folder"
cp "$document" poster.ai
chmod 644 poster.ai

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/own_dev.sh"

# Each output, and what it holds as written to a file. The action log takes an export, which plays
# an action; the others follow a comment, as does the empty action log (empty-log).
declare -A option=([save]=--save [render]=--render [log]=--action-log [empty-log]=--action-log)
declare -A holds=([save]=reference.ai [render]=reference.png [log]=reference.log)
mkdir exports
chmod 777 exports
# write_output [RUN...] OUTPUT PATH: the host, run through RUN when given, writes the output to the
# path.
write_output() {
  local run=("${@:1:$#-2}") output=${*:$#-1:1} path=${*:$#}
  local request=(call comment)
  [ "$output" != log ] ||
    request=(call exportFile '{"formats":["ai"],"folderPath":"exports","fileName":"poster","artboardRange":"1"}')
  timeout 60 "${run[@]}" "$host" --open poster.ai "${option[$output]}" "$path" "${request[@]}"
}
# The action log names the run's own temporary folder.
same_log() { sed -E -i 's#/tolv-host-[^/"]*/zelvoExport\.[^/"]*/#/TEMP/#g' "$1"; }
for output in save render log; do
  write_output "$output" "${holds[$output]}" >"reply-$output" || fail "$output to a file: exit status $?"
done
jq -e '.event == "adobe_saveACopyAs"' reference.log >/dev/null || fail "no action in the log: $(head -c 200 reference.log)"
same_log reference.log

# into_descriptor FD OUTPUT PATH: the host, run through `run`, writes the output to the path, its
# descriptor FD (1, 2 or 3) open on what descriptor 4 is, the others on out-1, out-2 and out-3.
into_descriptor() {
  case $1 in
  1) write_output "${run[@]}" "$2" "$3" 1>&4 2>out-2 3>out-3 4>&- ;;
  2) write_output "${run[@]}" "$2" "$3" 2>&4 1>out-1 3>out-3 4>&- ;;
  3) write_output "${run[@]}" "$2" "$3" 3>&4 1>out-1 2>out-2 4>&- ;;
  esac
}
# start_reader FIFO: a reader on the FIFO, what it reads into `captured`.
start_reader() {
  timeout 60 cat "$1" >captured &
  reader=$!
}
# reader_done WHAT: the reader has seen the end of its stream within five seconds; stopped anyway.
reader_done() {
  for _ in $(seq 50); do
    kill -0 "$reader" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$reader" 2>/dev/null || fail "$1: the FIFO's reader still waits"
  stop_reader
}
# got WHAT WANTED: the output captured is the file WANTED.
got() {
  [ "${1%% *}" != log ] || same_log captured
  cmp -s captured "$2" || fail "$1: got $(head -c 80 captured | tr -c '[:print:]' .) ($(wc -c <captured) bytes)"
}

# OUTPUT PATH KIND [hidden]: the path names a descriptor open on a KIND (a regular file, the same to
# append after a line of its own, a longer file open to read and write, which then ends where the
# output ends, a pipe, a FIFO the shell opened); each name meets each kind, and each output each
# name. fd-3 is a link to /dev/fd/3. With "hidden" the host runs without /proc (no_proc): the
# descriptors are named by their spelling alone, and /dev's links stay links.
ln -s /dev/fd/3 fd-3
while read -r output path kind proc; do
  case $path in
  /dev/stdout) fd=1 ;;
  /dev/stderr) fd=2 ;;
  *) fd=3 ;;
  esac
  case="$output to $path ($kind${proc:+, /proc $proc})"
  run=("${own_dev[@]}")
  if [ -n "$proc" ]; then
    [ "${#no_proc[@]}" -gt 0 ] || continue
    run=("${no_proc[@]}")
  fi
  rm -f captured stream out-1 out-2 out-3 dev-links
  case $kind in
  file)
    into_descriptor "$fd" "$output" "$path" 4>captured
    status=$?
    ;;
  longer)
    head -c 20000 /dev/zero | tr '\0' x >captured
    into_descriptor "$fd" "$output" "$path" 4<>captured
    status=$?
    ;;
  append)
    printf 'kept\n' >captured
    into_descriptor "$fd" "$output" "$path" 4>>captured
    status=$?
    ;;
  pipe)
    into_descriptor "$fd" "$output" "$path" 4>&1 | cat >captured
    status=${PIPESTATUS[0]}
    ;;
  fifo)
    mkfifo stream
    start_reader stream
    into_descriptor "$fd" "$output" "$path" 4>stream
    status=$?
    reader_done "$case"
    ;;
  esac
  [ "$status" -eq 0 ] || fail "$case: exit status $status: $(cat out-2 2>/dev/null)"
  [ -z "$proc" ] || [ "$(grep -c ' symbolic link$' dev-links)" -eq 3 ] || fail "$case: /dev now holds $(cat dev-links)"
  {
    [ "$kind" != append ] || printf 'kept\n'
    [ "$fd" -ne 1 ] || cat "reply-$output"
    cat "${holds[$output]}"
  } >wanted
  got "$case" wanted
done <<'EOF'
save   /dev/stdout      pipe
save   /dev/stderr      file
save   /dev/fd/3        fifo
save   /proc/self/fd/3  append
save   fd-3             pipe
render /dev/stdout      fifo
render /dev/stderr      pipe
render /dev/fd/3        file
render /proc/self/fd/3  pipe
log    /dev/stdout      file
log    /dev/stderr      fifo
log    /dev/fd/3        pipe
log    /proc/self/fd/3  fifo
save   /dev/stdout      longer
save   /proc/self/fd/3  longer
render /dev/fd/3        longer
save   /dev/stdout      file    hidden
save   /dev/stderr      pipe    hidden
save   /dev/fd/3        longer  hidden
EOF
[ "${#no_proc[@]}" -gt 0 ] || echo "note: no mount namespace of its own, no run without /proc"

# saveFile, which writes files and never into a stream, refuses /dev/stdout and /dev/stderr, links
# into the process's descriptors (in a /dev of the namespace's own): the save fails. Without /proc
# (where the links lead nowhere) the sanitizers can't tell a thrown refusal from a fault, and the
# unit tests refuse such a link.
for name in stdout stderr; do
  [ "${own_dev[0]:-}" = unshare ] || break
  timeout 60 "${own_dev[@]}" "$host" --open poster.ai call saveFile "{\"outputPath\":\"/dev\",\"fileName\":\"$name\"}" \
    >reply 2>error
  status=$?
  [ "$status" -eq 3 ] && [ "$(cat reply)" = '{"error":"Can'"'"'t save a file","eventType":"saveFile"}' ] ||
    fail "saveFile to /dev/$name: exit status $status: $(cat reply error)"
done

# A reader gone before anything is written ends tolv-host by SIGPIPE, its temporary folder removed.
mkdir piped-tmp
chmod 777 piped-tmp
TMPDIR=$folder/piped-tmp write_output "${own_dev[@]}" render /dev/stdout 2>/dev/null | true
status=${PIPESTATUS[0]}
[ "$status" -eq 141 ] && [ -z "$(ls -A piped-tmp)" ] ||
  fail "render to /dev/stdout, its reader gone: exit status $status, left $(ls -A piped-tmp)"

# A descriptor that isn't open fails the write.
write_output "${own_dev[@]}" save /dev/fd/9 >/dev/null 2>error 9>&-
status=$?
[ "$status" -eq 1 ] && [ "$(cat error)" = "tolv-host: /dev/fd/9: cannot be written: Bad file descriptor" ] ||
  fail "save to /dev/fd/9, not open: exit status $status: $(cat error)"
# Nor does one the host opened itself: here the number that the duplicate of descriptor 3, taken
# for the save, gets, which the render names.
timeout 60 "${own_dev[@]}" "$host" --open poster.ai --save /dev/fd/3 --render /dev/fd/4 call comment \
  >/dev/null 2>error 3>captured 4>&-
status=$?
[ "$status" -eq 1 ] && [ "$(cat error)" = "tolv-host: /dev/fd/4: cannot be written: Bad file descriptor" ] ||
  fail "render to /dev/fd/4, not open, beside a save to /dev/fd/3: exit status $status: $(cat error)"
got "save to /dev/fd/3 beside a render to /dev/fd/4, not open" reference.ai

# An empty output (the action log of a comment) into a file opened to append keeps what the file
# held; a descriptor open only for reading is refused, as a write into it would be, for an empty
# output as for a document, and the file stays as it was.
while read -r open output; do
  printf 'kept\n' >held
  case $open in
  append) write_output "${own_dev[@]}" "$output" /dev/fd/3 >/dev/null 2>error 3>>held ;;
  read) write_output "${own_dev[@]}" "$output" /dev/fd/3 >/dev/null 2>error 3<held ;;
  esac
  status=$?
  case="$output into /dev/fd/3 open to $open: exit status $status: $(cat error)"
  if [ "$open" = append ]; then
    [ "$status" -eq 0 ] || fail "$case"
  else
    [ "$status" -eq 1 ] && [ "$(cat error)" = "tolv-host: /dev/fd/3: cannot be written: Bad file descriptor" ] ||
      fail "$case"
  fi
  [ "$(cat held)" = kept ] || fail "$output into /dev/fd/3 open to $open: the file now holds $(head -c 80 held)"
done <<'EOF'
append empty-log
read   empty-log
read   save
EOF

# WHERE ARGUMENT...: standard output closed, or a full device (made here, never the machine's
# /dev/full), fails every command that prints, with a message on standard error; what the command
# did stands: a call's --save file is written.
scenario=$(dirname "$document")/scenarios/tags.json
declare -A reason=([closed]="Bad file descriptor" [full]="No space left on device")
mknod full c 1 7 2>/dev/null && (: >full) 2>/dev/null || echo "note: mknod refused or devices can't be opened here, no full device"
while read -r -a row; do
  where=${row[0]}
  [ "$where" = closed ] || [ -c full ] || continue
  arguments=("${row[@]:1}")
  arguments=("${arguments[@]/#SCENARIO/$scenario}")
  rm -f saved.ai
  case $where in
  closed) timeout 60 "$host" "${arguments[@]}" 2>error >&- ;;
  full) timeout 60 "$host" "${arguments[@]}" 2>error >full ;;
  esac
  status=$?
  case="${arguments[*]}, standard output $where"
  [ "$status" -eq 1 ] && grep -qxF "tolv-host: can't write to standard output: ${reason[$where]}" error ||
    fail "$case: exit status $status: $(cat error)"
  [[ " ${arguments[*]} " != *" --save "* ]] || cmp -s saved.ai reference.ai || fail "$case: the document was not saved"
done <<'EOF'
closed --open poster.ai --save saved.ai call comment
full   --open poster.ai --save saved.ai call comment
full   --open poster.ai panel comment
closed --open poster.ai run SCENARIO
full   --version
closed --help
full   requests
EOF

# What the command printed is out before an output is opened: --save into a FIFO that nobody reads
# waits in its open, as `>` does, and SIGTERM then ends the run with the reply in its file. With
# standard input, output or error closed (CLOSED; - for none), its number is held meanwhile by none
# of the files tolv-host opened (by the root folder, which takes no writes), so that nothing meant
# for a standard stream lands in one, nor is one read as standard input.
mkfifo unread
# wait_for_reader PID: the host waits in the FIFO's open (a minute at most).
wait_for_reader() {
  for _ in $(seq 600); do
    [ "$(cat "/proc/$1/wchan" 2>/dev/null)" != wait_for_partner ] && kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
}
for closed in - 0 1 2; do
  rm -f reply-first
  case $closed in
  -) "$host" --open poster.ai --save unread call comment >reply-first 2>error & ;;
  0) "$host" --open poster.ai --save unread call comment >reply-first 2>error <&- & ;;
  1) "$host" --open poster.ai --save unread call comment >&- 2>error & ;;
  2) "$host" --open poster.ai --save unread call comment >reply-first 2>&- & ;;
  esac
  waiting=$!
  wait_for_reader "$waiting"
  held=$(readlink "/proc/$waiting/fd/$closed")
  kill -s TERM "$waiting" 2>/dev/null
  wait "$waiting"
  status=$?
  case="save to a FIFO nobody reads, descriptor $closed closed, ended by SIGTERM: exit status $status"
  [ "$closed" = 1 ] || cmp -s reply-first reply-save || fail "$case, replied $(cat reply-first error)"
  [ "$status" -eq 143 ] && { [ "$closed" = - ] || [ "$held" = / ]; } ||
    fail "$case, descriptor $closed on ${held:-nothing}: $(cat error 2>/dev/null)"
done
# A path that leads into the host's own descriptors only once it runs (the link is made while the
# save waits for the FIFO's reader) names none it was started with: the action log is refused.
ln -s nothing-yet later
"$host" --open poster.ai --save unread --action-log later call comment >/dev/null 2>error &
waiting=$!
wait_for_reader "$waiting"
ln -sfn /proc/self/fd/3 later
timeout 60 cat unread >/dev/null
wait "$waiting"
status=$?
[ "$status" -eq 1 ] &&
  [ "$(cat error)" = "tolv-host: later: cannot be written: it names no descriptor the process was started with" ] ||
  fail "action log through a link into the descriptors made once the host ran: exit status $status: $(cat error)"

# OUTPUT PATH [REFUSAL]: nodes in the folder, named or reached through a link. A FIFO (with a
# reader; one for each case, so that a fault in one spoils no other) or a character device takes
# the output; a block device or a socket is refused with the message naming it. The paths name
# nothing in /dev: the host runs as it is.
mkfifo fifo log-fifo pointed-fifo
ln -s pointed-fifo link-to-fifo
nodes=(fifo log-fifo pointed-fifo link-to-fifo)
# The character device is the null device: what goes into it is dropped. A volume mounted nodev
# opens no device.
if mknod char c 1 3 2>/dev/null && mknod block b 240 0 2>/dev/null && (: >char) 2>/dev/null; then
  ln -s char link-to-char
  ln -s block link-to-block
  nodes+=(char link-to-char block link-to-block)
else
  echo "note: mknod refused or devices can't be opened here, no devices"
fi
if python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' socket 2>/dev/null; then
  ln -s socket link-to-socket
  nodes+=(socket link-to-socket)
else
  echo "note: no python3 to bind a socket, no sockets"
fi
entries() { stat -c '%n %F %i %u %t:%T %N' "$@" | sort; }
before=$(entries "${nodes[@]}")
while read -r output path refusal; do
  [[ " ${nodes[*]} " == *" $path "* ]] || continue
  rm -f captured
  piped=0
  if [ -p "$path" ]; then
    piped=1
    start_reader "$path"
  fi
  write_output "$output" "$path" >/dev/null 2>error
  status=$?
  if [ -n "$refusal" ]; then
    [ "$status" -eq 1 ] && [ "$(cat error)" = "tolv-host: $path: cannot be written: it leads to $refusal" ] ||
      fail "$output to $path: exit status $status: $(cat error)"
  else
    [ "$status" -eq 0 ] || fail "$output to $path: exit status $status: $(cat error)"
  fi
  if [ "$piped" -eq 1 ]; then
    reader_done "$output to $path"
    got "$output to $path" "${holds[$output]}"
  fi
done <<'EOF'
save   fifo
save   link-to-fifo
log    log-fifo
save   char
log    link-to-char
save   block          a block device
log    link-to-block  a block device
log    socket         a socket
save   link-to-socket a socket
EOF
[ "$(entries "${nodes[@]}")" = "$before" ] ||
  fail "the nodes changed, now: $(comm -13 <(echo "$before") <(entries "${nodes[@]}"))"

# In a folder anyone may write that has the sticky bit, nobody's FIFO is neither written into nor
# opened, named or through a link of the superuser's: its reader is left waiting. The superuser's
# own FIFO there takes the output.
if [ "$(id -u)" -eq 0 ]; then
  mkdir shared
  chmod 1777 shared
  mkfifo shared/theirs shared/mine
  chown nobody shared/theirs
  ln -s theirs shared/link-to-theirs
  before=$(entries shared/*)
  for path in shared/theirs shared/link-to-theirs; do
    rm -f captured
    start_reader shared/theirs
    write_output save "$path" >/dev/null 2>error
    status=$?
    [ "$status" -eq 1 ] && [ "$(cat error)" = "tolv-host: $path: cannot be written: Permission denied" ] ||
      fail "save to $path: exit status $status: $(cat error)"
    kill -0 "$reader" 2>/dev/null || fail "save to $path: nobody's FIFO was opened"
    stop_reader
    [ ! -s captured ] || fail "save to $path: nobody's FIFO got $(head -c 80 captured)"
  done
  start_reader shared/mine
  write_output save shared/mine >/dev/null 2>error || fail "save to shared/mine: exit status $?: $(cat error)"
  reader_done "save to shared/mine"
  got "save to shared/mine" reference.ai
  [ "$(entries shared/*)" = "$before" ] || fail "the shared folder changed, now: $(entries shared/*)"
else
  echo "note: not the superuser, no other user's FIFO"
fi
[ -z "$(find exports -mindepth 1 ! -name poster.ai)" ] || fail "left beside the exports: $(ls -A exports)"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
