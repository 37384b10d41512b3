#!/usr/bin/env bash
# volume_writes.sh VOLUME TOLV_HOST DOCUMENT: every road that writes a file, on a volume where
# renameat2 with RENAME_NOREPLACE answers EINVAL, so that a file can't be renamed to a free name
# without replacing what may stand there, and that may refuse (EPERM) to give a mode:
#   exfat                exFAT through FUSE on a loop device: linkat answers EPERM too, and every
#                        entry reads back 0777 whatever it was given, so modes go unchecked there
#   exfat_private        exFAT mounted with umask=077: every entry reads back 0700, and a folder
#                        can't be given the sticky bit
#   exfat_split          exFAT mounted with fmask=0177,dmask=0022: files read back 0600 and folders
#                        0755, so that a folder made owner-only doesn't read back so
#   sshfs                SFTP through FUSE, served over two pipes: linkat works, but the new name
#                        reads back with another inode number than the file held open
#   chmod_deny           an ordinary folder through bindfs --chmod-deny, which refuses every mode
#                        change, so that what is made owner-only stays so: files 0600, folders 0700
#   no_exclusive_rename  an ordinary folder, strace failing renameat2 (EINVAL) and links (EPERM)
#   fchmod_enosys, fchmod_eopnotsupp, fchmod_eacces
#                        an ordinary folder, strace failing every mode change with ENOSYS (a FUSE
#                        volume without the operation), EOPNOTSUPP or EACCES, so that what is made
#                        owner-only stays so, as on chmod_deny
#   fchmod_eio           an ordinary folder, strace failing every mode change with EIO: every
#                        writer, the host's own too, fails instead, though its file is in place
# exportFile in every format, saveFile, --save, --render and copyFile of a file each write to a new
# name, then again over the file there, whose contents are overwritten first so that the readers
# show it replaced; copyFile of a folder, which holds a folder with the sticky bit and a
# set-group-ID one, goes to a new name and onto an empty folder. Every write succeeds, outside
# readers read each file, and nothing is left beside them. Where the volume keeps modes a new file
# gets 0666 less the umask and a copy its source's, without set-ID bits; where it refuses a mode
# given to what a writer just made, that keeps the mode the volume gave it. Without the exclusive
# rename, a folder others may write that has the sticky bit takes no file to a new name. On exFAT
# the writes also succeed where giving a mode is refused, as FAT refuses it. Skipped (77) where the
# volume can't be had: mounting takes the superuser, /dev/fuse, a free loop device and the volume's
# tools; strace must be able to trace.
set -u
volume=$1
tolv_host=$2
document=$3
PATH=$PATH:/usr/sbin:/sbin
source "$(dirname "$0")/expect_reply.sh"
source "$(dirname "$0")/copy_file.sh"

skip() {
  echo "skipped: $*"
  exit 77
}
need() {
  for tool; do command -v "$tool" >/dev/null || skip "$volume needs $tool, which is not installed"; done
}
errno=${volume#fchmod_}
case $volume in
no_exclusive_rename) faults=(-e inject=renameat2:error=EINVAL -e 'inject=link,linkat:error=EPERM') ;;
fchmod_enosys | fchmod_eopnotsupp | fchmod_eacces | fchmod_eio) faults=(-e "inject=fchmod:error=${errno^^}") ;;
esac
case $volume in
exfat | exfat_private | exfat_split | sshfs | chmod_deny)
  [ "$(id -u)" -eq 0 ] || skip "mounting a volume takes the superuser"
  [ -c /dev/fuse ] || skip "no /dev/fuse to mount $volume through"
  need mountpoint umount
  ;;&
exfat | exfat_private | exfat_split) need truncate mkfs.exfat losetup mount.exfat-fuse ;;
chmod_deny) need bindfs ;;
sshfs)
  need sshfs mkfifo
  for sftp_server in /usr/lib/openssh/sftp-server /usr/libexec/openssh/sftp-server /usr/libexec/sftp-server ""; do
    [ -x "$sftp_server" ] && break
  done
  [ -n "$sftp_server" ] || skip "sshfs needs an SFTP server (openssh-sftp-server), which is not installed"
  ;;
no_exclusive_rename | fchmod_*)
  need strace
  strace -f -qq -o /dev/null "${faults[@]}" true 2>/dev/null || skip "strace can't trace processes here"
  ;;
*)
  echo "volume_writes: no volume $volume (exfat, exfat_private, exfat_split, sshfs, chmod_deny, no_exclusive_rename or fchmod_ERRNO)"
  exit 2
  ;;
esac

folder=$(mktemp -d)
loop="" helpers=()
# Runs however the test ends: no mount, loop device or server outlives it.
cleanup() {
  cd / || return
  if mountpoint -q "$folder/vol"; then umount "$folder/vol" || umount -l "$folder/vol"; fi
  if ((${#helpers[@]})); then
    kill "${helpers[@]}" 2>/dev/null
    wait "${helpers[@]}" 2>/dev/null
  fi
  [ -z "$loop" ] || losetup -d "$loop"
  mountpoint -q "$folder/vol" || rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE
cp "$document" "$folder/poster.ai" || exit 1
cd "$folder" || exit 1
umask 022
# A new file's mode under this umask, and so the copy's of poster.ai.
chmod 644 poster.ai
mkdir vol

# mounted_by PID: vol is mounted by the FUSE server PID, started in the background, within ten
# seconds; false once the server gives up.
mounted_by() {
  for _ in {1..100}; do
    mountpoint -q vol && return
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  mountpoint -q vol
}

# The host that writes; the readers run the untraced one.
host=$tolv_host
# Where the volume keeps modes, a new file gets 0666 less the umask and a copy its source's; where
# it gives its own, every file reads back with the first of fixed_modes and every folder with the
# second; exFAT mounted without options gives 0777 to all, and goes unchecked.
modes_kept=true fixed_modes=""
exfat_options=()
case $volume in
exfat_private) exfat_options=(-o umask=077) fixed_modes="700 700" ;;&
exfat_split) exfat_options=(-o 'fmask=0177,dmask=0022') fixed_modes="600 755" ;;&
exfat | exfat_private | exfat_split)
  modes_kept=false
  truncate -s 64M exfat.img
  mkfs.exfat exfat.img >/dev/null 2>&1 || skip "mkfs.exfat can't make a volume here"
  loop=$(losetup -f --show exfat.img 2>/dev/null) || skip "no free loop device"
  mounted=$(mount.exfat-fuse "${exfat_options[@]}" "$loop" vol 2>&1) ||
    skip "mount.exfat-fuse ${exfat_options[*]} can't mount $loop: ${mounted%%$'\n'*}"
  ;;
sshfs)
  mkdir remote
  mkfifo to_server to_client
  "$sftp_server" <to_server >to_client &
  helpers+=($!)
  # sshfs opens its output first, the server's input, or each would wait for the other's open.
  sshfs -o passive ":$folder/remote" vol >to_server <to_client &
  helpers+=($!)
  mounted_by $! || skip "sshfs can't mount a folder served by $sftp_server"
  ;;
chmod_deny)
  # Every mode change refused: what the writers make keeps the mode it was made with, owner-only.
  modes_kept=false fixed_modes="600 700"
  mkdir backing
  bindfs -f --chmod-deny backing vol 2>bindfs.err &
  helpers+=($!)
  mounted_by $! || skip "bindfs can't mount a folder: $(head -1 bindfs.err)"
  ;;
fchmod_enosys | fchmod_eopnotsupp | fchmod_eacces)
  # Every mode change refused: what the writers make keeps the mode it was made with, owner-only.
  modes_kept=false fixed_modes="600 700"
  ;;&
no_exclusive_rename | fchmod_*)
  # LeakSanitizer can't run under a tracer.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  printf '#!/bin/sh\nexec strace -f -qq -o /dev/null %s %s "$@"\n' "${faults[*]}" "$tolv_host" >traced-host
  chmod 755 traced-host
  host=$folder/traced-host
  ;;
esac

failed=0
fail() {
  echo "volume_writes ($volume): $*"
  failed=1
}

# A folder to copy: subfolders and files of modes of their own, a folder with the sticky bit that
# all may write and a set-group-ID one, and no links, which exFAT lacks.
mkdir -p tree/sub/team tree/drop
printf 'a\n' >tree/a.txt
printf 'b\n' >tree/sub/b.txt
printf 'c\n' >tree/sub/c.json
printf 'd\n' >tree/drop/d.txt
printf 't\n' >tree/sub/team/t.txt
chmod 750 tree/sub
chmod 640 tree/sub/c.json
chmod 1777 tree/drop
chmod 2755 tree/sub/team

formats=(ai eps pdf svg jpg png psd tif)
formats_list=$(printf '"%s",' "${formats[@]}")
formats_list=[${formats_list%,}]
# Every file a round writes but the copy, which cmp reads.
written=("${formats[@]/#/vol/out/poster.}" vol/saved/poster.ai vol/kept.ai vol/drawn.png)

# readable FILE: an outside reader reads FILE whole, as its extension says (documents: see below).
readable() {
  case $1 in
  *.eps) gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$1" ;;
  *.pdf) pdfinfo "$1" ;;
  *.svg) xmllint --noout "$1" ;;
  *.jpg) jpegtopnm "$1" ;;
  *.png) pngtopnm "$1" ;;
  *.psd) [[ $(exiftool -s3 -ImageSize "$1") =~ ^[0-9]+x[0-9]+$ ]] ;;
  *.tif) tiffinfo "$1" ;;
  esac >/dev/null 2>&1
}
# entries FOLDER: each entry of FOLDER with its mode.
entries() { (cd "$1" && find . -printf '%p %m\n' | sort); }
# copied_entries FOLDER: the entries of FOLDER with the modes its copy gives them: without the
# set-user-ID and set-group-ID bits, the sticky bit kept.
copied_entries() { entries "$1" | sed -E 's/ [246]([0-7]{3})$/ \1/; s/ [357]([0-7]{3})$/ 1\1/'; }

# write_all ROUND TREE_COPY: every writer once, the folder copied to TREE_COPY, then the checks of
# what they wrote.
write_all() {
  local round=$1 tree_copy=$2 reply wrote missed file documents opened left file_mode folder_mode odd
  reply=$(timeout 120 "$host" --open poster.ai call exportFile \
    '{"formats":'"$formats_list"',"folderPath":"vol/out","fileName":"poster","scale":0.1}')
  wrote=$(jq -r '[.Results[]? | select(.exportSuccessful) | .fileFormat] | join(" ")' <<<"$reply" 2>/dev/null)
  missed=$(jq -r '[.Results[]? | select(.exportSuccessful | not) | "\(.fileFormat): \(.error)"] | join(", ")' <<<"$reply" 2>/dev/null)
  [ "$wrote" = "${formats[*]}" ] || fail "$round: exportFile failed: ${missed:-$reply}"
  # One start of the host for three writers: the request's, then --save's and --render's.
  expect_reply '{"eventType":"saveFile"}' --open poster.ai --save vol/kept.ai --render vol/drawn.png \
    call saveFile '{"outputPath":"vol/saved","fileName":"poster.ai"}'
  copy "$copied" poster.ai vol/copy.ai
  copy "$copied" tree "$tree_copy"

  # The documents are read by the host, all in one start: it names one it can't read.
  documents=()
  for file in "${written[@]}"; do
    if [ ! -f "$file" ]; then
      fail "$round: no $file"
    elif [[ $file == *.ai ]]; then
      documents+=(--open "$file")
    else
      readable "$file" || fail "$round: $file can't be read: $(file -b "$file" | cut -c 1-60)"
    fi
  done
  if ((${#documents[@]})); then
    opened=$("$tolv_host" "${documents[@]}" call getDocumentUnits 2>&1) || fail "$round: the documents can't be opened: $opened"
  fi
  cmp -s poster.ai vol/copy.ai || fail "$round: vol/copy.ai is not the copy of poster.ai"
  diff -rq tree "$tree_copy" >/dev/null 2>&1 ||
    fail "$round: $tree_copy is not the copy of tree: $(diff -rq tree "$tree_copy" 2>&1 | head -3 | tr '\n' ' ')"
  if $modes_kept; then
    for file in "${written[@]}" vol/copy.ai; do
      [ ! -e "$file" ] || [ "$(stat -c %a "$file")" = 644 ] || fail "$round: $file has mode $(stat -c %a "$file"), not 644"
    done
    [ "$(copied_entries tree)" = "$(entries "$tree_copy")" ] ||
      fail "$round: the modes of $tree_copy differ from tree's: $(entries "$tree_copy" | tr '\n' ' ')"
  elif [ -n "$fixed_modes" ]; then
    read -r file_mode folder_mode <<<"$fixed_modes"
    odd=$(find "${written[@]}" vol/copy.ai "$tree_copy" \( -type f ! -perm "$file_mode" -o -type d \
      ! -perm "$folder_mode" \) -printf '%p %m ' 2>/dev/null)
    [ -z "$odd" ] || fail "$round: not files $file_mode and folders $folder_mode: $odd"
  fi
  left=$(find vol \( -name '.zelvo-*' -o -name '.tolv-*' \) -prune -print | tr '\n' ' ')
  [ -z "$left" ] || fail "$round: left beside the targets: $left"
}

# Any other failure to give a mode fails every writer, the host's own too, though what it wrote
# stands in place by then.
if [ "$volume" = fchmod_eio ]; then
  reply=$(timeout 120 "$host" --open poster.ai call exportFile \
    '{"formats":'"$formats_list"',"folderPath":"vol/out","fileName":"poster","scale":0.1}' 2>/dev/null)
  wrote=$(jq -r '[.Results[]? | select(.exportSuccessful) | .fileFormat] | join(" ")' <<<"$reply" 2>/dev/null)
  [ -z "$wrote" ] && [ "$(jq '.Results | length' <<<"$reply")" = "${#formats[@]}" ] ||
    fail "exportFile succeeded in $wrote: $reply"
  reply=$(timeout 120 "$host" --open poster.ai call saveFile '{"outputPath":"vol/saved","fileName":"poster.ai"}')
  [ "$reply" = '{"error":"Can'"'"'t save a file","eventType":"saveFile"}' ] || fail "saveFile answered $reply"
  for option in --save --render; do
    saved=$(timeout 120 "$host" --open poster.ai "$option" vol/kept 2>&1 call comment)
    [[ $saved == *"vol/kept: cannot be written: Input/output error" ]] || fail "$option answered $saved"
  done
  copy "$refused" poster.ai vol/copy.ai
  copy "$refused" tree vol/tree
  [ "$failed" -eq 0 ] && echo "ok"
  exit "$failed"
fi

write_all "to new names" vol/tree
# Other contents in the same files, so that only a replacement makes them readable again.
for file in "${written[@]}" vol/copy.ai; do
  mkdir -p "${file%/*}"
  printf 'old\n' >"$file"
done
# The folder copy's counterpart: an empty folder, which it may take the place of.
mkdir vol/emptied
write_all "over the files there" vol/emptied

# FAT refuses to give a mode it can't keep, where exFAT takes it and changes nothing: a volume that
# keeps no modes takes the writes either way.
if [ "$volume" = exfat ] && strace -o /dev/null true 2>/dev/null; then
  refusing=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null
    -e inject=fchmod:error=EPERM)
  copy "$copied" tree vol/modes-refused "${refusing[@]}"
  "${refusing[@]}" "$tolv_host" --open poster.ai --save vol/modes-refused.ai call version >/dev/null ||
    fail "--save failed where modes can't be given"
  diff -rq tree vol/modes-refused >/dev/null 2>&1 || fail "vol/modes-refused is not the copy of tree"
  is_saved=$("$tolv_host" --open vol/modes-refused.ai call getDocumentUnits 2>&1) || fail "vol/modes-refused.ai: $is_saved"
  left=$(find vol \( -name '.zelvo-*' -o -name '.tolv-*' \) -prune -print | tr '\n' ' ')
  [ -z "$left" ] || fail "left where modes can't be given: $left"
fi

# Without the exclusive rename a file can't go to a free name in a folder others may write that has
# the sticky bit, where what another user put there meanwhile would be replaced: the writes there
# fail and leave nothing, but a file of the user's own is still replaced.
if [ "$volume" = no_exclusive_rename ]; then
  mkdir -m 1777 vol/sticky
  printf 'old\n' >vol/sticky/own.png
  expect_reply '{"Results":[{"error":"Can'"'"'t write a file","exportSuccessful":false,"fileFormat":"png","fileName":"new","folderPath":"vol/sticky"},{"exportSuccessful":true,"fileFormat":"png","fileName":"own","folderPath":"vol/sticky"}],"eventType":"exportFile"}' \
    --open poster.ai call exportFile '{"formats":["png"],"folderPath":"vol/sticky","scale":0.1,"jobs":[{"fileName":"new"},{"fileName":"own"}]}'
  readable vol/sticky/own.png || fail "vol/sticky/own.png was not replaced"
  saved=$("$host" --open poster.ai --save vol/sticky/new.ai call version 2>&1)
  [[ $saved == *"vol/sticky/new.ai: cannot be written: its volume can't put a file in place"* ]] ||
    fail "--save to a new name in a sticky folder: $saved"
  copy "$refused" tree vol/sticky/tree
  left=$(ls -A vol/sticky | grep -v '^own.png$' | tr '\n' ' ')
  [ -z "$left" ] || fail "writes to new names in a sticky folder left $left"
fi
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
