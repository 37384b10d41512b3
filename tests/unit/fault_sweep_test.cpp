// Fault simulation over requests that change the document: for k = 1, 2, ... the k-th host call a
// request makes fails, until a run no longer reaches k calls. Every run must answer a reply that
// is JSON with its event type, without a crash or a hang, and leave the host able to go on; where
// the requests page promises that a failure leaves the document as it was, the saved document
// must be the same before and after. A request that can't set a point to go back to, because the
// host refuses it an application context, must be refused with every document and its undo and
// redo as they were.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "base/FailureSentence.h"
#include "core/OperationTable.h"
#include "core/RequestGuard.h"
#include "fixture_tags.h"
#include "io/NativeFormat.h"
#include "plugin_file_path_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A run of a request that makes more host calls than this is stopped as runaway.
constexpr int64_t kMostCalls = 20000;
// Every call up to this one fails in turn; beyond it, every hundredth part of the way, so that a
// request making thousands of calls (text fitting lays out again and again) is swept in minutes.
constexpr int64_t kEveryCallUpTo = 300;

bool GivesBack(std::string_view function) { return function.starts_with("Release") || function.starts_with("Dispose"); }

// The calls by which a request takes back what it changed: the art it made, the layers and art it
// unlocked or showed, the text features it changed, the document context a raster export worked
// in. When the host fails one of these, that change stays; no request can keep its promise of an
// unchanged document then.
bool TakesBack(std::string_view function) {
  for (const std::string_view giveBack :
       {"ValidArt", "DisposeArt", "SetLayerEditable", "SetLayerVisible", "SetArtUserAttr", "SetLocalCharFeatures",
        "PopAppContext", "ResumeDocumentContext"})
    if (function == giveBack) return true;
  return false;
}

// Whether the reply is one after which the requests page promises the document as it was.
using Unchanged = bool (*)(const json& reply);

bool Never(const json&) { return false; }

bool HasError(const json& reply, std::string_view sentence) {
  return reply.contains("error") && reply["error"] == sentence;
}

// A fit that fails on a story's sizes gives the story its sizes back (one story is fitted here).
bool FitFailed(const json& reply) { return HasError(reply, "Can't fit a text range"); }

// Nothing changes when the search or the file is not found; a lone container that can't be filled
// stays as it was, with what was made for it removed.
bool NothingPlaced(const json& reply) {
  return HasError(reply, "Can't find an art specified by search string") || HasError(reply, "filePath not found") ||
         (!reply.contains("error") && reply.contains("warning") &&
          reply["warning"] == "Can't duplicate a container art");
}

bool NoRaster(const json& reply) { return HasError(reply, "Can't rasterize artwork"); }

// An export takes its changes back, also when a job fails, unless the restoring itself failed.
bool Restored(const json& reply) {
  if (!reply.contains("Results")) return true;
  for (const json& result : reply["Results"])
    if (HasError(result, "Can't restore the document after export") ||
        HasError(result, "Can't restore the document after bitmap export"))
      return false;
  return true;
}

// A barcode that fails leaves nothing in the document.
bool NoBarcode(const json& reply) { return reply.contains("OK") && reply["OK"] == false; }

// The host refused the context of a point to go back to, and the request was refused for it.
bool RefusedWithoutPoint(std::string_view failed, const json& reply) {
  return failed == "PushAppContext" && HasError(reply, kCantCompleteRequest);
}

// Where two saved documents first differ, with some text around it.
std::string FirstDifference(const std::string& before, const std::string& after) {
  const auto [at, ignored] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
  const size_t from = static_cast<size_t>(at - before.begin()) - std::min<size_t>(at - before.begin(), 200);
  return "before: ..." + before.substr(from, 400) + "\nafter:  ..." + after.substr(from, 400);
}

Operation Find(std::string_view name) {
  const OperationRow* row = FindOperationRow(name);
  return row != nullptr ? row->operation : nullptr;
}

class FaultSweep : public PluginModuleTest {
 protected:
  void SetUp() override {
    Start();
    folder_ = fs::temp_directory_path() / ("tolv-fault-sweep-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    Stop();
  }

  // A host with the suites the module holds: its own table and the framework's.
  void Start() { PluginModuleTest::SetUp(); }
  void Stop() { PluginModuleTest::TearDown(); }

  // A fresh host with the poster open, so that every run starts from the same document; files
  // the requests write go to the test's folder.
  void Fresh() {
    Stop();
    Start();
    host::App().world.homeFolder = folder_.string();
    host::App().world.temporaryFolder = folder_.string();
    host::App().documents.Adopt(host::io::ReadDocumentFile(std::string(TOLV_SOURCE_DIR) + "/examples/poster.json"));
    WriteFixtureTags();
    // The tags are a step of their own, as tolv-host writes them by a request of their own.
    host::App().documents.EndRequest();
  }

  // The calls the request made with the k-th failing; the reply and, where promised, the document
  // checked.
  int64_t RunFailing(std::string_view name, const std::string& request, Unchanged unchanged, int64_t k) {
    Fresh();
    const std::string before = Saved();
    const UndoSteps stepsBefore = Steps();
    host::App().faults.FailNthCall(k);
    const std::string reply = Send(name, request);
    const int64_t calls = host::App().faults.CallsCounted();
    const std::string failed = host::App().faults.SweptFunction();
    // A release or dispose that fails keeps the reference it was to give back: that is the
    // failure itself, not a leak of the plug-in's. Any other failure must leave none held.
    if (GivesBack(failed)) ForgetLentReferences();
    host::App().faults.FailNthCall(0);
    const json parsed = json::parse(reply, nullptr, false);
    EXPECT_TRUE(parsed.is_object() && parsed.contains("eventType")) << "call " << k << ": " << reply;
    const bool noPoint = parsed.is_object() && RefusedWithoutPoint(failed, parsed);
    if (parsed.is_object() && (unchanged(parsed) || noPoint) && !TakesBack(failed)) {
      const std::string after = Saved();
      EXPECT_TRUE(after == before) << "call " << k << " (" << failed << "): " << reply << " changed the document\n"
                                   << FirstDifference(before, after);
    }
    if (noPoint) {
      EXPECT_EQ(Steps(), stepsBefore) << "call " << k << ": " << reply << " changed undo or redo";
    }
    return calls;
  }

  // The request's reply, run as tolv-host runs it: one request is one undo step of the host.
  static std::string Send(std::string_view name, const std::string& request) {
    TolvUtilsPlugin plugin(nullptr);
    gPlugin = &plugin;
    host::App().documents.BeginRequest();
    const std::string reply = GuardedCall(Find(name), name, plugin, Request(request)).text;
    host::App().documents.EndRequest();
    gPlugin = nullptr;
    return reply;
  }

  using UndoSteps = std::pair<int, int>;
  static UndoSteps Steps() {
    const auto& history = host::App().documents.Current()->history;
    return {history.PastCount(), history.FutureCount()};
  }

  // A step to redo: the logo moved and the move undone.
  static void GiveAStepToRedo() {
    Send("translate", R"({"tagSearch":"logo","deltaX":10})");
    host::App().documents.Current()->history.Undo();
  }

  fs::path folder_;
};

TEST_F(FaultSweep, EveryFailingHostCallIsAnswered) {
  const std::string source = TOLV_SOURCE_DIR;
  const std::string out = folder_.string();
  struct Swept {
    const char* name;
    std::string request;
    Unchanged unchanged;
  };
  const Swept requests[] = {
      {"text", R"({"tagSearch":"title","searchText":"Summer","replaceText":"Winter","mode":0})", Never},
      {"text", R"({"tagSearch":"title","fittingMethod":"fitToFrame","maxFontSize":40})", FitFailed},
      {"editGraphicStyle", R"({"tagSearch":"badge","searchFill":false,"replaceStroke":{"width":1}})", Never},
      {"makeSwatch",
       R"({"color":{"swatchName":"Sky","colorSpace":"RGB","channel_1":51,"channel_2":153,"channel_3":255}})", Never},
      {"duplicate", R"({"tagSearch":"logo","numberOfCopies":2,"seriesTag":"logo-"})", Never},
      {"editArtboards", R"({"mode":"add","newName":"Back","numberOfArtboards":2})", Never},
      {"place",
       R"({"tagSearch":"background","filePath":")" + source +
           R"(/examples/logo.png","mode":"mask","fittingMethod":"fill","tags":["photo"]})",
       NothingPlaced},
      {"rasterize", R"({"tagSearch":"logo","resolution":72,"seriesTag":"photo"})", NoRaster},
      {"exportFile", R"({"formats":["png"],"folderPath":")" + out + R"(/","fileName":"poster","scale":0.1})", Restored},
      {"exportFile", R"({"formats":["svg"],"folderPath":")" + out + R"(/","fileName":"poster"})", Restored},
      {"barcode", R"({"format":"QR Code","data":"https://example.org","tagSearch":"logo"})", NoBarcode},
  };
  for (const auto& [name, request, unchanged] : requests) {
    SCOPED_TRACE(name);
    ASSERT_NE(Find(name), nullptr);
    int64_t k = 1;
    while (RunFailing(name, request, unchanged, k) >= k) {
      ASSERT_LT(k, kMostCalls) << "a run that never ends";
      k += k < kEveryCallUpTo ? 1 : k / 100;
    }
  }
}

// Every request that takes back from a point of its own, with the host refusing the point's
// application context: at once, or (`skip`) after the text request's replacing set its first.
TEST_F(FaultSweep, ARequestThatCantSetAPointToGoBackToChangesNothing) {
  const std::string source = TOLV_SOURCE_DIR;
  struct Refused {
    const char* name;
    std::string request;
    int skip;
  };
  const Refused requests[] = {
      {"text", R"({"tagSearch":"title","fittingMethod":"fitToFrame","maxFontSize":40})", 0},
      {"text", R"({"tagSearch":"title","searchText":"Summer","replaceText":"Winter","fittingMethod":"fitToFrame"})", 0},
      {"text", R"({"tagSearch":"title","searchText":"Summer","replaceText":"Winter","fittingMethod":"fitToFrame"})", 1},
      {"makeSwatch", R"({"color":{"swatchName":"[None]","colorSpace":"RGB","channel_1":5}})", 0},
      {"makeSwatch", R"({"color":{"swatchName":"Sky","colorSpace":"RGB","channel_1":51}})", 0},
      {"place", R"({"tagSearch":"logo","filePath":"/nonexistent.png"})", 0},
      {"place", R"({"tagSearch":"background","filePath":")" + source + R"(/examples/logo.png","mode":"mask"})", 0},
      {"rasterize", R"({"tagSearch":"logo","resolution":72})", 0},
      {"barcode", R"({"format":"Code 128","data":"ABCDEFGH","tagSearch":"logo"})", 0},
      {"createGraphicStyle", R"({"tagSearch":"logo","styleName":"Made"})", 0},
  };
  for (const auto& [name, request, skip] : requests) {
    SCOPED_TRACE(std::string(name) + " " + request);
    Fresh();
    GiveAStepToRedo();
    const std::string before = Saved();
    const UndoSteps stepsBefore = Steps();
    host::App().faults.Add({kAIAppContextSuite.name, "PushAppContext", kCantHappenErr, skip});
    const json reply = json::parse(Send(name, request));
    EXPECT_EQ(reply.value("error", ""), kCantCompleteRequest) << reply;
    EXPECT_TRUE(Saved() == before) << FirstDifference(before, Saved());
    EXPECT_EQ(Steps(), stepsBefore);
  }
}

}  // namespace
