#!/usr/bin/env bash
# large_fixture_tags.sh TOLV_HOST: a fixture of 4,000 tagged objects opens with every tag applied,
# in time (the test's time limit): the tags go to the plug-in in a few requests, not one each.
set -u
host=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
{
  printf '{"format": "tolv-document", "version": 1, "layers": [{"art": ['
  for ((i = 0; i < 4000; i++)); do
    ((i > 0)) && printf ','
    printf '{"type": "group", "uuid": "g%d", "children": [{"type": "path", "uuid": "p%d", "rect": [0, 1, 1, 0], "tags": ["item%d"]}]}' "$i" "$i" $((i % 10))
  done
  printf ']}]}'
} >"$folder/fixture.json"
reply=$("$host" --open "$folder/fixture.json" call getByTags '{"tagSearch": "item7"}') || exit 1
found=$(grep -o '"p[0-9]*7"' <<<"$reply" | wc -l)
if [ "$found" -ne 400 ]; then
  echo "found $found objects tagged item7, expected 400: ${reply:0:300}"
  exit 1
fi
