// The host nests art, and what dictionaries hold, only as deep as a document may: a change that
// would nest deeper answers kArtTooDeepErr and changes nothing, history included.
#include "host_fixture.h"

#include <functional>

#include "AIExpand.h"
#include "AITextFrame.h"
#include "model/Nesting.h"

namespace {

// Groups one inside the other around `inner`, from level 2 down to the level above `innerLevel`.
std::string NestedDown(const std::string& inner, int innerLevel) {
  std::string text = inner;
  for (int level = innerLevel - 1; level >= 2; --level)
    text = R"({"type": "group", "name": "g)" + std::to_string(level) + R"(", "children": [)" + text + "]}";
  return text;
}

// At the deepest level: a filled and stroked path, an empty group and point text; at level 2: a
// stroked path and a group.
std::string DeepLayers() {
  const std::string deepest =
      R"({"type": "path", "name": "deep path", "rect": [0, 1, 1, 0], "fill": {"gray": 1}, "stroke": {"gray": 0}},
      {"type": "group", "name": "deep group", "children": []},
      {"type": "text", "name": "deep text", "text": "Hi", "frame": [0, 0]})";
  const std::string chain = NestedDown(deepest, host::kMaxArtNesting);
  return R"([{"name": "L", "art": [)" + chain + R"(,
      {"type": "path", "name": "shallow", "rect": [0, 1, 1, 0], "stroke": {"gray": 0}},
      {"type": "group", "name": "top", "children": []}]}])";
}

class Nesting : public HostDocumentTest {
 protected:
  struct Change {
    const char* what;
    std::function<AIErr()> make;
  };

  // Each change, made as a request of its own, answers kArtTooDeepErr, counts as a refusal and
  // leaves the document and its history as they were.
  void ExpectRefused(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
      const std::string before = Saved();
      const DocumentObject& document = *host::App().documents.Current();
      const std::pair steps{document.history.PastCount(), document.history.FutureCount()};
      const uint64_t refused = host::NestingRefusals();
      AIErr err = kNoErr;
      Request([&] { err = change.make(); });
      EXPECT_EQ(err, kArtTooDeepErr) << change.what;
      EXPECT_EQ(host::NestingRefusals(), refused + 1) << change.what;
      EXPECT_TRUE(Saved() == before) << change.what;
      EXPECT_EQ(std::pair(document.history.PastCount(), document.history.FutureCount()), steps) << change.what;
    }
  }

  AIDictionaryRef DictionaryOf(const char* name) {
    AIDictionaryRef dictionary = nullptr;
    EXPECT_EQ(art_->GetDictionary(Named(name), &dictionary), kNoErr);
    return dictionary;
  }

  const AIDictionarySuite* dictionary_ = Acquire<AIDictionarySuite>(kAIDictionarySuite);
  const AIExpandSuite* expand_ = Acquire<AIExpandSuite>(kAIExpandSuite);
  const AITextFrameSuite* textFrame_ = Acquire<AITextFrameSuite>(kAITextFrameSuite);
};

TEST_F(Nesting, ChangesThatWouldNestArtDeeperAreRefusedWhole) {
  Open(DeepLayers());
  AIArtHandle made = nullptr;
  ExpectRefused({
      {"new art inside", [&] { return art_->NewArt(kPathArt, kPlaceInsideOnTop, Named("deep group"), &made); }},
      {"moved inside", [&] { return art_->ReorderArt(Named("shallow"), kPlaceInsideOnTop, Named("deep group")); }},
      {"copied inside",
       [&] { return art_->DuplicateArt(Named("shallow"), kPlaceInsideOnBottom, Named("deep group"), &made); }},
      {"deep art moved a level down", [&] { return art_->ReorderArt(Named("g2"), kPlaceInsideOnTop, Named("top")); }},
      {"a stroke expanded into a group", [&] { return expand_->Expand(Named("deep path"), kExpandStrokes, 0); }},
      {"text outlined into a group", [&] { return textFrame_->CreateOutline(Named("deep text"), &made); }},
  });
  bool allowed = true;
  EXPECT_EQ(art_->CanInsertArt(Named("shallow"), kPlaceInsideOnTop, Named("deep group"), &allowed), kNoErr);
  EXPECT_FALSE(allowed);
  // Beside the deepest art, and a level down from the top, art still goes.
  Request([&] {
    EXPECT_EQ(art_->ReorderArt(Named("shallow"), kPlaceAbove, Named("deep path")), kNoErr);
    EXPECT_EQ(expand_->Expand(Named("shallow"), kExpandStrokes, 0), kNoErr);
    EXPECT_EQ(art_->ReorderArt(Named("top"), kPlaceInsideOnTop, Named("g2")), kNoErr);
  });
}

// Art at the deepest level keeps a dictionary, and copies in it, down to the limit of entries.
TEST_F(Nesting, WhatDictionariesHoldNestsToItsOwnLimit) {
  Open(DeepLayers());
  AIDictionaryRef dictionary = DictionaryOf("deep path");
  AIDictKey copy = nullptr;
  dictionary_->Key("copy", &copy);
  Request([&] { EXPECT_EQ(dictionary_->SetArtEntry(dictionary, copy, Named("deep group")), kNoErr); });
  ExpectRefused({{"the deep chain stored in the deepest dictionary",
                  [&] { return dictionary_->SetArtEntry(dictionary, copy, Named("g2")); }}});
  dictionary_->Release(dictionary);
  EXPECT_NO_THROW(host::io::ReadDocument(Saved(), "saved.json"));
}

}  // namespace
