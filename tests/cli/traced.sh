# Sourced by the command-line tests that run tolv-host under strace, which fails or slows its
# system calls: skipped (77) where strace can't trace. Moves into a working folder of the test's own
# (`folder`, removed when the test ends), with a umask of 022, and turns LeakSanitizer off, as it
# can't run under a tracer.
if ! strace -o /dev/null true 2>/dev/null; then
  echo "skipped: strace can't trace processes here"
  exit 77
fi
source "$(dirname "$0")/scratch_folder.sh"
umask 022
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
