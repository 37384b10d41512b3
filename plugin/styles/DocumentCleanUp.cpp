#include "DocumentCleanUp.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "AIMdMemory.h"
#include "AIPathStyle.h"
#include "AISwatchList.h"
#include "AISymbol.h"

namespace {

constexpr int32_t kWalkFlags = 64;
const std::set<std::string> kReservedSwatches = {"[None]", "[Registration]", "White", "Black"};

// Exact equality of the values, for collecting each colour once; the host's comparison decides
// what counts as the same colour afterwards.
struct ColorHash {
  size_t operator()(const AIColor& color) const {
    size_t hash = std::hash<int16_t>()(color.kind);
    auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    for (AIReal value : color.values) mix(std::hash<AIReal>()(value));
    mix(std::hash<const void*>()(color.custom));
    mix(std::hash<AIReal>()(color.tint));
    mix(std::hash<const void*>()(color.pattern));
    mix(std::hash<const void*>()(color.gradient));
    return hash;
  }
};

struct CollectedColors {
  std::vector<AIColor> colors;
  std::unordered_set<AIColor, ColorHash> seen;
};

// Colour walker: collects every colour it meets into the CollectedColors of `userData`, each
// once; changes nothing.
void CollectColors(AIColor* color, void* userData, AIErr* result, bool* changed) {
  if (result != nullptr) *result = kNoErr;
  if (changed != nullptr) *changed = false;
  if (color == nullptr || userData == nullptr) return;
  auto* collected = static_cast<CollectedColors*>(userData);
  if (collected->seen.insert(*color).second) collected->colors.push_back(*color);
}

// A used colour keeps the swatch when the host finds them equal, or when both are the same
// custom colour: a global swatch used only at a tint is still in use.
bool KeepsSwatch(const AIColor& used, const AIColor& swatch) {
  if (used.kind == kCustomColorKind && swatch.kind == kCustomColorKind && used.custom == swatch.custom) return true;
  return sAIColor->EqualColors(&used, &swatch);
}

std::string SwatchName(AISwatchRef swatch) {
  ai::UnicodeString name;
  return sAISwatchList->GetSwatchName(swatch, &name) == kNoErr ? name.as_UTF8() : std::string();
}

bool SwatchIsUnused(AISwatchRef swatch, const std::vector<AIColor>& used) {
  ai::UnicodeString name;
  AIColor color;
  if (sAISwatchList->GetSwatchName(swatch, &name) != kNoErr || kReservedSwatches.contains(name.as_UTF8()) ||
      sAISwatchList->GetSwatchColor(swatch, &color) != kNoErr)
    return false;
  return std::none_of(used.begin(), used.end(), [&](const AIColor& each) { return KeepsSwatch(each, color); });
}

// The colours the document's art uses; false when the host can't collect them.
bool CollectUsedColors(CollectedColors& used) {
  bool changed = false;
  return sAIPathStyle->WalkColors(nullptr, CollectColors, &used, kWalkFlags, &changed) == kNoErr;
}

// Visits the document's swatches from the end, so that a removal doesn't move the swatches still
// to be visited.
template <typename Visit>
void VisitSwatchesFromEnd(Visit visit) {
  int32_t count = 0;
  if (sAISwatchList->CountSwatches(&count) != kNoErr) return;
  for (int32_t index = count - 1; index >= 0; --index) {
    AISwatchRef swatch = nullptr;
    if (sAISwatchList->GetNthSwatch(index, &swatch) == kNoErr && swatch != nullptr) visit(swatch);
  }
}

// The symbol definitions the art uses; false when the host can't say.
bool SymbolsInUse(std::set<AISymbolHandle>& used) {
  AISymbolHandle* block = nullptr;
  int32_t count = 0;
  if (sAISymbol->GetUsedSymbols(&block, &count) != kNoErr) return false;
  if (block != nullptr) {
    used.insert(block, block + std::max(count, 0));
    sAIMdMemory->DisposeBlock(block);
  }
  return true;
}

}  // namespace

bool CleanSwatches() {
  CollectedColors used;
  if (!CollectUsedColors(used)) return false;
  VisitSwatchesFromEnd([&used](AISwatchRef swatch) {
    if (SwatchIsUnused(swatch, used.colors)) sAISwatchList->RemoveSwatch(swatch);
  });
  return true;
}

std::set<std::string> GetSwatchesToClean() {
  std::set<std::string> names;
  CollectedColors used;
  if (!CollectUsedColors(used)) return names;
  VisitSwatchesFromEnd([&](AISwatchRef swatch) {
    if (SwatchIsUnused(swatch, used.colors)) names.insert(SwatchName(swatch));
  });
  return names;
}

bool CleanSwatches(const std::set<std::string>& names) {
  VisitSwatchesFromEnd([&names](AISwatchRef swatch) {
    ai::UnicodeString name;
    if (sAISwatchList->GetSwatchName(swatch, &name) == kNoErr && names.contains(name.as_UTF8()))
      sAISwatchList->RemoveSwatch(swatch);
  });
  return true;
}

bool CleanSymbols() {
  std::set<AISymbolHandle> used;
  int32_t count = 0;
  if (!SymbolsInUse(used) || sAISymbol->CountSymbols(&count, false) != kNoErr) return false;
  for (int32_t index = count - 1; index >= 0; --index) {
    AISymbolHandle symbol = nullptr;
    if (sAISymbol->GetNthSymbol(index, &symbol, false) == kNoErr && symbol != nullptr && !used.contains(symbol))
      sAISymbol->DeleteSymbol(symbol);
  }
  return true;
}
