/*
 * Sends barcode requests through the plugin's JSON entry point and measures point text in an
 * opened document. The fixture publishes its own plugin object through gPlugin while a test runs.
 * A replaceable symbol maker simulates a library that gives no record, and comparing the saved
 * document before and after shows that the failed request drew nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "barcode/SymbolRecord.h"
#include "base/TolvUtilsPlugin.h"
#include "model/Bounds.h"
#include "model/Handles.h"
#include "plugin_file_path_fixture.h"

using nlohmann::json;

namespace {

class BarcodeRequestTest : public PluginModuleTest {
 protected:
  void SetUp() override {
    PluginModuleTest::SetUp();
    gPlugin = &plugin_;
  }
  void TearDown() override {
    // The symbol maker outlives the fixture, so a replacement left in place would reach later
    // tests.
    SetSymbolMakerForTesting(nullptr);
    gPlugin = nullptr;
    PluginModuleTest::TearDown();
  }

  json Barcode(const json& request) { return json::parse(plugin_.Barcode(request.dump()).text); }

  TolvUtilsPlugin plugin_{nullptr};
};

TEST_F(BarcodeRequestTest, ALibraryWithoutRecordsIsReportedAndNothingIsDrawn) {
  Open(R"([{"name": "L", "art": []}])");
  const std::string before = Saved();
  SetSymbolMakerForTesting([]() -> zint_symbol* { return nullptr; });
  EXPECT_EQ(Barcode({{"uid", "7"}, {"format", "QR Code"}, {"data", "x"}}),
            json({{"eventType", "Barcode"}, {"uid", "7"}, {"dryRun", false}, {"error", "Can't create symbol"}}));
  EXPECT_EQ(Saved(), before);
}

// A point text spans its glyphs: the barcode's texts are measured to fit them under the bars.
TEST_F(BarcodeRequestTest, PointTextIsMeasuredByItsGlyphs) {
  Open(R"([{"name": "L", "art": [
    {"type": "text", "name": "word", "text": "Wide", "frame": [10, 20]},
    {"type": "text", "name": "empty", "text": "", "frame": [10, 20]}]}])");
  const auto word = host::ArtBounds(*host::ObjectOf(Named("word")), {}, host::BoundsKind::Geometric);
  ASSERT_TRUE(word.has_value());
  EXPECT_NEAR(word->left, 10, 1);
  EXPECT_GT(word->right, 30);
  // The vertical axis points up: glyphs rise above the anchor at 20 and their box also dips below
  // it.
  EXPECT_GT(word->top, 25);
  EXPECT_LT(word->bottom, 20);
  const auto empty = host::ArtBounds(*host::ObjectOf(Named("empty")), {}, host::BoundsKind::Geometric);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->left, 10);
  EXPECT_EQ(empty->right, 10);
}

}  // namespace
