# Sourced by the command-line tests that name /dev/stdout, /dev/stderr or /dev/fd/N as tolv-host's
# outputs, after `host` is set: a writer that took /dev/stdout for a path to replace would replace
# the machine's own. Sets `own_dev`, what runs the host out of reach of the machine's /dev: for the
# superuser, a mount namespace with a /dev of its own, or, where that is refused, the user nobody,
# who can't write /dev; for another user, nothing, unless they may write /dev (then the test is
# skipped, 77). Sets `no_proc` too, what runs the host without /proc in such a namespace (empty
# where there is none).
#
# The run without /proc, as in a container that doesn't mount it: a /dev of its own, and an empty
# tmpfs over /proc but for what the sanitizers read there at start (their options in the
# environment, the executable's name), so that /dev/stdout, /dev/stderr and /dev/fd lead nowhere.
# LeakSanitizer, which needs /proc to stop the process's threads, is turned off there. What /dev's
# links are after the run goes to dev-links. Only where /dev can be a namespace's own.
no_proc=()
if [ "$(id -u)" -eq 0 ]; then
  make_dev='mount -t tmpfs -o mode=755 tmpfs /dev && mknod -m 666 /dev/null c 1 3 && ln -s /proc/self/fd /dev/fd &&
    ln -s /proc/self/fd/1 /dev/stdout && ln -s /proc/self/fd/2 /dev/stderr'
  own_dev=(unshare -m --propagation private bash -c "$make_dev"' && exec "$@"' own-dev)
  no_proc=(unshare -m --propagation private bash -c "$make_dev"' && mount -t tmpfs tmpfs /proc &&
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 && mkdir /proc/self && env -0 >/proc/self/environ && ln -s "$1" /proc/self/exe && "$@"; status=$?
    stat -c "%n %F" /dev/stdout /dev/stderr /dev/fd >dev-links; exit $status' no-proc)
  if ! "${own_dev[@]}" true 2>/dev/null; then
    no_proc=()
    own_dev=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    if "${own_dev[@]}" test -w /dev || ! "${own_dev[@]}" "$host" --version >/dev/null 2>&1; then
      echo "skipped: no mount namespace of its own for /dev, and nobody may write /dev or can't run the host"
      exit 77
    fi
    echo "note: no mount namespace of its own for /dev: the host runs as nobody"
  fi
elif [ -w /dev ]; then
  echo "skipped: this user may write /dev, which a faulty writer would change"
  exit 77
else
  own_dev=()
fi
