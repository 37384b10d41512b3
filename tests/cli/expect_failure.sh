#!/usr/bin/env bash
# expect_failure.sh PATTERN COMMAND...: the command must fail cleanly (exit 1 or 2, not a crash)
# and say PATTERN on standard error.
pattern=$1
shift
error=$("$@" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ] && [ "$status" -ne 2 ]; then
  echo "exit status $status, expected 1 or 2: $error"
  exit 1
fi
if ! grep -qF -- "$pattern" <<<"$error"; then
  echo "message \"$error\" does not say \"$pattern\""
  exit 1
fi
