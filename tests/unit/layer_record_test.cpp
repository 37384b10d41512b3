// The layer record between host layers, and the template layer that placed art goes onto.
#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "base/BadInput.h"
#include "document/LayerRecord.h"
#include "plugin_document_fixture.h"

namespace {

using LayerRecordTest = PluginDocumentTest;

// Each colour channel of Source is a multiple of 257 (2570 is 10 × 257, 65535 is 255 × 257), so it
// has an exact counterpart on a 0 to 255 scale. Plain names no properties, which makes it the
// undimmed layer of the tests below.
constexpr const char* kTwoLayers = R"([
  {"name": "Source", "color": [2570, 65535, 0], "locked": true, "visible": false, "template": true,
   "printed": false, "preview": false, "dimPlacedImages": true, "dimmedPercent": 35, "art": []},
  {"name": "Plain", "art": [{"type": "path", "name": "art", "rect": [0, 10, 10, 0]}]}
])";

AILayerHandle NthLayer(int index) {
  AILayerHandle layer = nullptr;
  EXPECT_EQ(sAILayer->GetNthLayer(index, &layer), kNoErr);
  return layer;
}

// The layer as the native format writes it, without its art and UUID.
nlohmann::json Written(int index) {
  // The current document is written afresh at each call, so the result shows the state at that
  // moment. Art and UUID differ between layers and would spoil a comparison of two whole layers;
  // the name stays in and is compared too.
  nlohmann::json layer =
      nlohmann::json::parse(host::io::WriteDocument(*host::App().documents.Current()))["layers"][index];
  layer.erase("art");
  layer.erase("uuid");
  return layer;
}

TEST_F(LayerRecordTest, ReadFromOneLayerAndWrittenOntoAnotherCopiesEveryProperty) {
  Open(kTwoLayers);
  Layer(NthLayer(0)).AddToLayer(NthLayer(1));
  EXPECT_EQ(Written(1), Written(0));
  // Equality alone would also hold if both layers had lost their colour, so the value is checked
  // as well.
  EXPECT_EQ(Written(1)["color"], nlohmann::json::parse("[2570, 65535, 0]"));
}

TEST_F(LayerRecordTest, DimmingReadsMinusOneWhenPlacedImagesAreNotDimmedAndSwitchesItOff) {
  Open(kTwoLayers);
  const Layer plain(NthLayer(1));
  EXPECT_EQ(plain.dimmedPercent, -1);
  plain.AddToLayer(NthLayer(0));
  // The default of false lets the key be either absent or false. Layer 0 starts out dimmed at 35,
  // so the -1 must really have been written.
  EXPECT_FALSE(Written(0).value("dimPlacedImages", false));
  EXPECT_FALSE(Layer(AILayerHandle{nullptr}).name.has_value());
}

TEST_F(LayerRecordTest, JsonKeysAreTakenOnlyWhenComplete) {
  struct Case {
    const char* json;
    bool colorSet;
    // An empty value means the key wasn't taken, which is not the same as -1, the record's value
    // for no dimming.
    std::optional<int32_t> dimmed;
  };
  const Case cases[] = {
      {R"({"color": {"red": 1, "green": 2}})", false, std::nullopt},
      {R"({"color": {"red": 0, "green": 2, "blue": 255}, "dimmedPercent": 100})", true, 100},
      {R"({"dimmedPercent": 150})", false, std::nullopt},
      {R"({"dimmedPercent": -1})", false, -1},
      {R"({"dimmedPercent": -2})", false, std::nullopt},
  };
  // A colour without blue is dropped whole, and percentages of 150 and -2 are ignored without an
  // error. Wrong types and channels out of range throw instead.
  for (const Case& c : cases) {
    const Layer record(nlohmann::json::parse(c.json));
    EXPECT_EQ(record.color.has_value(), c.colorSet) << c.json;
    EXPECT_EQ(record.dimmedPercent, c.dimmed) << c.json;
  }
  EXPECT_THROW(Layer(nlohmann::json::parse(R"({"locked": "yes"})")), nlohmann::json::type_error);
  EXPECT_THROW(Layer(nlohmann::json::parse(R"({"color": {"red": "1", "green": 2, "blue": 3}})")),
               nlohmann::json::type_error);
  // A channel outside 0 to 255 would wrap into another 16-bit host colour.
  EXPECT_THROW(Layer(nlohmann::json::parse(R"({"color": {"red": 1, "green": 2, "blue": 256}})")), BadInput);
  EXPECT_THROW(Layer(nlohmann::json::parse(R"({"color": {"red": -1, "green": 2, "blue": 3}})")), BadInput);
}

TEST_F(LayerRecordTest, MoveToTemplateLayerPutsTheArtOnANewLockedTemplateLayerOnTop) {
  Open(kTwoLayers);
  AIArtHandle art = Named("art");
  AILayerHandle layer = MoveToTemplateLayer(art);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(NthLayer(0), layer);
  AILayerHandle holder = nullptr;
  ASSERT_EQ(sAIArt->GetLayerOfArt(art, &holder), kNoErr);
  EXPECT_EQ(holder, layer);
  const Layer made(layer);
  EXPECT_EQ(made.isTemplate, true);
  EXPECT_EQ(made.locked, true);
  EXPECT_EQ(made.dimmedPercent, 50);
  EXPECT_EQ(MoveToTemplateLayer(nullptr), nullptr);
}

TEST_F(LayerRecordTest, MoveToTemplateLayerReportsAFailedStepAndKeepsTheLayerMade) {
  Open(kTwoLayers);
  Fail("AI Layer Suite", "SetLayerDimmedPercent");
  // The layer already exists when setting its dimming fails. The result is null, yet the count is
  // 3: the two layers opened plus the new one.
  EXPECT_EQ(MoveToTemplateLayer(Named("art")), nullptr);
  int32_t count = 0;
  ASSERT_EQ(sAILayer->CountLayers(&count), kNoErr);
  EXPECT_EQ(count, 3);
}

}  // namespace
