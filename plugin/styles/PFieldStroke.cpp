/*
 * Carries stroke settings between JSON, a record and a stroke paint field of the host's style
 * parser. A setting that isn't given stays absent, so one record can serve as a report, a search
 * pattern or a partial change. Width, dashes, cap and join live in the stroke style, alignment and
 * flips in the parameter dictionary, arrowheads and dash alignment in the beautiful-stroke
 * parameters reached through it. Writing works on an owned dictionary: the settings are laid over
 * it and the style, the stroke is set, the finished style is stored in the dictionary, and the
 * dictionary goes to the field last.
 */
#include "PFieldStroke.h"

#include <algorithm>
#include <array>
#include <limits>

#include "AIBeautifulStrokes.h"
#include "AIEntry.h"
#include "AIFolders.h"
#include "AIPathStyle.h"
#include "DictionaryRefGuard.h"
#include "FilePath.h"
#include "NameTables.h"
#include "base/GeometryLimit.h"
#include "base/JsonReaders.h"

namespace {

// The index is the host's number.
constexpr std::array<const char*, 3> kCaps = {"butt", "round", "projecting"};
constexpr std::array<const char*, 3> kJoins = {"miter", "round", "bevel"};
constexpr std::array<const char*, 3> kArrowPlacements = {"tipAtEnd", "attachmentPtAtEnd", "truncationPtAtEnd"};
// Stands for a scale that isn't given, in both directions: ReadBeautifulStroke starts from it and
// drops a scale still equal to it, and SetStrokeParams passes it for an absent scale.
constexpr double kUnchangedScale = std::numeric_limits<double>::max();
// The host's dash array holds six lengths; longer lists keep their first six.
constexpr size_t kMaxDashes = 6;
// The host's arrowhead preset file, in its folder of arrowhead presets.
constexpr const char* kArrowheadPresets = "Arrowheads.ai";

// Folds "none" and "None" into a given but empty name, which ArrowArgument later turns into a
// removal. A missing key stays absent and changes nothing, so the two cases must not be merged.
void ReadArrow(const nlohmann::json& json, const char* key, std::optional<std::string>& out) {
  SafeReadOptional(json, key, out);
  if (out && (*out == "none" || *out == "None")) out->clear();
}

template <typename T>
bool Given(const std::optional<T>& value) {
  return value.has_value();
}

// Whether both give the setting, and whether they then agree.
template <typename T>
void Compare(const std::optional<T>& a, const std::optional<T>& b, bool& shared, bool& agree) {
  // A setting missing on either side counts neither for nor against a match. Once `agree` is
  // false, no later setting can make it true again.
  if (!a || !b) return;
  shared = true;
  agree = agree && *a == *b;
}

// These texts have no separate absent state, so an empty one takes no part in the comparison.
void CompareText(const std::string& a, const std::string& b, bool& shared, bool& agree) {
  if (a.empty() || b.empty()) return;
  shared = true;
  agree = agree && a == b;
}

template <typename T>
void CopyIfGiven(const std::optional<T>& from, std::optional<T>& to) {
  if (from) to = from;
}

// The parameter dictionary's entries that the record reads.
void ReadParams(AIDictionaryRef params, PFieldStroke& record) {
  bool flag = false;
  int32_t number = 0;
  ai::UnicodeString text;
  // Three cases share this one entry: true is "Inside", false is "Outside", and no entry leaves
  // strokeAlign empty, which means a centred stroke.
  if (sAIDictionary->GetBooleanEntry(params, DictionaryKey("StrokeOffsetInside"), &flag) == kNoErr)
    record.strokeAlign = flag ? "Inside" : "Outside";
  if (sAIDictionary->GetUnicodeStringEntry(params, DictionaryKey("DisplayString"), &text) == kNoErr && !text.empty())
    record.brushName = text.as_UTF8();
  if (sAIDictionary->GetBooleanEntry(params, DictionaryKey("FoldAdjustment"), &flag) == kNoErr)
    record.adjustCorners = flag;
  // The two flips are integers in the dictionary, unlike the flags above; SetStrokeParams must
  // write them with the same type, as 1 or 0.
  if (sAIDictionary->GetIntegerEntry(params, DictionaryKey("UpsideDown"), &number) == kNoErr)
    record.flipAcross = number != 0;
  if (sAIDictionary->GetIntegerEntry(params, DictionaryKey("Counterclockwise"), &number) == kNoErr)
    record.flipAlong = number != 0;
}

// A null or unreadable symbol gives an absent name, not an empty one. DocumentSymbol relies on
// this too: an absent name never equals the text it looks for.
std::optional<std::string> ArrowheadName(AISymbolHandle symbol) {
  ai::UnicodeString name;
  if (symbol == nullptr || sAISymbol->GetSymbolName(symbol, &name) != kNoErr) return std::nullopt;
  return name.as_UTF8();
}

void ReadBeautifulStroke(AIDictionaryRef params, PFieldStroke& record) {
  AIDictionaryRef held = nullptr;
  if (sAIBeautifulStrokes->GetParams(params, &held) != kNoErr || held == nullptr) return;
  const DictionaryRefGuard beautiful(held);
  AISymbolHandle begin = nullptr;
  AISymbolHandle end = nullptr;
  // The scales and the placement start from values that mean "not told", so that what the host
  // leaves untouched stays absent from the record.
  double beginScale = kUnchangedScale;
  double endScale = kUnchangedScale;
  int32_t placement = -1;
  const bool arrowsRead =
      sAIBeautifulStrokes->GetArrowheadOptions(held, &begin, &end, &beginScale, &endScale, &placement) == kNoErr;
  bool adjust = false;
  sAIBeautifulStrokes->GetDashAdjustment(held, &adjust);
  // Set before the arrowhead result is tested, so that dash alignment is recorded even when the
  // arrowhead options can't be read.
  record.dashAlignment = adjust;
  if (!arrowsRead) return;
  record.beginArrow = ArrowheadName(begin);
  record.endArrow = ArrowheadName(end);
  if (beginScale != kUnchangedScale) record.arrowBeginScale = beginScale;
  if (endScale != kUnchangedScale) record.arrowEndScale = endScale;
  // -1 leaves the alignment absent, while a number outside the table is recorded as given but
  // empty. Written back, the empty name is not found in the table and becomes -1 again.
  if (placement != -1) record.arrowAlignment = NameAt(kArrowPlacements, placement).value_or("");
}

// The symbol argument of an arrowhead end: none (no change), a null symbol (remove) or the symbol.
std::optional<AISymbolHandle> ArrowArgument(const std::optional<std::string>& arrow) {
  if (!arrow) return std::nullopt;
  if (arrow->empty()) return AISymbolHandle{nullptr};
  AISymbolHandle symbol = NameToPattern(*arrow);
  // An unknown name must not be passed on as a null symbol, which would remove the arrowhead; it
  // leaves that end as it is.
  if (symbol == nullptr) return std::nullopt;
  return symbol;
}

// Absent lengths pass. Every dash is checked, also those after the sixth, which WriteDashes would
// drop.
bool LengthsWithinLimit(const PFieldStroke& stroke) {
  for (const std::optional<double>& length : {stroke.width, stroke.arrowBeginScale, stroke.arrowEndScale})
    if (length && !IsWithinLimit(*length)) return false;
  return !stroke.dashVector || std::ranges::all_of(*stroke.dashVector, [](double dash) { return IsWithinLimit(dash); });
}

void WriteDashes(const std::vector<double>& dashes, AIStrokeStyle& style) {
  const size_t count = std::min(dashes.size(), kMaxDashes);
  style.dash.length = static_cast<int16_t>(count);
  // Clearing the array keeps old lengths from lingering behind the new ones: {4, 2} written over
  // {6, 3, 1, 3} gives length 2 and 4, 2 followed by zeros. An empty list gives length 0, a solid
  // stroke.
  style.dash.array = {};
  for (size_t i = 0; i < count; ++i) style.dash.array[i] = static_cast<float>(dashes[i]);
}

// The first symbol whose name matches exactly, letter case included, wins. Counting and fetching
// pass the same flag so that the index runs over the list that was counted.
AISymbolHandle DocumentSymbol(const std::string& name) {
  int32_t count = 0;
  if (sAISymbol->CountSymbols(&count, true) != kNoErr) return nullptr;
  for (int32_t n = 0; n < count; ++n) {
    AISymbolHandle symbol = nullptr;
    if (sAISymbol->GetNthSymbol(n, &symbol, true) != kNoErr) continue;
    if (ArrowheadName(symbol) == name) return symbol;
  }
  return nullptr;
}

// The arrowhead of the name from the host's preset file, brought into the current document.
AISymbolHandle PresetSymbol(const std::string& name) {
  ai::UnicodeString folder;
  if (sAIFolders->FindFolder(kAIArrowheadPresetsFolder, false, &folder) != kNoErr) return nullptr;
  bool isFile = false;
  // The path class can throw the host's ai::Error; it is turned into null here, like the other
  // failures.
  try {
    const ai::FilePath file(ai::UnicodeString(folder.as_UTF8() + "/" + kArrowheadPresets), true, false);
    if (!file.Exists(true, nullptr, &isFile) || !isFile) return nullptr;
    AIDocumentHandle library = nullptr;
    if (sAIPathStyle->ImportStyles(&file.GetFullPath(), &library) != kNoErr || library == nullptr) return nullptr;
    const ai::UnicodeString symbolName(name);
    AISymbolHandle preset = nullptr;
    if (sAISymbol->FindSymbolInDocument(library, &symbolName, &preset) != kNoErr || preset == nullptr) return nullptr;
    AISymbolHandle brought = nullptr;
    // The symbol found belongs to the library document, so the handle returned is the one brought
    // into the current document. A successful lookup here therefore changes that document.
    if (sAISymbol->BringSymbolIn(preset, &brought) != kNoErr) return nullptr;
    return brought;
  } catch (const ai::Error&) {
    return nullptr;
  }
}

}  // namespace

PFieldStroke::PFieldStroke(const nlohmann::json& json) {
  if (!json.is_object()) return;
  SafeReadOptional(json, "width", width);
  if (json.contains("dashVector")) dashVector = json.at("dashVector").get<std::vector<double>>();
  // Names aren't checked against the tables while reading. A cap or join the tables lack is
  // ignored when the record is applied, and an alignment other than "Inside" or "Outside" is
  // handled there like a centred stroke.
  SafeReadOptional(json, "lineCap", lineCap);
  SafeReadOptional(json, "lineJoin", lineJoin);
  SafeReadFromJSON(json, "strokeAlign", strokeAlign);
  SafeReadOptional(json, "adjustCorners", adjustCorners);
  SafeReadOptional(json, "flipAcross", flipAcross);
  SafeReadOptional(json, "flipAlong", flipAlong);
  ReadArrow(json, "beginArrow", beginArrow);
  ReadArrow(json, "endArrow", endArrow);
  SafeReadOptional(json, "arrowBeginScale", arrowBeginScale);
  SafeReadOptional(json, "arrowEndScale", arrowEndScale);
  SafeReadOptional(json, "arrowAlignment", arrowAlignment);
  SafeReadOptional(json, "dashAlignment", dashAlignment);
}

PFieldStroke::PFieldStroke(AIParserPaintField field) {
  bool fill = true;
  AIStrokeStyle style;
  AIDictionaryRef params = nullptr;
  AILiveEffectHandle effect = nullptr;
  // All three host reads come before the first assignment, so a failure in any of them leaves the
  // record empty rather than half filled.
  if (sAIArtStyleParser->IsFill(field, &fill) != kNoErr || fill) return;
  if (sAIArtStyleParser->GetStroke(field, &style, nullptr) != kNoErr) return;
  // The parameters are the parser's, lent for this read.
  if (sAIArtStyleParser->GetStrokeParams(field, &params, &effect) != kNoErr) return;
  width = style.width;
  // A solid stroke leaves dashVector absent, not empty. The count is capped at six so that the
  // copy can't run past the host's array.
  if (style.dash.length > 0) {
    const auto count = std::min(static_cast<size_t>(style.dash.length), kMaxDashes);
    dashVector =
        std::vector<double>(style.dash.array.begin(), style.dash.array.begin() + static_cast<std::ptrdiff_t>(count));
  }
  lineCap = NameAt(kCaps, style.cap);
  lineJoin = NameAt(kJoins, style.join);
  // Without parameters only width, dashes, cap and join are known; the remaining settings stay
  // absent.
  if (params == nullptr) return;
  ReadParams(params, *this);
  ReadBeautifulStroke(params, *this);
}

// The keys go in byte order, the order of the written object, so that it needs no sorting.
void PFieldStroke::Write(JsonOut& json) const {
  json.BeginObject(true);
  WriteIfGiven(json, "adjustCorners", adjustCorners);
  WriteIfGiven(json, "arrowAlignment", arrowAlignment);
  WriteIfGiven(json, "arrowBeginScale", arrowBeginScale);
  WriteIfGiven(json, "arrowEndScale", arrowEndScale);
  WriteIfGiven(json, "beginArrow", beginArrow);
  // A new key must be put at its sorted place: "brushName" follows "beginArrow" because "r" sorts
  // after "e".
  if (!brushName.empty()) json.Key("brushName").String(brushName);
  WriteIfGiven(json, "dashAlignment", dashAlignment);
  WriteIfGiven(json, "dashVector", dashVector);
  WriteIfGiven(json, "endArrow", endArrow);
  WriteIfGiven(json, "flipAcross", flipAcross);
  WriteIfGiven(json, "flipAlong", flipAlong);
  WriteIfGiven(json, "lineCap", lineCap);
  WriteIfGiven(json, "lineJoin", lineJoin);
  if (!strokeAlign.empty()) json.Key("strokeAlign").String(strokeAlign);
  WriteIfGiven(json, "width", width);
  json.EndObject();
}

// Given but empty values count as present, since an empty dashVector asks for a solid stroke and
// an empty arrow name for no arrowhead. A setting added to the record has to be added here, and in
// Found, Merge and Write.
bool PFieldStroke::Present() const {
  return Given(width) || Given(dashVector) || Given(lineCap) || Given(lineJoin) || Given(adjustCorners) ||
         Given(flipAcross) || Given(flipAlong) || Given(beginArrow) || Given(endArrow) || Given(arrowBeginScale) ||
         Given(arrowEndScale) || Given(arrowAlignment) || Given(dashAlignment) || !strokeAlign.empty() ||
         !brushName.empty();
}

// A pattern with width 2 matches a stroke of width 2 whatever its cap; with lineCap "round" added,
// it fails on a "butt" stroke. An empty pattern shares nothing and so matches nothing.
bool PFieldStroke::Found(const PFieldStroke& other) const {
  bool shared = false;
  bool agree = true;
  Compare(width, other.width, shared, agree);
  Compare(dashVector, other.dashVector, shared, agree);
  Compare(lineCap, other.lineCap, shared, agree);
  Compare(lineJoin, other.lineJoin, shared, agree);
  CompareText(strokeAlign, other.strokeAlign, shared, agree);
  CompareText(brushName, other.brushName, shared, agree);
  Compare(adjustCorners, other.adjustCorners, shared, agree);
  Compare(flipAcross, other.flipAcross, shared, agree);
  Compare(flipAlong, other.flipAlong, shared, agree);
  Compare(beginArrow, other.beginArrow, shared, agree);
  Compare(endArrow, other.endArrow, shared, agree);
  Compare(arrowBeginScale, other.arrowBeginScale, shared, agree);
  Compare(arrowEndScale, other.arrowEndScale, shared, agree);
  Compare(arrowAlignment, other.arrowAlignment, shared, agree);
  Compare(dashAlignment, other.dashAlignment, shared, agree);
  return shared && agree;
}

// A given but empty arrow name replaces the target's, so a removal survives the merge. An empty
// strokeAlign or brushName leaves the target's text alone.
void PFieldStroke::Merge(PFieldStroke& target) const {
  CopyIfGiven(width, target.width);
  CopyIfGiven(dashVector, target.dashVector);
  CopyIfGiven(lineCap, target.lineCap);
  CopyIfGiven(lineJoin, target.lineJoin);
  if (!strokeAlign.empty()) target.strokeAlign = strokeAlign;
  if (!brushName.empty()) target.brushName = brushName;
  CopyIfGiven(adjustCorners, target.adjustCorners);
  CopyIfGiven(flipAcross, target.flipAcross);
  CopyIfGiven(flipAlong, target.flipAlong);
  CopyIfGiven(beginArrow, target.beginArrow);
  CopyIfGiven(endArrow, target.endArrow);
  CopyIfGiven(arrowBeginScale, target.arrowBeginScale);
  CopyIfGiven(arrowEndScale, target.arrowEndScale);
  CopyIfGiven(arrowAlignment, target.arrowAlignment);
  CopyIfGiven(dashAlignment, target.dashAlignment);
}

bool PFieldStroke::SetStrokeParams(AIStrokeStyle& style, AIDictionaryRef params) const {
  // The check comes before the first write, so when it throws, neither the style nor the
  // dictionary has been touched.
  RequireWithinLimit(LengthsWithinLimit(*this));
  if (params == nullptr) return false;
  if (width) style.width = *width;
  if (dashVector) WriteDashes(*dashVector, style);
  // An unknown name gives a negative index, and the style keeps the cap or join it had.
  if (lineCap && IndexOf(kCaps, *lineCap) >= 0) style.cap = static_cast<int16_t>(IndexOf(kCaps, *lineCap));
  if (lineJoin && IndexOf(kJoins, *lineJoin) >= 0) style.join = static_cast<int16_t>(IndexOf(kJoins, *lineJoin));
  const bool aligned = strokeAlign == "Inside" || strokeAlign == "Outside";
  if (aligned) sAIDictionary->SetBooleanEntry(params, DictionaryKey("StrokeOffsetInside"), strokeAlign == "Inside");
  if (adjustCorners) sAIDictionary->SetBooleanEntry(params, DictionaryKey("FoldAdjustment"), *adjustCorners);
  if (flipAcross) sAIDictionary->SetIntegerEntry(params, DictionaryKey("UpsideDown"), *flipAcross ? 1 : 0);
  if (flipAlong) sAIDictionary->SetIntegerEntry(params, DictionaryKey("Counterclockwise"), *flipAlong ? 1 : 0);
  // Arrowheads and dash alignment belong to centred strokes only.
  if (aligned) return true;

  AIDictionaryRef held = nullptr;
  if (sAIBeautifulStrokes->GetParams(params, &held) != kNoErr) return false;
  // A stroke without beautiful-stroke parameters gets new ones here, so the settings below have
  // somewhere to go.
  if (held == nullptr && sAIBeautifulStrokes->CreateParams(params, &held) != kNoErr) return false;
  const DictionaryRefGuard beautiful(held);
  // Each end has three cases. With beginArrow empty and endArrow absent, `begin` holds a null
  // symbol and `end` holds nothing, so the call below gets a pointer to null for the first, which
  // removes it, and no pointer for the second, which keeps it. Looking up a name may bring a
  // preset symbol into the document.
  const std::optional<AISymbolHandle> begin = ArrowArgument(beginArrow);
  const std::optional<AISymbolHandle> end = ArrowArgument(endArrow);
  const int32_t placement = arrowAlignment ? IndexOf(kArrowPlacements, *arrowAlignment) : -1;
  if (beginArrow || endArrow || arrowBeginScale || arrowEndScale || arrowAlignment)
    sAIBeautifulStrokes->SetArrowheadOptions(held, begin ? &*begin : nullptr, end ? &*end : nullptr,
                                             arrowBeginScale.value_or(kUnchangedScale),
                                             arrowEndScale.value_or(kUnchangedScale), placement);
  if (dashAlignment) sAIBeautifulStrokes->SetDashAdjustment(held, *dashAlignment);
  return true;
}

void PFieldStroke::MakePFStrokeStyle(AIParserPaintField& field, AIStrokeStyle& style, bool edit) const {
  AIArtStylePaintData data;
  data.values.fill(std::numeric_limits<AIReal>::max());
  AIDictionaryRef params = nullptr;
  AILiveEffectHandle effect = nullptr;
  if (edit) {
    AIStrokeStyle current;
    // In an edit the field's own style is the base and only colour and overprint come from the
    // caller. The caller's `style` is overwritten with the result.
    if (sAIArtStyleParser->GetStroke(field, &current, &data) != kNoErr) return;
    current.color = style.color;
    current.overprint = style.overprint;
    style = current;
    AIDictionaryRef held = nullptr;  // the parser's, lent: only copied here
    if (sAIArtStyleParser->GetStrokeParams(field, &held, &effect) != kNoErr) return;
    // The parser's dictionary is only lent, so the changes go into a copy. If a later step fails
    // before the stroke is set, the field is still as it was.
    if (held != nullptr && (sAIDictionary->CopyDictionary(held, &params) != kNoErr || params == nullptr)) return;
  }
  // Reached with null for a new field and for an edited one that had no parameters; both start
  // from an empty dictionary.
  if (params == nullptr) params = NewDictionary();
  if (params == nullptr) return;
  const DictionaryRefGuard owned(params);
  if (!SetStrokeParams(style, params)) return;
  const AIErr set = edit ? sAIArtStyleParser->SetStroke(field, &style, &data)
                         : sAIArtStyleParser->NewPaintFieldStroke(&style, &data, &field);
  // The style is stored only now because SetStrokeParams has to finish it first, and before the
  // dictionary is given to the field, so that the parameters and the stroke carry the same style.
  if (set != kNoErr || !StoreStrokeStyle(params, style)) return;
  // An edited field keeps the live effect it was read with; a new one has none.
  sAIArtStyleParser->SetStrokeParams(field, params, edit ? effect : nullptr);
}

AISymbolHandle NameToPattern(const std::string& name) {
  if (name.empty()) return nullptr;
  // Searching the document first avoids opening the preset file when the name is already there.
  if (AISymbolHandle own = DocumentSymbol(name)) return own;
  return PresetSymbol(name);
}

// False when the style can't be made into an entry or the entry can't be set; MakePFStrokeStyle
// then doesn't pass the parameters to the field.
bool StoreStrokeStyle(AIDictionaryRef params, const AIStrokeStyle& style) {
  AIEntryRef entry = nullptr;
  if (sAIEntry->FromStrokeStyle(&style, &entry) != kNoErr) return false;
  const bool stored = sAIDictionary->SetEntry(params, DictionaryKey("StrokeStyle"), entry) == kNoErr;
  sAIEntry->Release(entry);
  return stored;
}
