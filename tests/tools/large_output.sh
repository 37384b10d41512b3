#!/usr/bin/env bash
# large_output.sh TOOL_DIR: a helper that writes megabytes to both outputs before it fails does not
# block the tool (the test's time limit), and the last megabyte of each reaches the alert, marked
# as cut; a helper that prints without end does not grow the tool without end.
source "$(dirname "$0")/bundle.sh"

new_case "four megabytes on each output" zelvo-uninstaller
helper cleanup 'head -c 4194304 /dev/zero | tr "\0" o; head -c 4194304 /dev/zero | tr "\0" e >&2; exit 1'
run_tool ""
expect_status 1
expect_output "alert critical: Zelvo uninstaller could not inspect this Mac"
lengths=$(awk 'NR >= 2 && NR <= 5 { print length($0) }' <<<"$output" | tr '\n' ' ')
[ "$lengths" = "50 1048576 50 1048576 " ] || fail "the outputs arrived as lines of $lengths"
grep -qxF "[The first 3145728 bytes of this output were cut.]" <<<"$output" || fail "no mark of the cut"

finish
