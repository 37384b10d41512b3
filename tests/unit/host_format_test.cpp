// The native format: a lossless round trip of every field, and refusal of broken documents.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "io/NativeFormat.h"
#include "model/Nesting.h"
#include "model/Tree.h"
#include "nested_text.h"
#include "runtime/Application.h"
#include "test_documents.h"

namespace {

// Every field of the format at least once.
const char* kEveryField = R"({
  "format": "tolv-document", "version": 1,
  "colorModel": "CMYK", "rulerUnits": "millimeters", "scale": 2.5,
  "artboards": [
    {"name": "Front", "rect": [0, 100, 200, 0]},
    {"name": "Back", "rect": [300, 100, 500, 0], "rulerOrigin": [1, 2], "pixelAspectRatio": 1.5,
     "showCenter": true, "showCrossHairs": true, "showSafeAreas": true}],
  "activeArtboard": 1, "isolationMode": 2, "editingPattern": true,
  "layers": [
    {"name": "Top", "uuid": "layer-top", "visible": false, "locked": true, "template": true, "printed": false,
     "preview": false, "dimPlacedImages": true, "dimmedPercent": 30, "color": [65535, 0, 257],
     "art": [
       {"type": "path", "uuid": "u1", "name": "box", "note": "a note", "selected": true, "locked": true,
        "hidden": true, "rect": [0, 10, 10, 0], "fill": {"rgb": [1, 0, 0.5]}, "stroke": {"cmyk": [0, 1, 0, 0.25]},
        "strokeWidth": 3, "evenOdd": true, "guide": true,
        "hostTags": [["_t_tag_ca659850", "string", "abc"], ["other", "integer", "7"]],
        "tags": ["b", {"series": "row", "n": 1}]},
       {"type": "layer", "name": "Middle", "art": []},
       {"type": "group", "name": "clip", "clipped": true, "children": [
         {"type": "path", "name": "mask", "clipMask": true, "closed": false,
          "points": [[0, 0], [5, 5, 4, 4, 6, 6]], "fill": {"gray": 0.5}},
         {"type": "compound", "fill": {"gray": 1}, "children": [{"type": "path", "rect": [1, 2, 3, 0]}]}]},
       {"type": "text", "name": "point", "text": "Hi \u00e9\ud83d\ude00", "frame": [5, 6], "matrix": [1, 0, 0, 1, 2, 3]},
       {"type": "text", "text": "Area", "frame": [0, 50, 40, 0]},
       {"type": "text", "text": "Shaped\rtext\r", "paragraphs": [{"composer": 1, "direction": 1}, {}, {"direction": 0}],
        "frame": [0, 50, 40, 0], "path": {"type": "path", "uuid": "frame-path", "name": "shape",
                                          "points": [[0, 0], [20, 50], [40, 0]], "closed": true, "fill": {"gray": 0.2}}},
       {"type": "text", "text": "Along", "path": {"type": "path", "uuid": "on-path", "points": [[0, 0], [9, 9, 4, 4, 6, 6]]},
        "matrix": [1, 0, 0, 1, 5, 0]},
       {"type": "placed", "file": "/tmp/a.pdf", "rect": [0, 10, 20, 0], "matrix": [2, 0, 0, 2, 0, 0]},
       {"type": "raster", "rect": [0, 4, 4, 0]},
       {"type": "symbol", "symbol": "Star", "rect": [0, 1, 1, 0],
        "dictionary": {"BBAccumRotation": "1.570796", "n": 3, "r": 0.5, "b": false,
                       "u": {"unicode": "\u00fcber"}, "list": {"array": [1, "two", {"unicode": "3"}]},
                       "nested": {"dictionary": {"deep": true}},
                       "snapshot": {"art": {"type": "path", "uuid": "kept", "rect": [0, 1, 1, 0]}}}}]},
    {"name": "Bottom", "sublayers": [{"name": "Inner", "art": [{"type": "group", "envelope": true, "children": []},
       {"type": "group", "intertwined": true, "stroke": {"gray": 0.25}, "strokeWidth": 2, "children": []}]}],
     "art": []}],
  "dictionary": {"com.zelvo.TolvUtils_Tag": true},
  "symbols": [{"name": "Star", "art": [{"type": "path", "uuid": "star-art", "rect": [0, 1, 1, 0], "fill": {"gray": 0}}]},
              {"name": "Spare", "listed": false, "art": []}],
  "gradients": [{"name": "Fade", "stops": [{"position": 0, "color": {"cmyk": [0, 1, 0, 0]}},
                                         {"position": 0.5, "color": {"cmyk": [0, 0, 1, 0.5]}}]},
                {"name": "Bare"}],
  "swatches": [{"name": "Red", "color": {"rgb": [1, 0, 0]}}, {"name": "Fade", "color": {"gradient": "Fade"}}, {"name": "[None]"}],
  "artStyles": [{"name": "[Default]", "default": true}, {"name": "Shadow"}],
  "xmp": "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>"
})";

// Reads in binary, so the result can be compared byte for byte with a string from the writer. A
// file that can't be opened gives an empty string instead of an exception, and the comparison then
// fails.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first save is compared with the second, not with kEveryField, whose spacing and number style
// differ from the writer's. Equality alone has a blind spot: a field dropped by the first read is
// absent from both saves and they still match. The searches in the saved text further down cover
// that, so a new field of the format needs an entry in kEveryField and a search here.
TEST(NativeFormat, EveryFieldSurvivesLoadSaveLoadAndSavingTwiceGivesTheSameBytes) {
  host::ResetApp();
  auto first = host::io::ReadDocument(kEveryField, "every.json");
  std::string saved = host::io::WriteDocument(*first);
  auto second = host::io::ReadDocument(saved, "saved.json");
  EXPECT_EQ(host::io::WriteDocument(*second), saved);

  // Through files, as tolv-host opens and saves them.
  auto folder = std::filesystem::temp_directory_path() / ("tolv-format-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test processes running at the same time from writing
  // over each other's files.
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so it is flushed and closed at the end of this statement. A named
  // stream still open here could leave OpenDocument reading a file that is cut short.
  std::ofstream(folder / "in.json") << saved;
  DocumentObject& opened = host::OpenDocument((folder / "in.json").string());
  host::io::SaveDocument(opened, (folder / "once.json").string());
  // The second save comes from the same document object, so it also shows that saving changes
  // nothing in the document that a later save would write.
  host::io::SaveDocument(opened, (folder / "twice.json").string());
  EXPECT_EQ(ReadFile(folder / "once.json"), saved);
  EXPECT_EQ(ReadFile(folder / "twice.json"), saved);
  std::filesystem::remove_all(folder);

  // A few fields that are easy to lose.
  EXPECT_NE(saved.find("\"type\": \"layer\""), std::string::npos) << "a sublayer between art keeps its place";
  // The input holds layers in both forms: "Inner" under "sublayers" and "Middle" as an entry among
  // the art. Each form has to come back as it was given.
  EXPECT_NE(saved.find("\"sublayers\""), std::string::npos);
  EXPECT_NE(saved.find("\"uuid\": \"kept\""), std::string::npos) << "stored art keeps its UUID";
  EXPECT_NE(saved.find("\"uuid\": \"star-art\""), std::string::npos) << "a symbol keeps its art";
  EXPECT_NE(saved.find("\"uuid\": \"frame-path\""), std::string::npos) << "area text keeps its frame path";
  EXPECT_NE(saved.find("\"uuid\": \"on-path\""), std::string::npos) << "text on a path keeps its path";
  EXPECT_NE(saved.find("\"composer\": 1"), std::string::npos) << "paragraph features stay";
  EXPECT_NE(saved.find("\"envelope\": true"), std::string::npos) << "an envelope stays one";
  EXPECT_NE(saved.find("\"intertwined\": true"), std::string::npos);
  EXPECT_NE(saved.find("\"gray\": 0.25"), std::string::npos) << "a group keeps its own paint";
  EXPECT_NE(saved.find("\"isolationMode\": 2"), std::string::npos);
  EXPECT_NE(saved.find("\"editingPattern\": true"), std::string::npos);
  // Numbers come back as decimals, 0 as 0.0, and a point given with two numbers is written with
  // two, not filled up to six. The comma and line break at the end of the searched text are what
  // prove that the whole list stands on one line.
  EXPECT_NE(saved.find("\"points\": [[0.0,0.0],[5.0,5.0,4.0,4.0,6.0,6.0]],\n"), std::string::npos)
      << "a path's points stand on one line";
  // The value of an integer tag stays a text, "7" with its quotes, because a host tag is a list of
  // three texts whatever its type says.
  EXPECT_NE(saved.find("\"hostTags\": [[\"_t_tag_ca659850\",\"string\",\"abc\"],[\"other\",\"integer\",\"7\"]],\n"),
            std::string::npos);
  EXPECT_NE(saved.find("\"fill\": {\"rgb\": [1.0,0.0,0.5]},\n"), std::string::npos) << "so does a colour";
  // Only u1 has a "tags" key, so one entry is expected; its "hostTags" do not add a second. The
  // tags are kept as compact JSON text, hence no spaces in the expected string. The document asked
  // is the one opened from the file, so the tags have already survived a save.
  auto pending = host::io::FindPendingTags(opened);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].tags, R"(["b",{"series":"row","n":1}])");
  EXPECT_EQ(pending[0].art->uuid->text(), "u1");
  // Root's first child is the layer "Top" and its first child the path "box", so channel 2 is the
  // 0.5 of its fill [1, 0, 0.5]. Binary floating point holds 0.5 exactly, which makes a plain
  // comparison right.
  EXPECT_EQ(opened.Root().firstChild->firstChild->As<host::PathContent>().style.fill.channels[2], 0.5);
}

// The number at the end of a UUID is hexadecimal: the loaded path ends in 64, so the path without
// a UUID gets 65. If counting did not move past loaded UUIDs, a new object could get one already
// in the document, and the reader refuses a document in which two objects share a UUID.
TEST(NativeFormat, GeneratedUUIDsContinueAfterTheLoadedOnes) {
  host::ResetApp();
  auto document = host::io::ReadDocument(
      R"({"format": "tolv-document", "version": 1, "layers": [{"art": [
           {"type": "path", "uuid": "00000000-0000-4000-8000-000000000064", "rect": [0, 1, 1, 0]},
           {"type": "path", "rect": [0, 1, 1, 0]}]}]})",
      "uuids.json");
  // The layer's last child is the second path, the one whose entry gives no UUID.
  const ArtObject* generated = document->Root().firstChild->lastChild;
  EXPECT_EQ(generated->uuid->text(), "00000000-0000-4000-8000-000000000065");
}

// A message is made of the file name, the place and the fault. Places count from 1 and name each
// step down: in "layer 2, art 5" the first layer is empty and four groups stand before the circle.
// Two expected texts stop at "not JSON: ", where the JSON library's own words follow.
TEST(NativeFormat, BrokenOrUnknownDocumentsAreRefusedWithTheirFault) {
  // Supplies a valid format and version and leaves the object open, so each case adds its own
  // fault and the closing brace.
  const std::string head = R"({"format": "tolv-document", "version": 1, )";
  // Opens a layer that already holds one good path. The object a case appends is therefore art 2,
  // and the case must close the art list, the layer, the layer list and the document.
  const std::string layers = R"("layers": [{"name": "L", "art": [{"type": "path", "rect": [0, 1, 1, 0]}, )";
  // Three cases near the end tell two nesting limits apart. A group takes two levels of JSON, its
  // object and its "children" list, so 2000 groups break the limit of 512 levels for the text.
  // With kMaxArtNesting groups the text is only 2 * 200 + 4 = 404 levels deep, counting the
  // document, the layer list, the layer and its art list. It passes the first limit and is refused
  // by the one for art. Raising the art limit far enough would make the text limit answer first.
  const DocumentRefusal refusals[] = {
      {"{\"format\": ", "doc.json: not JSON: "},
      {R"({"version": 1, "layers": []})", "doc.json: document: not a \"tolv-document\""},
      {R"({"format": "tolv-document", "version": 2, "layers": []})",
       "doc.json: document: unsupported version 2 (this host reads version 1)"},
      {R"({"format": "tolv-document", "layers": []})", "doc.json: document: \"version\" is missing"},
      {head + R"("layers": []})", "doc.json: document: \"layers\" must list at least one layer"},
      {head + R"("colour": "RGB", "layers": [{}]})", "doc.json: document: unknown key \"colour\""},
      {head + R"("colorModel": "LAB", "layers": [{}]})", "doc.json: document: unknown colour model \"LAB\""},
      {head + R"("layers": [{}, {"art": [{"type": "group"}, {"type": "group"}, {"type": "group"}, {"type": "group"},
                                         {"type": "circle"}]}]})",
       "doc.json: layer 2, art 5: unknown type \"circle\""},
      {head + layers + R"({"type": "group", "children": [{"type": "path"}]}]}]})",
       "doc.json: layer 1, art 2, art 1: a path needs either \"points\" or \"rect\""},
      {head + layers + R"({"type": "path", "rect": [0, 1], "fill": "red"}]}]})",
       "doc.json: layer 1, art 2: \"rect\" must be a list of 4 numbers"},
      {head + layers + R"({"type": "path", "rect": [0, 1, 1, 0], "fill": {"hsv": [1, 1, 1]}}]}]})",
       "doc.json: layer 1, art 2: \"fill\": unknown colour space \"hsv\""},
      {head + layers + R"({"type": "raster", "rect": [0, 1, 1, 0], "clipped": true}]}]})",
       "doc.json: layer 1, art 2: unknown key \"clipped\" for a raster"},
      {head + layers + R"({"type": "compound", "children": [{"type": "group"}]}]}]})",
       "doc.json: layer 1, art 2, art 1: a compound path holds only paths and compound paths"},
      {head + layers + R"({"type": "group", "children": [{"type": "layer"}]}]}]})",
       "doc.json: layer 1, art 2, art 1: a layer can only sit in a layer"},
      {head + layers + R"({"type": "text", "frame": [1, 2, 3]}]}]})",
       "doc.json: layer 1, art 2: \"frame\" (an anchor point or a rectangle) must be a list of 2 numbers"},
      {head + layers + R"({"type": "text", "frame": [1, 2], "path": {"type": "path", "rect": [0, 1, 1, 0]}}]}]})",
       "doc.json: layer 1, art 2: point text has no \"path\""},
      {head + layers + R"({"type": "text", "path": {"type": "group", "children": []}}]}]})",
       "doc.json: layer 1, art 2, path: a frame path must be a path"},
      {head + layers + R"({"type": "text", "text": "one\rtwo", "paragraphs": [{}, {}, {}], "frame": [1, 2]}]}]})",
       "doc.json: layer 1, art 2: \"paragraphs\" lists more paragraphs than the text has"},
      {head + layers + R"({"type": "text", "paragraphs": [{"composer": 3}], "frame": [1, 2]}]}]})",
       "doc.json: layer 1, art 2, paragraph 1: \"composer\" must be from 0 to 2"},
      {head + R"("dictionary": {"n": 4294967296}, "layers": [{}]})",
       "doc.json: dictionary, \"n\": an integer entry must be a 32-bit integer"},
      {head + layers + R"({"type": "path", "rect": [0, 1, 1, 0], "hostTags": [["a", "string"]]}]}]})",
       "doc.json: layer 1, art 2: \"hostTags\" must be a list of [name, type, value] texts"},
      {head + R"("artboards": [{"name": "A"}], "layers": [{}]})", "doc.json: artboard 1: \"rect\" is missing"},
      {head + R"("artboards": [{"rect": [-1e308, 1e308, 1e308, -1e308]}], "layers": [{}]})",
       "doc.json: artboard 1: \"rect\" is too large: its size is not finite"},
      {head + R"("activeArtboard": 3, "layers": [{}]})",
       "doc.json: document: \"activeArtboard\" is not the index of an artboard"},
      {head + layers + R"({"type": "path", "rect": [0, 1, 1, 0], "stroke": {"cmyk": [0, 1.5, 0, 0]}}]}]})",
       "doc.json: layer 1, art 2: \"stroke\": channels run from 0 to 1"},
      {head + R"("swatches": [{"name": "Red"}, {"name": "Red"}], "layers": [{}]})",
       "doc.json: swatch 2: the name \"Red\" is taken"},
      {head + R"("artStyles": [{"default": true}], "layers": [{}]})", "doc.json: art style 1: \"name\" is missing"},
      {head + R"("symbols": [{"name": "S", "art": [{"type": "layer"}]}], "layers": [{}]})",
       "doc.json: symbol 1, art 1: a layer can only sit in a layer"},
      {head + R"("gradients": [{"name": "G", "stops": [{"position": 0.5, "color": {"gray": 0}},
                                                        {"position": 0.25, "color": {"gray": 1}}]}], "layers": [{}]})",
       "doc.json: gradient 1, stop 2: positions must rise from stop to stop"},
      {head + R"("gradients": [{"name": "G", "stops": [{"position": 1.5, "color": {"gray": 0}}]}], "layers": [{}]})",
       "doc.json: gradient 1, stop 1: \"position\" runs from 0 to 1"},
      {head + R"("gradients": [{"name": "G", "stops": [{"color": {"gray": 0}}, {"color": {"rgb": [1, 0, 0]}}]}],
                "layers": [{}]})",
       "doc.json: gradient 1, stop 2: every stop must be of the first stop's colour space"},
      {head +
           R"("gradients": [{"name": "G"}, {"name": "H", "stops": [{"color": {"gradient": "G"}}]}], "layers": [{}]})",
       "doc.json: gradient 2, stop 1: \"color\" must be grey, RGB or CMYK"},
      {head + R"("scale": 1e309, "layers": [{}]})", "doc.json: not JSON: "},
      {head + R"("xmp": )" + Nested("[", "]", 513) + R"(, "layers": [{}]})",
       "doc.json: document: nested deeper than 512 levels"},
      {head + R"("layers": [{"art": [)" + Nested(R"({"type": "group", "children": [)", "]}", 2000) + "]}]}",
       "doc.json: document: nested deeper than 512 levels"},
      {head + R"("layers": [{"art": [)" + Nested(R"({"type": "group", "children": [)", "]}", host::kMaxArtNesting) +
           "]}]}",
       "doc.json: layer 1: art nested deeper than 200 levels"},
      {head + layers + R"({"type": "path", "uuid": "x", "rect": [0, 1, 1, 0]}]},
                                {"art": [{"type": "group", "uuid": "x", "children": []}]}]})",
       "doc.json: layer 2, art 1: the UUID \"x\" is used by another object"},
      {head + R"("layers": [{"uuid": "x"}, {"sublayers": [{"uuid": "x"}]}]})",
       "doc.json: layer 2, sublayer 1: the UUID \"x\" is used by another object"},
      {head + layers + R"({"type": "symbol", "symbol": "Gone", "rect": [0, 1, 1, 0]}]}]})",
       "doc.json: layer 1, art 2: \"symbol\" names no symbol: \"Gone\""},
      {head + R"("symbols": [{"name": "S", "art": [{"type": "group", "children": [
                   {"type": "symbol", "symbol": "S", "rect": [0, 1, 1, 0]}]}]}], "layers": [{}]})",
       "doc.json: symbol 1: its art holds an instance of the symbol itself"},
      {head + R"("symbols": [{"name": "A", "art": []},
                             {"name": "B", "art": [{"type": "symbol", "symbol": "C", "rect": [0, 1, 1, 0]}]},
                             {"name": "C", "art": [{"type": "symbol", "symbol": "B", "rect": [0, 1, 1, 0]}]}],
                "layers": [{}]})",
       "doc.json: symbol 2: its art holds an instance of the symbol itself"},
  };
  ExpectRefused(refusals);
}

// TOLV_SOURCE_DIR comes from the build, so the files are read from the source tree whatever the
// working directory. They belong to the fuzzing corpus, and editing one there changes what these
// tests check. A wrong name gives an empty text, which the reader refuses as not JSON, so the test
// fails and does not pass by accident.
std::string NestingCorpusFile(const std::string& name) {
  std::ifstream file(std::string(TOLV_SOURCE_DIR) + "/tests/fuzz/corpus/native_reader/" + name);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the writer writes, the reader reads back to the same bytes: also a document that never had
// artboards, art nested as deep as a document may nest, and a document at every nesting limit
// (art, dictionary entries, appearances) with the deepest of each kind of entry there.
TEST(NativeFormat, DocumentsAtTheEdgesOfTheFormatSurviveASave) {
  const std::string head = R"({"format": "tolv-document", "version": 1, )";
  // The layer counts as a level too, so one group fewer than kMaxArtNesting is the deepest that
  // fits: 199 groups in a layer for a limit of 200. One more group is the case refused in the test
  // above.
  const std::string deepest = Nested(R"({"type": "group", "children": [)", "]}", host::kMaxArtNesting - 1);
  for (const std::string& text :
       {head + R"("artboards": [], "layers": [{}]})", head + R"("layers": [{"art": [)" + deepest + "]}]}",
        NestingCorpusFile("at_nesting_limits.json")}) {
    host::ResetApp();
    // The first save is the reference, because the source text may leave out keys or be spaced
    // differently from what the writer puts out.
    const std::string saved = host::io::WriteDocument(*host::io::ReadDocument(text, "doc.json"));
    EXPECT_EQ(host::io::WriteDocument(*host::io::ReadDocument(saved, "saved.json")), saved);
  }
}

// One level beyond a nesting limit is refused when read, and a document the host let nest deeper
// (here by linking around the model's checks) is not written: a save keeps the old file.
TEST(NativeFormat, NestingBeyondTheLimitsIsNeitherReadNorWritten) {
  // Each fault is only the end of the expected message, so the comparison below uses ends_with and
  // the steps before it may vary with the corpus file.
  const std::pair<const char*, const char*> beyond[] = {
      {"beyond_art_nesting.json", "layer 1: art nested deeper than 200 levels"},
      {"beyond_entry_nesting.json", "layer 1: dictionary entries nested deeper than 240 levels"},
      {"beyond_appearance_nesting.json", "\"appearance\": entries nested deeper than 4 levels"},
  };
  for (const auto& [file, fault] : beyond) {
    host::ResetApp();
    try {
      host::io::ReadDocument(NestingCorpusFile(file), "doc.json");
      // Reached only when the read did not throw. ADD_FAILURE does not leave the test, so the
      // remaining files are still tried.
      ADD_FAILURE() << file << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string(error.what()).ends_with(fault)) << error.what();
    }
  }
  host::ResetApp();
  // Starts from a document that is exactly at the limits and can still be saved, so a single extra
  // level is enough to make the save fail.
  std::unique_ptr<DocumentObject> document =
      host::io::ReadDocument(NestingCorpusFile("at_nesting_limits.json"), "doc.json");
  ArtObject& outermost = *document->Root().firstChild->firstChild;
  ArtObject& wrapper = document->NewArt(host::ArtKind::Group);
  // The wrapper takes its place while the outermost art is still linked, since the place is worked
  // out from that art. Only then is the art unlinked and put into the wrapper, where there is no
  // sibling to name. Everything below it is now one level deeper. Unlinking first would lose the
  // place.
  host::Link(wrapper, host::PlaceOf(outermost));
  host::Unlink(outermost);
  host::Link(outermost, {&wrapper, nullptr});
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "tolv-format-nesting.json";
  std::ofstream(path) << "old";
  // The save has to fail before it touches the target. Had the file been opened for writing first,
  // the check below would find it empty or half written instead of "old".
  EXPECT_THROW(host::io::SaveDocument(*document, path.string()), std::runtime_error);
  std::ifstream kept(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
  std::filesystem::remove(path);
}

// A number JSON can't hold is not written as anything the reader would refuse: the save fails.
TEST(NativeFormat, ADocumentHoldingANumberThatIsNotFiniteIsNotWritten) {
  host::ResetApp();
  const std::string text = R"({"format": "tolv-document", "version": 1, "artboards": [{"rect": [0, 10, 10, 0]}],
                               "layers": [{}]})";
  std::unique_ptr<DocumentObject> document = host::io::ReadDocument(text, "doc.json");
  // Infinity of either sign and NaN are tried separately because NaN compares false with
  // everything, so a check made of < and > alone would let it through. Each pass overwrites the
  // same field, so one document serves for all three.
  for (const double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    // The value is set in the model because no text could bring it in: the reader refuses a number
    // too large for a double. The JSON library would write null for it, and a rect with null in it
    // is no list of 4 numbers.
    document->artboards[0].rect.right = bad;
    EXPECT_THROW(host::io::WriteDocument(*document), std::runtime_error) << bad;
  }
}

// The reader takes the text as the JSON library reads it: a repeated key keeps its first place and
// takes its last value, and text that is not JSON is refused with the library's own words.
TEST(NativeFormat, TextIsReadAsTheJsonLibraryReadsIt) {
  host::ResetApp();
  auto document = host::io::ReadDocument(R"({"format": "tolv-document", "version": 1, "layers": [{"art": [
      {"type": "path", "rect": [0, 1, 1, 0], "tags": {"a": 1, "b": [2], "a": {"c": 3}}}]}]})",
                                         "doc.json");
  auto pending = host::io::FindPendingTags(*document);
  ASSERT_EQ(pending.size(), 1u);
  // The key "a" is given as 1, then again as {"c": 3}. It takes the later value but stays ahead of
  // "b"; had the repeat moved the key, "b" would come first.
  EXPECT_EQ(pending[0].tags, R"({"a":{"c":3},"b":[2]})");

  // The faults in order: no text at all, an object cut off, text after a complete value, a list
  // left open, a missing colon, a number too large for a double, and half of a surrogate pair.
  for (const char* broken :
       {"", "{\"format\": ", "{} x", "[1, 2", "{\"a\" 1}", "{\"a\": 1e309}", "{\"a\": \"\\ud800\"}"}) {
    std::string expected;
    try {
      // The expected words are taken from the library while the test runs, so a change of library
      // that rewords its errors does not break the test. Should the library accept one of the
      // texts, the entry itself is wrong and is reported.
      nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(broken);
      ADD_FAILURE() << "the library reads " << parsed.dump();
    } catch (const nlohmann::json::exception& error) {
      expected = std::string("doc.json: not JSON: ") + error.what();
    }
    try {
      host::io::ReadDocument(broken, "doc.json");
      ADD_FAILURE() << "accepted: " << broken;
    } catch (const std::runtime_error& error) {
      // One side is a std::string, so this compares the characters and not two pointers.
      EXPECT_EQ(error.what(), expected);
    }
  }
}

// A file is read as it streams in, to the same document as its text and with the same refusals.
TEST(NativeFormat, AFileReadsAsItsText) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "tolv-format-test-doc.json";
  const std::string head = R"({"format": "tolv-document", "version": 1, )";
  // Besides the full document there are an empty text, text after the document, a rect that is too
  // short, and a text with two faults. That last one has the unknown key "x" and also breaks off
  // inside its list. A reader working through a stream can meet "x" before it knows that the text
  // is cut short, yet it must name the same fault as the reader of the whole text.
  for (const std::string& text : {std::string(kEveryField), std::string(), std::string("{} x"),
                                  head + R"("layers": [{"art": [{"type": "path", "rect": [0, 1]}]}]})",
                                  head + R"("layers": [{"art": [{"type": "path", "rect": [0, 1, 1, 0]}]}], "x": [)"}) {
    std::ofstream(path, std::ios::binary) << text;
    // Turns both results into one string, the saved document or the refusal, so a single
    // comparison covers success and failure. The host is reset before each read; otherwise the
    // second would start from whatever the first left behind.
    auto outcome = [](auto read) {
      host::ResetApp();
      try {
        return host::io::WriteDocument(*read());
      } catch (const std::runtime_error& error) {
        return std::string("refused: ") + error.what();
      }
    };
    // The text is read under the bare file name because the file reader's messages must match it,
    // and those leave out the folder.
    const std::string fromText = outcome([&] { return host::io::ReadDocument(text, path.filename().string()); });
    const std::string fromFile = outcome([&] { return host::io::ReadDocumentFile(path.string()); });
    EXPECT_EQ(fromFile, fromText) << text.substr(0, 80);
  }
  std::filesystem::remove(path);
}

TEST(NativeFormat, OpeningAMissingFileNamesIt) {
  host::ResetApp();
  // EXPECT_THROW checks only the type, so the inner catch compares the message and throws again.
  // Without that second throw the outer check would see no exception and fail. If nothing is
  // thrown at all, the message goes unchecked but the outer check still fails.
  EXPECT_THROW(
      {
        try {
          host::OpenDocument("/nonexistent/doc.json");
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "/nonexistent/doc.json: cannot be read");
          throw;
        }
      },
      std::runtime_error);
  // A failed open must not leave an empty document in the list.
  EXPECT_EQ(host::App().documents.All().size(), 0u);
}

}  // namespace
