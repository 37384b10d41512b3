/*
 * Carries layer properties between JSON, host layers and a record of optional fields, where an
 * unset field means "leave the layer's own value alone". Both constructors fill the record, from a
 * request or by asking the host, and AddToLayer writes back what was filled. Colour channels, the
 * locked flag and the dimming have another form in the host and are converted on the way in and
 * out. MoveToTemplateLayer works apart from the record and sets up its new layer directly through
 * the host.
 */
#include "LayerRecord.h"

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "base/BadInput.h"
#include "base/JsonReaders.h"

namespace {

// Host layer colours carry 16-bit channels; the record's 8-bit channels scale by 257.
constexpr int32_t kChannelScale = 257;
// Stands for dimming switched off, which differs from 0: WriteDimming switches dimming on for 0
// and sets that percentage.
constexpr int32_t kNoDimming = -1;
constexpr int32_t kTemplateDimming = 50;

// The reader keeps channels within 0 to 255, so the product fits the host's 16 bits.
uint16_t HostChannel(int32_t channel) { return static_cast<uint16_t>(channel * kChannelScale); }

// A channel outside 0 to 255 is refused as unreadable rather than wrapped into another colour.
int32_t ReadChannel(const nlohmann::json& color, const char* key) {
  const int32_t channel = ToInt32(color.at(key));
  if (channel < 0 || channel > 255) throw BadInput("a layer colour channel outside 0 to 255");
  return channel;
}

std::optional<bool> ReadFlag(const nlohmann::json& json, const char* key) {
  if (!ExistsInJSON(json, key)) return std::nullopt;
  return json.at(key).get<bool>();
}

std::optional<LayerColor> ReadColor(const nlohmann::json& json) {
  if (!ExistsInJSON(json, "color")) return std::nullopt;
  const nlohmann::json& color = json.at("color");
  // A colour lacking one channel is ignored as a whole, so the layer keeps its colour; a complete
  // one with a channel of 300 throws instead.
  for (const char* channel : {"red", "green", "blue"})
    if (!ExistsInJSON(color, channel)) return std::nullopt;
  return LayerColor{ReadChannel(color, "red"), ReadChannel(color, "green"), ReadChannel(color, "blue")};
}

std::optional<int32_t> ReadDimming(const nlohmann::json& json) {
  if (!ExistsInJSON(json, "dimmedPercent")) return std::nullopt;
  const int32_t percent = ToInt32(json.at("dimmedPercent"));
  // Unlike a colour channel out of range, a bad percentage doesn't throw: 101 or -2 leaves the
  // field unset and the layer's dimming as it is.
  if (percent < kNoDimming || percent > 100) return std::nullopt;
  return percent;
}

// One boolean property of a host layer; unset when the query fails.
std::optional<bool> AskFlag(AILayerHandle layer, AIErr (*ask)(AILayerHandle, bool*)) {
  bool value = false;
  if (ask(layer, &value) != kNoErr) return std::nullopt;
  return value;
}

int32_t AskDimming(AILayerHandle layer) {
  bool dims = false;
  int32_t percent = kNoDimming;
  // A failed query gives the same -1 as dimming that is off, so writing this record onto another
  // layer switches dimming off there.
  if (sAILayer->GetLayerDimPlacedImages(layer, &dims) != kNoErr || !dims) return kNoDimming;
  if (sAILayer->GetLayerDimmedPercent(layer, &percent) != kNoErr) return kNoDimming;
  return percent;
}

void WriteDimming(AILayerHandle layer, int32_t percent) {
  if (percent == kNoDimming) {
    sAILayer->SetLayerDimPlacedImages(layer, false);
    return;
  }
  // The field is public and may hold a value that ReadDimming never checked; one out of range
  // changes nothing, not even the switch.
  if (percent < 0 || percent > 100) return;
  if (sAILayer->SetLayerDimPlacedImages(layer, true) == kNoErr) sAILayer->SetLayerDimmedPercent(layer, percent);
}

}  // namespace

Layer::Layer(const nlohmann::json& json)
    : name(ExistsInJSON(json, "newName") ? std::optional(json.at("newName").get<std::string>()) : std::nullopt),
      color(ReadColor(json)),
      locked(ReadFlag(json, "locked")),
      visible(ReadFlag(json, "visible")),
      isTemplate(ReadFlag(json, "template")),
      print(ReadFlag(json, "print")),
      preview(ReadFlag(json, "preview")),
      dimmedPercent(ReadDimming(json)) {}

Layer::Layer(AILayerHandle layer) {
  if (layer == nullptr) return;
  if (ai::UnicodeString title; sAILayer->GetLayerTitle(layer, &title) == kNoErr) name = title.as_UTF8();
  // The division drops the remainder: 65535 gives 255, but 300 gives 1, which is written back as
  // 257. Only multiples of 257 survive the round trip exactly.
  if (AIRGBColor host; sAILayer->GetLayerColor(layer, &host) == kNoErr)
    color = LayerColor{host.red / kChannelScale, host.green / kChannelScale, host.blue / kChannelScale};
  // The host stores "editable", the record its opposite; AddToLayer inverts it again.
  if (std::optional<bool> editable = AskFlag(layer, sAILayer->GetLayerEditable)) locked = !*editable;
  visible = AskFlag(layer, sAILayer->GetLayerVisible);
  isTemplate = AskFlag(layer, sAILayer->GetLayerTemplate);
  print = AskFlag(layer, sAILayer->GetLayerPrinted);
  preview = AskFlag(layer, sAILayer->GetLayerPreview);
  dimmedPercent = AskDimming(layer);
}

// The setters' results are not looked at, so a property the host refuses doesn't keep the later
// ones from being written.
void Layer::AddToLayer(AILayerHandle layer) const {
  if (layer == nullptr) return;
  if (name) {
    const ai::UnicodeString title(*name);
    sAILayer->SetLayerTitle(layer, &title);
  }
  if (color) {
    // Channels are not range-checked: callers send 0 to 255, and the host keeps the low 16 bits.
    sAILayer->SetLayerColor(layer,
                            AIRGBColor{HostChannel(color->red), HostChannel(color->green), HostChannel(color->blue)});
  }
  if (locked) sAILayer->SetLayerEditable(layer, !*locked);
  if (visible) sAILayer->SetLayerVisible(layer, *visible);
  if (isTemplate) sAILayer->SetLayerTemplate(layer, *isTemplate);
  if (print) sAILayer->SetLayerPrinted(layer, *print);
  if (preview) sAILayer->SetLayerPreview(layer, *preview);
  if (dimmedPercent) WriteDimming(layer, *dimmedPercent);
}

AILayerHandle MoveToTemplateLayer(AIArtHandle art) {
  if (art == nullptr) return nullptr;
  AILayerHandle layer = nullptr;
  AIArtHandle group = nullptr;
  if (sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &layer) != kNoErr || layer == nullptr) return nullptr;
  if (sAIArt->GetFirstArtOfLayer(layer, &group) != kNoErr || group == nullptr) return nullptr;
  // The art goes in while the layer is still new, before it is locked below. From here on a
  // failure returns null with the art already moved to the new layer.
  if (sAIArt->ReorderArt(art, kPlaceInsideOnTop, group) != kNoErr) return nullptr;
  if (sAILayer->SetLayerTemplate(layer, true) != kNoErr) return nullptr;
  if (sAILayer->SetLayerEditable(layer, false) != kNoErr) return nullptr;
  if (sAILayer->SetLayerDimPlacedImages(layer, true) != kNoErr) return nullptr;
  if (sAILayer->SetLayerDimmedPercent(layer, kTemplateDimming) != kNoErr) return nullptr;
  return layer;
}
