// The geometry limit measures text where its glyphs are drawn: point text, area text and text on a
// path reach as far as their glyphs' outlines, wherever their layout sets them, beyond the boxes,
// frames and paths the host bounds them by otherwise; overset glyphs are not drawn and don't count.
#include <gtest/gtest.h>

#include <string>

#include "art/FiniteGeometry.h"
#include "plugin_document_fixture.h"

namespace {

class TextGlyphLimitTest : public PluginDocumentTest {};

TEST_F(TextGlyphLimitTest, TextReachesAsFarAsTheGlyphsItDraws) {
  const struct {
    const char* name;
    const char* keys;  // the text object's keys beside its type and name
    bool within;
  } cases[] = {
      // A tracking of minus one em closes the box of the "W" where it starts; its outline still
      // reaches about 12 points on.
      {"point text", R"("text": "W", "frame": [999999995, 50], "characters": [{"length": 1, "tracking": -1000}])",
       false},
      {"area text set outside its frame",
       R"("text": "W", "frame": [999999000, 100, 999999100, 0], "characters": [{"length": 1, "horizontalScale": 1000}])",
       false},
      {"text on a path rising past the limit",
       R"("text": "up", "characters": [{"length": 2, "size": 48}],
          "path": {"type": "path", "points": [[0, 999999990], [200, 999999990]]})",
       false},
      // Past the end of its 90-point path the text would run some 40 points beyond the limit.
      {"text on a path overset past the limit",
       R"("text": "Hello Hello Hello Hello", "path": {"type": "path", "points": [[999999900, 0], [999999990, 0]]})",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(std::string(R"([{"art": [{"type": "text", "name": "t", )") + c.keys + "}]}]");
    EXPECT_EQ(IsArtWithinLimit(Named("t")), c.within);
  }
}

}  // namespace
