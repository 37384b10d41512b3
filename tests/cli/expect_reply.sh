# Sourced by command-line tests. expect_reply WANTED ARGUMENT...: tolv-host ($host) run with the
# arguments exits 0 with the reply WANTED; otherwise the test's own `fail` is called.
expect_reply() {
  local reply wanted=$1
  shift
  reply=$(timeout 120 "$host" "$@") || fail "exit status $? for ${*:1:4}"
  [ "$reply" = "$wanted" ] || fail "${*:1:4}: replied $reply, expected $wanted"
}
