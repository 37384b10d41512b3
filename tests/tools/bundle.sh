# Sourced by the tools' scenario tests (TOOL_DIR is the first argument): each case builds a
# temporary bundle around a built tool, with shell-script helpers that log how they were run, runs
# the tool with answers on standard input and checks its exit status, its alerts and the log.
set -u
tool_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# new_case NAME TOOL: a fresh bundle with the tool in Contents/MacOS, a package, and an
# administrator runner and an open command that log and do their work.
new_case() {
  case_name=$1
  cases=$((cases + 1))
  bundle="$work/case$cases/Zelvo.app"
  mkdir -p "$bundle/Contents/MacOS" "$bundle/Contents/Resources"
  cp "$tool_dir/$2" "$bundle/Contents/MacOS/$2"
  tool="$bundle/Contents/MacOS/$2"
  log="$work/case$cases/helpers.log"
  : >"$log"
  : >"$bundle/Contents/Resources/Zelvo.pkg"
  script "$work/case$cases/admin-runner" admin-runner 'exec "$1"'
  script "$work/case$cases/open" open ''
  export ZELVO_ADMIN_RUNNER="$work/case$cases/admin-runner" ZELVO_OPEN_COMMAND="$work/case$cases/open"
  export ZELVO_RUNNING_APPS="$work/case$cases/running-apps"
  : >"$ZELVO_RUNNING_APPS"
}

# script FILE NAME BODY: an executable shell script that logs "NAME ARGUMENTS", then runs BODY.
script() {
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$2" "$log" "$3" >"$1"
  chmod +x "$1"
}
helper() { script "$bundle/Contents/Resources/$1" "$1" "${2:-}"; }
cleanup_helper() { script "$bundle/Contents/MacOS/Zelvo Legacy Cleanup Helper" cleanup-helper "${1:-}"; }

# run_tool ANSWERS: runs the tool with the answers, one a line, on standard input.
run_tool() {
  output=$(printf '%s' "$1" | timeout 60 "$tool" 2>&1)
  status=$?
}

fail() {
  echo "FAIL $case_name: $1"
  echo "--- output:"; echo "$output"; echo "--- helpers:"; cat "$log"; echo "---"
  failures=$((failures + 1))
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_output() { grep -qxF -- "$1" <<<"$output" || fail "no output line \"$1\""; }
expect_no_output() { ! grep -qF -- "$1" <<<"$output" || fail "unexpected output \"$1\""; }
expect_log() { [ "$(cat "$log")" = "$1" ] || fail "helpers ran otherwise than expected: $1"; }

finish() {
  echo "$cases cases, $failures failed"
  [ "$failures" -eq 0 ]
}
