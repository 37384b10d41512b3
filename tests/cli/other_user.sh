# Sourced by the command-line tests that run tolv-host as other users too, after they set
# `tolv_host` and, when they open one, `document`. Acting as another user takes the superuser: the
# test is skipped (77) otherwise. Makes a folder that anyone may pass through the working folder
# (removed when the test ends), with the document copied to poster.ai, a home folder of nobody's,
# and host-as-nobody, which runs tolv-host as nobody with that home.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: running the host as another user takes the superuser"
  exit 77
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cd "$folder" || exit 1
if [ -n "${document:-}" ]; then
  cp "$document" poster.ai
  chmod 644 poster.ai
fi
mkdir home
chown nobody home
printf '#!/bin/sh\nHOME=%s/home exec setpriv --reuid=65534 --regid=65534 --clear-groups %s "$@"\n' \
  "$folder" "$tolv_host" >host-as-nobody
chmod 755 host-as-nobody
