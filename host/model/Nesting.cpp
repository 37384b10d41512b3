/*
 * Measures nesting from two sides: a height is how far things reach below an object, found by
 * recursing down, and a level is how deep a holder lies, found by climbing parents or, failing
 * that, by searching the whole document. A change fits when level plus height stays within the
 * limit. Art and entries are tracked separately because their limits differ. The Check functions
 * count each refusal, while FitsAt and FindNestingFault run the same test without counting.
 */
#include "Nesting.h"

#include <algorithm>

#include "AIArt.h"
#include "Appearance.h"
#include "Tree.h"

namespace host {
namespace {

uint64_t refusals = 0;

// A missing dictionary adds no height.
int HeightOf(const Ref<DictionaryObject>& dictionary) { return dictionary ? HeightOf(*dictionary) : 0; }

int HeightOf(const std::vector<LiveEffect>& effects) {
  int height = 0;
  for (const LiveEffect& effect : effects) height = std::max(height, HeightOf(effect.params));
  return height;
}

// Takes in what lies `below` levels under the object: art of the tree, or what counts toward the
// limit of entries alone.
void Include(Nesting& height, const Nesting& held, int below) {
  // Both figures shift by the same distance: a child of height {2, 3} one level below raises its
  // parent to at least {3, 4}. Entries therefore never fall below art, which lets callers use
  // `entries` alone as the full reach.
  height.art = std::max(height.art, held.art + below);
  height.entries = std::max(height.entries, held.entries + below);
}
void IncludeEntries(Nesting& height, int entries, int below) {
  height.entries = std::max(height.entries, entries + below);
}

// The symbol whose definition is the top of the detached tree, if any.
const SymbolObject* SymbolDefinedBy(const ArtObject& top) {
  for (const SymbolObject* symbol : top.document->symbols.items)
    if (symbol->definition == &top) return symbol;
  return nullptr;
}

// Where a dictionary or array lies, found by walking the whole document: for those that belong to
// no object directly (held in an entry, or owned by stored art).
class HolderSearch {
 public:
  // The holder is kept as a bare address, since it may be a dictionary or an array and only
  // identity is compared.
  explicit HolderSearch(const void* holder) : holder_(holder) {}

  // The document's dictionary, each layer and each symbol definition all start at level 1,
  // matching the levels FindNestingFault uses. The search is depth first and stops at the first
  // match, whose level is left in `found_`.
  std::optional<int> In(const DocumentObject& document) {
    if (Dictionary(*document.dictionary, 1)) return found_;
    for (const ArtObject* layer = document.Root().firstChild; layer != nullptr; layer = layer->next)
      if (Art(*layer, 1)) return found_;
    for (const SymbolObject* symbol : document.symbols.items)
      if (symbol->definition != nullptr && Art(*symbol->definition, 1)) return found_;
    return std::nullopt;
  }

 private:
  // An object at level 3 has its own dictionary at level 4 and that dictionary's values at level
  // 5. A text frame's path is visited like a child, one level down.
  bool Art(const ArtObject& art, int level) {
    if (art.dictionary && Dictionary(*art.dictionary, level + 1)) return true;
    if (art.kind == ArtKind::Text)
      if (const ArtObject* path = art.As<TextContent>().path; path != nullptr && Art(*path, level + 1)) return true;
    for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next)
      if (Art(*child, level + 1)) return true;
    return false;
  }
  bool Dictionary(const DictionaryObject& dictionary, int level) {
    if (Found(&dictionary, level)) return true;
    for (const auto& [key, value] : dictionary.entries)
      if (Held(value, level + 1)) return true;
    return false;
  }
  // `level` is that of the value itself, so a held dictionary or art copy is entered at the same
  // level, and only list items go one deeper.
  bool Held(const Value& value, int level) {
    if (const auto* array = std::get_if<Ref<ArrayObject>>(&value)) {
      if (Found(array->get(), level)) return true;
      for (const Value& item : (*array)->items)
        if (Held(item, level + 1)) return true;
    }
    if (const auto* dictionary = std::get_if<Ref<DictionaryObject>>(&value)) return Dictionary(**dictionary, level);
    if (const auto* copy = std::get_if<ArtCopy>(&value)) return Art(*copy->art, level);
    return false;
  }
  bool Found(const void* candidate, int level) {
    if (candidate != holder_) return false;
    found_ = level;
    return true;
  }

  const void* holder_;
  int found_ = 0;
};

// The level of art in the tree, in a symbol's definition or a frame's path; nullopt for art kept
// in an entry, or disposed.
std::optional<int> PlacedLevelOf(const ArtObject& art) {
  int level = 0;
  const ArtObject* top = &art;
  // Climbs to the top of whatever tree holds the art; what that top is decides how the steps are
  // counted.
  for (; top->parent != nullptr; top = top->parent) ++level;
  if (top == &art.document->Root()) return level;
  // A definition's top has no parent but lies at level 1, hence the added one; under the root, the
  // step from the layer group to the root already supplies it.
  if (SymbolDefinedBy(*top) != nullptr) return level + 1;
  // The path's top lies one below its frame: with the frame at level 3, a top reached in 0 steps
  // gives 4. The frame must be attached, because LevelOf counts only up to the top of the frame's
  // own tree.
  if (top->framed != nullptr && IsAttached(*top->framed)) return LevelOf(*top->framed) + 1 + level;
  return std::nullopt;
}

// The level of a dictionary of the document: one below its object for an object's own dictionary.
std::optional<int> LevelOfDictionary(const DictionaryObject& dictionary) {
  const DocumentObject& document = *dictionary.document;
  if (&dictionary == document.dictionary.get()) return 1;
  // Climbing from the owner is tried first because it is far cheaper than a search; an owner
  // without a placed level falls through to the walk.
  if (dictionary.owner != nullptr)
    if (const std::optional<int> level = PlacedLevelOf(*dictionary.owner)) return *level + 1;
  return HolderSearch(&dictionary).In(document);
}

AIErr Refused() {
  ++refusals;
  return kArtTooDeepErr;
}

// What an entry holds counts only toward the limit of entries, wherever it lies.
AIErr CheckHeld(std::optional<int> holderLevel, const Value& value) {
  // A holder that was not found in the document has no level, so the value passes. Otherwise a
  // holder at level 239 takes a list of plain values (height 1, total 240) but not a list holding
  // a dictionary (height 2, total 241).
  if (!holderLevel || *holderLevel + HeightOf(value) <= kMaxEntryNesting) return kNoErr;
  return Refused();
}

std::string Deeper(const char* what, int levels) {
  return std::string(what) + " nested deeper than " + std::to_string(levels) + " levels";
}

// The fault of an object at the level, if any.
std::optional<std::string> FaultAt(int level, const Nesting& height) {
  // The limit itself is allowed: level 198 with art height 2 makes 200 and fits, height 3 does
  // not. Art is tested first, so it is the fault reported when both limits are passed.
  if (level + height.art > kMaxArtNesting) return Deeper("art", kMaxArtNesting);
  if (level + height.entries > kMaxEntryNesting) return Deeper("dictionary entries", kMaxEntryNesting);
  return std::nullopt;
}

}  // namespace

int HeightOf(const Value& value) {
  if (const auto* array = std::get_if<Ref<ArrayObject>>(&value)) {
    int height = 0;
    for (const Value& item : (*array)->items) height = std::max(height, HeightOf(item));
    // The list counts as a level even when empty; a list holding a dictionary of plain values has
    // height 2.
    return height + 1;
  }
  if (const auto* dictionary = std::get_if<Ref<DictionaryObject>>(&value)) return HeightOf(**dictionary) + 1;
  if (const auto* copy = std::get_if<ArtCopy>(&value)) return HeightOf(*copy->art).entries + 1;
  return 0;
}

int HeightOf(const Appearance& appearance) {
  // Takes the largest height, not a sum, because the dictionaries lie side by side in the
  // appearance.
  int height =
      std::max({HeightOf(appearance.preEffects), HeightOf(appearance.postEffects), HeightOf(appearance.blend.values)});
  for (const PaintField& field : appearance.paintFields)
    height = std::max({height, HeightOf(field.effects), HeightOf(field.strokeParams), HeightOf(field.blend.values)});
  return height;
}

int HeightOf(const DictionaryObject& dictionary) {
  int height = 0;
  for (const auto& [key, value] : dictionary.entries) height = std::max(height, HeightOf(value));
  return height;
}

Nesting HeightOf(const ArtObject& art) {
  Nesting height;
  // An empty dictionary adds nothing. One with only plain values adds 1, and one holding a list of
  // plain values adds 2.
  if (art.dictionary && !art.dictionary->entries.empty()) IncludeEntries(height, HeightOf(*art.dictionary), 1);
  if (art.kind == ArtKind::Text)
    if (const ArtObject* path = art.As<TextContent>().path) IncludeEntries(height, HeightOf(*path).entries, 1);
  for (const ArtObject* child = art.firstChild; child != nullptr; child = child->next)
    Include(height, HeightOf(*child), 1);
  return height;
}

int LevelOf(const ArtObject& art) {
  int level = 0;
  for (const ArtObject* node = &art; node->parent != nullptr; node = node->parent) ++level;
  return level;
}

bool FitsAt(int level, const Nesting& height) { return !FaultAt(level, height); }

AIErr CheckNesting(int level, const Nesting& height) { return FitsAt(level, height) ? kNoErr : Refused(); }

AIErr CheckEntryNesting(const DictionaryObject& holder, const Value& value) {
  // The null test must come first, since finding the level follows the document pointer. Plain
  // values return early because they add no level, which also spares them a possible walk of the
  // whole document.
  if (holder.document == nullptr || HeightOf(value) == 0) return kNoErr;
  return CheckHeld(LevelOfDictionary(holder), value);
}

AIErr CheckEntryNesting(const ArrayObject& holder, const Value& value) {
  if (holder.document == nullptr || HeightOf(value) == 0) return kNoErr;
  // An array's level is always found by the walk. A list stored directly in the document's
  // dictionary is at level 2, so it takes values up to height 238.
  return CheckHeld(HolderSearch(&holder).In(*holder.document), value);
}

AIErr CheckAppearanceNesting(const Appearance& appearance) {
  return HeightOf(appearance) <= kMaxAppearanceNesting ? kNoErr : Refused();
}

std::optional<NestingFault> FindNestingFault(const DocumentObject& document) {
  // The dictionary's height is passed as entries with art 0, so only the entry limit can fail
  // here.
  if (auto fault = FaultAt(1, Nesting{0, HeightOf(*document.dictionary)})) return NestingFault{"dictionary", *fault};
  int place = 1;
  for (const ArtObject* layer = document.Root().firstChild; layer != nullptr; layer = layer->next, ++place)
    if (auto fault = FaultAt(1, HeightOf(*layer))) return NestingFault{"layer " + std::to_string(place), *fault};
  for (const SymbolObject* symbol : document.symbols.items)
    if (symbol->definition != nullptr)
      if (auto fault = FaultAt(1, HeightOf(*symbol->definition)))
        return NestingFault{"symbol \"" + symbol->name + "\"", *fault};
  return std::nullopt;
}

uint64_t NestingRefusals() { return refusals; }

}  // namespace host
