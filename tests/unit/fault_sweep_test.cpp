// Fault simulation over requests that change the document: for k = 1, 2, ... the k-th host call a
// request makes fails, until a run no longer reaches k calls. Every run must answer a reply that
// is JSON with its event type, without a crash or a hang, and leave the host able to go on.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/OperationTable.h"
#include "core/RequestGuard.h"
#include "io/NativeFormat.h"
#include "fixture_tags.h"
#include "plugin_document_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A run of a request that makes more host calls than this is stopped as runaway.
constexpr int64_t kMostCalls = 20000;
// Every call up to this one fails in turn; beyond it, every hundredth part of the way, so that a
// request making thousands of calls (text fitting lays out again and again) is swept in minutes.
constexpr int64_t kEveryCallUpTo = 300;

bool GivesBack(std::string_view function) {
  return function.starts_with("Release") || function.starts_with("Dispose");
}

Operation Find(std::string_view name) {
  const OperationRow* row = FindOperationRow(name);
  return row != nullptr ? row->operation : nullptr;
}

class FaultSweep : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    folder_ = fs::temp_directory_path() / ("tolv-fault-sweep-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    PluginDocumentTest::TearDown();
  }

  // A fresh host with the poster open, so that every run starts from the same document.
  void Fresh() {
    PluginDocumentTest::TearDown();
    PluginDocumentTest::SetUp();
    host::App().documents.Adopt(host::io::ReadDocumentFile(std::string(TOLV_SOURCE_DIR) + "/examples/poster.json"));
    WriteFixtureTags();
  }

  // The calls the request made with the k-th failing; the reply checked.
  int64_t RunFailing(std::string_view name, const std::string& request, int64_t k) {
    Fresh();
    TolvUtilsPlugin plugin(nullptr);
    gPlugin = &plugin;
    host::App().faults.FailNthCall(k);
    const std::string reply = GuardedCall(Find(name), name, plugin, Request(request)).text;
    const int64_t calls = host::App().faults.CallsCounted();
    // A release or dispose that fails keeps the reference it was to give back: that is the
    // failure itself, not a leak of the plug-in's. Any other failure must leave none held.
    if (GivesBack(host::App().faults.SweptFunction())) ForgetLentReferences();
    host::App().faults.FailNthCall(0);
    gPlugin = nullptr;
    const json parsed = json::parse(reply, nullptr, false);
    EXPECT_TRUE(parsed.is_object() && parsed.contains("eventType")) << "call " << k << ": " << reply;
    return calls;
  }

  fs::path folder_;
};

TEST_F(FaultSweep, EveryFailingHostCallIsAnswered) {
  const std::string source = TOLV_SOURCE_DIR;
  const std::string out = folder_.string();
  const std::pair<const char*, std::string> requests[] = {
      {"text", R"({"tagSearch":"title","searchText":"Summer","replaceText":"Winter","mode":0})"},
      {"text", R"({"tagSearch":"title","fittingMethod":"fitToFrame","maxFontSize":40})"},
      {"editGraphicStyle", R"({"tagSearch":"badge","searchFill":false,"replaceStroke":{"width":1}})"},
      {"makeSwatch",
       R"({"color":{"swatchName":"Sky","colorSpace":"RGB","channel_1":51,"channel_2":153,"channel_3":255}})"},
      {"duplicate", R"({"tagSearch":"logo","numberOfCopies":2,"seriesTag":"logo-"})"},
      {"editArtboards", R"({"mode":"add","newName":"Back","numberOfArtboards":2})"},
      {"place", R"({"tagSearch":"background","filePath":")" + source +
                    R"(/examples/logo.png","mode":"mask","fittingMethod":"fill","tags":["photo"]})"},
      {"rasterize", R"({"tagSearch":"logo","resolution":72,"seriesTag":"photo"})"},
      {"exportFile", R"({"formats":["png"],"folderPath":")" + out + R"(/","fileName":"poster","scale":0.1})"},
      {"barcode", R"({"format":"QR Code","data":"https://example.org","tagSearch":"logo"})"},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    ASSERT_NE(Find(name), nullptr);
    int64_t k = 1;
    while (RunFailing(name, request, k) >= k) {
      ASSERT_LT(k, kMostCalls) << "a run that never ends";
      k += k < kEveryCallUpTo ? 1 : k / 100;
    }
  }
}

}  // namespace
