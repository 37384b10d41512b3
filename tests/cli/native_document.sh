# Sourced by the command-line tests that save documents. is_document FILE: the file is a document
# of the native format with the layers of the test's source document ($document); otherwise the
# test's own `fail` is called.
is_document() {
  jq -e --slurpfile source "$document" \
    '.format == "tolv-document" and .version == 1 and ([.layers[].name] == [$source[0].layers[].name])' "$1" \
    >/dev/null || fail "${1:0:60} is not the document: $(head -c 300 "$1")"
}
