// The barcode request: encode the data, draw the symbol as a group of named and tagged art, and
// leave it at the origin or place fitted copies into the art a tag search finds. A dry run only
// encodes.
#include <optional>

#include <nlohmann/json.hpp>

#include "BarcodePlacement.h"
#include "BarcodeRender.h"
#include "BarcodeSettings.h"
#include "SymbolRecord.h"
#include "art/FiniteGeometry.h"
#include "art/MadeArtLimit.h"
#include "base/BadInput.h"
#include "base/FailureSentence.h"
#include "base/JsonReaders.h"
#include "base/TakeBackPoint.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

// Draws and places the encoded symbol; false when nothing was drawn or nothing placed. A drawing
// or position beyond the geometry limit is refused before anything is drawn or any target touched,
// and so is a symbol that would reach beyond the limit once drawn and placed (thrown).
bool DrawAndPlace(const json& request, const BarcodeRender& render, const zint_symbol* symbol, json& reply) {
  std::string tagSearch;
  SafeReadFromJSON(request, "tagSearch", tagSearch);
  ArtList targets = tagSearch.empty() ? ArtList{} : SearchTaggedArt(tagSearch);
  bool ok = false;
  const BarcodePlacement placement(request, std::move(targets), render, ok);
  if (!render.DrawsWithinLimit(symbol) || !placement.IsPositionWithinLimit()) {
    reply["error"] = kGeometryOutOfRange;
    return false;
  }
  const MadeArtLimit made;
  AIArtHandle group = nullptr;
  AIArtHandle background = nullptr;
  AIArtHandle bars = nullptr;
  AIArtHandle text = nullptr;
  if (!render.Render(symbol, group, background, bars, text) || group == nullptr) return false;
  if (!placement.Place(group, reply)) return false;
  made.Require();
  return true;
}

}  // namespace

Reply TolvUtilsPlugin::Barcode(const Request& text) {
  const json& request = ParseRequest(text);
  json reply = StartReply(request, "Barcode");
  bool ok = false;
  // Read first, outside the catch-all below: a part's tag that no entry can hold makes the
  // request unreadable, as it does every request that tags what it makes, and so does a number
  // beyond the range of an integer key.
  std::optional<BarcodeRender> read;
  try {
    read.emplace(request, ok);
  } catch (const BadInput&) {
    reply["error"] = kCantReadRequest;
    reply["OK"] = false;
    return DumpReply(reply);
  }
  const BarcodeRender& render = *read;
  bool dryRun = false;
  SafeReadFromJSON(request, "dryRun", dryRun);
  reply["dryRun"] = dryRun;
  const SymbolRecord symbol = CreateSymbolRecord();
  if (symbol == nullptr) {
    reply["error"] = "Can't create symbol";
    return DumpReply(reply);
  }
  const TakeBackPoint start;
  try {
    const BarcodeSettings settings(request, ok);
    ok = settings.AddToSymbol(symbol.get(), reply) && (dryRun || DrawAndPlace(request, render, symbol.get(), reply));
  } catch (const RequestRefusal& refusal) {
    reply["error"] = refusal.Sentence();
    ok = false;
  } catch (const IntegerOutOfRange&) {
    reply["error"] = kCantReadRequest;
    ok = false;
  } catch (...) {
    ok = false;
  }
  // A barcode not drawn and placed leaves nothing behind: the group drawn for it, the layers opened
  // and closed again for its work and anything else changed on the way are taken back.
  if (!ok) start.TakeBack();
  reply["OK"] = ok;
  return DumpReply(reply);
}
