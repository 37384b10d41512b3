#!/usr/bin/env bash
# node_targets.sh TOLV_HOST DOCUMENT: a FIFO, a socket, a character or block device, or a link that
# leads to one (a link to /dev/null, a link to a link to a FIFO) at the path of a plug-in's write:
# saveFile answers "Can't save a file", saveCloudFile "Can't save a cloud document", exportFile
# "Can't write a file" for each file of every format, its test too, and copyFile "Can't copy a
# file", for a copy to such a path and onto a folder where the copy's name is one. None of them
# waits for a FIFO's reader, and each node and link stays as it was, with nothing left beside it.
# The devices are made in the test's own folder (the block device with a number nothing uses) and
# left out where mknod is refused (not the superuser); sockets are left out without python3 to
# bind them.
set -u
host=$1
document=$2
source "$(dirname "$0")/copy_file.sh"
source "$(dirname "$0")/scratch_folder.sh"
cp "$document" poster.ai

source "$(dirname "$0")/checks.sh"

# What the links lead to.
mkdir pointed
mkfifo pointed/fifo
ln -s fifo pointed/link-to-fifo
kinds=(fifo link-to-fifo link-to-link-to-fifo link-to-dev-null)
if mknod pointed/char c 1 3 2>/dev/null && mknod pointed/block b 240 0 2>/dev/null; then
  kinds+=(char block link-to-char link-to-block)
else
  echo "note: mknod refused, no devices"
fi
# bind_sockets PATH...: a socket bound at each path, left there when the binder ends.
bind_sockets() {
  python3 -c 'import socket, sys
for path in sys.argv[1:]: socket.socket(socket.AF_UNIX).bind(path)' "$@" 2>/dev/null
}
if bind_sockets pointed/socket; then
  kinds+=(socket link-to-socket)
else
  echo "note: no python3 to bind a socket, no sockets"
fi

# make_node KIND PATH: a node of the kind, or a link that leads to one, at the path.
make_node() {
  case $1 in
  fifo) mkfifo "$2" ;;
  char) mknod "$2" c 1 3 ;;
  block) mknod "$2" b 240 0 ;;
  socket) sockets+=("$2") ;;
  link-to-dev-null) ln -s /dev/null "$2" ;;
  link-to-link-to-fifo) ln -s "$folder/pointed/link-to-fifo" "$2" ;;
  link-to-*) ln -s "$folder/pointed/${1#link-to-}" "$2" ;;
  esac || fail "can't make a $1 at $2"
}
formats=(ai eps pdf svg jpg png psd tif)
mkdir save cloud export copy into
sockets=()
for kind in "${kinds[@]}"; do
  make_node "$kind" "save/$kind"
  make_node "$kind" "cloud/$kind.aic"
  for format in "${formats[@]}"; do make_node "$kind" "export/$kind.$format"; done
  make_node "$kind" "copy/$kind"
  mkdir "into/$kind"
  make_node "$kind" "into/$kind/poster.ai"
done
[ "${#sockets[@]}" -eq 0 ] || bind_sockets "${sockets[@]}" || fail "can't bind the sockets"
# Every entry, as lstat sees it: a node's type and device number, a link's text.
entries() { find . -path ./poster.ai -prune -o -exec stat -c '%n %F %i %u %a %t:%T %N' {} + | sort; }
before=$(entries)

# Every save and copy in one batch: per kind a saveFile, a saveCloudFile (the cloud names the file
# NAME.aic), a copy to the node and a copy onto the folder that holds one under the copy's name,
# each answered with its error.
# item NAME DATA WANTED: a request of the batch, and the reply it must give.
batch='' items=() replies_wanted=()
item() {
  batch+='{"eventType":"com.zelvo.event.'$1'","data":'$2'},'
  items+=("$1 $2")
  replies_wanted+=("$3")
}
for kind in "${kinds[@]}"; do
  item saveFile '{"outputPath":"save","fileName":"'"$kind"'"}' '{"error":"Can'"'"'t save a file","eventType":"saveFile"}'
  item saveCloudFile '{"filePath":"'"$kind"'"}' '{"error":"Can'"'"'t save a cloud document","eventType":"saveCloudFile"}'
  item copyFile '{"source":"poster.ai","destination":"copy/'"$kind"'"}' "$refused"
  item copyFile '{"source":"poster.ai","destination":"into/'"$kind"'"}' "$refused"
done
replies=$(timeout 60 "$host" --open poster.ai --cloud cloud call batchCall '{"data":['"${batch%,}"']}' | jq -c '.data[].data')
mapfile -t replies <<<"$replies"
for i in "${!items[@]}"; do
  [ "${replies[i]:-}" = "${replies_wanted[i]}" ] || fail "${items[i]}: replied ${replies[i]:-nothing}"
done

# One export job per kind, each in every format.
jobs=$(printf '{"fileName":"%s"},' "${kinds[@]}")
formats_list=$(printf '"%s",' "${formats[@]}")
files=$(for kind in "${kinds[@]}"; do printf '%s\n' "${formats[@]/#/$kind.}"; done | sort)
for test in true false; do
  reply=$(timeout 60 "$host" --open poster.ai call exportFile '{"jobs":['"${jobs%,}"'],"folderPath":"export",
    "formats":['"${formats_list%,}"'],"scale":0.1,"testExport":'"$test"'}')
  written=$(jq -r '[.Results[] | select(.exportSuccessful or .error != "Can'"'"'t write a file" or .folderPath != "export")
    | "\(.fileName).\(.fileFormat): \(.error // "written")"] | join(", ")' <<<"$reply")
  [ -z "$written" ] || fail "exportFile (testExport $test) onto nodes: $written"
  [ "$(jq -r '.Results[] | "\(.fileName).\(.fileFormat)"' <<<"$reply" | sort)" = "$files" ] ||
    fail "exportFile (testExport $test) onto nodes: replied ${reply:0:300}"
done

[ "$(entries)" = "$before" ] || fail "the nodes changed, now: $(comm -13 <(echo "$before") <(entries))"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
