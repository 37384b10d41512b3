/*
 * Compares two writers behind one interface, one producing JSON text directly and one filling a
 * JSON document, with what the JSON library's dump gives for the same content. Documents are
 * walked recursively into either writer, or one lambda drives both, and the results must match
 * byte for byte. The hard part is key order: keys may arrive unsorted or twice, while the text
 * must come out sorted with the last value kept. Later tests cover splicing a ready text into an
 * object and a graphic style record written both ways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/JsonOut.h"
#include "styles/GStyle.h"

using nlohmann::json;

namespace {

// Writes the document through `out`, each object's keys last first, so that the text writer has
// to put them in order.
void Replay(const json& value, JsonOut& out) {
  if (value.is_object()) {
    out.BeginObject();
    // The library keeps an object's keys sorted, so going backwards gives b before a for
    // {"a":1,"b":2}, the worst order for a writer that must emit a first. Key returns the writer
    // that takes the member's value.
    for (auto member = value.crbegin(); member != value.crend(); ++member)
      Replay(member.value(), out.Key(member.key()));
    out.EndObject();
  } else if (value.is_array()) {
    out.BeginArray();
    for (const json& item : value) Replay(item, out);
    out.EndArray();
  } else if (value.is_string()) {
    out.String(value.get_ref<const std::string&>());
  } else if (value.is_boolean()) {
    out.Bool(value.get<bool>());
  } else if (value.is_number_integer()) {
    // is_number_integer holds for unsigned numbers too, and one above the int64_t maximum would
    // change value here, so the documents replayed stop at that maximum.
    out.Int(value.get<int64_t>());
  } else if (value.is_number_float()) {
    out.Real(value.get<double>());
  } else {
    out.Json(value);
  }
}

std::string TextOf(const json& value) {
  JsonTextOut out;
  Replay(value, out);
  return out.Take();
}

json DocumentOf(const json& value) {
  json document;
  // The writer fills document by reference, so document is declared first and outlives it.
  JsonDomOut out(document);
  Replay(value, out);
  return document;
}

TEST(JsonOut, WritesWhatDumpWrites) {
  // The reals sit on both sides of dump's switch of notation: 123456789012345.0 is written in
  // full, 1e15 becomes 1e+15. NaN and infinity have no JSON form and dump as null, which the text
  // writer must match. The text with a NUL gives its length, or it would end at that byte.
  const std::vector<json> documents = {
      json::parse(R"({"b": 1, "a": [true, false, null, {}, []], "c": {"z": "x", "y": {"k": -7}}})"),
      json::parse(R"([{"pfIndex": 2, "opacity": 50}, {}, [[]], "", 0])"),
      json{{"quote\"key", "back\\slash"},
           {"controls", std::string("\b\f\n\r\t\x01\x1f\x7f", 8)},
           {"zero", std::string("a\0b", 3)}},
      json{{"unicode", "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80"},
           {"\xC3\xA9t\xC3\xA9", 1},
           {"Z", 2},
           {"e", 3}},
      json{{"reals",
            {2.0, -3.0, 0.0, -0.0, 0.1, 0.75, 1e-5, 123456789012345.0, 1e15, 1e20, -2.5e-300,
             std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity()}}},
      json{{"integers", {0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}}},
      json("top-level text"),
      json(4.0),
      json(),
  };
  for (const json& document : documents) {
    SCOPED_TRACE(document.dump());
    EXPECT_EQ(TextOf(document), document.dump());
    EXPECT_EQ(DocumentOf(document).dump(), document.dump());
  }
}

TEST(JsonOut, TextThatIsNotUtf8FailsAsDumpFails) {
  const std::string broken = "bad \xC3(";
  // \xC3 opens a two-byte character and ( can't continue it. The library's own exception is
  // checked first, as the measure for the two writer calls below.
  EXPECT_THROW(json(broken).dump(), json::type_error);
  JsonTextOut value;
  EXPECT_THROW(value.String(broken), json::type_error);
  JsonTextOut key;
  key.BeginObject();
  EXPECT_THROW(key.Key(broken), json::type_error);
}

// Both writers: an object that may stay null, keys given twice (the later value wins, as
// assigning it again would), keys added to an existing object.
TEST(JsonOut, NullObjectsRepeatedKeysAndExistingObjects) {
  auto write = [](JsonOut& out) {
    out.BeginArray();
    // true lets the object stay null when no key follows; with keys it becomes an ordinary object,
    // and without true an empty object is written as {}.
    out.BeginObject(true);
    out.EndObject();
    out.BeginObject(true);
    out.Key("b").Int(1);
    out.Key("a").Int(2);
    out.Key("b").String("again");
    out.EndObject();
    out.BeginObject();
    out.EndObject();
    out.EndArray();
  };
  const std::string expected = R"([null,{"a":2,"b":"again"},{}])";
  JsonTextOut text;
  write(text);
  EXPECT_EQ(text.Take(), expected);
  json document;
  JsonDomOut documentOut(document);
  write(documentOut);
  EXPECT_EQ(document.dump(), expected);

  json existing = {{"kept", true}};
  JsonDomOut into = JsonDomOut::IntoObject(existing);
  into.Key("added").Real(1.5);
  EXPECT_EQ(existing.dump(), R"({"added":1.5,"kept":true})");
  json stillNull;
  // Without a Key call the null target must not turn into {}.
  JsonDomOut nothing = JsonDomOut::IntoObject(stillNull);
  EXPECT_TRUE(stillNull.is_null());
}

// The text writer sorts an object only when a key does not come after the one before it: keys
// in order, keys that only a nested object or a repeat puts out of order, a prefix before its
// longer key and after it.
TEST(JsonOut, KeysAreSortedExactlyWhenAKeyComesOutOfOrder) {
  using Keys = std::vector<std::string>;
  struct Case {
    Keys outer;
    Keys nested;  // an object under the outer object's second key
    const char* expected;
  };
  // A number is its key's index, so the surviving value can be told: in {"a","b","b"} the first b
  // holds the empty nested object, then 2 replaces it. In {"ab","a","b"} with {"k","k"} the nested
  // repeat leaves k at 1, and a moves before ab together with its object.
  const Case cases[] = {
      {{"a", "b", "c"}, {"x", "y"}, R"({"a":0,"b":{"x":0,"y":1},"c":2})"},
      {{"a", "b", "c"}, {"y", "x"}, R"({"a":0,"b":{"x":1,"y":0},"c":2})"},
      {{"a", "b", "b"}, {}, R"({"a":0,"b":2})"},
      {{"a", "ab", "b"}, {}, R"({"a":0,"ab":{},"b":2})"},
      {{"ab", "a", "b"}, {"k", "k"}, R"({"a":{"k":1},"ab":0,"b":2})"},
      {{"b", "a"}, {"a"}, R"({"a":{"a":0},"b":0})"},
      {{"", "a", "b"}, {"", ""}, R"({"":0,"a":{"":1},"b":2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    auto write = [&](JsonOut& out) {
      out.BeginObject();
      for (size_t i = 0; i < c.outer.size(); ++i) {
        out.Key(c.outer[i]);
        if (i != 1) {
          out.Int(static_cast<int64_t>(i));
          continue;
        }
        out.BeginObject();
        for (size_t k = 0; k < c.nested.size(); ++k) out.Key(c.nested[k]).Int(static_cast<int64_t>(k));
        out.EndObject();
      }
      out.EndObject();
    };
    JsonTextOut text;
    write(text);
    EXPECT_EQ(text.Take(), c.expected);
    json document;
    JsonDomOut documentOut(document);
    write(documentOut);
    EXPECT_EQ(document.dump(), c.expected);
  }
}

TEST(JsonOut, DumpWithMemberPlacesTheTextAmongTheKeys) {
  // Sorted, graphicStyle falls between error and request, so the member has to be spliced into the
  // middle, with commas on both sides.
  const json reply = {{"request", "getGraphicStyle"}, {"tagSearch", "a"}, {"error", nullptr}};
  const std::string member = R"({"opacity":50})";
  json whole = reply;
  whole["graphicStyle"] = json::parse(member);
  EXPECT_EQ(DumpWithMember(reply, "graphicStyle", member), whole.dump());
  EXPECT_EQ(DumpWithMember(json::object(), "only", "null"), R"({"only":null})");
}

// Records read from JSON with texts that need escapes or are not ASCII: their text is the dump of
// their document.
TEST(JsonOut, GraphicStyleRecordTextIsTheDumpOfItsDocument) {
  const std::vector<const char*> requests = {
      R"({})",
      R"({"opacity": 40, "blendingMode": "Screen", "contentsPosition": 2})",
      R"({"preEffects": [{"name": "Adobe Roughen", "parameters": {"R size": "5", "S quote\"d": "tab\there"}}],
          "paintFields": [{"isFill": true, "color": {"colorSpace": "RGB", "channel_1": 1, "channel_2": 2,
                           "channel_3": 3, "swatchName": "Grün €"}, "opacity": 30, "pfIndex": 2}],
          "postEffects": [{"name": "Adobe Drop Shadow", "visible": false, "effectIndex": 3,
                           "FillColor clr ": {"colorSpace": "Grayscale", "channel_1": 40}}]})",
      R"({"paintFields": [{"isFill": false, "pFieldStroke": {"width": 0.5, "dashVector": [3, 1.25],
                           "lineCap": "round", "beginArrow": ""}, "overprint": true, "evenOdd": false,
                           "pfEffects": [{"name": "Adobe Zigzag", "parameters": {"I ridges": "4"}}]}],
          "effects": [{"name": "Adobe Gaussian Blur"}, {"name": "Adobe Twirl", "mode": "add"}]})",
      R"({"blendingMode": "Multiply", "isolateBlending": true, "knockout": "On", "opacity": 20,
          "opacityDefineKnockout": false, "opacityEnabled": false, "contentsPosition": 1,
          "paintFields": [{"isFill": true, "fillIndex": 1, "mode": "edit", "blendingMode": "Screen",
                           "isolateBlending": false, "knockout": "Inherit", "opacity": 10,
                           "opacityDefineKnockout": true, "opacityEnabled": true, "overprint": false,
                           "evenOdd": true, "color": {"colorSpace": "Grayscale", "channel_1": 5}}]})",
  };
  for (const char* request : requests) {
    SCOPED_TRACE(request);
    bool found = false;
    const GStyle record(json::parse(request), found);
    // Even {} must set found. ASSERT ends the test at the first request that doesn't, so later
    // ones would go unchecked.
    ASSERT_TRUE(found);
    // Both sides come from the same record, so this shows that the two ways of writing agree, not
    // that the record read the request's values rightly.
    EXPECT_EQ(WriteText(record), record.WriteJson().dump());
  }
}

}  // namespace
