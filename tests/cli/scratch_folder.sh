# Sourced by the command-line tests that work in a folder of their own: makes it (`folder`), moves
# into it, and removes it with all it holds when the test ends.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
