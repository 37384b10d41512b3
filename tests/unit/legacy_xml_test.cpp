// The text form of the legacy panel requests: parameter extraction, percent-encoding, the
// controller's element reader and the reading of a process colour's numbers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/LegacyPaint.h"
#include "core/LegacyXml.h"
#include "core/TolvPanelController.h"

namespace {

ai::UnicodeString Text(const std::u16string& units) { return ai::UnicodeString(units); }

TEST(LegacyXml, GetParaTakesTheTextBetweenTheFirstOpeningAndTheFirstClosingTag) {
  struct Case {
    std::u16string text;
    const char* name;
    std::u16string value;
  };
  const Case cases[] = {
      {u"<a>1</a><a>2</a>", "a", u"1"},
      {u"<a>abc", "a", u"abc"},    // no closing tag: to the end
      {u"x</a>y<a>z", "a", u"z"},  // closing tag first: to the end
      {u"abc", "a", u"no_match"},
      {u"<a></a>", "a", u""},
      {u"<ab>1</ab><a>2</a>", "a", u"2"},  // names are matched whole
      {u"<payload><tag>t</tag></payload>", "payload", u"<tag>t</tag>"},
      {u"<tag>\u00e9\U0001F600,x</tag>", "tag", u"\u00e9\U0001F600,x"},
      {u"<A>1</A>", "a", u"no_match"},  // case-sensitive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ai::UnicodeString(c.text).as_UTF8());
    EXPECT_EQ(getPara(Text(c.text), c.name), Text(c.value));
  }
}

TEST(LegacyXml, GetElementUnescapesOnlyTheFirstAmpersandOfTheValue) {
  struct Case {
    std::u16string xml;
    std::u16string value;
  };
  const Case cases[] = {
      {u"<e>a&amp;b&amp;c</e>", u"a&b&amp;c"},
      {u"<e>&amp;amp;</e>", u"&amp;"},  // the result is not unescaped again
      {u"<e>&lt;&amp;</e>", u"&lt;&"},  // other escapes stay
      {u"<e>&AMP;&amp</e>", u"&AMP;&amp"},
      {u"<e></e><e>x</e>", u""},  // closing tag right after the opening tag
      {u"<e>a&amp;", u"a&"},      // no closing tag: to the end
      {u"x&amp;y", u"no_match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ai::UnicodeString(c.xml).as_UTF8());
    EXPECT_EQ(TolvPanelController::GetElement(Text(c.xml), "e"), Text(c.value));
  }
  EXPECT_EQ(TolvPanelController::UnescapeXML(Text(u"&amp;&amp;")), Text(u"&&amp;"));
}

TEST(LegacyXml, EncodeUTF8EscapesPercentSpaceAndEveryByteOfOtherCharacters) {
  struct Case {
    std::u16string text;
    const char* encoded;
  };
  const Case cases[] = {
      {u"a b%c", "a%20b%25c"},
      {u"\u00e9", "%c3%a9"},
      {u"\u20ac", "%e2%82%ac"},
      {u"\U0001F600", "%f0%9f%98%80"},  // one four-byte character, not two surrogate halves
      {u"", ""},
      {u"<&'\"~,", "<&'\"~,"},
      {u"\u007f\u0080\u07ff\u0800\uffff", "\x7f%c2%80%df%bf%e0%a0%80%ef%bf%bf"},
      {std::u16string(u"\xd83d") + u"a", "%ef%bf%bda"},  // a lone surrogate reads as U+FFFD
      {u"\xde00", "%ef%bf%bd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(encodeUTF8(Text(c.text)).as_UTF8(), c.encoded);
  }
}

TEST(LegacyPaint, ProcessStrokeNumbersAreReadLikeStofButNeverThrow) {
  auto stroke = [](const std::string& cyan, const std::string& weight) {
    std::string text = "<cyan>" + cyan + "</cyan><magenta>0</magenta><yellow>0.25</yellow><black>1</black>";
    if (weight != "absent") text += "<weight>" + weight + "</weight>";
    return ai::UnicodeString(text);
  };
  struct Case {
    const char* cyan;
    const char* weight;
    std::optional<double> readCyan;  // nullopt: refused
    double readWeight;
  };
  const Case cases[] = {
      {"0.5", "2", 0.5, 2},
      {" \t0.5", "2.5pt", 0.5, 2.5},  // white space skipped, the rest after the number ignored
      {"+1", "0", 1, 0},
      {"0", "absent", std::nullopt, 0},
      {"abc", "1", std::nullopt, 0},
      {"", "1", std::nullopt, 0},
      {"1.5", "1", std::nullopt, 0},  // components run from 0 to 1
      {"-0.1", "1", std::nullopt, 0},
      {"nan", "1", std::nullopt, 0},
      {"0", "-1", std::nullopt, 0},
      {"0", "1e39", std::nullopt, 0},  // beyond single precision
      {"0", "inf", std::nullopt, 0},
      {"+-1", "1", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cyan) + " / " + c.weight);
    const std::optional<LegacyPaint> paint = parseStrokeColor(stroke(c.cyan, c.weight));
    ASSERT_EQ(paint.has_value(), c.readCyan.has_value());
    if (!paint) continue;
    EXPECT_EQ(paint->color.kind, kProcessColorKind);
    EXPECT_EQ(paint->color.values[0], *c.readCyan);
    EXPECT_EQ(paint->color.values[2], 0.25);
    EXPECT_EQ(paint->weight, c.readWeight);
    EXPECT_FALSE(paint->fromSwatch);
  }
}

}  // namespace
