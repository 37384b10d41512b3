// docs/requests.md is where a newcomer learns the requests: every name of the operation table has
// its section there and an example that runs it (the examples themselves run as test docs.examples),
// and the keys it documents, which tolv-host warns by, are keys the plug-in reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/RequestDocs.h"
#include "core/OperationTable.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string RequestDocs() { return FileText(std::string(TOLV_SOURCE_DIR) + "/docs/requests.md"); }

// An example calls the request on the script or panel road, or shows a scenario step that does.
bool HasExample(const std::string& docs, const std::string& name) {
  for (const char* road : {"call ", "panel ", "script "}) {
    for (const char* after : {" ", "\n"}) {
      if (docs.find(road + name + after) != std::string::npos) return true;
    }
  }
  return false;
}

TEST(RequestDocs, EveryRequestHasASectionAndAnExample) {
  const std::string docs = RequestDocs();
  ASSERT_FALSE(docs.empty());
  for (const OperationRow& row : kOperationRows) {
    const std::string name(row.name);
    EXPECT_NE(docs.find("\n### " + name + "\n"), std::string::npos) << name << " has no section";
    EXPECT_TRUE(HasExample(docs, name)) << name << " has no example";
  }
}

// The page read as tolv-host reads it names exactly the requests of the operation table, and
// tolv-host is built with the page as it stands.
TEST(RequestDocs, ReadPageNamesTheOperationTable) {
  std::set<std::string> rows;
  for (const OperationRow& row : kOperationRows) rows.emplace(row.name);
  std::set<std::string> documented;
  for (const host::DocumentedRequest& request : host::ParseRequestDocs(RequestDocs())) {
    EXPECT_TRUE(documented.insert(request.name).second) << request.name << " is documented twice";
    EXPECT_FALSE(request.summary.empty()) << request.name;
  }
  EXPECT_EQ(documented, rows);
  EXPECT_EQ(host::DocumentedRequests().size(), documented.size()) << "tolv-host was built with another page";
}

// Every key the page documents for a request is a key the plug-in's sources name: a key
// documented under a spelling the code doesn't read would be warned about never, and ignored.
TEST(RequestDocs, DocumentedKeysAreNamedByThePlugin) {
  std::string sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TOLV_SOURCE_DIR) + "/plugin")) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h") sources += FileText(entry.path());
  }
  for (const host::DocumentedRequest& request : host::ParseRequestDocs(RequestDocs())) {
    for (const std::string& key : request.keys)
      EXPECT_NE(sources.find('"' + key + '"'), std::string::npos) << request.name << ": \"" << key << "\"";
  }
}

struct PageCase {
  const char* what;
  const char* page;
  const char* name;               // the request looked at
  std::set<std::string> keys;     // its documented keys
  const char* summary = nullptr;  // checked when given
};

const host::DocumentedRequest* Named(const std::vector<host::DocumentedRequest>& requests, const std::string& name) {
  for (const host::DocumentedRequest& request : requests) {
    if (request.name == name) return &request;
  }
  return nullptr;
}

TEST(RequestDocs, ReadsKeysAndSummaries) {
  const PageCase cases[] = {
      {"key column, several keys in a cell, values in backquotes elsewhere",
       "## Part\n### move\n\nMoves art: far. More.\n\n| key | type | default | meaning |\n|---|---|---|---|\n"
       "| `x`, `y` | number | `0` | the `place` |\n| `by \\| far` | text | | no name |\n",
       "move",
       {"x", "y"},
       "Moves art."},
      {"the key column of a table whose first column is another",
       "### export\n\nWrites (a file; or two).\n\n| format | key | type |\n|---|---|---|\n| pdf | `pdfLayers` | "
       "boolean |\n",
       "export",
       {"pdfLayers"},
       "Writes (a file; or two)."},
      {"tables of other columns, code blocks and headings that are no requests",
       "### The record\n\n| key | meaning |\n|---|---|\n| `a` | |\n### count\n\n| method | does |\n|---|---|\n"
       "| `list` | |\n\n```console\n| `code` | x |\n```\n",
       "count",
       {}},
      {"a part's introduction documents every request of the part",
       "## Names\n\n| key | meaning |\n|---|---|\n| `tagSearch` | |\n### tagsToName\n\nText.\n"
       "### nameToTags\n\n| key | meaning |\n|---|---|\n| `replace` | |\n## Next\n### other\n\nText.\n",
       "nameToTags",
       {"tagSearch", "replace"}},
      {"a part's keys end with the part",
       "## Names\n\n| key | meaning |\n|---|---|\n| `tagSearch` | |\n## Next\n### other\n\nText.\n",
       "other",
       {}},
      {"a Keys paragraph names keys and takes those of the sections it links to",
       "### copy\n\n| key | meaning |\n|---|---|\n| `from` | |\n### The record\n\n| field | meaning |\n|---|---|\n"
       "| `size` | |\n### move\n\nMoves.\n\nKeys: `mode` and those of [copy](#copy) and\n[the record](#the-record).\n",
       "move",
       {"mode", "from", "size"},
       "Moves."},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto requests = host::ParseRequestDocs(c.page);
    const host::DocumentedRequest* request = Named(requests, c.name);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->keys, c.keys);
    if (c.summary) {
      EXPECT_EQ(request->summary, c.summary);
    }
    EXPECT_EQ(Named(requests, "The record"), nullptr);
  }
}

}  // namespace
