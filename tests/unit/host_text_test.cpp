#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "host_fixture.h"
#include "model/ArtEditing.h"
#include "model/Story.h"

namespace {

const char* kArtboard = R"(, "artboards": [{"rect": [0, 100, 100, 0]}])";

const char* kThreaded = R"([{"art": [
  {"type": "text", "name": "first", "uuid": "frame-1", "text": "story", "frame": [0, 100, 100, 0]},
  {"type": "text", "name": "second", "uuid": "frame-2", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]},
  {"type": "text", "name": "third", "uuid": "frame-3", "threadAfter": "frame-2", "frame": [400, 100, 500, 0]}
]}])";

class HostTextTest : public HostDocumentTest {
 protected:
  ArtObject& Frame(const std::string& name) { return *Named(name); }
  std::u16string Shown(const std::string& name) {
    const ArtObject& frame = Frame(name);
    const auto [start, end] = host::FrameSpan(frame);
    return frame.As<host::TextContent>().story->text.substr(start, end - start);
  }
};

TEST_F(HostTextTest, ThreadsAreReadInAnyOrderAndWrittenBack) {
  // The same thread, its links listed back to front.
  Open(R"([{"art": [
    {"type": "text", "name": "third", "uuid": "frame-3", "threadAfter": "frame-2", "frame": [400, 100, 500, 0]},
    {"type": "text", "name": "second", "uuid": "frame-2", "threadAfter": "frame-1", "frame": [200, 100, 300, 0]},
    {"type": "text", "name": "first", "uuid": "frame-1", "text": "story", "frame": [0, 100, 100, 0]}
  ]}])", kArtboard);
  const StoryObject& story = *Frame("first").As<host::TextContent>().story;
  EXPECT_EQ(story.frames, (std::vector<ArtObject*>{&Frame("first"), &Frame("second"), &Frame("third")}));
  EXPECT_EQ(Shown("first"), u"story");
  EXPECT_EQ(Shown("third"), u"");

  const std::string saved = Saved();
  const auto art = nlohmann::json::parse(saved)["layers"][0]["art"];
  EXPECT_EQ(art[1]["threadAfter"], "frame-1");
  EXPECT_FALSE(art[1].contains("text"));
  host::ResetApp();
  host::App().documents.Adopt(host::io::ReadDocument(saved, "saved.json"));
  EXPECT_EQ(Saved(), saved);
}

TEST_F(HostTextTest, BrokenThreadsAreRefused) {
  struct Case {
    const char* art;
    const char* message;
  };
  const Case cases[] = {
      {R"({"type": "text", "uuid": "a", "threadAfter": "b", "frame": [0, 0]})", "names no text frame: \"b\""},
      {R"({"type": "text", "uuid": "a", "threadAfter": "b", "frame": [0, 0]},
          {"type": "text", "uuid": "b", "threadAfter": "a", "frame": [0, 0]})", "the last frame of another thread"},
      {R"({"type": "text", "uuid": "a", "text": "x", "frame": [0, 0]},
          {"type": "text", "uuid": "b", "threadAfter": "a", "frame": [0, 0]},
          {"type": "text", "uuid": "c", "threadAfter": "a", "frame": [0, 0]})", "the last frame of another thread"},
      {R"({"type": "text", "uuid": "a", "text": "x", "frame": [0, 0]},
          {"type": "text", "uuid": "b", "text": "y", "threadAfter": "a", "frame": [0, 0]})", "shows the text of its thread"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      Open(std::string(R"([{"art": [)") + c.art + "]}]");
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST_F(HostTextTest, CopiesOfFramesHaveStoriesOfTheirOwn) {
  Open(kThreaded);
  const StoryObject& original = *Frame("first").As<host::TextContent>().story;
  for (const auto& [source, text] : {std::pair{"first", u"story"}, std::pair{"second", u""}}) {
    AIArtHandle copy = nullptr;
    ASSERT_EQ(art_->DuplicateArt(Named(source), kPlaceAboveAll, nullptr, &copy), kNoErr);
    const StoryObject& story = *copy->As<host::TextContent>().story;
    EXPECT_EQ(story.text, text);
    EXPECT_EQ(story.frames, std::vector<ArtObject*>{copy});
  }
  EXPECT_EQ(original.frames.size(), 3u);
}

TEST_F(HostTextTest, ADisposedFrameIsLeftOutOfTheSavedThread) {
  Open(kThreaded, kArtboard);
  ASSERT_EQ(art_->DisposeArt(Named("first")), kNoErr);
  EXPECT_EQ(Shown("second"), u"story");
  const std::string saved = Saved();
  const auto art = nlohmann::json::parse(saved)["layers"][0]["art"];
  EXPECT_EQ(art[0]["text"], "story");
  EXPECT_EQ(art[1]["threadAfter"], "frame-2");
  EXPECT_NO_THROW(host::io::ReadDocument(saved, "saved.json"));
}

}  // namespace
