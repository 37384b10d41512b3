// docs/requests.md is where a newcomer learns the requests: every name of the operation table has
// its section there and an example that runs it (the examples themselves run as test docs.examples).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/OperationTable.h"

namespace {

std::string RequestDocs() {
  std::ifstream file(std::string(TOLV_SOURCE_DIR) + "/docs/requests.md");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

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

}  // namespace
