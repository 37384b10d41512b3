#!/usr/bin/env bash
# copy_folder_swap.sh TOLV_HOST: a copy is written in the very folder its walk checked. In a folder
# anyone may write with the sticky bit, nobody keeps exchanging their team folder (sticky, open to
# all) with their private folder under one name, while the superuser's copyFile onto that name, and
# onto a file name in it, runs with its openat calls slowed by strace. Each copy must land in the
# team folder or be refused, never in the private folder. Skipped (77) where strace can't trace,
# without the superuser to act as nobody, or without python3 to exchange the folders.
set -u
host=$1
source "$(dirname "$0")/traced.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: acting as nobody takes the superuser"
  exit 77
fi
exchange='import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
first, second = (os.fsencode(name) for name in sys.argv[1:3])
while libc.renameat2(-100, first, -100, second, 2) == 0 and len(sys.argv) == 3:
    pass
sys.exit(0 if len(sys.argv) > 3 else os.strerror(ctypes.get_errno()))'
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# The system's python3, which nobody may run.
python=$(PATH=/usr/bin:/bin command -v python3)
mkdir -m 777 probe-a probe-b
if [ -z "$python" ] || ! "${as_nobody[@]}" "$python" -c "$exchange" probe-a probe-b once 2>/dev/null; then
  echo "skipped: no python3 for nobody to exchange two folders"
  exit 77
fi
source "$(dirname "$0")/checks.sh"
chmod 755 "$folder"

mkdir -m 1777 shared shared/team shared/team/d
mkdir -m 755 shared/team/p
touch shared/team/p/private.mark
chown -R nobody:nogroup shared/team
printf 'secret\n' >copy.txt
chmod 600 copy.txt
"${as_nobody[@]}" "$python" -c "$exchange" shared/team/d shared/team/p &
exchanger=$!
trap 'kill "$exchanger" 2>/dev/null; rm -rf "$folder"' EXIT

copied=0
for _ in {1..12}; do
  for destination in shared/team/d shared/team/d/copy.txt; do
    reply=$(timeout 60 strace -f -qq -o /dev/null -e inject=openat:delay_enter=3000 "$host" call copyFile \
      '{"source":"'"$folder"'/copy.txt","destination":"'"$folder/$destination"'"}')
    case $reply in
      *'"copySuccessful":true'*) copied=$((copied + 1)) ;;
      *"Can't copy a file"*) ;;
      *) fail "copy onto $destination answered $reply" ;;
    esac
  done
done
kill -0 "$exchanger" 2>/dev/null || fail "the folders stopped being exchanged"
kill "$exchanger"
wait "$exchanger" 2>/dev/null
private=$(dirname "$(find shared/team -name private.mark)")
[ ! -e "$private/copy.txt" ] || fail "a copy landed in nobody's private folder"
[ "$copied" -gt 0 ] || fail "no copy went into the team folder"
[ "$failed" -eq 0 ] && echo "ok ($copied copies into the team folder)"
exit "$failed"
