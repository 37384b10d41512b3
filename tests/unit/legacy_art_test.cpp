// The legacy members that no listener calls, on a document: removing a host tag from the
// selection, listing the live effects, and reading and removing paint fields.
#include <gtest/gtest.h>

#include <string>

#include "AIArtStyleParser.h"
#include "AITag.h"
#include "base/TolvUtilsPlugin.h"
#include "core/TolvPanelController.h"
#include "plugin_document_fixture.h"
#include "runtime/Application.h"

namespace {

class LegacyArtTest : public PluginDocumentTest {
 protected:
  // A path painted with a fill and a stroke, a group holding one, and a locked one.
  static void OpenPaintedArt() {
    Open(R"([{"name": "L", "art": [
      {"type": "path", "name": "p", "rect": [0, 10, 10, 0], "fill": {"gray": 0.25}, "stroke": {"gray": 0.75},
       "strokeWidth": 2},
      {"type": "group", "name": "g", "children": [
        {"type": "path", "name": "inner", "rect": [0, 10, 10, 0], "fill": {"gray": 0.25}}]},
      {"type": "path", "name": "pinned", "rect": [0, 10, 10, 0], "locked": true, "fill": {"gray": 0.25}}]}])");
  }

  // The reference points into the live document, so a test that compares before and after has to
  // copy the style first. The named art must exist and have a style.
  static const host::PathStyle& Paint(const char* name) { return *host::ObjectOf(Named(name))->StyleOf(); }

  static bool HasHostTag(const char* art, const char* tag) {
    const char* value = nullptr;
    // Any error counts as no tag, so false doesn't tell a missing tag from a failed lookup.
    return sAITag->GetTag(Named(art), tag, "string", &value) == kNoErr;
  }

  // Runs the call while the parser answers that it doesn't understand the parsed style completely.
  template <typename Call>
  static void WithStyleNotUnderstood(Call call) {
    // The global suite pointer is turned to a local copy in which one function differs. It must be
    // set back before this function returns, or later calls would go through a dead stack object;
    // the call passed in therefore must not throw.
    AIArtStyleParserSuite partial = *sAIArtStyleParser;
    partial.IsStyleParseable = [](AIStyleParser, bool* parseable) -> AIErr {
      *parseable = false;
      // The call itself succeeds and only its answer is negative, which takes a different path in
      // the plug-in than a failing ParseStyle does.
      return kNoErr;
    };
    const AIArtStyleParserSuite* host = sAIArtStyleParser;
    sAIArtStyleParser = &partial;
    call();
    sAIArtStyleParser = host;
  }

  static std::string Text(const ai::UnicodeString& text) { return text.as_UTF8(); }

  TolvUtilsPlugin plugin_{nullptr};
};

TEST_F(LegacyArtTest, RemoveTagSelectedTakesTheTagOffSelectedNonGroupArtOnly) {
  Open(R"([{"name": "L", "art": [
    {"type": "path", "name": "chosen", "rect": [0, 1, 1, 0], "selected": true, "hostTags": [["t", "string", ""]]},
    {"type": "path", "name": "other", "rect": [0, 1, 1, 0], "selected": true, "hostTags": [["u", "string", ""]]},
    {"type": "path", "name": "unselected", "rect": [0, 1, 1, 0], "hostTags": [["t", "string", ""]]},
    {"type": "group", "name": "group", "hostTags": [["t", "string", ""]], "children": [
      {"type": "path", "name": "member", "rect": [0, 1, 1, 0], "selected": true, "hostTags": [["t", "string", ""]]}]},
    {"type": "path", "name": "listed", "rect": [0, 1, 1, 0], "selected": true,
     "hostTags": [["t", "string", ""], ["t,x", "string", ""]]}]}])");
  // All but "unselected" and the group itself are marked as selected here. "other" carries a
  // different tag, so it shows that the removal goes by name.
  EXPECT_EQ(Text(plugin_.removeTagSelected(ai::UnicodeString(std::string("t")))), "true");
  EXPECT_FALSE(HasHostTag("chosen", "t"));
  EXPECT_FALSE(HasHostTag("member", "t"));
  EXPECT_TRUE(HasHostTag("other", "u"));
  EXPECT_TRUE(HasHostTag("unselected", "t"));
  EXPECT_TRUE(HasHostTag("group", "t"));  // selected as the member's parent, but a group
  // Only "t" goes from this art; its second tag, "t,x", is still there for the list cases below.
  EXPECT_FALSE(HasHostTag("listed", "t"));

  // A list picks the art by its items but removes only the tag named like the whole list.
  ASSERT_EQ(sAITag->SetTag(Named("listed"), "t", "string", ""), kNoErr);
  // With "x,t" the item "t" picks the art, but no tag has the whole name "x,t", so nothing is
  // removed and the answer is still "true". With "t,x" the tag of exactly that name goes and "t"
  // stays.
  EXPECT_EQ(Text(plugin_.removeTagSelected(ai::UnicodeString(std::string("x,t")))), "true");
  EXPECT_EQ(Text(plugin_.removeTagSelected(ai::UnicodeString(std::string("t,x")))), "true");
  EXPECT_TRUE(HasHostTag("listed", "t"));
  EXPECT_FALSE(HasHostTag("listed", "t,x"));
}

TEST_F(LegacyArtTest, LiveEffectListQuotesTheNamesAndLeavesOutEffectsThatCantBeReached) {
  const std::string all = Text(plugin_.getLiveEffectList());
  // Only the two ends of the list are compared, which leaves the effects in between open. The 54
  // characters cover two whole entries and the start of the third.
  EXPECT_EQ(all.substr(0, 54), "'Adobe Shape Effects','Adobe Punk and Bloat','Adobe Ro");
  EXPECT_EQ(all.substr(all.size() - 47), "'Adobe PSL Gaussian Blur','Adobe Stroke Offset'");
  // The first number lets one call through and the second makes one call fail, so just the second
  // effect can't be fetched.
  host::App().faults.Add({"AI Live Effect Suite", "GetNthLiveEffect", kCantHappenErr, 1, 1});
  const std::string withoutSecond = Text(plugin_.getLiveEffectList());
  EXPECT_EQ(withoutSecond.substr(0, 44), "'Adobe Shape Effects','Adobe Roughen','Adobe");
  // The list shrinks by exactly one quoted name and its comma, 23 characters, so no empty entry or
  // doubled comma is left where the effect was.
  EXPECT_EQ(withoutSecond.size(), all.size() - std::string("'Adobe Punk and Bloat',").size());
  // Without a count there is no list at all: the answer is "false", not an empty text.
  Fail("AI Live Effect Suite", "CountLiveEffects");
  EXPECT_EQ(Text(plugin_.getLiveEffectList()), "false");
}

TEST_F(LegacyArtTest, RemoveNthPaintRemovesTheFieldAtTheIndexOrNothing) {
  // A default colour stands for no paint and is what a removed fill or stroke must equal.
  const host::Color none;
  struct Case {
    const char* art;
    int32_t index;
    const char* answer;
  };
  // "p" has its fill at index 0 and its stroke at 1, so 2 is the first index past the end. The
  // group has no paint fields of its own, although its child has a fill.
  const Case cases[] = {
      {"p", 2, "false"},  // the fill and the stroke are all the fields there are
      {"p", -1, "false"},
      {"g", 0, "false"},
      {"pinned", 0, "false"},  // locked art refuses the new style
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.art) + " " + std::to_string(c.index));
    // A fresh document for each case keeps one case from affecting the next, and leaves a single
    // piece of art for each name.
    host::App().documents.CloseAll();
    OpenPaintedArt();
    const std::string before = Saved();
    EXPECT_EQ(Text(plugin_.removeNthPaint(Named(c.art), c.index)), c.answer);
    // Comparing the whole saved document also catches a change to art other than the one named.
    EXPECT_EQ(Saved(), before);
  }

  OpenPaintedArt();
  // This is a copy on purpose: a reference would follow the removal, and the comparison of the
  // fill below would prove nothing.
  const host::PathStyle painted = Paint("p");
  // The stroke goes first, so the fill is still at index 0 for the second removal.
  EXPECT_EQ(Text(plugin_.removeNthPaint(Named("p"), 1)), "true");
  EXPECT_EQ(Paint("p").fill, painted.fill);
  EXPECT_EQ(Paint("p").stroke, none);
  EXPECT_EQ(Text(plugin_.removeNthPaint(Named("p"), 0)), "true");
  EXPECT_EQ(Paint("p").fill, none);
}

TEST_F(LegacyArtTest, RemoveNthPaintChangesNothingOnAStyleTheParserDoesNotFullyUnderstand) {
  OpenPaintedArt();
  const host::PathStyle before = Paint("p");
  // The answer is "true" although the style stays as it was, so "true" alone doesn't prove a
  // removal. Only the failed parse below answers "false".
  WithStyleNotUnderstood([&] { EXPECT_EQ(Text(plugin_.removeNthPaint(Named("p"), 0)), "true"); });
  EXPECT_EQ(Paint("p"), before);
  Fail("AI Art Style Parser Suite", "ParseStyle");
  EXPECT_EQ(Text(plugin_.removeNthPaint(Named("p"), 0)), "false");
  EXPECT_EQ(Paint("p"), before);
}

TEST_F(LegacyArtTest, FillsAndStrokesListsTheReadableFieldsInOrder) {
  OpenPaintedArt();
  EXPECT_EQ(Text(plugin_.getFillsAndStrokes(Named("p"))), "{'paints':['fill','stroke']}");
  EXPECT_EQ(Text(plugin_.getFillsAndStrokes(Named("g"))), "false");
  // A style that isn't fully understood gives an empty list under the key 'paint', while a list
  // that was read comes under 'paints'. Art without a readable style gives "false".
  WithStyleNotUnderstood([&] { EXPECT_EQ(Text(plugin_.getFillsAndStrokes(Named("p"))), "{'paint':[]}"); });
  // Here no call is let through and one fails, so the first field, the fill, can't be read. It is
  // left out and the listing goes on to the stroke.
  host::App().faults.Add({"AI Art Style Parser Suite", "IsFill", kCantHappenErr, 0, 1});
  EXPECT_EQ(Text(plugin_.getFillsAndStrokes(Named("p"))), "{'paints':['stroke']}");
  Fail("AI Art Style Suite", "GetArtStyle");
  EXPECT_EQ(Text(plugin_.getFillsAndStrokes(Named("p"))), "false");
}

// Every form of the result event: JSON replies as they are, legacy replies wrapped; to the
// plug-in's own extension id unless another is given.
TEST_F(LegacyArtTest, ResultEventsGoToTheGivenOrTheOwnExtension) {
  TolvPanelController controller;
  const ai::UnicodeString legacy(std::string("true"));
  // The argument type picks the form: a std::string goes out unchanged, while a UnicodeString is
  // wrapped in payload and result elements.
  controller.SendResult(std::string("{}"));
  controller.SendResult(legacy);
  controller.SendResult(legacy, "com.zelvo.panel");
  const std::vector<host::PanelEvent>& sent = host::App().panel.Sent();
  // The count must stop the test on a mismatch, because the loop below uses the same index on the
  // three expected entries.
  ASSERT_EQ(sent.size(), 3u);
  const std::pair<const char*, const char*> expected[] = {
      {"{}", "com.zelvo.TolvUtils"},
      {"<payload><result>true</result></payload>", "com.zelvo.TolvUtils"},
      {"<payload><result>true</result></payload>", "com.zelvo.panel"}};
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].type, "com.zelvo.event.result");
    EXPECT_EQ(sent[i].data, expected[i].first);
    EXPECT_EQ(sent[i].extensionId, expected[i].second);
  }
}

// The controller's data slots: the panel gets nothing through them.
TEST_F(LegacyArtTest, DataSlotsOfTheControllerSendAndReadNothing) {
  TolvPanelController controller;
  ASSERT_EQ(controller.RegisterCSXSEventListeners(), kNoErr);
  HtmlUIController& slots = controller;
  // The count is taken after registration, so a slot that added or dropped a listener would show
  // up in the comparison below.
  const size_t listeners = host::App().panel.ListenerCount();
  EXPECT_EQ(slots.SendData(), kNoErr);
  // Neither a well-formed event text nor a null pointer may cause an event or a crash.
  slots.ParseData("{\"eventType\":\"comment\"}");
  slots.ParseData(nullptr);
  EXPECT_TRUE(host::App().panel.Sent().empty());
  EXPECT_EQ(host::App().panel.ListenerCount(), listeners);
  EXPECT_EQ(controller.RemoveEventListeners(), kNoErr);
}

}  // namespace
