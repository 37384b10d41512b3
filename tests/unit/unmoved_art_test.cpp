// The geometry limit measures text by the glyphs it draws, which lays the text out. Art that a board
// or an alignment leaves where it lies is not measured, so only the text such a request moves is
// laid out.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/TolvUtilsPlugin.h"
#include "fixture_tags.h"
#include "io/NativeFormat.h"
#include "model/text/Layout.h"
#include "plugin_document_fixture.h"

using nlohmann::json;

namespace {

class UnmovedArtTest : public PluginDocumentTest {};

using Member = Reply (TolvUtilsPlugin::*)(const Request&);

TEST_F(UnmovedArtTest, OnlyTheTextARequestMovesIsLaidOut) {
  const struct {
    const char* name;
    Member member;
    const char* request;
    bool movesText;
  } cases[] = {
      // The poster's board keeps its centre, and its art with it.
      {"a board resized about its centre", &TolvUtilsPlugin::EditArtboards,
       R"({"mode":"edit","artboardNumber":1,"width":600,"height":400})", false},
      {"a board resized from its corner", &TolvUtilsPlugin::EditArtboards,
       R"({"mode":"edit","artboardNumber":1,"width":600,"height":400,"anchorPoint":"TL"})", true},
      // The logo moves to the title's left edge; the title, the key, stays.
      {"the key among the objects aligned", &TolvUtilsPlugin::AlignObjects,
       R"({"tagSearch":"title|logo","keyArt":"title","anchorPoint":"LEFT"})", false},
      {"text aligned to another key", &TolvUtilsPlugin::AlignObjects,
       R"({"tagSearch":"title|logo","keyArt":"logo","anchorPoint":"LEFT"})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::App().documents.Adopt(host::io::ReadDocumentFile(std::string(TOLV_SOURCE_DIR) + "/examples/poster.json"));
    WriteFixtureTags();
    TolvUtilsPlugin plugin(nullptr);
    const uint64_t passes = host::LayoutPasses();
    const json reply = json::parse((plugin.*c.member)(c.request).text);
    EXPECT_FALSE(reply.contains("error")) << reply;
    EXPECT_EQ(host::LayoutPasses() > passes, c.movesText);
  }
}

// A board keeps its centre when resized about it, though the centre worked out from its new edges
// can miss the old one by a rounding: its art stays exactly as it was, and the request lays out no
// more text than on a board whose centre the new edges give exactly (point text is laid out to
// find what lies on the board).
TEST_F(UnmovedArtTest, ABoardResizedAboutItsCentreLeavesItsArtExactly) {
  const struct {
    const char* document;
    AIRealRect board;
  } cases[] = {
      {"poster.json", {0.1, 842.3, 595.7, 0.2}},
      {"catalogue.json", {0.3, 842.1, 595.1, 0.7}},
  };
  // The layout passes the resize took; the layers must come out as they went in.
  auto resize = [](const std::string& document, const std::optional<AIRealRect>& board) {
    host::App().documents.Adopt(host::io::ReadDocumentFile(std::string(TOLV_SOURCE_DIR) + "/examples/" + document));
    if (board) host::App().documents.Current()->artboards.at(0).rect = *board;
    WriteFixtureTags();
    const json layers = json::parse(Saved())["layers"];
    TolvUtilsPlugin plugin(nullptr);
    const uint64_t passes = host::LayoutPasses();
    const json reply =
        json::parse(plugin.EditArtboards(R"({"mode":"edit","artboardNumber":1,"width":600,"height":400})").text);
    const uint64_t taken = host::LayoutPasses() - passes;
    EXPECT_FALSE(reply.contains("error")) << reply;
    const json saved = json::parse(Saved());
    const json& rect = saved["artboards"][0]["rect"];
    EXPECT_NEAR(rect[2].get<double>() - rect[0].get<double>(), 600, 1e-9);
    EXPECT_EQ(saved["layers"], layers);
    return taken;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    const uint64_t exact = resize(c.document, std::nullopt);
    EXPECT_EQ(resize(c.document, c.board), exact);
  }
}

}  // namespace
