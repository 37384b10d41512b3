#!/usr/bin/env bash
# fresh.sh FOLDER: makes FOLDER, the TMPDIR every test runs with, empty: open to every user with the
# sticky bit, as /tmp is, so that tests acting as other users make their files there too. What an
# earlier run left goes first, but nothing on a volume mounted inside it.
set -euo pipefail
rm -rf --one-file-system "$1"
mkdir -p "$1"
chmod 1777 "$1"
