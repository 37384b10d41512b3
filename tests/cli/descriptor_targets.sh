#!/usr/bin/env bash
# descriptor_targets.sh TOLV_HOST DOCUMENT: the plug-in's writes never replace a process's
# descriptors. saveFile, copyFile and exportFile onto /dev/stdin, /dev/stdout and /dev/stderr, held
# by regular files, and copyFile and exportFile onto the user's own link to one, are refused with
# their usual error; every link stays a link and every file behind a descriptor as it was. The same
# where the links lead nowhere, as where /proc is not mounted; and /dev/fd/3 and /proc/self/fd/3 as
# well where it is.
#
# The host runs as the first process of a PID and mount namespace of its own, with the test's own
# folder `dev` as its /dev, so that a faulty writer changes no file of the machine's; "no /proc" is
# played by an empty folder mounted over the host's own folder of descriptors (the sanitizers need
# the rest of /proc). Run as the superuser only; skipped (77) otherwise, and where no such namespace
# can be had.
set -u
host=$1
document=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: a namespace of its own for /dev takes the superuser"
  exit 77
fi
source "$(dirname "$0")/scratch_folder.sh"
source "$(dirname "$0")/checks.sh"
cp "$document" poster.ai

# make_links: the links of /dev into /proc/self/fd, and the user's own links to them, made anew.
make_links() {
  rm -rf dev mine
  mkdir dev mine
  mknod -m 666 dev/null c 1 3
  ln -s /proc/self/fd dev/fd
  local fd=0 stream
  for stream in stdin stdout stderr; do
    ln -s "/proc/self/fd/$fd" "dev/$stream"
    ln -s "/dev/$stream" "mine/$stream.png"
    fd=$((fd + 1))
  done
}
links() { find dev mine -printf '%p %y %l\n' | sort; }
make_links
links_before=$(links)
printf 'notes\n' >notes.txt

# in_own_dev SHOWN|HIDDEN COMMAND...: COMMAND as the first process of its own PID and mount
# namespace, /dev the folder dev; HIDDEN hides its folder of descriptors.
in_own_dev() {
  unshare -m -p -f --propagation private bash -c 'mount --bind dev /dev && mount -t proc proc /proc &&
    { [ "$0" = shown ] || mount -t tmpfs tmpfs /proc/1/fd; } && exec "$@"' "$@"
}
if ! in_own_dev hidden test ! -e /proc/self/fd/0 2>/dev/null; then
  echo "skipped: no PID and mount namespace of its own to hide /dev and /proc/self/fd in"
  exit 77
fi

refused_save='{"error":"Can'"'"'t save a file","eventType":"saveFile"}'
refused_copy='{"copySuccessful":false,"error":"Can'"'"'t copy a file","eventType":"copyFile"}'
# refused_export NAME FOLDER: exportFile's reply refusing the PNG file NAME in FOLDER.
refused_export() {
  printf '{"Results":[{"error":"Can'"'"'t write a file","exportSuccessful":false,"fileFormat":"png","fileName":"%s","folderPath":"%s"}],"eventType":"exportFile"}' "$1" "$2"
}
# refuses PROC WANTED NAME [REQUEST]: the host, its descriptors 0 to 3 on regular files, answers
# WANTED to the request, and nothing changed.
refuses() {
  local proc=$1 wanted=$2 request=("${@:3}") reply
  printf 'input\n' >in.txt
  in_own_dev "$proc" "$host" --open poster.ai call "${request[@]}" <in.txt >out.txt 2>err.txt 3>three.txt
  reply=$(cat out.txt)
  [ "$reply" = "$wanted" ] || fail "$proc /proc: ${request[*]}: answered $reply $(head -c 200 err.txt)"
  [ "$(links)" = "$links_before" ] || fail "$proc /proc: ${request[*]}: the links changed: $(links | tr '\n' ' ')"
  [ "$(cat in.txt)" = input ] && [ ! -s err.txt ] && [ ! -s three.txt ] ||
    fail "$proc /proc: ${request[*]}: a file behind a descriptor changed"
  make_links
}

for proc in shown hidden; do
  for stream in stdin stdout stderr; do
    refuses "$proc" "$refused_save" saveFile '{"outputPath":"/dev","fileName":"'"$stream"'"}'
    refuses "$proc" "$refused_copy" copyFile '{"source":"notes.txt","destination":"/dev/'"$stream"'"}'
    refuses "$proc" "$refused_copy" copyFile '{"source":"notes.txt","destination":"mine/'"$stream"'.png"}'
    refuses "$proc" "$(refused_export "$stream" mine)" exportFile \
      '{"formats":["png"],"folderPath":"mine","fileName":"'"$stream"'","scale":0.1}'
  done
done
for destination in /dev/fd/3 /proc/self/fd/3; do
  refuses shown "$refused_copy" copyFile '{"source":"notes.txt","destination":"'"$destination"'"}'
  refuses shown "$refused_save" saveFile '{"outputPath":"'"${destination%/3}"'","fileName":"3"}'
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
