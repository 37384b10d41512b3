// The requests as docs/requests.md documents them: each request's name, a one-line summary and
// the top-level keys it reads. The page is the one source: tolv-host is built with it (`requests`
// lists it, misspelt keys are warned about by it) and the tests hold it against the plug-in.
//
// How the page is read:
// - A request is a level-3 heading of one word that starts with a lower-case letter ("### setTags");
//   its section runs to the next heading. Its summary is the first sentence of its first paragraph.
// - A table whose header has a column "key", "keys" or "field" documents keys: every `name` in
//   backquotes in that column is one (so "`layerName`, `layerNumber`" are two).
// - A table in the introduction of a level-2 section, before its first level-3 heading, documents
//   keys of every request of that section.
// - A paragraph that starts with "Keys:" documents the names in backquotes it holds, and every key
//   of each section it links to ("Keys: those of [duplicate](#duplicate).").
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct DocumentedRequest {
  std::string name;
  std::string summary;
  std::set<std::string> keys;
};

// The requests of a page in the page's order.
std::vector<DocumentedRequest> ParseRequestDocs(std::string_view page);

// The requests of the docs/requests.md tolv-host was built with.
const std::vector<DocumentedRequest>& DocumentedRequests();
// The request of that name (byte-wise), or null.
const DocumentedRequest* FindDocumentedRequest(std::string_view name);

}  // namespace host
