#!/usr/bin/env bash
# copy_folder_bench.sh [TOLV_HOST [RUNS [HYPERFINE_OPTION...]]]: copyFile of a folder of 2,000 small files
# (20 folders of 100) against `cp -a` of the same tree, and the host's start alone (the version
# request), timed in one hyperfine run. cp -a flushes nothing to the disk; copyFile flushes the
# whole copy once before its rename, and the destination's folder after it. Each run starts with
# nothing of the one before left to write. The host is the release build's by default (scripts/setup
# build); hyperfine comes with scripts/setup. Not one of the tests: it takes about half a minute.
#   bench/copy_folder_bench.sh
#   bench/copy_folder_bench.sh build/host/tolv-host 50 --export-json /tmp/copy_folder.json
set -euo pipefail
host=$(realpath "${1:-build/host/tolv-host}")
runs=${2:-20}
shift $(($# < 2 ? $# : 2))
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

mkdir tree
for d in {1..20}; do
  mkdir "tree/folder-$d"
  for f in {1..100}; do printf 'note %d of folder %d\n' "$f" "$d" >"tree/folder-$d/note-$f.txt"; done
done

hyperfine --warmup 2 --runs "$runs" --prepare 'rm -rf copy && sync' "$@" \
  --command-name 'cp -a' 'cp -a tree copy' \
  --command-name 'copyFile' "$host call copyFile '{\"source\":\"tree\",\"destination\":\"copy\"}'" \
  --command-name 'host start' "$host call version"
