#!/usr/bin/env bash
# document_files.sh TOLV_HOST DOCUMENT: the files that saveFile, saveCloudFile, closeDocument and
# copyFile write are read back by jq as documents of the native format; a copy that fails
# part-way (at a file-size limit) leaves the file it would have replaced as it was.
set -u
host=$1
document=$2
source "$(dirname "$0")/native_document.sh"
source "$(dirname "$0")/scratch_folder.sh"
mkdir cloud
cp "$document" poster.ai

fail() { echo "$*"; exit 1; }

# Runs one request and checks its reply.
expect_reply() {
  local reply wanted=$1
  shift
  reply=$("$host" "$@") || fail "exit status $? for $*"
  [ "$reply" = "$wanted" ] || fail "$*: replied $reply, expected $wanted"
}

expect_reply '{"eventType":"saveFile"}' --open poster.ai call saveFile '{"outputPath":"out/sub","fileName":"copy.ai"}'
is_document out/sub/copy.ai

expect_reply '{"eventType":"saveCloudFile"}' --open poster.ai --cloud cloud call saveCloudFile '{"filePath":"/Designs/Poster.pdf"}'
is_document cloud/Designs/Poster.aic

# A local document goes into the cloud under its file's path without the extension.
expect_reply '{"eventType":"saveCloudFile"}' --open poster.ai --cloud cloud call saveCloudFile '{}'
is_document "cloud$(pwd -P)/poster.aic"

expect_reply '{"eventType":"closeDocument"}' --open poster.ai call closeDocument '{"saveChanges":true}'
is_document poster.ai

expect_reply '{"copySuccessful":true,"eventType":"copyFile"}' --open poster.ai call copyFile '{"destination":"copy.ai"}'
is_document copy.ai
cmp poster.ai copy.ai || fail "the copy differs"

# 1 KiB, less than the document; SIGXFSZ ignored, so that the copy fails with EFBIG.
printf 'the old copy\n' >old.ai
cp old.ai expected
reply=$(ulimit -f 1; trap '' XFSZ; exec "$host" call copyFile '{"source":"poster.ai","destination":"old.ai"}')
[ "$reply" = '{"copySuccessful":false,"error":"Can'"'"'t copy a file","eventType":"copyFile"}' ] || fail "limited copy: $reply"
cmp old.ai expected || fail "a failed copy changed the destination"
leftovers=$(ls -A | grep -v -x -e poster.ai -e copy.ai -e old.ai -e expected -e out -e cloud)
[ -z "$leftovers" ] || fail "left behind: $leftovers"
echo "ok"
