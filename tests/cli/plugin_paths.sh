#!/usr/bin/env bash
# plugin_paths.sh HOST MODULE DOCUMENT: a file named on the command line is the file at that path,
# a name without a slash one in the working folder: a plug-in named like a system library is not
# looked up on the library path, and a scenario that runs in a work folder still finds the
# plug-in, documents and save path named from where tolv-host started.
set -u
host=$1
module=$2
document=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "plugin_paths: $*" >&2; exit 1; }

cp "$module" "$folder/libz.so.1"
cp "$module" "$folder/TolvUtils.so"
cp "$document" "$folder/doc.json"
cd "$folder" || fail "no folder"
for name in libz.so.1 TolvUtils.so ./TolvUtils.so "$folder/TolvUtils.so"; do
  reply=$(timeout 60 "$host" --plugin "$name" call version 2>&1) || fail "--plugin $name: $reply"
  [[ $reply == *'"version":"'* ]] || fail "--plugin $name: no version: $reply"
done

cat >scenario.json <<'JSON'
{"description": "a scenario in a work folder", "workFolder": {"copy.json": "doc.json"},
 "steps": [{"script": "getByTags", "request": {"tagSearch": "logo"}, "replyKeys": {"uuid": ["logo"]}}]}
JSON
out=$(timeout 60 "$host" --plugin TolvUtils.so --open doc.json --save saved.json run scenario.json 2>&1) ||
  fail "run in a work folder: $out"
[[ -s saved.json ]] || fail "run in a work folder: nothing saved beside the scenario"
echo "plugin_paths: ok"
