// A document read as its text streams, layer by layer and art by art, comes to the same document
// and to the same refusal as its whole tree: whatever the order of its keys, and whichever of
// several faults comes first in the reading order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "io/NativeFormat.h"
#include "nested_text.h"
#include "reading_outcome.h"
#include "runtime/Application.h"

namespace {

// Resets the application first, so that no outcome depends on a text read before. The outcome is
// one string for both results, and a refusal begins with "refused: ".
std::string StreamedOutcome(const std::string& text) {
  host::ResetApp();
  return ReadingOutcome([&] { return host::io::ReadDocument(text, "doc.json"); });
}

// Compares the streamed reading with the whole tree, and also with an expected start: two readers
// that are wrong in the same way would pass the first check alone. `expected` may be just a start,
// because the parser's own words follow "not JSON: ".
void ExpectReadAsWholeTree(const std::string& text, const std::string& expected) {
  const std::string streamed = StreamedOutcome(text);
  EXPECT_EQ(streamed, WholeTreeOutcome(text, "doc.json")) << text.substr(0, 200);
  // rfind from position 0 can match nowhere but at the start, so this asks whether `streamed`
  // begins with `expected`.
  EXPECT_EQ(streamed.rfind(expected, 0), 0u) << streamed.substr(0, 200);
}

struct TwoFaults {
  std::string text;
  std::string refusal;  // the start of the message
};

// Many of the texts put the fault that must lose first, so a reader that refuses at the first
// fault it meets in the text gives the wrong message. For example, the unknown type "circle"
// stands before "version": 2, yet the version must be reported, because what the document checks
// comes before its art.
TEST(StreamedReading, TheFaultFirstInTheReadingOrderWins) {
  const std::string head = R"({"format": "tolv-document", "version": 1, )";
  // Well-formed JSON with a type the reader doesn't know: a fault that belongs to the art.
  const std::string circle = R"({"type": "circle"})";
  // Valid as long as the document has a symbol "S", which a streaming reader can't know yet when
  // the symbols follow the layers.
  const std::string instance = R"({"type": "symbol", "symbol": "S", "rect": [0, 1, 1, 0]})";
  // Within a layer the reading order is its own keys, its sublayers, then its art. So with
  // "circle" in a sublayer and "art": 5 beside it, the sublayer's fault is reported. The UUID case
  // follows from this too: the layer has taken "x" before its art is read, so the art is the one
  // refused. Where "symbols" is given twice, the last one counts: "S" from the first list is gone,
  // and the instance names no symbol.
  const TwoFaults cases[] = {
      // What the document checks comes before its art, wherever it stands.
      {R"({"format": "tolv-document", "layers": [{"art": [)" + circle + R"(]}], "version": 2})",
       "refused: doc.json: document: unsupported version 2"},
      {R"({"format": "tolv-document", "layers": [], "version": 2})",
       "refused: doc.json: document: unsupported version 2"},
      {head + R"("layers": [{"art": [)" + circle + R"(]}], "colour": 1})",
       "refused: doc.json: document: unknown key \"colour\""},
      {head + R"("layers": [{"art": [)" + circle + R"(]}], "xmp": 5})",
       "refused: doc.json: document: \"xmp\" must be a text"},
      {head + R"("layers": [{"art": [)" + circle + R"(]}], "artboards": [{}]})",
       "refused: doc.json: artboard 1: \"rect\" is missing"},
      {head + R"("layers": [{"art": [)" + circle + R"(]}], "characterStyles": [{}]})",
       "refused: doc.json: document, character style 1: a named style needs a \"name\""},
      {R"({"format": "tolv-document", "gradients": [{}], "layers": [{}], "version": 2})",
       "refused: doc.json: document: unsupported version 2"},
      // A symbol instance is checked where it stands, though the symbols follow the layers.
      {head + R"("layers": [{"art": [)" + instance + ", " + circle + R"(]}], "symbols": [{"name": "T", "art": []}]})",
       "refused: doc.json: layer 1, art 1: \"symbol\" names no symbol: \"S\""},
      {head + R"("layers": [{"art": [)" + instance + ", " + circle + R"(]}], "symbols": [{"name": "S", "art": []}]})",
       "refused: doc.json: layer 1, art 2: unknown type \"circle\""},
      {head + R"("layers": [{"art": [{"type": "symbol", "symbol": "S"}]}], "symbols": []})",
       "refused: doc.json: layer 1, art 1: \"symbol\" names no symbol: \"S\""},
      {head + R"("layers": [{"art": [{"type": "symbol", "symbol": "S"}]}], "symbols": [{"name": "S", "art": []}]})",
       "refused: doc.json: layer 1, art 1: \"rect\" is missing"},
      {head + R"("symbols": [{"name": "S", "art": []}], "layers": [{"art": [)" + instance + R"(]}], "symbols": []})",
       "refused: doc.json: layer 1, art 1: \"symbol\" names no symbol: \"S\""},
      // A layer's own keys come before its children, wherever they stand.
      {head + R"("layers": [{"art": [)" + circle + R"(], "name": 5}]})",
       "refused: doc.json: layer 1: \"name\" must be a text"},
      {head + R"("layers": [{"sublayers": [{"art": [)" + circle + R"(]}], "art": [], "hidden": true}]})",
       "refused: doc.json: layer 1: unknown key \"hidden\""},
      {head + R"("layers": [{"sublayers": [{"art": [)" + instance + R"(]}], "locked": "yes"}], "symbols": []})",
       "refused: doc.json: layer 1: \"locked\" must be true or false"},
      {head + R"("layers": [{"uuid": "", "art": [)" + circle + R"(], "hidden": 1}]})",
       "refused: doc.json: layer 1: unknown key \"hidden\""},
      {head + R"("layers": [{"uuid": "", "art": [)" + circle + R"(], "name": 1}]})",
       "refused: doc.json: layer 1: \"uuid\" is empty"},
      {head + R"("layers": [{"art": [{"type": "path", "uuid": "x", "rect": [0, 1, 1, 0]}], "uuid": "x"}]})",
       "refused: doc.json: layer 1, art 1: the UUID \"x\" is used by another object"},
      {head + R"("layers": [{"sublayers": [{"art": [)" + circle + R"(]}], "art": 5}]})",
       "refused: doc.json: layer 1, sublayer 1, art 1: unknown type \"circle\""},
      {head + R"("layers": [{"sublayers": [], "art": {}}]})", "refused: doc.json: layer 1: \"art\" must be a list"},
      {head + R"("layers": [{"art": [)" + circle + R"(]}, {"art": [], "visible": 1}]})",
       "refused: doc.json: layer 1, art 1: unknown type \"circle\""},
      {head + R"("layers": [{"art": [{"type": "layer", "art": [)" + circle + R"(]}], "sublayers": [{"visible": 1}]}]})",
       "refused: doc.json: layer 1, sublayer 1: \"visible\" must be true or false"},
      // What the art names may follow it.
      {head + R"("layers": [{"art": [{"type": "path", "rect": [0, 1, 1, 0], "fill": {"gradient": "G"}}, )" + circle +
           R"(]}], "gradients": [{"name": "G"}]})",
       "refused: doc.json: layer 1, art 2: unknown type \"circle\""},
      // The text is whole JSON, and nests no deeper than a document may, before any fault of its art.
      {head + R"("layers": [{"art": [)" + circle + R"(]}], "x": [})", "refused: doc.json: not JSON: "},
      {head + R"("layers": [{"art": [)" + circle + R"(]}], "xmp": )" + Nested("[", "]", 513) + "}",
       "refused: doc.json: document: nested deeper than 512 levels"},
  };
  for (const TwoFaults& faults : cases) ExpectReadAsWholeTree(faults.text, faults.refusal);
}

// Keys in the order the writer gives them, in another, and in none the streaming can follow.
TEST(StreamedReading, KeysInAnyOrderReadToTheSameDocument) {
  const std::string head = R"({"format": "tolv-document", "version": 1, )";
  const std::string path = R"({"type": "path", "rect": [0, 1, 1, 0]})";
  // A key given twice takes its last value. The layer with two "art" lists ends with two paths,
  // and "art": 1, which would be refused in a layer that counts, does no harm in a "layers" that a
  // later one replaces.
  const std::string texts[] = {
      head + R"("layers": [{"art": [)" + path + R"(], "name": "Late", "uuid": "L", "color": [1, 2, 3]}]})",
      head + R"("layers": [{"art": [)" + path + R"(], "sublayers": [{"art": [)" + path + R"(]}]}]})",
      head + R"("layers": [{"sublayers": [{"art": [)" + path + R"(]}], "art": [)" + path + R"(], "name": "S"}]})",
      head + R"("layers": [{"art": [)" + path + R"(], "art": [)" + path + ", " + path + R"(]}]})",
      head + R"("layers": [{"art": 1, "sublayers": []}], "layers": [{"art": [)" + path + R"(]}]})",
      head + R"("layers": [{"art": [{"type": "symbol", "symbol": "S", "rect": [0, 1, 1, 0]}]}],
                "symbols": [{"name": "S", "art": [)" +
          path + R"(]}], "patterns": [{"name": "P"}]})",
      R"({"layers": [{"art": [)" + path + R"(]}], "xmp": "x", "version": 1, "format": "tolv-document", "scale": 2})",
  };
  for (const std::string& text : texts) {
    const std::string streamed = StreamedOutcome(text);
    EXPECT_EQ(streamed, WholeTreeOutcome(text, "doc.json")) << text;
    // Equal outcomes aren't enough here: two equal refusals would pass the comparison without any
    // document having been read.
    EXPECT_FALSE(streamed.starts_with("refused: ")) << streamed;
  }
}

// Reads in binary mode, so line ends reach the reader as they are in the file. A file that can't
// be opened gives an empty text.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every example and fixture document, as written and with its keys in byte order.
TEST(StreamedReading, ExamplesAndFixturesReadAsTheirWholeTree) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"examples", "tests/scenarios/documents", "tests/fuzz/corpus/native_reader"})
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOLV_SOURCE_DIR) / folder))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Without this, folders that hold no .json file would let the test pass with nothing compared.
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& file : files) {
    const std::string text = FileText(file);
    // The text as written is compared even when it isn't valid JSON, since both readings must then
    // refuse it alike.
    std::vector<std::string> orders = {text};
    // nlohmann::json keeps the keys of an object sorted, so dump() gives the second order:
    // "layers", for one, then comes before "symbols" and "version". Parsing without exceptions
    // marks a broken text as discarded, and it has no second order to try.
    const nlohmann::json sorted = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!sorted.is_discarded()) orders.push_back(sorted.dump());
    for (const std::string& order : orders)
      EXPECT_EQ(StreamedOutcome(order), WholeTreeOutcome(order, "doc.json")) << file;
  }
}

}  // namespace
