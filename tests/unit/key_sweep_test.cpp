// Hostile requests, each of which must answer within kMostSeconds (a script request with JSON) and
// leave documents that can be saved and read back (a request that answers may still have given art
// coordinates no file can hold), the whole sweep staying within kMostResidentBytes. Each request
// also keeps the promises of the geometry and nesting limits, checked with a step to redo in every
// document: a refusal for its geometry or nesting leaves every document's saved text and undo and
// redo steps as they were, and any other answer leaves no art (by its geometric bounds, text by the
// glyphs it draws, or its stroke width) and no board beyond the limit that did not lie there
// before, as it was. Any other refusal (an error that left a document's saved text as it was)
// leaves that document's undo and redo as they were too, though every document holds a locked and a
// hidden layer that requests open for their work and close again; so does any success that left a
// document's saved text as it was, but those of the requests whose work is the history. A request refused for its
// geometry or nesting goes again by every other road that takes it (a script message, a panel
// event, a batch of that one item), where it must keep the same promises; so does the first
// refusal of each request with each sentence.
// - every key documented in docs/requests.md, sent to its request with hostile values: wrong JSON
//   types, numbers at and beyond the integer ranges, texts that read as numbers, NUL, a megabyte of
//   text and a path that climbs out of its folder; a key goes alone, or into the few keys its
//   request needs to draw or place anything at all;
// - every example request of docs/requests.md (a command line's, a panel event's, or a step of a
//   scenario it runs, after the steps before it), on its own documents, with hostile numbers in
//   each of its numbers and each key of its request documented as a number, so that every mode and
//   unit the examples reach is swept;
// - every example request again with each key of its request left out in turn, and with each of
//   its texts emptied, so that the roads where a request finds nothing to do are swept too;
// - every key whose row refuses a name outside its set, sent an unknown name in its request's
//   reading request and in each example of the request: refused with the row's sentence before
//   anything changes, undo and redo kept, by every road;
// - every example request again, unchanged, on its documents with their art and artboards moved
//   far out, close to the largest coordinates a file holds, where any further arithmetic overflows;
// - and on its documents with their art nested as deep as a document may nest, where a request
//   that nests anything deeper must be refused whole: whenever the host refuses to nest art, the
//   reply says "Art nested too deep", and such a refusal leaves every document as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppContext.h"
#include "art/FiniteGeometry.h"
#include "base/NestingLimit.h"
#include "core/RequestGuard.h"
#include "core/RequestRunner.h"
#include "fixture_tags.h"
#include "io/NativeFormat.h"
#include "model/Bounds.h"
#include "model/Edit.h"
#include "model/Nesting.h"
#include "model/Transform.h"
#include "plugin_file_path_fixture.h"
#include "request_reference.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One run's processor time in the sanitizer build: the time of the process, not of the clock, so
// that other work on a busy machine doesn't count against a request. It still grows on a machine
// busy with other sanitizer builds: an image exported at the pixel cap takes 3.4 s alone and 9 s
// beside nine more sweeps on eight cores. The slowest request takes far less than this bound,
// while a request whose work a hostile number sizes never ends.
constexpr double kMostSeconds = 30;
constexpr long kMostResidentBytes = long{4} << 30;  // the whole sweep's peak

// How far out the far documents lie: their largest coordinate, close to the largest double.
constexpr double kFarOut = 1.5e308;

using reference::DocumentedExamples;
using reference::DocumentedKeys;
using reference::Example;
using reference::Find;
using reference::FindRow;
using reference::RefusedNames;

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

// Numbers no document length can be: beyond the largest once added, multiplied or converted, or
// so small that dividing by them overflows; and the largest length a request may give, which what
// the host makes of it (a text's layout) may still take beyond the limit.
std::vector<double> HostileNumbers() { return {1e308, -1e308, 1e200, -1e200, 5e-324, 999999999}; }

// Legacy panel payloads read their numbers in single precision: numbers beyond the limit that
// still read, besides those that don't.
std::vector<double> HostilePayloadNumbers() {
  std::vector<double> numbers = HostileNumbers();
  numbers.insert(numbers.end(), {3e38, -3e38, 2e9});
  return numbers;
}

// One place of an example's request where hostile numbers go, and the request with one there.
struct SweptPlace {
  std::string where;
  std::function<json(double)> sentWith;
  std::vector<double> numbers;
};

// Each number of a JSON request, at any depth, and each key of its request documented as a number
// at the top.
std::vector<SweptPlace> JsonPlaces(const Example& example) {
  std::set<std::string> places;
  const json flat = example.sent.flatten();
  for (const auto& [place, value] : flat.items())
    if (value.is_number()) places.insert(place);
  static const auto documented = DocumentedKeys();
  const std::regex numeric("number|integer");
  if (const auto keys = documented.find(example.request); keys != documented.end())
    for (const auto& [key, type] : keys->second)
      if (std::regex_search(type, numeric)) places.insert(json::json_pointer("/" + key).to_string());
  std::vector<SweptPlace> swept;
  for (const std::string& place : places) {
    auto sentWith = [sent = example.sent, pointer = json::json_pointer(place)](double number) {
      json changed = sent;
      changed[pointer] = number;
      return changed;
    };
    swept.push_back({place, sentWith, HostileNumbers()});
  }
  return swept;
}

// Each number standing alone in an element of a panel payload's text.
std::vector<SweptPlace> PayloadPlaces(const std::string& text) {
  const std::regex number(R"(>\s*[-+]?[0-9.]+([eE][-+]?[0-9]+)?\s*<)");
  std::vector<SweptPlace> swept;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator(); ++match) {
    const size_t start = match->position() + 1;
    const size_t length = match->length() - 2;
    auto sentWith = [text, start, length](double hostile) {
      std::ostringstream written;
      written.precision(17);
      written << hostile;
      return json(text.substr(0, start) + written.str() + text.substr(start + length));
    };
    swept.push_back({"at " + std::to_string(start), sentWith, HostilePayloadNumbers()});
  }
  return swept;
}

std::vector<SweptPlace> SweptPlaces(const Example& example) {
  return example.sent.is_string() ? PayloadPlaces(example.sent.get<std::string>()) : JsonPlaces(example);
}

// A resolution that rasterizes at the pixel cap: gigabytes, and minutes to save and read back under
// the sanitizers. The cap has tests of its own (raster_cap, cli.raster_export_cap).
bool RastersAtTheCap(const Example& example, const std::string& where, double number) {
  return example.request == "rasterize" && where == "/resolution" && (number == 1e200 || number == 999999999);
}

long PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024;
}

// The largest coordinate of the document's artboards and of the bounds of its art.
double LargestCoordinate(const DocumentObject& document) {
  double largest = 0;
  auto take = [&](const AIRealRect& rect) {
    for (const double side : {rect.left, rect.top, rect.right, rect.bottom})
      largest = std::max(largest, std::abs(side));
  };
  for (const host::Artboard& board : document.artboards) take(board.rect);
  for (const ArtObject* layer = document.Root().firstChild; layer != nullptr; layer = layer->next)
    if (const auto bounds = host::ArtBounds(*layer, AIRealMatrix{1, 0, 0, 1, 0, 0}, host::BoundsKind::Visible))
      take(*bounds);
  return largest;
}

// Moves the document far out, as one step of its history: scales its artboards and art about the
// origin until its largest coordinate is kFarOut, or moves its art alone by kFarOut to the upper
// right, where it collapses to points. Art the host refuses to transform (locked) stays near.
enum class FarOut { Scaled, Moved };

void MoveFarOut(DocumentObject& document, FarOut how) {
  const double factor = kFarOut / std::max(LargestCoordinate(document), 1.0);
  const AIRealMatrix matrix =
      how == FarOut::Scaled ? AIRealMatrix{factor, 0, 0, factor, 0, 0} : AIRealMatrix{1, 0, 0, 1, kFarOut, kFarOut};
  if (how == FarOut::Scaled)
    for (host::Artboard& board : document.artboards)
      board.rect = {board.rect.left * factor, board.rect.top * factor, board.rect.right * factor,
                    board.rect.bottom * factor};
  const uint32_t options = kTransformObjects | kTransformChildren | kScaleLines;
  host::App().documents.BeginRequest();
  for (ArtObject* layer = document.Root().firstChild; layer != nullptr; layer = layer->next)
    for (ArtObject* art = layer->firstChild; art != nullptr; art = art->next)
      host::TransformArt(*art, matrix, how == FarOut::Scaled ? factor : 1, options);
  host::App().documents.EndRequest();
}

// Wraps each object of every layer and sublayer in groups, one inside the other, as one step of the
// document's history, until its art, or what its dictionaries hold, nests as deep as a document
// may.
void NestToTheLimit(DocumentObject& document) {
  std::vector<ArtObject*> outermost;
  for (ArtObject* art = &document.Root(); art != nullptr; art = host::NextInPreOrder(art, &document.Root()))
    if (art->parent != nullptr && art->parent->IsLayerGroup() && !art->IsLayerGroup()) outermost.push_back(art);
  host::App().documents.BeginRequest();
  for (ArtObject* art : outermost) {
    const host::Nesting height = host::HeightOf(*art);
    const int level = host::LevelOf(*art);
    const int room =
        std::min(host::kMaxArtNesting - level - height.art, host::kMaxEntryNesting - level - height.entries);
    for (int wrapped = 0; wrapped < room; ++wrapped) {
      ArtObject& group = document.NewArt(host::ArtKind::Group);
      host::Move(group, host::PlaceOf(*art));
      host::Move(*art, {&group, nullptr});
    }
  }
  host::App().documents.EndRequest();
}

bool SameRect(const AIRealRect& a, const AIRealRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What a document holds beyond the geometry limit: the bounds of objects other than groups and
// compound paths (whose bounds follow their members') as the host measures them, geometric (text
// as far as the glyphs it draws, as the plug-in's limit measures it), their stroke widths, and
// boards. Kept as lists, since art copied and then
// removed (as moving in the stacking order does) is new art where the old lay.
struct BeyondLimit {
  std::vector<AIRealRect> art;
  std::vector<double> strokes;
  std::vector<AIRealRect> boards;
};

BeyondLimit FindBeyondLimit(const DocumentObject& document) {
  BeyondLimit beyond;
  for (const host::Artboard& board : document.artboards)
    if (!IsWithinLimit(board.rect)) beyond.boards.push_back(board.rect);
  std::vector<const ArtObject*> waiting = {&document.Root()};
  while (!waiting.empty()) {
    const ArtObject* art = waiting.back();
    waiting.pop_back();
    for (const ArtObject* child = art->firstChild; child != nullptr; child = child->next) waiting.push_back(child);
    if (art->IsContainer()) continue;
    const auto bounds = host::ArtBounds(*art, AIRealMatrix{1, 0, 0, 1, 0, 0}, host::BoundsKind::Geometric,
                                        host::TextReach::DrawnGlyphs);
    if (bounds && !IsWithinLimit(*bounds)) beyond.art.push_back(*bounds);
    const host::PathStyle* style = art->StyleOf();
    if (style != nullptr && !IsWithinLimit(style->strokeWidth)) beyond.strokes.push_back(style->strokeWidth);
  }
  return beyond;
}

// The items of `now` that `before` doesn't hold as often, by `same`.
template <typename T, typename Same>
size_t CountNew(const std::vector<T>& now, std::vector<T> before, Same same) {
  size_t added = 0;
  for (const T& item : now) {
    const auto found = std::find_if(before.begin(), before.end(), [&](const T& old) { return same(old, item); });
    if (found == before.end()) ++added;
    else before.erase(found);
  }
  return added;
}

// What the promises of the geometry limit are checked on, for each open document.
struct DocumentState {
  std::string saved;
  int past = 0;
  int future = 0;
  BeyondLimit beyond;
};
using DocumentStates = std::map<const DocumentObject*, DocumentState>;

// The saved text only where it is compared: before a request, and after a refusal.
DocumentStates StateOfEveryDocument(bool withSavedText) {
  DocumentStates states;
  for (const auto& document : host::App().documents.All())
    states[document.get()] = {withSavedText ? host::io::WriteDocument(*document) : std::string(),
                              document->history.PastCount(), document->history.FutureCount(),
                              FindBeyondLimit(*document)};
  return states;
}

// A change made and undone in every open document, so that each has a step to redo.
void GiveEveryDocumentAStepToRedo() {
  host::App().documents.BeginRequest();
  for (const auto& document : host::App().documents.All())
    host::Set(document.get(), document->xmp, document->xmp + " ");
  host::App().documents.EndRequest();
  for (const auto& document : host::App().documents.All()) document->history.Undo();
}

// The error sentence of a JSON reply; empty when it holds none.
std::string ErrorOf(const std::string& reply) {
  const json parsed = json::parse(reply, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("error")) return "";
  const json& error = parsed["error"];
  return error.is_string() ? error.get<std::string>() : error.dump();
}

// A refusal for the request's geometry or nesting, which takes the whole request back.
bool IsWholeRefusal(const std::string& error) { return error == kGeometryOutOfRange || error == kArtNestedTooDeep; }

// Whether every document holds the saved text it held before.
bool SavedTextsKept(const DocumentStates& before, const DocumentStates& after) {
  if (after.size() != before.size()) return false;
  return std::ranges::all_of(before, [&](const auto& entry) {
    const auto found = after.find(entry.first);
    return found != after.end() && found->second.saved == entry.second.saved;
  });
}

// A document whose saved text an answer left as it was has the undo and redo steps it had.
void ExpectHistoryKeptWhereUnchanged(const DocumentStates& before, const DocumentStates& after,
                                     const std::string& shown) {
  for (const auto& [document, state] : before) {
    const auto found = after.find(document);
    if (found == after.end() || found->second.saved != state.saved) continue;
    EXPECT_EQ(std::pair(found->second.past, found->second.future), std::pair(state.past, state.future))
        << shown << ": undo and redo steps changed";
  }
}

// Requests whose work is the undo history itself.
bool WorksOnHistory(const std::string& request) { return request == "startContext" || request == "undoChanges"; }

// After a success: the saved text of each document whose undo or redo steps moved, where they must
// not have moved if its saved text is as it was.
void SaveWhereHistoryMoved(const DocumentStates& before, DocumentStates& after) {
  for (auto& [document, state] : after) {
    const auto found = before.find(document);
    if (found != before.end() && (state.past != found->second.past || state.future != found->second.future))
      state.saved = host::io::WriteDocument(*document);
  }
}

// A refusal of the whole request leaves every document as it was, history included.
void ExpectUnchanged(const DocumentStates& before, const DocumentStates& after, const std::string& shown) {
  EXPECT_EQ(after.size(), before.size()) << shown << ": documents opened or closed";
  for (const auto& [document, state] : before) {
    const auto found = after.find(document);
    if (found == after.end()) {
      ADD_FAILURE() << shown << ": a document closed";
      continue;
    }
    EXPECT_TRUE(found->second.saved == state.saved) << shown << ": a document changed";
  }
  ExpectHistoryKeptWhereUnchanged(before, after, shown);
}

// Any other answer leaves nothing beyond the limit in a document open before but what lay there
// before, as it was.
void ExpectNothingNewBeyondLimit(const DocumentStates& before, const DocumentStates& after, const std::string& shown) {
  for (const auto& [document, state] : after) {
    const auto found = before.find(document);
    if (found == before.end()) continue;  // opened from a file, as the file has it
    const BeyondLimit& was = found->second.beyond;
    const BeyondLimit& is = state.beyond;
    EXPECT_EQ(CountNew(is.art, was.art, SameRect), 0u) << shown << ": art beyond the geometry limit";
    EXPECT_EQ(CountNew(is.strokes, was.strokes, std::equal_to<>()), 0u)
        << shown << ": a stroke beyond the geometry limit";
    EXPECT_EQ(CountNew(is.boards, was.boards, SameRect), 0u) << shown << ": a board beyond the geometry limit";
  }
}

// The roads a request reaches the plug-in by.
enum class Road { Script, Panel, Batch };

const char* RoadName(Road road) {
  switch (road) {
    case Road::Script: return "script";
    case Road::Panel: return "panel";
    case Road::Batch: return "batch";
  }
  return "";
}

// The roads besides `first` that take the request as it was sent: a JSON request of a row with
// an operation goes by the script road, by the panel road unless the row's listener reads a
// legacy payload, and, when it is an object, by a batch that knows the name.
std::vector<Road> OtherRoads(const std::string& request, const json& sent, Road first) {
  const OperationRow* row = FindRow(request);
  if (row == nullptr || row->operation == nullptr || sent.is_string()) return {};
  std::vector<Road> roads;
  if (first != Road::Script) roads.push_back(Road::Script);
  if (first != Road::Panel && row->legacy == nullptr) roads.push_back(Road::Panel);
  if (sent.is_object() && row->batch != BatchEntry::NotInBatch) roads.push_back(Road::Batch);
  return roads;
}

// A batch of the one item.
json BatchOf(const std::string& request, const json& item) {
  json batch;
  batch["data"] = json::array({json{{"eventType", std::string(kEventPrefix) + request}, {"data", item}}});
  return batch;
}

// What a batch of one item answered for it: the item's reply, or its entry when it could not run.
std::string ItemReply(const std::string& batchReply) {
  const json parsed = json::parse(batchReply, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_array() || parsed["data"].empty())
    return batchReply;
  const json& entry = parsed["data"][0];
  return entry.value("data", entry).dump();
}

// A private copy of the examples, deep in a folder of its own, so that a path that climbs from the
// working or home folder stays inside it and saving or deleting a document in place is harmless.
// The poster's logo carries a recorded turn that is no number: no reader may take it as one.
class SweepTest : public PluginModuleTest {
 protected:
  void SetUp() override {
    PluginModuleTest::SetUp();
    root_ = fs::temp_directory_path() / ("tolv-key-sweep-" + std::to_string(getpid()));
    deep_ = root_ / "a" / "b" / "c" / "d";
    fs::create_directories(deep_);
    fs::copy(fs::path(TOLV_SOURCE_DIR) / "examples", deep_ / "examples", fs::copy_options::recursive);
    before_ = fs::current_path();
    fs::current_path(deep_);
  }
  void TearDown() override {
    fs::current_path(before_);
    fs::remove_all(root_);
    PluginModuleTest::TearDown();
  }

  // The document's file written afresh from the original (a request may have saved over it or
  // deleted it), the poster's logo marked, and a locked and a hidden layer below the document's own.
  fs::path FreshCopy(const std::string& document) const {
    std::ifstream original(fs::path(TOLV_SOURCE_DIR) / document);
    std::string text((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    const std::string logo = R"("uuid": "logo", )";
    if (document == "examples/poster.json")
      text.insert(text.find(logo) + logo.size(), R"("dictionary": {"BBAccumRotation": "nan"}, )");
    const fs::path copy = deep_ / document;
    std::ofstream(copy) << WithClosedLayers(text);
    return copy;
  }

  // Requests that work on art in locked or hidden layers open them and close them again; every
  // document swept holds such layers, each with a square in it.
  static std::string WithClosedLayers(const std::string& text) {
    json document = json::parse(text);
    if (!document.contains("layers")) return text;
    const json square = json::array({{{"type", "path"}, {"rect", {10, 20, 20, 10}}}});
    document["layers"].push_back({{"name", "Locked below"}, {"locked", true}, {"art", square}});
    document["layers"].push_back({{"name", "Hidden below"}, {"visible", false}, {"art", square}});
    return document.dump();
  }

  // A fresh host with the documents open, the last one current.
  void Fresh(const std::vector<std::string>& documents) {
    PluginModuleTest::TearDown();
    PluginModuleTest::SetUp();
    host::App().world.homeFolder = deep_.string();
    host::App().world.temporaryFolder = deep_.string();
    for (const std::string& document : documents) {
      host::App().documents.Adopt(host::io::ReadDocumentFile(FreshCopy(document).string()));
      WriteFixtureTags();
    }
  }

  // A fresh host where the example runs: its documents open, its working folder's files in place
  // and the requests of its scenario before it sent.
  void Start(const Example& example) {
    Fresh(example.documents);
    for (const auto& [name, source] : example.workFolder) {
      fs::create_directories((deep_ / name).parent_path());
      fs::copy_file(fs::path(TOLV_SOURCE_DIR) / source, deep_ / name, fs::copy_options::overwrite_existing);
    }
    for (const auto& [request, sent] : example.before) Send(request, sent);
  }

  // The request's reply; by a batch, the reply the batch holds for it.
  std::string Send(const std::string& request, const json& sent, Road road = Road::Script) const {
    TolvUtilsPlugin plugin(nullptr);
    gPlugin = &plugin;
    host::App().documents.BeginRequest();
    const json confined = Confined(sent);
    const std::string text = confined.is_string() ? confined.get<std::string>() : confined.dump();
    std::string reply;
    switch (road) {
      case Road::Script: reply = GuardedCall(Find(request), request, plugin, Request(text)).text; break;
      case Road::Panel: reply = SendPanel(plugin, request, text); break;
      case Road::Batch:
        reply = ItemReply(
            GuardedCall(Find("batchCall"), "batchCall", plugin, Request(BatchOf(request, confined).dump())).text);
        break;
    }
    host::App().documents.EndRequest();
    gPlugin = nullptr;
    return reply;
  }

  // A panel event as the panel's listener runs it: a legacy payload in an application context, or
  // the row's operation prepared as the row asks.
  static std::string SendPanel(TolvUtilsPlugin& plugin, const std::string& request, const std::string& text) {
    const OperationRow& row = *FindRow(request);
    if (row.legacy == nullptr) return RunOperation(plugin, row, row.panel, Request(text)).text;
    AppContext context(plugin.GetPluginRef());
    return row.legacy(plugin, ai::UnicodeString(text)).as_UTF8();
  }

  // The request with its paths into the shared temporary folder moved into the sweep's own, so
  // that the documentation's examples, which write there, run undisturbed beside the sweep.
  json Confined(json sent) const {
    if (sent.is_string()) return sent;
    const std::string shared = "/tmp/";
    const json flat = sent.flatten();
    for (const auto& [place, value] : flat.items())
      if (value.is_string() && value.get<std::string>().rfind(shared, 0) == 0)
        sent[json::json_pointer(place)] = (deep_ / value.get<std::string>().substr(shared.size())).string();
    return sent;
  }

  // Runs the request (a panel event, or a script message); its reply must come in time (JSON but
  // on the panel road), every document must still save, and the geometry and nesting limits must
  // hold. A refusal left every document as it was, so the request then goes by each other road that
  // takes it from the same documents, and must keep the same promises there: always when it was
  // refused for its geometry or nesting, else the first time the request is refused with that
  // sentence.
  void Run(const std::string& request, const json& sent, bool panel = false) {
    const Road first = panel ? Road::Panel : Road::Script;
    const Refusal refusal = RunBy(first, request, sent);
    if (!refusal.refused) return;
    if (!refusal.whole && !refusedAlready_.insert({request, refusal.sentence}).second) return;
    for (const Road road : OtherRoads(request, sent, first)) RunBy(road, request, sent);
  }

  // How a request answered by a road: refused (an error, and every document's saved text as it
  // was), and then whether for its geometry or nesting.
  struct Refusal {
    bool refused = false;
    bool whole = false;
    std::string sentence;
  };

  // Runs the request by one road, as Run says.
  Refusal RunBy(Road road, const std::string& request, const json& sent) {
    const std::string text = sent.dump();
    GiveEveryDocumentAStepToRedo();
    const DocumentStates before = StateOfEveryDocument(true);
    const std::clock_t start = std::clock();
    const uint64_t nestingRefusedBefore = host::NestingRefusals();
    const std::string reply = Send(request, sent, road);
    const double took = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const std::string shown = std::string(RoadName(road)) + " " + request + " " + text.substr(0, 160);
    EXPECT_TRUE(road == Road::Panel || json::accept(reply)) << shown << ": " << reply.substr(0, 200);
    EXPECT_LT(took, kMostSeconds) << shown;
    if (host::NestingRefusals() != nestingRefusedBefore) {
      EXPECT_NE(reply.find(kArtNestedTooDeep), std::string::npos)
          << shown << ": the host refused to nest art, and the reply doesn't say so: " << reply.substr(0, 160);
    }
    Refusal refusal;
    refusal.sentence = ErrorOf(reply);
    refusal.whole = IsWholeRefusal(refusal.sentence);
    DocumentStates after = StateOfEveryDocument(!refusal.sentence.empty());
    const std::string answered = shown + " -> " + reply.substr(0, 160);
    if (refusal.whole) {
      ExpectUnchanged(before, after, answered);
    } else {
      ExpectNothingNewBeyondLimit(before, after, answered);
      if (refusal.sentence.empty() && !WorksOnHistory(request)) SaveWhereHistoryMoved(before, after);
      ExpectHistoryKeptWhereUnchanged(before, after, answered);
    }
    refusal.refused = !refusal.sentence.empty() && SavedTextsKept(before, after);
    ExpectSavedAndReadBack(answered);
    EXPECT_LT(PeakResidentBytes(), kMostResidentBytes) << shown;
    return refusal;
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
  // The requests refused so far, with their sentences.
  std::set<std::pair<std::string, std::string>> refusedAlready_;
};

// A test name for a parameter's text: its letters, digits and underscores.
std::string TestName(const std::string& text) { return std::regex_replace(text, std::regex("[^A-Za-z0-9_]"), ""); }

// One test a request, so that ctest can share the sweep out among processes.
class KeySweep : public SweepTest, public ::testing::WithParamInterface<std::string> {};

std::vector<std::string> DocumentedRequests() {
  std::vector<std::string> requests;
  for (const auto& [request, keys] : DocumentedKeys()) requests.push_back(request);
  return requests;
}

TEST_P(KeySweep, EveryDocumentedKeyWithHostileValuesIsAnswered) {
  const std::string& request = GetParam();
  static const auto documented = DocumentedKeys();
  const std::vector<json> values = HostileValues();
  for (const auto& [key, type] : documented.at(request)) {
    for (const json& value : values) {
      Fresh({"examples/poster.json"});
      json sent = BaseRequest(request);
      sent[key] = value;
      Run(request, sent);
    }
  }
}

// The values of another JSON type for a key documented as of one plain type (and not lenient):
// `true` where a boolean doesn't belong, and a value of a third type; none for other cells.
std::vector<json> WrongTypes(const std::string& type) {
  static const std::regex integer(R"(^ *(integer|integers|number|numbers) *$)");
  static const std::regex text(R"(^ *(text|texts) *$)");
  static const std::regex boolean(R"(^ *(boolean|booleans) *$)");
  if (std::regex_match(type, integer)) return {true, "1"};
  if (std::regex_match(type, text)) return {true, 42};
  if (std::regex_match(type, boolean)) return {"yes", 1};
  return {};
}

// The keys a request needs besides BaseRequest's to come to read its other keys at all: the text
// request's fitting, an export's job, the art to rasterize, a mode of editArtboards.
json ReadingRequest(const std::string& request) {
  json sent = BaseRequest(request);
  if (request == "text") sent.update({{"tagSearch", "title"}, {"fittingMethod", "fitToFrame"}});
  if (request == "exportFile") sent.update({{"formats", {"svg"}}, {"folderPath", "out"}, {"fileName", "f"}});
  if (request == "rasterize") sent["tagSearch"] = "logo";
  if (request == "editArtboards") sent.update({{"mode", "edit"}, {"artboardNumber", 1}});
  return sent;
}

// A key of the wrong type is refused as the request's read error, wherever the request would read
// it, before the request changes anything: its documents keep their saved text and their undo and
// redo steps. A key the request never comes to read, since it fails as it would without it, may be
// of any type.
TEST_P(KeySweep, KeysOfTheWrongTypeAreRefusedBeforeAnythingChanges) {
  const std::string& request = GetParam();
  static const auto documented = DocumentedKeys();
  Fresh({"examples/poster.json"});
  const std::string unreached = ErrorOf(Send(request, ReadingRequest(request)));
  for (const auto& [key, type] : documented.at(request)) {
    for (const json& value : WrongTypes(type)) {
      Fresh({"examples/poster.json"});
      json sent = ReadingRequest(request);
      sent[key] = value;
      GiveEveryDocumentAStepToRedo();
      const DocumentStates before = StateOfEveryDocument(true);
      const std::string reply = Send(request, sent);
      const std::string shown = request + " " + sent.dump() + " -> " + reply.substr(0, 200);
      if (unreached.empty() || ErrorOf(reply) != unreached) {
        EXPECT_NE(reply.find(kCantReadRequest), std::string::npos) << shown;
      }
      ExpectUnchanged(before, StateOfEveryDocument(true), shown);
    }
  }
}

// What a request is sent to see whether it refuses a name: its reading request on the poster, and
// each example that sends it by the script road, after what comes before the example.
std::vector<Example> NameProbes(const std::string& request) {
  std::vector<Example> probes = {{request, request, false, ReadingRequest(request), {"examples/poster.json"}, {}, {}}};
  for (const Example& example : DocumentedExamples())
    if (example.request == request && !example.panel && example.sent.is_object()) probes.push_back(example);
  return probes;
}

// A key whose row refuses a name outside its set refuses an unknown name, before anything changes,
// with the sentence the row gives, by every road that takes the request; a request refused before
// it comes to read the name, as it is refused with a known one, may give its own refusal.
TEST_P(KeySweep, UnknownNamesAreRefusedBeforeAnythingChanges) {
  const std::string& request = GetParam();
  static const auto refused = RefusedNames();
  const auto keys = refused.find(request);
  if (keys == refused.end()) return;
  for (const Example& probe : NameProbes(request)) {
    Start(probe);
    const std::string known = ErrorOf(Send(request, probe.sent));
    for (const auto& [key, sentence] : keys->second) {
      json sent = probe.sent;
      sent[key] = "unknownName";
      std::vector<Road> roads = OtherRoads(request, sent, Road::Script);
      roads.insert(roads.begin(), Road::Script);
      for (const Road road : roads) {
        Start(probe);
        GiveEveryDocumentAStepToRedo();
        const DocumentStates before = StateOfEveryDocument(true);
        const std::string reply = Send(request, sent, road);
        const std::string shown = probe.name + " " + RoadName(road) + " " + sent.dump() + " -> " + reply.substr(0, 200);
        const std::string error = ErrorOf(reply);
        if (known.empty() || error != known) {
          EXPECT_EQ(error, sentence) << shown;
        }
        ExpectUnchanged(before, StateOfEveryDocument(true), shown);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, KeySweep, ::testing::ValuesIn(DocumentedRequests()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return TestName(info.param); });

class ExampleSweep : public SweepTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ExampleSweep, HostileNumbersInEveryKeyLeaveDocumentsThatSave) {
  const Example& example = GetParam();
  for (const SweptPlace& place : SweptPlaces(example)) {
    for (const double number : place.numbers) {
      if (RastersAtTheCap(example, place.where, number)) continue;
      Start(example);
      Run(example.request, place.sentWith(number), example.panel);
    }
  }
}

// The example with each key of its request left out in turn, and with each of its texts emptied, so
// that the roads where a request finds nothing to do, or does less, keep the promises too.
TEST_P(ExampleSweep, EachKeyLeftOutOrEmptiedKeepsThePromises) {
  const Example& example = GetParam();
  if (!example.sent.is_object()) return;
  std::vector<json> variants;
  for (const auto& [key, value] : example.sent.items()) {
    json without = example.sent;
    without.erase(key);
    variants.push_back(without);
    if (value.is_string() && !value.get<std::string>().empty()) {
      json emptied = example.sent;
      emptied[key] = "";
      variants.push_back(emptied);
    }
  }
  for (const json& sent : variants) {
    Start(example);
    Run(example.request, sent, example.panel);
  }
}

TEST_P(ExampleSweep, OnArtFarOutLeavesDocumentsThatSave) {
  const Example& example = GetParam();
  for (const FarOut how : {FarOut::Scaled, FarOut::Moved}) {
    Start(example);
    for (const auto& document : host::App().documents.All()) MoveFarOut(*document, how);
    ExpectSavedAndReadBack("the documents moved far out");
    Run(example.request, example.sent, example.panel);
  }
}

TEST_P(ExampleSweep, OnArtNestedAsDeepAsItMayGoLeavesDocumentsThatSave) {
  const Example& example = GetParam();
  Start(example);
  for (const auto& document : host::App().documents.All()) NestToTheLimit(*document);
  ExpectSavedAndReadBack("the documents nested to the limit");
  Run(example.request, example.sent, example.panel);
}

INSTANTIATE_TEST_SUITE_P(Reference, ExampleSweep, ::testing::ValuesIn(DocumentedExamples()),
                         [](const ::testing::TestParamInfo<Example>& info) { return TestName(info.param.name); });

// The sweeps take their requests and examples from the docs: a reader that broke would shrink them
// quietly.
TEST(SweptReference, TheDocsGiveAPlausibleNumberOfRequestsAndExamples) {
  EXPECT_GT(DocumentedKeys().size(), 50u);
  EXPECT_GT(DocumentedExamples().size(), 100u);
}

}  // namespace
