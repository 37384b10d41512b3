#!/usr/bin/env bash
# flush_failures.sh TOLV_HOST: a copy whose flush to the disk fails is refused. When the new file's
# own flush fails, the destination stays as it was and nothing is left beside it; when the folder's
# flush fails after the rename, the copy stands in place but the request still answers failure, as
# the rename may not survive a crash. strace makes the calls fail; without it the test is skipped.
set -u
host=$1
if ! strace -o /dev/null true 2>/dev/null; then
  echo "skipped: strace can't trace here"
  exit 77
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1

failed=0
fail() {
  echo "flush_failures: $*"
  failed=1
}
refused='{"copySuccessful":false,"error":"Can'"'"'t copy a file","eventType":"copyFile"}'
# copy_failing_flush N: copyFile with the Nth fsync call failing. LeakSanitizer can't run traced.
copy_failing_flush() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -o /dev/null -e trace=fsync \
    -e inject=fsync:error=EIO:when="$1" "$host" call copyFile \
    '{"source":"'"$folder"'/source.txt","destination":"'"$folder"'/destination.txt"}'
}

printf 'new\n' >source.txt
for flush in 1 2; do
  printf 'old\n' >destination.txt
  reply=$(copy_failing_flush "$flush")
  [ "$reply" = "$refused" ] || fail "fsync $flush failing: replied $reply"
  [ -z "$(find . -name '.zelvo-*')" ] || fail "fsync $flush failing left $(ls -A)"
done
# The second flush is the folder's: the copy was already renamed into place.
[ "$(cat destination.txt)" = new ] || fail "the copy is not in place after the folder's flush failed"
printf 'old\n' >destination.txt
copy_failing_flush 1 >/dev/null
[ "$(cat destination.txt)" = old ] || fail "a copy whose own flush failed replaced the destination"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
