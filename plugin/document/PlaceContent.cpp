/*
 * Picks the source of a place request's content and makes the object from it. MakeContentObject
 * tries the sources in a fixed order: a symbol by name, a copy of found art, text, then the file.
 * Helpers report trouble through Fail, whose false return travels up and ends the request. A
 * bounding box or template placement returns false as well, even when it worked, so only an
 * "error" in the reply tells failure from completion.
 */
#include "PlaceContent.h"

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "AISymbol.h"
#include "LayerRecord.h"
#include "SwapPlaced.h"
#include "art/Appearance.h"
#include "art/ArtSymbols.h"
#include "art/ArtTrees.h"
#include "art/MaskShapes.h"
#include "art/TagEntries.h"
#include "art/TagNames.h"
#include "base/NestingLimit.h"
#include "styles/GStyle.h"
#include "styles/PFieldStroke.h"

namespace {

using nlohmann::json;

// The request is complete with this error in the reply.
bool Fail(json& reply, const char* sentence) {
  // A later failure in the same request replaces the sentence written before it.
  reply["error"] = sentence;
  return false;
}

bool PlaceSymbolInstance(const PlaceSettings& settings, json& reply, AIArtHandle& content) {
  const AISymbolHandle symbol = NameToPattern(settings.symbolName);
  if (symbol == nullptr || sAISymbol->NewInstance(symbol, kPlaceAboveAll, nullptr, &content) != kNoErr ||
      content == nullptr)
    return Fail(reply, "Cant't get a symbol by name");
  return true;
}

bool CopyOriginal(const PlaceSettings& settings, AIArtHandle original, json& reply, AIArtHandle& content) {
  if (sAIArt->DuplicateArt(original, kPlaceAboveAll, nullptr, &content) != kNoErr || content == nullptr)
    return Fail(reply, "Cant't duplicate an art specified by placeTagSearch");
  UnlockArtTree(content);
  // The original takes the starting number itself and the results count on from the next one: with
  // seriesStart 5 it is tagged 5, and firstSeriesNumber is 6.
  if (settings.tagOriginal && !settings.seriesTag.empty())
    WriteTags(original, {SerialTag(settings.seriesTag, settings.seriesStart)});
  if (!settings.keepOriginal && sAIArt->DisposeArt(original) != kNoErr)
    return Fail(reply, "Cant't remove an art specified by placeTagSearch");
  return true;
}

// One point of 100 percent CMYK black on the first stroke.
json BoundingBoxStyle() {
  const json color = {{"colorSpace", "CMYK"}, {"channel_1", 0}, {"channel_2", 0}, {"channel_3", 0}, {"channel_4", 100}};
  const json stroke = {{"strokeIndex", 1}, {"mode", "addEdit"}, {"color", color}, {"pFieldStroke", {{"width", 1}}}};
  return {{"paintFields", json::array({stroke})}};
}

// A single placement: the placed art stays, framed by an unpainted rectangle with a black stroke.
void AddBoundingBox(AIArtHandle placed, json& reply) {
  AIArtHandle box = MakeBounds(placed, true);
  // The box is reduced to its basic appearance before the style is added below; the other way
  // round, the reduction would act on the new stroke too.
  if (box == nullptr || RefuseTooDeep(sAIArt->ReorderArt(box, kPlaceAbove, placed)) != kNoErr ||
      !ReduceArtToBasicAppearance(box, false)) {
    Fail(reply, "Can't add a bounding box");
    return;
  }
  // Passed to the style's constructor and read only after it, so the style must be built before
  // the check.
  bool found = false;
  const GStyle style(BoundingBoxStyle(), found);
  if (!found || !style.AddToArt(box, true, true)) Fail(reply, "Can't change stroke color");
}

// A single placement: the placed art on a new template layer named after the file.
void PlaceAsTemplate(AIArtHandle placed, const ai::FilePath& file, json& reply) {
  const AILayerHandle layer = MoveToTemplateLayer(placed);
  if (layer == nullptr) {
    Fail(reply, "Can't add an art as a template");
    return;
  }
  // For a file named "plan.png" the layer is titled "Template plan.png".
  const ai::UnicodeString title("Template " + file.GetFileName().as_UTF8());
  if (sAILayer->SetLayerTitle(layer, &title) != kNoErr) Fail(reply, "Can't set a name of a template");
}

bool PlaceFileContent(const PlaceSettings& settings, json& reply, AIArtHandle& content) {
  if (!settings.fileValid) return Fail(reply, "filePath not found");
  AIArtHandle placed = nullptr;
  // No container is passed, so the file comes in as new art instead of replacing something.
  if (!SwapPlaced(nullptr, settings.file, settings.embed, settings.placeMethod, settings.placeAlignment, placed,
                  settings.clipping))
    return Fail(reply, "Cant't place the image");
  // A successful placement may still hand back no handle; the top object is then taken as the
  // placed art.
  if (placed == nullptr) placed = GetTopObject(nullptr);
  if (placed == nullptr) return Fail(reply, "No image handle");
  // The three wishes exclude each other in this order: a symbol wish overrides both the bounding
  // box and the template, and the bounding box overrides the template.
  if (settings.symbolWish) {
    if (!CreateNewSymbol(placed, settings.symbolName, settings.file)) return Fail(reply, "Can't create a symbol");
  } else if (settings.addBoundingBox) {
    AddBoundingBox(placed, reply);
    return false;
  } else if (settings.placeAsTemplate) {
    PlaceAsTemplate(placed, settings.file, reply);
    return false;
  }
  content = placed;
  return true;
}

}  // namespace

bool ContentIsTextToPlace(const PlaceSettings& settings, AIArtHandle original) {
  // A symbol name beside a valid file doesn't count here, since it then names the symbol to be
  // made from that file.
  const bool symbolFirst = !settings.symbolName.empty() && !settings.fileValid;
  return !symbolFirst && original == nullptr && !settings.textToPlace.empty();
}

bool MakeContentObject(const PlaceSettings& settings, AIArtHandle original, json& reply, AIArtHandle& content) {
  // Cleared first because the text branch returns true without touching it, and callers read null
  // as "no object to copy or remove".
  content = nullptr;
  if (!settings.symbolName.empty() && !settings.fileValid) return PlaceSymbolInstance(settings, reply, content);
  if (original != nullptr) return CopyOriginal(settings, original, reply, content);
  if (ContentIsTextToPlace(settings, original)) return true;
  return PlaceFileContent(settings, reply, content);
}
