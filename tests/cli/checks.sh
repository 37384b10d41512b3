# Sourced by the command-line tests whose checks all run, so that each failure shows. fail MESSAGE:
# prints the message under the test's name and marks the test failed (`failed` becomes 1).
failed=0
fail() {
  echo "$(basename "$0" .sh): $*"
  failed=1
}
