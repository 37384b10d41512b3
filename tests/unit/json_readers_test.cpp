/*
 * Tests how request texts are checked, parsed and read, and how replies are built and dumped. The
 * lenient readers report a missing or wrongly typed key by returning false and leave the preset,
 * while the strict ones throw on a wrong type; both throw on an integer out of range. Before keys
 * are read, the whole text has to pass as UTF-8, as strict JSON and within a nesting limit. The
 * last part holds the check of a request against the parser, whose verdict it must share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/BadInput.h"
#include "base/JsonReaders.h"
#include "base/PlainJson.h"
#include "base/RequestKeys.h"

using nlohmann::json;

namespace {

template <typename T>
struct ReadCase {
  const char* request;
  bool read;
  T expected;  // the preset when nothing is read
};

// Runs a table of requests against one key. The preset should differ from the expected values:
// with 42 as preset, an untouched 42 proves that a refused read wrote nothing.
template <typename T>
void ExpectReads(const std::vector<ReadCase<T>>& cases, const char* key, T preset) {
  for (const ReadCase<T>& c : cases) {
    SCOPED_TRACE(c.request);
    T out = preset;
    EXPECT_EQ(SafeReadFromJSON(json::parse(c.request), key, out), c.read);
    // expected counts just where read is true, so refused rows carry a filler such as 0.
    EXPECT_EQ(out, c.read ? c.expected : preset);
  }
}

TEST(SafeReadFromJSON, IntAcceptsNumbersOnly) {
  // Fractions are cut toward zero before the range counts: 2147483647.9 gives 2147483647 and is
  // accepted though it exceeds the int maximum. The last two requests are no objects, so there is
  // no key to find.
  ExpectReads<int>({{R"({"n":2.9})", true, 2},
                    {R"({"n":-2.9})", true, -2},
                    {R"({"n":true})", false, 0},
                    {R"({"n":false})", false, 0},
                    {R"({"n":-2147483648.9})", true, std::numeric_limits<int>::min()},
                    {R"({"n":2147483647.9})", true, std::numeric_limits<int>::max()},
                    {R"({"n":"5"})", false, 0},
                    {R"({"n":null})", false, 0},
                    {R"({"n":[1]})", false, 0},
                    {R"({})", false, 0},
                    {R"([1,2])", false, 0},
                    {R"(7)", false, 0}},
                   "n", 42);
}

// A number the int can't hold is the request's read error, never wrapped into another value
// nor dropped as if absent; the preset stays.
TEST(SafeReadFromJSON, IntRefusesNumbersOutsideItsRange) {
  // Wrapped to 32 bits, 4294967297 would read as a plausible 1 and 18446744073709551615 as -1. The
  // list mixes integers and reals, since the library stores them as different types.
  for (const char* request : {R"({"n":2147483648})", R"({"n":-2147483649})", R"({"n":4294967296})",
                              R"({"n":4294967297})", R"({"n":18446744073709551615})", R"({"n":2147483648.0})",
                              R"({"n":-2147483649.0})", R"({"n":1e10})", R"({"n":-1e300})"}) {
    int out = 42;
    EXPECT_THROW(SafeReadFromJSON(json::parse(request), "n", out), IntegerOutOfRange) << request;
    EXPECT_EQ(out, 42) << request;
  }
  int out = 42;
  // JSON text has no form for NaN or infinity, so these documents are built in code.
  EXPECT_THROW(SafeReadFromJSON(json{{"n", std::numeric_limits<double>::quiet_NaN()}}, "n", out), IntegerOutOfRange);
  EXPECT_THROW(SafeReadFromJSON(json{{"n", std::numeric_limits<double>::infinity()}}, "n", out), IntegerOutOfRange);
  std::optional<int> optional;
  EXPECT_THROW(SafeReadOptional(json{{"n", 2147483648}}, "n", optional), IntegerOutOfRange);
  EXPECT_FALSE(optional.has_value());
}

// Strict integer keys read numbers as the JSON library does, a fraction cut toward zero; a
// number the integer can't hold is refused, never an undefined conversion; another type is a
// wrongly typed key.
TEST(ReadPresent, IntegersOutsideTheirRangeAreRefused) {
  // The braces build the object {"k": value}. The fallback -1 is none of the results expected
  // below, so it can't pass for a value read.
  const auto read32 = [](const json& value) { return ReadPresent<int32_t>({{"k", value}}, "k", -1); };
  const auto read64 = [](const json& value) { return ReadPresent<int64_t>({{"k", value}}, "k", -1); };
  EXPECT_EQ(read32(2147483647.9), 2147483647);
  EXPECT_EQ(read32(-2147483648.9), -2147483648);
  EXPECT_EQ(read32(-7), -7);
  EXPECT_EQ(read64(json::parse("9223372036854775807")), INT64_MAX);
  EXPECT_EQ(read64(-9.2e18), int64_t(-9.2e18));
  for (const json& value :
       {json(1e308), json(-1e308), json(2147483648.0), json(-2147483649.0), json(2147483648), json(uint64_t{1} << 63)})
    EXPECT_THROW(read32(value), IntegerOutOfRange) << value;
  // The library's own get<int32_t>() turns true into 1, so the refusal of booleans has to come
  // from the reader.
  for (const json& value : {json("1"), json(true), json(false)}) {
    EXPECT_THROW(read32(value), json::type_error) << value;
    EXPECT_THROW(ReadPresentInt({{"k", value}}, "k", -1), json::type_error) << value;
  }
  // 9223372036854775808.0 is 2^63, one above the int64_t maximum. That maximum itself rounds to
  // 2^63 as a double, so a comparison against it in doubles with <= would let this value through.
  for (const json& value : {json(1e308), json(9223372036854775808.0), json(-9.3e18), json(uint64_t{1} << 63)})
    EXPECT_THROW(read64(value), IntegerOutOfRange) << value;
  EXPECT_EQ(ReadPresent<int32_t>(json::object(), "k", 5), 5);
}

TEST(SafeReadFromJSON, DoubleAcceptsNumbersOnly) {
  // 18446744073709551615 has no exact double; the parsed number and the literal round to the same
  // one.
  ExpectReads<double>({{R"({"x":3})", true, 3.0},
                       {R"({"x":-2.5})", true, -2.5},
                       {R"({"x":18446744073709551615})", true, 18446744073709551615.0},
                       {R"({"x":true})", false, 0},
                       {R"({"x":"3"})", false, 0},
                       {R"({"x":null})", false, 0}},
                      "x", 0.5);
}

TEST(SafeReadFromJSON, BoolAcceptsBooleansOnly) {
  // The preset is true so that a 0 or "false" taken as false would show.
  ExpectReads<bool>({{R"({"b":false})", true, false},
                     {R"({"b":1})", false, false},
                     {R"({"b":0})", false, false},
                     {R"({"b":"false"})", false, false}},
                    "b", true);
}

TEST(SafeReadFromJSON, StringAcceptsTextsOnly) {
  ExpectReads<std::string>({{R"({"s":""})", true, ""},
                            {R"({"s":"é"})", true, "é"},
                            {R"({"s":5})", false, ""},
                            {R"({"s":null})", false, ""},
                            {R"({"s":["a"]})", false, ""}},
                           "s", "preset");
}

TEST(ExistsInJSON, FindsAnyMemberOfAnObject) {
  EXPECT_TRUE(ExistsInJSON(json::parse(R"({"k":null})"), "k"));
  EXPECT_FALSE(ExistsInJSON(json::parse(R"({"K":1})"), "k"));
  EXPECT_FALSE(ExistsInJSON(json::parse(R"(["k"])"), "k"));
  EXPECT_FALSE(ExistsInJSON(json("k"), "k"));
}

TEST(ParseRequest, AcceptsExactlyOneValue) {
  EXPECT_EQ(ParseRequest(" \n{\"a\":1}\t "), json({{"a", 1}}));
  for (const char* text :
       {"", "   ", R"({"a":1} x)", R"({"a":1}{})", R"({"a":1} // note)", R"(/* note */ {"a":1})", R"({"a":1,})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseRequest(text), json::parse_error);
  }
}

// A text that is not valid UTF-8 is refused as such before it is parsed, a lone byte inside a
// string included, by the check as by the parser.
TEST(ParseRequest, RefusesTextsThatAreNotUtf8) {
  // \xED\xA0\x80 has the shape of a three-byte character but encodes a surrogate, which UTF-8
  // forbids; the lone \xC3 lacks its second byte.
  for (const std::string text : {"{\"tags\":[\"a\xC3\"]}", "{\"a\":\"\xFF\"}", "\xC3", "{\"\xED\xA0\x80\":1}"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseRequest(text), RequestNotUtf8);
    EXPECT_THROW(CheckRequest(text), RequestNotUtf8);
  }
}

TEST(StartReply, CopiesTextUidAndSetsEventType) {
  // note isn't copied: of this request's keys, uid alone reaches the reply.
  EXPECT_EQ(StartReply(json::parse(R"({"uid":"7","note":"x"})"), "comment"),
            json({{"eventType", "comment"}, {"uid", "7"}}));
  EXPECT_EQ(StartReply(json::parse(R"({"uid":""})"), "comment"), json({{"eventType", "comment"}, {"uid", ""}}));
  EXPECT_EQ(StartReply(json::object(), "comment"), json({{"eventType", "comment"}}));
  EXPECT_EQ(StartReply(json::parse(R"(["uid"])"), "comment"), json({{"eventType", "comment"}}));
}

TEST(StartReply, RejectsUidThatIsNotText) {
  // A null uid is refused too, not treated as absent.
  for (const char* request : {R"({"uid":7})", R"({"uid":null})", R"({"uid":["7"]})"}) {
    SCOPED_TRACE(request);
    EXPECT_THROW(StartReply(json::parse(request), "comment"), json::type_error);
  }
}

TEST(DumpReply, WritesCompactByteOrderedUtf8) {
  json reply = StartReply(json::parse(R"({"uid":"u"})"), "comment");
  reply["warning"] = "w";
  reply["Zebra"] = json::array({1, 2.5, true, nullptr});
  reply["\xC3\xA9"] = "caf\xC3\xA9";  // a non-ASCII key sorts after every ASCII key
  // Infinity dumps as null, and nested keys are sorted as well.
  reply["nested"] = {{"b", 1}, {"a", std::numeric_limits<double>::infinity()}};
  reply["text"] = "q\" b\\ s/ d\x7F n\n t\t c\x01";
  EXPECT_EQ(DumpReply(reply).text,
            "{\"Zebra\":[1,2.5,true,null],\"eventType\":\"comment\",\"nested\":{\"a\":null,\"b\":1},"
            "\"text\":\"q\\\" b\\\\ s/ d\x7F n\\n t\\t c\\u0001\",\"uid\":\"u\",\"warning\":\"w\","
            "\"\xC3\xA9\":\"caf\xC3\xA9\"}");
}

// A batch takes what a reply reports from here: only the top-level keys count.
TEST(DumpReply, TellsWhetherTheReplyReportsAnErrorOrAWarning) {
  // Presence counts, not content: an empty error text still reports an error. An array holding the
  // text "error" has no keys and reports nothing.
  const struct {
    json reply;
    bool error, warning;
  } cases[] = {
      {{{"eventType", "comment"}}, false, false},
      {{{"error", "e"}}, true, false},
      {{{"warning", "w"}}, false, true},
      {{{"error", ""}, {"warning", ""}}, true, true},
      {{{"data", {{"error", "e"}, {"warning", "w"}}}}, false, false},
      {json::array({"error", "warning"}), false, false},
  };
  for (const auto& c : cases) {
    const Reply written = DumpReply(c.reply);
    ASSERT_TRUE(written.reports.has_value()) << c.reply;
    EXPECT_EQ(written.reports->error, c.error) << c.reply;
    EXPECT_EQ(written.reports->warning, c.warning) << c.reply;
  }
}

TEST(DumpReply, RejectsInvalidUtf8) {
  EXPECT_THROW(DumpReply(json({{"name", "caf\xC3"}})), json::type_error);
  EXPECT_THROW(DumpReply(json({{"name", "\xFF"}})), json::type_error);
}

}  // namespace

namespace {

// NestedLists(2) is [[]]. A negative depth would become a huge size_t.
std::string NestedLists(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

TEST(ParseRequest, RefusesRequestsNestedDeeperThanTheLimit) {
  EXPECT_NO_THROW(ParseRequest(NestedLists(kMaxRequestNesting)));
  EXPECT_THROW(ParseRequest(NestedLists(kMaxRequestNesting + 1)), json::parse_error);
  // The object is a level of its own, so lists at the limit inside it go one too deep.
  EXPECT_THROW(ParseRequest(R"({"a":)" + NestedLists(kMaxRequestNesting) + "}"), json::parse_error);
  EXPECT_THROW(ParseRequest(NestedLists(100000)), json::parse_error);
  // Brackets inside texts, also after an escaped quote, are no nesting.
  const std::string deepText(size_t(kMaxRequestNesting + 5), '[');
  // In the second text the escaped quote doesn't end the string; a scan that thought so would
  // count the brackets after it as nesting and refuse the request.
  for (const std::string& text : {R"({"a":")" + deepText + R"("})", R"({"a":"\")" + deepText + R"("})"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseRequest(text)["a"].get<std::string>().back(), '[');
  }
  EXPECT_THROW(ParseRequest("[1,}" + NestedLists(kMaxRequestNesting + 1)), json::parse_error);
}

// Whether the reading takes the text without the library's exception or the refusal of a text that
// is not UTF-8.
template <typename Read>
bool Accepts(Read read) {
  // An exception of another kind passes through and fails the test, rather than counting as a
  // refusal.
  try {
    read();
    return true;
  } catch (const json::exception&) {
    return false;
  } catch (const RequestNotUtf8&) {
    return false;
  }
}

// The check of a whole batch refuses exactly what ParseRequest refuses; its quick scan vouches only
// for the plain form and leaves every other text to the JSON library.
TEST(CheckRequest, RefusesWhatParseRequestRefuses) {
  struct Case {
    std::string text;
    // What the quick scan must answer. false doesn't mean invalid: 1e5 is good JSON that the scan
    // leaves to the library.
    bool plain;
  };
  // A run of 300 nines is plain, 301 is not, though 301 nines still fit a double and 400 don't.
  // The case with a NUL gives its length, or the text would end after the bracket.
  const std::vector<Case> cases = {
      {R"({"data":[{"eventType":"com.zelvo.event.comment","data":{"uid":"1"}}]})", true},
      {" [ -0 , 0.5 , -12.25 , true , false , null , \"a\\\"\\\\\\/\\b\\f\\n\\r\\t~\" , { } , [ ] ]\r\n", true},
      {NestedLists(kMaxRequestNesting), true},
      {std::string(300, '9'), true},
      {NestedLists(kMaxRequestNesting + 1), false},
      {R"({"a":)" + NestedLists(kMaxRequestNesting) + "}", false},
      {std::string(301, '9'), false},
      {std::string(400, '9'), false},
      {"1e5", false},
      {"1E400", false},
      {"\"\\u00e9\\ud83d\\ude00\"", false},
      {"\"\\ud800\"", false},
      {"\"\xC3\xA9\"", false},
      {"\"\xFF\"", false},
      {"\"\x7F\"", false},
      {"\"\t\"", false},
      {"\xEF\xBB\xBF{}", false},
      {"", false},
      {" \n", false},
      {"01", false},
      {"-", false},
      {"1.", false},
      {".5", false},
      {"+1", false},
      {"tru", false},
      {"nulls", false},
      {"[1,]", false},
      {"[1 2]", false},
      {R"({"a"})", false},
      {R"({"a":1,})", false},
      {"{1:2}", false},
      {R"("a\x")", false},
      {R"(["a\)", false},
      {"{} x", false},
      {"{}/**/", false},
      {std::string("[\0]", 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsPlainJson(c.text, kMaxRequestNesting), c.plain);
    // Compares the two verdicts, not the kind of exception. If the check accepted a bad text on
    // the scan's word, it would differ from the parser here.
    EXPECT_EQ(Accepts([&] { CheckRequest(c.text); }), Accepts([&] { ParseRequest(c.text); }));
  }
}

}  // namespace

TEST(CheckParseable, AcceptsValidUtf8Only) {
  // The answer is a bool, not an exception, and empty text counts as valid.
  EXPECT_TRUE(CheckParseable(""));
  EXPECT_TRUE(CheckParseable("DejaVu Sans \xc3\xa9"));
  EXPECT_FALSE(CheckParseable("Helvetica \xa9"));  // a legacy byte encoding's copyright sign
  EXPECT_FALSE(CheckParseable("\xc3"));
}
