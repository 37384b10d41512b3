// "AI Beautiful Strokes Suite": arrowheads and dash adjustment in a dictionary of their own under
// "BeautifulStrokeParams" of a stroke's parameters. Arrowheads are kept by symbol name, as art
// keeps its symbols, and read back as the current document's symbol of that name.
#include <limits>

#include "AIBeautifulStrokes.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Edit.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

constexpr const char* kSuiteName = kAIBeautifulStrokesSuite.name;
// The one key used in the stroke's own parameters; the keys below belong to the dictionary held
// under it.
constexpr const char* kParamsKey = "BeautifulStrokeParams";
constexpr const char* kBeginKey = "ArrowheadBegin";
constexpr const char* kEndKey = "ArrowheadEnd";
constexpr const char* kBeginScaleKey = "ArrowheadBeginScale";
constexpr const char* kEndScaleKey = "ArrowheadEndScale";
constexpr const char* kPlacementKey = "ArrowheadPlacement";
constexpr const char* kDashAdjustKey = "DashAdjust";
// Scale argument that tells SetArrowheadOptions to leave the stored scale as it is.
constexpr double kScaleUnchanged = std::numeric_limits<double>::max();

// Null both when the key is missing and when its value has another type, so callers treat an entry
// of the wrong type as absent. The pointer leads into the dictionary's own entry and must not be
// kept across a change to it.
template <typename T>
const T* HeldEntry(const DictionaryObject& dictionary, const char* key) {
  auto found = dictionary.entries.find(key);
  return found == dictionary.entries.end() ? nullptr : std::get_if<T>(&found->second);
}

SymbolObject* CurrentSymbolNamed(const std::string& name) {
  DocumentObject* document = CurrentDocument();
  // The empty name stands for no arrowhead, so it is answered with null before any search.
  return document == nullptr || name.empty() ? nullptr : document->symbols.Find(name);
}

AIErr GetParams(AIDictionaryRef strokeParams, AIDictionaryRef* params) {
  if (AIErr err = Fault(kSuiteName, "GetParams")) return err;
  DictionaryObject* live = Live(strokeParams);
  if (live == nullptr) return kInvalidHandleErr;
  if (params == nullptr) return kBadParameterErr;
  // Missing parameters are no error: the caller gets a null dictionary with kNoErr, and can call
  // CreateParams.
  const auto* held = HeldEntry<Ref<DictionaryObject>>(*live, kParamsKey);
  *params = held != nullptr ? HandOut(held->get()) : nullptr;
  return kNoErr;
}

AIErr CreateParams(AIDictionaryRef strokeParams, AIDictionaryRef* params) {
  if (AIErr err = Fault(kSuiteName, "CreateParams")) return err;
  DictionaryObject* live = Live(strokeParams);
  if (live == nullptr) return kInvalidHandleErr;
  if (params == nullptr) return kBadParameterErr;
  // Doesn't look for parameters already under the key: each call makes a new dictionary and sets
  // that one.
  auto made = MakeRef<DictionaryObject>();
  // The nested dictionary takes the document of the one that holds it.
  made->document = live->document;
  SetEntry(*live, kParamsKey, Value(made));
  *params = HandOut(made.get());
  return kNoErr;
}

AIErr GetArrowheadOptions(AIDictionaryRef params, AISymbolHandle* begin, AISymbolHandle* end, AIReal* beginScale,
                          AIReal* endScale, int32_t* placement) {
  if (AIErr err = Fault(kSuiteName, "GetArrowheadOptions")) return err;
  const DictionaryObject* live = Live(params);
  if (live == nullptr) return kInvalidHandleErr;
  // A symbol output is written whenever it is given: a missing entry, an empty name or a missing
  // current document gives null.
  auto symbol = [&](const char* key, AISymbolHandle* out) {
    const auto* name = HeldEntry<std::string>(*live, key);
    if (out != nullptr) *out = CurrentSymbolNamed(name != nullptr ? *name : "");
  };
  // Unlike the symbols, a scale without an entry leaves the output untouched, so the caller must
  // set its default before the call. The placement below works the same way.
  auto real = [&](const char* key, AIReal* out) {
    if (const auto* value = HeldEntry<double>(*live, key); value != nullptr && out != nullptr) *out = *value;
  };
  symbol(kBeginKey, begin);
  symbol(kEndKey, end);
  real(kBeginScaleKey, beginScale);
  real(kEndScaleKey, endScale);
  if (const auto* value = HeldEntry<int32_t>(*live, kPlacementKey); value != nullptr && placement != nullptr)
    *placement = *value;
  return kNoErr;
}

// Null: no change. Otherwise the symbol's name, or the empty name for none; false for a symbol
// the current document doesn't define.
bool SymbolName(const AISymbolHandle* symbol, std::optional<std::string>& name) {
  if (symbol == nullptr) return true;
  if (*symbol == nullptr) {
    // Setting the optional to an empty name differs from leaving it unset: the first stores "no
    // arrowhead", the second keeps the stored one.
    name = "";
    return true;
  }
  const DocumentObject* document = CurrentDocument();
  const SymbolObject* live = ObjectOf(*symbol);
  // Membership is tested before the name is read, so a handle the current document doesn't hold
  // gives false without its name being used.
  if (document == nullptr || !document->symbols.Contains(live)) return false;
  name = live->name;
  return true;
}

AIErr SetArrowheadOptions(AIDictionaryRef params, const AISymbolHandle* begin, const AISymbolHandle* end,
                          AIReal beginScale, AIReal endScale, int32_t placement) {
  if (AIErr err = Fault(kSuiteName, "SetArrowheadOptions")) return err;
  DictionaryObject* live = Live(params);
  if (live == nullptr) return kInvalidHandleErr;
  std::optional<std::string> beginName, endName;
  // All arguments are checked before the first SetEntry, so a refused call leaves the dictionary
  // as it was. Placement may be -1 to 2, where -1 means no change.
  if (!SymbolName(begin, beginName) || !SymbolName(end, endName) || placement < -1 || placement > 2)
    return kBadParameterErr;
  // Asks whether a name was given, not whether it has any letters, so the empty name is stored too
  // and removes the arrowhead on reading.
  if (beginName) SetEntry(*live, kBeginKey, Value(*beginName));
  if (endName) SetEntry(*live, kEndKey, Value(*endName));
  // An exact comparison is right here, since the marker is passed through and not calculated.
  if (beginScale != kScaleUnchanged) SetEntry(*live, kBeginScaleKey, Value(beginScale));
  if (endScale != kScaleUnchanged) SetEntry(*live, kEndScaleKey, Value(endScale));
  if (placement != -1) SetEntry(*live, kPlacementKey, Value(placement));
  return kNoErr;
}

AIErr GetDashAdjustment(AIDictionaryRef params, bool* adjust) {
  if (AIErr err = Fault(kSuiteName, "GetDashAdjustment")) return err;
  const DictionaryObject* live = Live(params);
  if (live == nullptr) return kInvalidHandleErr;
  if (adjust == nullptr) return kBadParameterErr;
  // A missing entry, or one that isn't a bool, reads as false.
  const bool* held = HeldEntry<bool>(*live, kDashAdjustKey);
  *adjust = held != nullptr && *held;
  return kNoErr;
}

AIErr SetDashAdjustment(AIDictionaryRef params, bool adjust) {
  if (AIErr err = Fault(kSuiteName, "SetDashAdjustment")) return err;
  DictionaryObject* live = Live(params);
  if (live == nullptr) return kInvalidHandleErr;
  // False is stored as an entry of its own, not by removing the key; GetDashAdjustment reads both
  // alike.
  SetEntry(*live, kDashAdjustKey, Value(adjust));
  return kNoErr;
}

// Filled by position, so the order must match the members of AIBeautifulStrokesSuite.
const AIBeautifulStrokesSuite kBeautifulStrokesSuite = {GetParams,           CreateParams,      GetArrowheadOptions,
                                                        SetArrowheadOptions, GetDashAdjustment, SetDashAdjustment};

}  // namespace

void RegisterBeautifulStrokesSuites(SuiteRegistry& registry) {
  registry.Register(kAIBeautifulStrokesSuite, &kBeautifulStrokesSuite);
}

}  // namespace host
