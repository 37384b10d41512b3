// The fitArtboardToBounds request: artboards resized and moved to frame art (each board the art
// that touches it, or every board all the art), with padding on every side or on chosen sides.
// Art never moves.
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AIRealMath.h"
#include "Artboard.h"
#include "ArtboardEditing.h"
#include "ArtboardList.h"
#include "art/ArtBounds.h"
#include "art/FiniteGeometry.h"
#include "art/LayerLookups.h"
#include "art/LengthUnits.h"
#include "base/RequestKeys.h"
#include "base/TolvUtilsPlugin.h"
#include "tags/TagSearch.h"

using nlohmann::json;

namespace {

struct Paddings {
  std::optional<double> all, left, right, top, bottom;
};

struct FitKeys {
  std::string tagSearch;
  std::vector<std::string> artboardNames;
  std::vector<int32_t> artboardIndices;  // from 0
  bool fromArtboardItems = true;
  int32_t layerNumber = -1;
  std::string layerName;
  Paddings paddings;
};

// A list of the element type, or nothing: these two keys are read leniently.
template <typename Element, typename Convert>
std::vector<Element> ReadLenientList(const json& request, const std::string& key, Convert convert) {
  std::vector<Element> list;
  if (!ExistsInJSON(request, key) || !request.at(key).is_array()) return list;
  try {
    for (const json& entry : request.at(key)) list.push_back(convert(entry));
  } catch (const json::exception&) {
    list.clear();
  }
  return list;
}

std::optional<double> ReadPadding(const json& request, const std::string& key, const std::string& units) {
  const std::optional<double> padding = ReadPresentNumber(request, key);
  if (!padding) return std::nullopt;
  return LenUnitsToPoints(*padding, units);
}

FitKeys ReadFitKeys(const json& request) {
  FitKeys keys;
  keys.tagSearch = ReadPresent<std::string>(request, "tagSearch", "");
  keys.artboardNames = ReadLenientList<std::string>(request, "artboardNames",
                                                    [](const json& entry) { return entry.get<std::string>(); });
  keys.artboardIndices = ReadLenientList<int32_t>(request, "artboardNumbers",
                                                  [](const json& entry) { return BoardIndex(ToInt32(entry)); });
  keys.fromArtboardItems = ReadPresent(request, "fromArtboardItems", keys.fromArtboardItems);
  keys.layerNumber = ReadPresentInt(request, "layerNumber", keys.layerNumber);
  keys.layerName = ReadPresent<std::string>(request, "layerName", "");
  const std::string units = ReadPresent<std::string>(request, "units", "");
  keys.paddings = {ReadPadding(request, "padding", units), ReadPadding(request, "paddingLeft", units),
                   ReadPadding(request, "paddingRight", units), ReadPadding(request, "paddingTop", units),
                   ReadPadding(request, "paddingBottom", units)};
  return keys;
}

bool ReadBoardRect(const ai::ArtboardList& list, int32_t index, ai::ArtboardProperties& properties,
                   AIDoubleRect& rect) {
  return list.GetArtboardProperties(index, properties) == kNoErr && properties.GetPosition(rect) == kNoErr;
}

// The boards asked for by number and by name; every board when none is.
std::optional<std::set<int32_t>> ChooseBoards(const ai::ArtboardList& list, const FitKeys& keys) {
  std::set<int32_t> boards(keys.artboardIndices.begin(), keys.artboardIndices.end());
  for (const std::string& name : keys.artboardNames) {
    const int index = GetArtboardNumber(name);
    if (index >= 0) boards.insert(index);
  }
  if (!boards.empty()) return boards;
  int32_t count = 0;
  if (list.GetCount(count) != kNoErr || count <= 0) return std::nullopt;
  for (int32_t index = 0; index < count; ++index) boards.insert(index);
  return boards;
}

ArtList FindArt(const std::string& tagSearch) {
  if (!tagSearch.empty()) return SearchTaggedArt(tagSearch);
  const ArtSet top = GetTopObjects();
  return {top.begin(), top.end()};
}

bool Overlaps(AIArtHandle art, const AIDoubleRect& board) {
  const std::optional<AIDoubleRect> bounds = ReadArtBounds(art, true);
  bool overlap = false;
  return bounds && sAIRealMath->RectsOverlap(&*bounds, &board, &overlap) == kNoErr && overlap;
}

using BoardItems = std::map<int32_t, ArtList>;

BoardItems CollectBoardItems(const ai::ArtboardList& list, const std::set<int32_t>& boards, const ArtList& art,
                             bool fromArtboardItems) {
  BoardItems items;
  for (int32_t board : boards) {
    if (!fromArtboardItems) {
      if (!art.empty()) items[board] = art;
      continue;
    }
    ai::ArtboardProperties properties;
    AIDoubleRect rect;
    if (!ReadBoardRect(list, board, properties, rect)) continue;
    ArtList touching;
    for (AIArtHandle object : art)
      if (Overlaps(object, rect)) touching.push_back(object);
    if (!touching.empty()) items[board] = touching;
  }
  return items;
}

// Keeps only the art of the layer; boards left without art drop out.
void KeepLayer(BoardItems& items, AILayerHandle layer) {
  for (auto entry = items.begin(); entry != items.end();) {
    std::erase_if(entry->second, [layer](AIArtHandle art) {
      AILayerHandle own = nullptr;
      return sAIArt->GetLayerOfArt(art, &own) != kNoErr || own != layer;
    });
    entry = entry->second.empty() ? items.erase(entry) : std::next(entry);
  }
}

// The art's bounds grown by the paddings: "padding" on every side, else each given side from the
// art and each other side where the board has it; no padding at all frames the art exactly.
AIDoubleRect Target(const AIDoubleRect& art, const AIDoubleRect& board, const Paddings& p) {
  if (p.all) return {art.left - *p.all, art.top + *p.all, art.right + *p.all, art.bottom - *p.all};
  if (!p.left && !p.right && !p.top && !p.bottom) return art;
  return {p.left ? art.left - *p.left : board.left, p.top ? art.top + *p.top : board.top,
          p.right ? art.right + *p.right : board.right, p.bottom ? art.bottom - *p.bottom : board.bottom};
}

// The board's new rectangle; none when the board or its art can't be measured.
std::optional<AIDoubleRect> FittedRect(const ai::ArtboardList& list, int32_t board, const ArtList& art,
                                       const Paddings& paddings) {
  ai::ArtboardProperties properties;
  AIDoubleRect rect, bounds;
  if (!ReadBoardRect(list, board, properties, rect)) return std::nullopt;
  if (!GetArtVectorBounds(art, bounds, true, false)) return std::nullopt;
  AIDoubleRect target = Target(bounds, rect, paddings);
  bool empty = false;
  if (sAIRealMath->RectEmpty(&target, &empty) == kNoErr && empty) target = rect;
  return target;
}

void MoveBoard(ai::ArtboardList& list, int32_t board, const AIDoubleRect& rect) {
  ai::ArtboardProperties properties;
  if (list.GetArtboardProperties(board, properties) != kNoErr) return;
  Artboard(rect).AddToArtboard(properties);
  UpdateArtboardWithinLimit(list, board, properties);
}

// The error sentence, or null when the boards were fitted.
const char* Fit(const FitKeys& keys) {
  ai::ArtboardList list;
  if (list.Open() != kNoErr) return "Can't get a list of artboards";
  const std::optional<std::set<int32_t>> boards = ChooseBoards(list, keys);
  if (!boards) return "Can't get a number of artboards";
  BoardItems items = CollectBoardItems(list, *boards, FindArt(keys.tagSearch), keys.fromArtboardItems);
  if (AILayerHandle layer = GetLayer(keys.layerNumber, keys.layerName)) KeepLayer(items, layer);
  if (items.empty()) return "No artboard items to fit";
  // Every new rectangle is known to be finite before the first board changes.
  std::map<int32_t, AIDoubleRect> fitted;
  for (const auto& [board, art] : items) {
    const std::optional<AIDoubleRect> rect = FittedRect(list, board, art, keys.paddings);
    if (!rect) continue;
    if (!IsWithinLimit(*rect)) return kGeometryOutOfRange;
    fitted[board] = *rect;
  }
  for (const auto& [board, rect] : fitted) MoveBoard(list, board, rect);
  return nullptr;
}

}  // namespace

Reply TolvUtilsPlugin::FitArtboardToBounds(const Request& text) {
  const json& request = ParseRequest(text);
  json reply = StartReply(request, "fitArtboardToBounds");
  if (const char* error = Fit(ReadFitKeys(request))) reply["error"] = error;
  return DumpReply(reply);
}
