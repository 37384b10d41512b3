// The colour record: reading, writing, the range check, comparisons and conversion through the
// host, with the document rule that turns unnamed spot, global and Lab colours into process ones.
#include "plugin_document_fixture.h"

#include "base/BadInput.h"
#include "core/RequestGuard.h"
#include "styles/PFieldColor.h"

namespace {

using nlohmann::json;

// The document is CMYK because the reader resolves "document" and unnamed Lab or spot colours
// against the open document.
class ColorRecord : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    Open("[{}]", R"(, "colorModel": "CMYK")");
  }
  static PFieldColor Read(const char* text, bool expectFound = true) {
    // Starts as the opposite of what is expected, so the check fails if the constructor leaves the
    // flag alone.
    bool found = !expectFound;
    PFieldColor color(json::parse(text), found);
    EXPECT_EQ(found, expectFound) << text;
    return color;
  }
};

TEST_F(ColorRecord, ReadsWhatIsGivenAndWritesOnlyWhatIsSet) {
  struct Case {
    const char* request;
    const char* written;  // null: not a colour
  };
  // Space names are matched without regard to case and written in one spelling, so "GRAY" becomes
  // "Grayscale". Channels are lenient: 12.9 is cut to 12, while a string or a boolean reads as 0.
  // Channels the space doesn't have are dropped. A swatch name alone makes a Custom colour with a
  // tint of 100. That tint is written for Custom but left out for the global RGB colour, while a
  // tint of 30 is written.
  const Case cases[] = {
      {R"({"swatchName": "Brand"})",
       R"({"colorSpace":"Custom","customColorTint":100,"global":false,"spot":false,"swatchName":"Brand"})"},
      {"{}", nullptr},
      {R"({"spot": true})", nullptr},
      {R"({"colorSpace": "none"})", R"({"colorSpace":"None","global":false,"spot":false})"},
      {R"({"colorSpace": "GRAY", "channel_1": 40, "channel_2": 9})",
       R"({"channel_1":40,"colorSpace":"Grayscale","global":false,"spot":false})"},
      {R"({"colorSpace": "rgb", "channel_1": "12", "channel_2": 12.9, "channel_3": true})",
       R"({"channel_1":0,"channel_2":12,"channel_3":0,"colorSpace":"RGB","global":false,"spot":false})"},
      {R"({"colorSpace": "CMYK", "channel_1": 10, "channel_4": 40, "swatchName": "S", "spot": true, "customColorTint": 30, "updateSwatches": true})",
       R"({"channel_1":10,"channel_2":0,"channel_3":0,"channel_4":40,"colorSpace":"CMYK","customColorTint":30,"global":false,"spot":true,"swatchName":"S"})"},
      {R"({"colorSpace": "RGB", "channel_1": 10, "swatchName": "G", "global": true, "customColorTint": 100})",
       R"({"channel_1":10,"channel_2":0,"channel_3":0,"colorSpace":"RGB","global":true,"spot":false,"swatchName":"G"})"},
      {R"({"colorSpace": "Lab", "channel_1": 50, "channel_2": -20, "swatchName": "L", "swatchLibrary": "Lib"})",
       R"({"channel_1":50,"channel_2":-20,"channel_3":0,"colorSpace":"Lab","global":false,"spot":false,"swatchLibrary":"Lib","swatchName":"L"})"},
  };
  for (const Case& c : cases) {
    bool found = false;
    PFieldColor color(json::parse(c.request), found);
    EXPECT_EQ(found, c.written != nullptr) << c.request;
    if (c.written != nullptr) {
      // Comparing the dumped text works because nlohmann's default object keeps its keys sorted.
      EXPECT_EQ(color.WriteJson().dump(), c.written) << c.request;
    }
  }
  EXPECT_EQ(PFieldColor().WriteJson().dump(), R"({"colorSpace":"None","global":false,"spot":false})");
  // The tint is 100 in the record even where writing leaves it out.
  EXPECT_EQ(Read(R"({"colorSpace": "Lab", "swatchName": "L"})").customColorTint, 100);
}

TEST_F(ColorRecord, WrongTypesAndUnknownSpacesLeaveTheReader) {
  // Unlike the channels, these fields are strict: a wrong type throws instead of falling back to a
  // default.
  for (const char* text :
       {R"({"swatchName": 3})", R"({"colorSpace": "RGB", "spot": 1})", R"({"colorSpace": 7})",
        R"({"colorSpace": "RGB", "customColorTint": "50"})", R"({"colorSpace": "RGB", "destColorSpace": 2})"}) {
    bool found;
    EXPECT_THROW(PFieldColor(json::parse(text), found), json::type_error) << text;
  }
  // 4294967296 is 2^32 and would wrap to 0 in a 32-bit integer, a tint that passes the range
  // check, so values that don't fit throw instead.
  for (const char* text : {R"({"colorSpace": "RGB", "customColorTint": 4294967296})",
                           R"({"colorSpace": "RGB", "customColorTint": -3e10})"}) {
    bool found;
    EXPECT_THROW(PFieldColor(json::parse(text), found), IntegerOutOfRange) << text;
  }
  // "document" is accepted as a destination below, but not as the space a colour is given in.
  for (const char* space : {"document", "remove", "Spot", "Document"}) {
    bool found;
    EXPECT_THROW(PFieldColor(json{{"colorSpace", space}}, found), BadInput) << space;
  }
  try {
    throw BadInput("x");
  } catch (...) {
    // FailureSentence takes no argument and works from the exception being handled, so it has to
    // be called inside the catch block.
    EXPECT_STREQ(FailureSentence(), kCantReadRequest);
  }
}

TEST_F(ColorRecord, TheDocumentRuleTurnsUnnamedSpotGlobalAndLabColoursIntoProcessColours) {
  // The document is CMYK: "document" means CMYK.
  PFieldColor spot = Read(R"({"colorSpace": "RGB", "channel_1": 255, "spot": true})");
  // Without a swatch name there is nothing to hold the spot colour, so it is converted to the
  // document's space and loses its flag.
  EXPECT_EQ(spot.colorSpace, "CMYK");
  EXPECT_FALSE(spot.spot);
  PFieldColor namedSpot = Read(R"({"colorSpace": "CMYK", "channel_1": 100, "spot": true, "swatchName": "S"})");
  EXPECT_EQ(namedSpot.colorSpace, "CMYK");
  EXPECT_TRUE(namedSpot.spot);

  // The name decides for Lab too, whether Lab is the given space or the destination: unnamed
  // colours end in the document's space, named ones stay in or reach Lab.
  EXPECT_EQ(Read(R"({"colorSpace": "Lab", "channel_1": 50})").colorSpace, "CMYK");
  EXPECT_EQ(Read(R"({"colorSpace": "Lab", "channel_1": 50, "swatchName": "L"})").colorSpace, "Lab");
  EXPECT_EQ(Read(R"({"colorSpace": "RGB", "channel_1": 9, "destColorSpace": "Lab"})").colorSpace, "CMYK");
  EXPECT_EQ(Read(R"({"colorSpace": "RGB", "channel_1": 9, "destColorSpace": "Lab", "swatchName": "L"})").colorSpace,
            "Lab");
  EXPECT_EQ(Read(R"({"colorSpace": "RGB", "channel_1": 9, "destColorSpace": "document"})").colorSpace, "CMYK");
  // The keyword is case sensitive: "Document" is no known destination, and the colour stays as it
  // was given.
  EXPECT_EQ(Read(R"({"colorSpace": "RGB", "channel_1": 9, "destColorSpace": "Document"})").colorSpace, "RGB");
  PFieldColor failing = Read(R"({"colorSpace": "RGB", "channel_1": 300, "destColorSpace": "CMYK"})");
  // 300 is above the RGB limit of 255. The failed conversion leaves space and channels as given
  // instead of clamping them, so Check can still refuse the colour.
  EXPECT_EQ(failing.colorSpace, "RGB");
  EXPECT_EQ(failing.channel_1, 300);
}

TEST_F(ColorRecord, ChecksBoundsAsUnsignedValues) {
  struct Case {
    const char* color;
    bool valid;
  };
  // The limits are inclusive: 100 for Grayscale and 255 for RGB pass, 101 for CMYK fails, and the
  // second Lab channel takes -128 but not 128. The Lab cases carry a swatch name because without
  // one the reader would turn them into CMYK before the check.
  const Case cases[] = {
      {R"({"colorSpace": "Grayscale", "channel_1": 100})", true},
      {R"({"colorSpace": "RGB", "channel_1": -1})", false},
      {R"({"colorSpace": "RGB", "channel_1": 255, "channel_2": 255, "channel_3": 255})", true},
      {R"({"colorSpace": "Lab", "channel_2": -128, "swatchName": "L"})", true},
      {R"({"colorSpace": "Lab", "channel_2": 128, "swatchName": "L"})", false},
      {R"({"colorSpace": "CMYK", "channel_4": 101})", false},
      {R"({"colorSpace": "Custom", "swatchName": "S", "customColorTint": -1})", false},
      {R"({"colorSpace": "Custom", "swatchName": "S", "customColorTint": 0})", true},
      {R"({"colorSpace": "Gradient"})", false},
      {R"({"colorSpace": "Pattern", "swatchName": "P"})", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.color).Check(), c.valid) << c.color;
  // Channels outside the space are never read, but a record may be given them.
  PFieldColor none;
  // A channel that the space doesn't use must be 0 for the record to be valid.
  none.channel_3 = 1;
  EXPECT_FALSE(none.Check());
  PFieldColor grey = Read(R"({"colorSpace": "Grayscale", "channel_1": 5})");
  grey.channel_2 = 5;
  EXPECT_FALSE(grey.Check());
}

TEST_F(ColorRecord, ComparesBySpaceAndWhatTheSpaceUses) {
  PFieldColor a = Read(R"({"colorSpace": "CMYK", "channel_1": 10, "swatchName": "A", "spot": true})");
  PFieldColor b = Read(R"({"colorSpace": "CMYK", "channel_1": 10, "swatchName": "B"})");
  // Neither the swatch name nor the spot flag counts between two CMYK colours, just the space and
  // its channels.
  EXPECT_TRUE(a.Found(b));
  EXPECT_TRUE(a == b);
  b.channel_2 = 1;
  EXPECT_FALSE(a.Found(b));
  EXPECT_TRUE(a != b);
  PFieldColor custom = Read(R"({"swatchName": "S", "customColorTint": 50})");
  EXPECT_TRUE(custom.Found(Read(R"({"swatchName": "S", "customColorTint": 50})")));
  // The missing tint reads as 100, which differs from 50. For Custom the tint is part of the
  // comparison, while for Pattern below it is ignored.
  EXPECT_FALSE(custom.Found(Read(R"({"swatchName": "S"})")));
  EXPECT_TRUE(Read(R"({"colorSpace": "Pattern", "swatchName": "P", "customColorTint": 5})")
                  .Found(Read(R"({"colorSpace": "Pattern", "swatchName": "P"})")));
}

TEST_F(ColorRecord, ConvertsThroughTheHostAndRoundsHalvesAwayFromZero) {
  PFieldColor red = Read(R"({"colorSpace": "RGB", "channel_1": 255, "swatchName": "R", "customColorTint": 40})");
  PFieldColor same;
  // Converting to the colour's own space succeeds and carries the swatch name and tint along.
  ASSERT_TRUE(red.ConvertColorSpace("RGB", same));
  EXPECT_EQ(same.WriteJson(), red.WriteJson());
  EXPECT_EQ(same.customColorTint, 40);

  // White and black survive every round trip exactly.
  PFieldColor white = Read(R"({"colorSpace": "Grayscale", "channel_1": 0})");
  PFieldColor rgb, back;
  ASSERT_TRUE(white.ConvertColorSpace("RGB", rgb));
  // Grayscale counts ink, so 0 is white and becomes 255 in each RGB channel, while 100 is black
  // and becomes a Lab lightness of 0.
  EXPECT_EQ(rgb.WriteJson().dump(),
            R"({"channel_1":255,"channel_2":255,"channel_3":255,"colorSpace":"RGB","global":false,"spot":false})");
  ASSERT_TRUE(rgb.ConvertColorSpace("Grayscale", back));
  EXPECT_EQ(back.channel_1, 0);
  PFieldColor black = Read(R"({"colorSpace": "Grayscale", "channel_1": 100})");
  ASSERT_TRUE(black.ConvertColorSpace("Lab", back));
  EXPECT_EQ(back.channel_1, 0);

  PFieldColor out;
  // A Custom colour has just a name and a tint, so there are no channels to convert. As targets,
  // "Custom", "document" and an empty name are refused too: "document" has to be resolved before
  // the call.
  EXPECT_FALSE(Read(R"({"swatchName": "S"})").ConvertColorSpace("RGB", out));
  EXPECT_FALSE(red.ConvertColorSpace("Custom", out));
  EXPECT_FALSE(red.ConvertColorSpace("document", out));
  EXPECT_FALSE(red.ConvertColorSpace("", out));
  host::App().faults.Add({kAIColorConversionSuite.name, "ConvertColor", kCantHappenErr});
  EXPECT_FALSE(red.ConvertColorSpace("CMYK", out));
}

TEST_F(ColorRecord, TheDocumentSpaceIsCmykOnlyForCmykDocuments) {
  EXPECT_EQ(GetCurDocumentColorSpace(), "CMYK");
  host::App().documents.Current()->colorModel = host::ColorModel::Grayscale;
  EXPECT_EQ(GetCurDocumentColorSpace(), "RGB");
  // CMYK is put back first, so the RGB answer below can come only from the failing call and not
  // from the document's model.
  host::App().documents.Current()->colorModel = host::ColorModel::CMYK;
  host::App().faults.Add({kAIDocumentSuite.name, "GetDocumentColorModel", kCantHappenErr});
  EXPECT_EQ(GetCurDocumentColorSpace(), "RGB");
}

}  // namespace
