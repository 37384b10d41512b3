// Every key documented in docs/requests.md, sent to its request with hostile values: wrong JSON
// types, numbers at and beyond the integer ranges, texts that read as numbers, NUL, a megabyte of
// text and a path that climbs out of its folder. A key goes alone, or into the few keys its
// request needs to draw or place anything at all. Every run must answer a JSON reply within
// kMostSeconds and leave documents that can be saved and read back (a request that answers may
// still have given art coordinates no file can hold), and the whole sweep must stay within
// kMostResidentBytes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/OperationTable.h"
#include "core/RequestGuard.h"
#include "fixture_tags.h"
#include "io/NativeFormat.h"
#include "plugin_file_path_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One run's processor time in the sanitizer build: the time of the process, not of the clock, so
// that other work on a busy machine doesn't count against a request.
constexpr double kMostSeconds = 10;
constexpr long kMostResidentBytes = long{4} << 30;  // the whole sweep's peak

Operation Find(std::string_view name) {
  for (const OperationRow& row : operation_table::kRows)
    if (row.name == name) return row.operation;
  return nullptr;
}

// The keys of each request's tables in the reference: every name in backticks in the first cell
// of a table row, under the request's "###" heading.
std::map<std::string, std::set<std::string>> DocumentedKeys() {
  std::ifstream file(std::string(TOLV_SOURCE_DIR) + "/docs/requests.md");
  std::map<std::string, std::set<std::string>> keys;
  std::string line, request;
  const std::regex name("`([A-Za-z_][A-Za-z0-9_-]*)`");
  while (std::getline(file, line)) {
    if (line.rfind("### ", 0) == 0) {
      request = line.substr(4);
      continue;
    }
    if (line.rfind("| `", 0) != 0 || Find(request) == nullptr) continue;
    const std::string cell = line.substr(1, line.find('|', 1) - 1);
    for (auto match = std::sregex_iterator(cell.begin(), cell.end(), name); match != std::sregex_iterator(); ++match)
      keys[request].insert((*match)[1]);
  }
  return keys;
}

// What requests that do nothing without some keys get beside the hostile one (which replaces a
// key of the same name): enough to reach their drawing and placing.
json BaseRequest(const std::string& request) {
  if (request == "barcode") return {{"format", "Code 128"}, {"data", "abc"}, {"tagSearch", "logo"}};
  if (request == "place") return {{"tagSearch", "logo"}, {"placeTagSearch", "background"}};
  return json::object();
}

std::vector<json> HostileValues() {
  return {true,
          json::array(),
          json::object(),
          nullptr,
          1e308,
          -1e308,
          2147483648,
          -2147483649,
          json::parse("9223372036854775808"),
          -9.3e18,
          "NaN",
          "-Infinity",
          std::string("a\0b", 3),
          std::string(size_t{1} << 20, 'x'),
          "~/../../"};
}

long PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024;
}

class KeySweep : public PluginModuleTest {
 protected:
  // The home and working folders sit deep in a private folder, so that a path that climbs from
  // either stays inside it; the document is a copy there, so that saving it in place is harmless.
  void SetUp() override {
    PluginModuleTest::SetUp();
    root_ = fs::temp_directory_path() / ("tolv-key-sweep-" + std::to_string(getpid()));
    deep_ = root_ / "a" / "b" / "c" / "d";
    fs::create_directories(deep_);
    before_ = fs::current_path();
    fs::current_path(deep_);
  }
  void TearDown() override {
    fs::current_path(before_);
    fs::remove_all(root_);
    PluginModuleTest::TearDown();
  }

  void Fresh() {
    PluginModuleTest::TearDown();
    PluginModuleTest::SetUp();
    host::App().world.homeFolder = deep_.string();
    host::App().world.temporaryFolder = deep_.string();
    host::App().documents.Adopt(host::io::ReadDocumentFile(PosterCopy().string()));
    WriteFixtureTags();
  }

  // The poster, its logo carrying a recorded turn that is no number: no reader may take it as one.
  fs::path PosterCopy() const {
    std::ifstream original(fs::path(TOLV_SOURCE_DIR) / "examples" / "poster.json");
    std::string text((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    const std::string logo = R"("uuid": "logo", )";
    text.insert(text.find(logo) + logo.size(), R"("dictionary": {"BBAccumRotation": "nan"}, )");
    const fs::path copy = deep_ / "poster.json";
    std::ofstream(copy) << text;
    return copy;
  }

  // Every open document saved and opened again.
  void ExpectSavedAndReadBack(const std::string& shown) const {
    const std::string saved = (deep_ / "swept.json").string();
    for (const auto& document : host::App().documents.All()) {
      try {
        host::io::SaveDocument(*document, saved);
        host::io::ReadDocumentFile(saved);
      } catch (const std::exception& error) {
        ADD_FAILURE() << shown << ": " << error.what();
      }
    }
  }

  fs::path root_, deep_, before_;
};

TEST_F(KeySweep, EveryDocumentedKeyWithHostileValuesIsAnswered) {
  const std::map<std::string, std::set<std::string>> documented = DocumentedKeys();
  ASSERT_GT(documented.size(), 50u);
  const std::vector<json> values = HostileValues();
  size_t runs = 0;
  for (const auto& [request, keys] : documented) {
    for (const std::string& key : keys) {
      for (const json& value : values) {
        Fresh();
        TolvUtilsPlugin plugin(nullptr);
        gPlugin = &plugin;
        json sent = BaseRequest(request);
        sent[key] = value;
        const std::string text = sent.dump();
        const std::clock_t start = std::clock();
        const std::string reply = GuardedCall(Find(request), request, plugin, Request(text)).text;
        const double took = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        gPlugin = nullptr;
        ++runs;
        const std::string shown = request + " " + text.substr(0, 120);
        EXPECT_TRUE(json::accept(reply)) << shown << ": " << reply.substr(0, 200);
        EXPECT_LT(took, kMostSeconds) << shown;
        ExpectSavedAndReadBack(shown);
        ASSERT_LT(PeakResidentBytes(), kMostResidentBytes) << shown;
      }
    }
  }
  RecordProperty("runs", static_cast<int>(runs));
}

}  // namespace
