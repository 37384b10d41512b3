# Sourced by the command-line tests of copyFile. copy WANTED SOURCE DESTINATION [COMMAND...]:
# tolv-host ($host) replies WANTED to copyFile from SOURCE to DESTINATION, run through COMMAND when
# one is given (the host exits 3 for a reply with an error); otherwise the test's own `fail` is called.
# The two replies of a copy: $copied and $refused.
copied='{"copySuccessful":true,"eventType":"copyFile"}'
refused='{"copySuccessful":false,"error":"Can'"'"'t copy a file","eventType":"copyFile"}'
copy() {
  local wanted=$1 source=$2 destination=$3 reply
  shift 3
  reply=$(timeout 120 "$@" "$host" call copyFile '{"source":"'"$source"'","destination":"'"$destination"'"}')
  [ "$reply" = "$wanted" ] || fail "copy $source to $destination${1:+ through $*}: replied $reply, expected $wanted"
}
