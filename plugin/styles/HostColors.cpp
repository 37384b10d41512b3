/*
 * Turns host colours into colour records and records back into host colours, and edits the
 * document swatches and custom colours behind them. A record is resolved by its colour space and
 * flags: named spaces look up a swatch, plain process colours are built from the channels, and
 * spot, global or Lab records define or redefine a custom colour. Resolving is not a pure read: it
 * can overwrite a swatch, import a library colour or move existing uses to a new custom colour.
 * The host's tint runs opposite to the record's, with 0 as full strength, and the conversions here
 * depend on that.
 */
#include "HostColors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "AIPathStyle.h"
#include "AISwatchList.h"
#include "art/Appearance.h"

namespace {

// Appended to the name of a custom colour that is being redefined, which frees the plain name for
// its replacement.
constexpr const char* kRetiredSuffix = " [Zelvo previous]";

int32_t Rounded(double value) { return static_cast<int32_t>(std::round(value)); }  // halves away from zero

ai::UnicodeString Unicode(const std::string& text) { return ai::UnicodeString(text); }

// The common answer when a record can't be turned into a colour. It carries no reason, so a caller
// that needs one has to look at the error text where that is offered.
AIColor NoColor() { return AIColor{}; }

AIColor CustomAt(AICustomColorHandle custom, AIReal tint) {
  AIColor color;
  color.kind = kCustomColorKind;
  color.custom = custom;
  color.tint = tint;
  return color;
}

// The record counts percent of strength, the host counts how far the colour is thinned: 100 gives
// 0, 30 gives 0.7. The reverse is Rounded((1 - tint) * 100), which turns 0.7 back into 30.
AIReal TintOf(int32_t percent) { return 1 - percent / 100.0; }

void SetError(std::string* error, const char* sentence) {
  if (error != nullptr) *error = sentence;
}

// Scales the host's fractions to the record's whole numbers: 0.5 at scale 255 is 127.5 and becomes
// 128. Channels from count on keep what they held. The count may be at most 4, and the values must
// hold that many.
void SetChannels(PFieldColor& record, const char* space, const AIReal* values, int count, double scale) {
  record.colorSpace = space;
  std::array<int32_t*, 4> channels = {&record.channel_1, &record.channel_2, &record.channel_3, &record.channel_4};
  for (int i = 0; i < count; ++i) *channels[i] = Rounded(values[i] * scale);
}

AISwatchRef DocumentSwatchNamed(const std::string& name) {
  const ai::UnicodeString text = Unicode(name);
  AISwatchRef swatch = nullptr;
  // A failed search and a missing swatch look the same to callers: both give null.
  if (sAISwatchList->FindSwatchByName(&text, &swatch) != kNoErr) return nullptr;
  return swatch;
}

// The colour of the swatch of the name in the list (null: the document's).
bool ReadSwatchColor(AISwatchListRef list, const std::string& name, AIColor& color) {
  AISwatchRef swatch = nullptr;
  if (list == nullptr) {
    swatch = DocumentSwatchNamed(name);
  } else {
    const ai::UnicodeString text = Unicode(name);
    if (sAISwatchLibraries->FindSwatchInList(list, &text, &swatch) != kNoErr) swatch = nullptr;
  }
  return swatch != nullptr && sAISwatchList->GetSwatchColor(swatch, &color) == kNoErr;
}

// The name of the first document swatch holding the colour; a custom colour is looked for at
// full strength, so that any tint finds its swatch.
std::string SwatchNameOfColor(const AIColor& color) {
  AIColor wanted = color;
  if (wanted.kind == kCustomColorKind) wanted.tint = 0;
  AISwatchRef swatch = nullptr;
  ai::UnicodeString name;
  if (sAISwatchList->FindSwatchByColor(&wanted, &swatch) != kNoErr || swatch == nullptr ||
      sAISwatchList->GetSwatchName(swatch, &name) != kNoErr)
    return "";
  return name.as_UTF8();
}

// The name of the first library (from 1) holding a swatch of the name; empty when none does or
// that library's name can't be read.
std::string LibraryHoldingSwatch(const std::string& swatchName) {
  int32_t count = 0;
  if (sAISwatchLibraries->CountLibraries(&count) != kNoErr) return "";
  const ai::UnicodeString text = Unicode(swatchName);
  // Index 0 is the document itself, so the walk starts at 1 and the count includes that entry.
  // With a count of 1 no library is open and the loop doesn't run.
  for (int32_t index = 1; index < count; ++index) {
    AISwatchListRef list = nullptr;
    AISwatchRef swatch = nullptr;
    if (sAISwatchLibraries->GetNthLibrary(index, &list) != kNoErr || list == nullptr ||
        sAISwatchLibraries->FindSwatchInList(list, &text, &swatch) != kNoErr)
      continue;
    ai::UnicodeString name;
    // The first library with a match ends the search even when its name can't be read; later ones
    // are not tried.
    return sAISwatchLibraries->GetNthLibraryName(index, &name) == kNoErr ? name.as_UTF8() : "";
  }
  return "";
}

// A custom colour's definition taken into the record at full strength.
void TakeDefinition(PFieldColor& record, AICustomColorHandle custom) {
  AICustomColor definition;
  if (sAICustomColor->GetCustomColor(custom, &definition) != kNoErr) return;
  record.spot = (definition.flags & kCustomSpotColor) != 0;
  switch (definition.kind) {
    case kCustomLabColor: SetChannels(record, "Lab", definition.values.data(), 3, 1); break;
    case kCustomThreeColor: SetChannels(record, "RGB", definition.values.data(), 3, 255); break;
    case kCustomFourColor: SetChannels(record, "CMYK", definition.values.data(), 4, 100); break;
    default: break;
  }
}

// A usable custom colour takes the record's tint; any other colour stays as read.
void ApplyTint(AIColor& color, int32_t percent) {
  AICustomColor definition;
  if (color.kind != kCustomColorKind || !sAICustomColor->ValidateCustomColor(color.custom) ||
      sAICustomColor->GetCustomColor(color.custom, &definition) != kNoErr)
    return;
  color.tint = TintOf(percent);
}

// A custom colour that an open library defines, brought into the document with a swatch of its
// name.
AIColor ImportLibraryCustomColor(const std::string& name, int32_t percent) {
  const ai::UnicodeString text = Unicode(name);
  AICustomColor definition;
  AICustomColorHandle custom = nullptr;
  if (!sAISwatchLibraries->FindLibraryCustomColor(&text, &definition) ||
      sAICustomColor->NewCustomColor(&definition, &text, &custom) != kNoErr || custom == nullptr)
    return NoColor();
  // Starts at full strength, which is what remains if ApplyTint finds the new colour unusable.
  AIColor color = CustomAt(custom, 0);
  ApplyTint(color, percent);
  AISwatchRef swatch = nullptr;
  if (sAISwatchList->InsertNthSwatch(-1, &swatch) != kNoErr || swatch == nullptr ||
      sAISwatchList->SetSwatchColor(swatch, &color) != kNoErr)
    return NoColor();
  // Named like its colour, so that the next request finds the swatch instead of importing again.
  sAISwatchList->SetSwatchName(swatch, &text);
  return color;
}

// Whether the colour is a custom colour that the document doesn't hold: a library's.
bool IsForeignCustomColor(const AIColor& color) {
  AICustomColor definition;
  // The test is that the document's custom colour suite can't give a definition for the handle.
  // Such a colour must be swapped for a document one before it is used for painting.
  return color.kind == kCustomColorKind && sAICustomColor->GetCustomColor(color.custom, &definition) != kNoErr;
}

// The document's custom colour of the name at the tint, brought in from the libraries on first
// use.
AIColor DocumentCustomColor(const std::string& name, int32_t percent) {
  const ai::UnicodeString text = Unicode(name);
  AICustomColorHandle existing = nullptr;
  // A failed search counts as not found, so it also leads to an import.
  if (sAICustomColor->FindCustomColor(&text, &existing) != kNoErr || existing == nullptr)
    return ImportLibraryCustomColor(name, percent);
  AIColor color = CustomAt(existing, 0);
  ApplyTint(color, percent);
  return color;
}

// "Custom", "Gradient" and "Pattern": the colour of the named swatch, in the named library or
// else in the document.
AIColor NamedColor(const PFieldColor& record) {
  if (record.swatchName.empty()) return NoColor();
  AIColor color;
  AISwatchListRef library = nullptr;
  // A library that isn't open, or has no readable swatch of the name, is no failure yet: found
  // stays false and the document is searched below.
  bool found = !record.swatchLibrary.empty() && GetLibraryByName(record.swatchLibrary, library) &&
               ReadSwatchColor(library, record.swatchName, color);
  // Only a "Custom" record has a tint to apply and may be imported by name. A missing gradient or
  // pattern swatch ends as no colour.
  const bool custom = record.colorSpace == "Custom";
  // A library's custom colour paints no document: the document's own of the swatch's name does,
  // at the record's tint, or else at the swatch's.
  if (found && IsForeignCustomColor(color))
    return DocumentCustomColor(record.swatchName, custom ? record.customColorTint : Rounded((1 - color.tint) * 100));
  if (!found) found = ReadSwatchColor(nullptr, record.swatchName, color);
  if (!found) return custom ? ImportLibraryCustomColor(record.swatchName, record.customColorTint) : NoColor();
  if (custom) ApplyTint(color, record.customColorTint);
  return color;
}

AIColor ProcessColor(const PFieldColor& record) {
  AIColor color;
  if (record.colorSpace == "Grayscale") {
    color.kind = kGrayColorKind;
    color.values[0] = record.channel_1 / 100.0;
  } else if (record.colorSpace == "RGB") {
    color.kind = kRGBColorKind;
    color.values = {record.channel_1 / 255.0, record.channel_2 / 255.0, record.channel_3 / 255.0, 0};
  } else if (record.colorSpace == "CMYK") {
    color.kind = kProcessColorKind;
    color.values = {record.channel_1 / 100.0, record.channel_2 / 100.0, record.channel_3 / 100.0,
                    record.channel_4 / 100.0};
  } else {
    // "None" too: no colour, and the swatch it names keeps its own.
    return NoColor();
  }
  // Changes the document: a swatch of this name takes the new colour, or one is added. An unknown
  // space has returned before this point, so it can't wipe a swatch.
  if (!record.swatchName.empty()) EditSwatch(record.swatchName, color);
  return color;
}

// The custom-colour definition of a spot or global record; false for a space it can't hold.
bool DefinitionOf(const PFieldColor& record, bool spot, AICustomColor& definition) {
  definition.flags = spot ? kCustomSpotColor : 0;
  if (record.colorSpace == "CMYK") {
    definition.kind = kCustomFourColor;
    definition.values = {record.channel_1 / 100.0, record.channel_2 / 100.0, record.channel_3 / 100.0,
                         record.channel_4 / 100.0};
  } else if (record.colorSpace == "RGB") {
    definition.kind = kCustomThreeColor;
    definition.values = {record.channel_1 / 255.0, record.channel_2 / 255.0, record.channel_3 / 255.0, 0};
  } else if (record.colorSpace == "Lab") {
    definition.kind = kCustomLabColor;
    definition.values = {AIReal(record.channel_1), AIReal(record.channel_2), AIReal(record.channel_3), 0};
  } else if (record.colorSpace == "Grayscale") {
    // There is no gray kind among the definitions made here, so gray goes into the fourth channel
    // of a four-colour one: 40 becomes 0, 0, 0, 0.4. Reading it back therefore gives a "CMYK"
    // record.
    definition.kind = kCustomFourColor;
    definition.values = {0, 0, 0, record.channel_1 / 100.0};
  } else {
    return false;
  }
  return true;
}

AIColor SpotOrGlobalColor(const PFieldColor& record, bool spot, std::string* error) {
  AICustomColor definition;
  if (!DefinitionOf(record, spot, definition)) return NoColor();
  const AIReal tint = TintOf(record.customColorTint);
  const ai::UnicodeString name = Unicode(record.swatchName);
  AISwatchRef swatch = DocumentSwatchNamed(record.swatchName);
  AICustomColorHandle existing = nullptr;
  if (sAICustomColor->FindCustomColor(&name, &existing) != kNoErr) existing = nullptr;
  // With both a custom colour and a swatch of the name, the colour is redefined and its uses
  // follow. With a custom colour alone the request is refused. With no custom colour a new one is
  // made, and a swatch that already has the name is given it.
  if (existing != nullptr && swatch != nullptr) {
    AIColor color;
    return ReplaceGlobalCustomColor(swatch, existing, definition, record.swatchName, tint, color, error) ? color
                                                                                                         : NoColor();
  }
  if (existing != nullptr) {
    SetError(error, "Illustrator found a global color without its document swatch");
    return NoColor();
  }
  AICustomColorHandle made = nullptr;
  if (sAICustomColor->NewCustomColor(&definition, &name, &made) != kNoErr || made == nullptr) return NoColor();
  const AIColor color = CustomAt(made, tint);
  if (EditSwatch(record.swatchName, color) == nullptr) {
    SetError(error, "Illustrator could not create the requested global swatch");
    return NoColor();
  }
  return color;
}

// The two custom colours of a redefinition.
struct CustomPair {
  AICustomColorHandle from;
  AICustomColorHandle to;
};

// Succeeds when the walk itself succeeds. Whether anything changed isn't asked, because a colour
// without uses is a normal case. The pair lives on this stack frame, so the walker may use it only
// during the call.
bool MoveUses(AICustomColorHandle from, AICustomColorHandle to) {
  CustomPair pair{from, to};
  bool changed = false;
  return sAIPathStyle->WalkColors(nullptr, ReplaceCustomColorHandle, &pair, 0, &changed) == kNoErr;
}

}  // namespace

// ---- records from host colours

PFieldColor::PFieldColor(const AIColor& color) {
  // Depends on the order of the kind constants, from gray to no colour. A kind outside that range
  // leaves the record at its defaults, without even a swatch name.
  if (color.kind < kGrayColorKind || color.kind > kNoColorKind) return;
  swatchName = SwatchNameOfColor(color);
  if (!swatchName.empty()) swatchLibrary = LibraryHoldingSwatch(swatchName);
  switch (color.kind) {
    case kGrayColorKind: SetChannels(*this, "Grayscale", color.values.data(), 1, 100); break;
    case kProcessColorKind: SetChannels(*this, "CMYK", color.values.data(), 4, 100); break;
    case kRGBColorKind: SetChannels(*this, "RGB", color.values.data(), 3, 255); break;
    case kGradientColorKind: colorSpace = "Gradient"; break;
    case kPatternColorKind: colorSpace = "Pattern"; break;
    case kCustomColorKind:
      colorSpace = "Custom";
      global = true;
      // Capped at 100 because a host tint below 0 would give more: -0.1 would come out as 110.
      // There is no lower limit here.
      customColorTint = std::min(Rounded((1 - color.tint) * 100), 100);
      // Has to follow the assignment of "Custom", since it may replace that with the space of the
      // definition. The global flag then still marks the record as a custom colour.
      TakeDefinition(*this, color.custom);
      break;
    default: break;
  }
}

PFieldColor::PFieldColor(const std::string& documentSwatchName, bool& found) {
  found = false;
  AIColor color;
  if (documentSwatchName.empty() || !ReadSwatchColor(nullptr, documentSwatchName, color)) return;
  *this = PFieldColor(color);
  // The colour finds the first swatch holding it, which may be another one of the same colour.
  if (swatchName != documentSwatchName) {
    // The requested name wins, and the library is looked up again because the one found belonged
    // to the other swatch's name.
    swatchName = documentSwatchName;
    swatchLibrary = LibraryHoldingSwatch(documentSwatchName);
  }
  found = true;
}

bool SwatchToPFColor(const nlohmann::json& request, PFieldColor& out) {
  if (!request.contains("swatchName")) return false;
  bool found = false;
  PFieldColor color(request.at("swatchName").get<std::string>(), found);
  // Assigned only on success, so the caller's record keeps its value otherwise. A "swatchName"
  // that isn't a string throws the JSON library's type error instead of returning false.
  if (found) out = std::move(color);
  return found;
}

// ---- host colours from records

AIColor PFieldColor::IllustratorColor(std::string* error) const {
  // Tested before the flags: a record read from a custom colour has global set even when its
  // definition couldn't be read. It then has no channels to build a definition from and must go by
  // name.
  if (colorSpace == "Custom" || colorSpace == "Gradient" || colorSpace == "Pattern") return NamedColor(*this);
  // Lab counts as spot whatever the flag says, since ProcessColor has no Lab branch and would give
  // no colour.
  const bool countsAsSpot = spot || colorSpace == "Lab";
  if (!countsAsSpot && !global) return ProcessColor(*this);
  return SpotOrGlobalColor(*this, countsAsSpot, error);
}

bool PFieldColor::ApplyColorSimpleStyle(AIArtHandle& art, bool overprint) const {
  AIFillStyle fill;
  // Resolving the colour can change swatches even if painting the art then fails. The reason for a
  // failure is dropped here.
  fill.color = IllustratorColor(nullptr);
  fill.overprint = overprint;
  return PaintFillsOnly(art, fill, false);
}

// ---- swatches and custom colours

bool DocumentHasSwatch(const std::string& name) { return DocumentSwatchNamed(name) != nullptr; }

bool GetSwatchColorByName(const std::string& name, AIColor& color) {
  // Read into a local first, so that a failed read can't disturb the caller's colour.
  AIColor read;
  if (!ReadSwatchColor(nullptr, name, read)) return false;
  color = read;
  return true;
}

// The steps run in a fixed order: free the name, make the replacement, attach it to the swatch,
// then move the uses. Each failure undoes the steps before it, so the caller can treat false as
// nothing done.
bool ReplaceGlobalCustomColor(AISwatchRef swatch, AICustomColorHandle existing, const AICustomColor& definition,
                              const std::string& swatchName, AIReal tint, AIColor& out, std::string* error) {
  if (swatch == nullptr || existing == nullptr) return false;
  const ai::UnicodeString requested = Unicode(swatchName);
  ai::UnicodeString oldName;
  // Needed for undoing the rename. If the old name can't be read, the requested one stands in for
  // it.
  if (sAICustomColor->GetCustomColorName(existing, &oldName) != kNoErr) oldName = requested;
  ai::UnicodeString retired = Unicode(swatchName + kRetiredSuffix);
  if (sAICustomColor->NewCustomColorName(&retired) != kNoErr ||
      sAICustomColor->SetCustomColorName(existing, &retired) != kNoErr) {
    SetError(error, "Illustrator could not retire the previous global swatch color");
    return false;
  }
  AICustomColorHandle replacement = nullptr;
  if (sAICustomColor->NewCustomColor(&definition, &requested, &replacement) != kNoErr || replacement == nullptr) {
    sAICustomColor->SetCustomColorName(existing, &oldName);
    SetError(error, "Illustrator could not create the replacement global swatch color");
    return false;
  }
  // Kept to put the swatch back exactly, its tint included, when a later step fails.
  AIColor previous = CustomAt(existing, 0);
  sAISwatchList->GetSwatchColor(swatch, &previous);
  // The order matters. The swatch lets go of the replacement before that is deleted, and the
  // replacement is deleted before the old colour takes its name back, so the two never claim it
  // together.
  auto rollBack = [&] {
    sAISwatchList->SetSwatchColor(swatch, &previous);
    sAICustomColor->DeleteCustomColor(replacement);
    sAICustomColor->SetCustomColorName(existing, &oldName);
    sAISwatchList->SetSwatchName(swatch, &requested);
  };
  const AIColor color = CustomAt(replacement, tint);
  if (sAISwatchList->SetSwatchColor(swatch, &color) != kNoErr ||
      sAISwatchList->SetSwatchName(swatch, &requested) != kNoErr) {
    rollBack();
    SetError(error, "Illustrator could not attach the replacement global color to its swatch");
    return false;
  }
  if (!MoveUses(existing, replacement)) {
    // A failed walk may have moved some of the uses already. They go back before rollBack deletes
    // the colour they point to.
    MoveUses(replacement, existing);
    rollBack();
    SetError(error, "Illustrator could not migrate uses of the global swatch color");
    return false;
  }
  out = color;
  return true;
}

// The user data must be a CustomPair, as MoveUses passes it; the cast can't check this. Bad
// arguments are reported through the result when there is one to write to.
void ReplaceCustomColorHandle(AIColor* color, void* userData, AIErr* result, bool* changed) {
  if (color == nullptr || userData == nullptr || result == nullptr || changed == nullptr) {
    if (result != nullptr) *result = kBadParameterErr;
    return;
  }
  *changed = false;
  *result = kNoErr;
  const auto* pair = static_cast<const CustomPair*>(userData);
  // Colours of other kinds, and custom colours other than the one being replaced, pass through
  // with changed left false.
  if (color->kind != kCustomColorKind || color->custom != pair->from) return;
  color->custom = pair->to;
  *changed = true;
}

bool GetLibraryByName(const std::string& name, AISwatchListRef& list) {
  list = nullptr;
  int32_t count = 0;
  if (sAISwatchLibraries->CountLibraries(&count) != kNoErr) return false;
  for (int32_t index = 1; index < count; ++index) {
    ai::UnicodeString libraryName;
    if (sAISwatchLibraries->GetNthLibraryName(index, &libraryName) != kNoErr || libraryName.as_UTF8() != name) continue;
    if (sAISwatchLibraries->GetNthLibrary(index, &list) != kNoErr) list = nullptr;
    // The first library of the name decides. If its list can't be had, the answer is false and the
    // list null, even when another library has the same name.
    return list != nullptr;
  }
  return false;
}

// An existing swatch keeps its place in the list and is overwritten with the colour. ProcessColor
// and SpotOrGlobalColor both use this to keep the named swatch in step with the record.
AISwatchRef EditSwatch(const std::string& name, const AIColor& color) {
  if (name.empty()) return nullptr;
  AISwatchRef swatch = DocumentSwatchNamed(name);
  if (swatch == nullptr) {
    if (sAISwatchList->InsertNthSwatch(-1, &swatch) != kNoErr || swatch == nullptr) return nullptr;
    const ai::UnicodeString text = Unicode(name);
    sAISwatchList->SetSwatchName(swatch, &text);
  }
  sAISwatchList->SetSwatchColor(swatch, &color);
  return swatch;
}

std::string SwatchNumberToName(int32_t index) {
  int32_t count = 0;
  AISwatchRef swatch = nullptr;
  ai::UnicodeString name;
  // The index is checked against the count before the host is asked, so 5 in a list of 5 gives an
  // empty name without a lookup.
  if (index < 0 || sAISwatchList->CountSwatches(&count) != kNoErr || index >= count ||
      sAISwatchList->GetNthSwatch(index, &swatch) != kNoErr || swatch == nullptr ||
      sAISwatchList->GetSwatchName(swatch, &name) != kNoErr)
    return "";
  return name.as_UTF8();
}

bool RenameSwatch(const std::string& oldName, const std::string& newName) {
  int32_t count = 0;
  if (sAISwatchList->CountSwatches(&count) != kNoErr) return false;
  const ai::UnicodeString wanted = Unicode(oldName);
  for (int32_t index = 0; index < count; ++index) {
    AISwatchRef swatch = nullptr;
    ai::UnicodeString name;
    // Swatches that can't be read are passed over, so one of them doesn't stop the search.
    if (sAISwatchList->GetNthSwatch(index, &swatch) != kNoErr || swatch == nullptr ||
        sAISwatchList->GetSwatchName(swatch, &name) != kNoErr || name != wanted)
      continue;
    const ai::UnicodeString text = Unicode(newName);
    return sAISwatchList->SetSwatchName(swatch, &text) == kNoErr;
  }
  return false;
}

bool DuplicateSwatch(const std::string& sourceName, const std::string& newName, AIColor& color) {
  // Both names must be given. The colour is filled in at this step, so it may hold the source's
  // colour even when making the copy fails afterwards.
  if (sourceName.empty() || newName.empty() || !ReadSwatchColor(nullptr, sourceName, color)) return false;
  AISwatchRef swatch = nullptr;
  if (sAISwatchList->InsertNthSwatch(-1, &swatch) != kNoErr || swatch == nullptr ||
      sAISwatchList->SetSwatchColor(swatch, &color) != kNoErr)
    return false;
  const ai::UnicodeString text = Unicode(newName);
  return sAISwatchList->SetSwatchName(swatch, &text) == kNoErr;
}
