// Export requests expanded into jobs, and what a job keeps of the document: its art, layers and
// artboards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AIArt.h"
#include "AILayer.h"
#include "ArtboardList.h"
#include "art/ArtEnumeration.h"
#include "art/ArtKeys.h"
#include "art/TagEntries.h"
#include "base/TolvUtilsPlugin.h"
#include "counter_counts.h"
#include "export/ExportArtSelection.h"
#include "export/ExportTestJob.h"
#include "export/JobExpansion.h"
#include "export/PrivateTempFolder.h"
#include "plugin_file_path_fixture.h"

using nlohmann::json;

namespace {

// Rects read left, top, right, bottom with y growing upward, and ranges in the tests count boards
// from 1, so "2" means B, at x 200 to 300.
constexpr const char* kBoards = R"(, "artboards": [{"name": "A", "rect": [0, 100, 100, 0]},
    {"name": "B", "rect": [200, 100, 300, 0]}, {"name": "C", "rect": [0, -100, 50, -200]}])";

// Where each object lies decides the lists expected below: a1 and h are on board A, edge crosses
// A's right side at x = 100, the children of g are on B and m is on C. Only g-top is selected.
constexpr const char* kLayers = R"([
  {"name": "Front", "uuid": "front", "art": [
    {"type": "path", "uuid": "a1", "rect": [10, 90, 40, 60]},
    {"type": "group", "uuid": "g", "children": [
      {"type": "path", "uuid": "g-top", "rect": [220, 80, 260, 60], "selected": true},
      {"type": "path", "uuid": "g-bottom", "rect": [220, 60, 260, 40]}]},
    {"type": "path", "uuid": "edge", "rect": [90, 50, 130, 30]}]},
  {"name": "Middle", "uuid": "middle", "art": [{"type": "path", "uuid": "m", "rect": [0, -110, 20, -130]}]},
  {"name": "Hidden", "uuid": "hidden", "visible": false, "art": [
    {"type": "path", "uuid": "h", "rect": [60, 40, 90, 10]}]}
])";

// Each test gets the document above with three tagged objects, and a plugin of its own whose
// counters begin anew. gPlugin points to that plugin from SetUp to TearDown.
class ExportJobsTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    gPlugin = &plugin_;
    Open(kLayers, kBoards);
    // Tagging has to follow Open, since ByUuid searches the opened document. "a" marks one visible
    // object and one on the hidden layer, "inner" one inside a group.
    for (const auto& [uuid, tag] : {std::pair{"a1", "a"}, std::pair{"h", "a"}, std::pair{"g-top", "inner"}}) {
      AIArtHandle art = ByUuid(uuid);
      WriteTags(art, {tag});
    }
  }
  void TearDown() override {
    // plugin_ dies with the fixture, so the global pointer is cleared before it can dangle into
    // the next test.
    gPlugin = nullptr;
    PluginFilePathTest::TearDown();
  }

  // The expanded jobs, each shortened to the keys that tell them apart.
  static json Expand(const json& request) {
    // The base supplies a folder and a name, so a request states only what it tests. merge_patch
    // removes a key whose patch value is null, which is how a row takes folderPath away; a null
    // inside an array such as "jobs" survives, because arrays are replaced whole.
    json base = {{"folderPath", "o"}, {"fileName", {"f"}}};
    base.merge_patch(request);
    const ExpandedRequest expanded = ExpandExportRequest(base);
    // An error comes back as a JSON string, so one table column can expect either a job list or a
    // message.
    if (!expanded.error.empty()) return expanded.error;
    json shown = json::array();
    for (const json& job : expanded.jobs) {
      json brief = {{"n", job["jobNumber"]}, {"f", job["fileFormat"]}};
      // A key is copied only when the job has it, so comparing with an expected job also proves
      // that the keys left out there are absent.
      for (const char* key : {"artboardRange", "artboardsQuantity", "strArtboardNumber", "exportAsSingleArtboard"})
        if (job.contains(key)) brief[key] = job[key];
      shown.push_back(brief);
    }
    return shown;
  }

  static std::vector<std::string> Names(const ArtList& arts) {
    std::vector<std::string> names;
    for (AIArtHandle art : arts) names.push_back(ArtUUID(art));
    return names;
  }

  // The object of the document with that UUID; null when none.
  static AIArtHandle ByUuid(const std::string& uuid) {
    for (AIArtHandle art : GetAllObjects(true))
      if (ArtUUID(art) == uuid) return art;
    return nullptr;
  }

  static std::vector<std::string> LayerNames(const LayerList& layers) {
    std::vector<std::string> names;
    for (AILayerHandle layer : layers) {
      ai::UnicodeString title;
      sAILayer->GetLayerTitle(layer, &title);
      names.push_back(title.as_UTF8());
    }
    return names;
  }

  // A new list is opened for each call, so the count shows removals made since the last one.
  static int32_t BoardCount() {
    ai::ArtboardList list;
    int32_t count = 0;
    list.Open();
    list.GetCount(count);
    return count;
  }

  TolvUtilsPlugin plugin_{nullptr};
};

// "n" is the number of the request's job, not of the expanded one: three png jobs split from one
// request job all carry 1. PDF jobs come before the per-artboard png jobs even when "formats"
// names png first.
TEST_F(ExportJobsTest, RequestsExpandIntoJobsInRunOrder) {
  const json png = {{"n", 1}, {"f", "png"}};
  // The suffix is there only when a range of several boards is split into single ones: "1,3"
  // yields "1" and "3", while a request for "2" alone gives a job without strArtboardNumber.
  auto one = [&](const char* range, const char* suffix) {
    json job = png;
    job.update({{"artboardRange", range}, {"artboardsQuantity", 1}, {"strArtboardNumber", suffix}});
    return job;
  };
  struct Case {
    json request;
    json jobs;
  };
  // Range "9" names no board here, so it falls back to the three boards, or to no artboards when
  // the selection is exported. A request job whose formats are null drops out, yet the next one
  // keeps its number 2. "PNG" and "png" make two jobs, as duplicates are not merged. "tiff" is
  // skipped beside a known format but is an error when it stands alone.
  const Case cases[] = {
      {{{"formats", {"png", "PDF"}}},
       {{{"n", 1}, {"f", "pdf"}, {"artboardRange", "1-3"}, {"artboardsQuantity", 3}},
        one("1", "1"),
        one("2", "2"),
        one("3", "3")}},
      {{{"formats", {"png"}}, {"jobs", json::array()}}, {one("1", "1"), one("2", "2"), one("3", "3")}},
      {{{"formats", {"png"}}, {"jobs", {{{"formats", {"svg"}}, {"artboardRange", "2"}}, {{"artboardRange", "3"}}}}},
       {{{"n", 1}, {"f", "svg"}, {"artboardRange", "2"}, {"artboardsQuantity", 1}},
        {{"n", 2}, {"f", "png"}, {"artboardRange", "3"}, {"artboardsQuantity", 1}}}},
      {{{"formats", {"png"}}, {"jobs", {{{"formats", nullptr}}, {{"artboardRange", "1"}}}}},
       {{{"n", 2}, {"f", "png"}, {"artboardRange", "1"}, {"artboardsQuantity", 1}}}},
      {{{"formats", {"PNG", "png", "tiff"}}, {"artboardRange", "2"}},
       {{{"n", 1}, {"f", "png"}, {"artboardRange", "2"}, {"artboardsQuantity", 1}},
        {{"n", 1}, {"f", "png"}, {"artboardRange", "2"}, {"artboardsQuantity", 1}}}},
      {{{"formats", {"pdf"}}, {"exportAsMultiPage", false}, {"artboardRange", "1,3"}},
       {{{"n", 1}, {"f", "pdf"}, {"artboardRange", "1"}, {"artboardsQuantity", 1}, {"strArtboardNumber", "1"}},
        {{"n", 1}, {"f", "pdf"}, {"artboardRange", "3"}, {"artboardsQuantity", 1}, {"strArtboardNumber", "3"}}}},
      {{{"formats", {"png"}}, {"exportAsMultiPage", true}},
       {{{"n", 1}, {"f", "png"}, {"artboardRange", "1-3"}, {"artboardsQuantity", 3}}}},
      {{{"formats", {"jpg"}}, {"exportAsSingleArtboard", true}, {"artboardRange", "2-3"}},
       {{{"n", 1},
         {"f", "jpg"},
         {"artboardRange", "2-3"},
         {"artboardsQuantity", 2},
         {"exportAsSingleArtboard", true}}}},
      {{{"formats", {"png"}}, {"artboardRange", "9"}}, {one("1", "1"), one("2", "2"), one("3", "3")}},
      {{{"formats", {"png"}}, {"artboardRange", "9"}, {"exportSelected", true}}, {png}},
      {{{"formats", {"png"}}, {"tagSearch", "a"}}, {png}},
      // A job without artboards covers none, whatever the request says: the name step then
      // fires no "artboard" trigger for it.
      {{{"formats", {"png"}}, {"tagSearch", "a"}, {"artboardsQuantity", 1099511627776}}, {png}},
      {{{"formats", {"png"}}, {"document", true}, {"exportSelected", true}},
       {{{"n", 1},
         {"f", "png"},
         {"artboardRange", "1-3"},
         {"artboardsQuantity", 3},
         {"exportAsSingleArtboard", true}}}},
      {{{"formats", {"png"}}, {"jobs", "x"}}, "Can't read jobs"},
      {{{"formats", {"png"}}, {"jobs", {1}}}, "Can't read jobs"},
      {{{"jobs", {nullptr}}}, "Can't read file formats"},
      {{{"formats", {"tiff"}}}, "Can't read file formats"},
      {{{"formats", {"png"}}, {"folderPath", nullptr}}, "Can't process file paths or names"},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.request), c.jobs) << c.request;
}

TEST_F(ExportJobsTest, WronglyTypedStrictKeysEndTheRequest) {
  // Wrong types here throw instead of filling the error text, unlike a "jobs" value of the wrong
  // type, which returns "Can't read jobs".
  for (const json& request : {json{{"formats", "png"}}, json{{"formats", {"png"}}, {"artboardRange", 2}},
                              json{{"formats", {"png"}}, {"document", "yes"}},
                              json{{"formats", {"png"}}, {"exportAsMultiPage", 1}}, json::array()}) {
    EXPECT_THROW(ExpandExportRequest(request), json::type_error) << request;
  }
}

TEST_F(ExportJobsTest, StandardTriggersOffInOneRequestJobKeepTheExportTriggerOff) {
  plugin_.counters->Increment(std::string("job"));  // "job" resets on "export"
  plugin_.counters->Increment(std::string("export"));
  // Each request job becomes one PDF job over three boards. The two that fire move "artboard" from
  // 1 to 1 + 2 * 3 = 7, "file" from 1 to 3 and "job" from 2 to 4. "export" stays at the 2 set
  // above, since one job with triggerStandards off is enough to hold it back.
  ExpandExportRequest({{"formats", {"pdf"}},
                       {"folderPath", "o"},
                       {"fileName", {"f"}},
                       {"jobs", {json::object(), {{"triggerStandards", false}}, json::object()}}});
  // No "export" reset: "job" went on from 2, and fired for request jobs 1 and 3 alone.
  EXPECT_EQ(Counts(*plugin_.counters), "artboard:7 file:3 row_file:3 running_file:3 template_file:1 job:4 export:2");
}

TEST_F(ExportJobsTest, NoDocumentMeansNoArtboards) {
  // SetUp has already opened a document, so it must be closed before the request is expanded.
  host::App().documents.CloseAll();
  EXPECT_EQ(Expand({{"formats", {"png"}}}), "Can't process artboard ranges");
}

TEST_F(ExportJobsTest, ArtToExportComesFromTheFirstSourceThatApplies) {
  struct Case {
    json job;
    std::vector<std::string> art;
  };
  // A range wins over a tag search, a tag search over the selection, and with none of them the
  // top-level art is listed. The range and the top-level list name the group g as a whole, while
  // tags and selection pick g-top from inside it. Overlap is enough for a range: edge runs from x
  // 90 to 130 and still counts for board 1, which ends at 100.
  const Case cases[] = {
      {{{"artboardRange", "2"}, {"tagSearch", "a"}}, {"g"}},
      {{{"artboardRange", "1"}}, {"a1", "edge", "h"}},
      {{{"tagSearch", "a|inner"}, {"exportSelected", true}}, {"a1", "g-top", "h"}},
      {{{"exportSelected", true}}, {"g-top"}},
      {json::object(), {"a1", "g", "edge", "m", "h"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(GetArtToExport(c.job)), c.art) << c.job;
  // A tag search that is not text throws; it is not passed over in favour of the next source.
  EXPECT_THROW(GetArtToExport({{"tagSearch", 1}}), json::type_error);
}

TEST_F(ExportJobsTest, LayersOfTheArtAreListedOnceInOrder) {
  // The order follows the art passed in, not the layer stack, so Hidden comes first. Three objects
  // share Front, which is listed once, and g-top leads to its layer through its group.
  EXPECT_EQ(LayerNames(GetLayersToExport({ByUuid("h"), ByUuid("a1"), ByUuid("g-top"), ByUuid("edge")})),
            (std::vector<std::string>{"Hidden", "Front"}));
  EXPECT_EQ(LayerNames(GetTopLayers()), (std::vector<std::string>{"Front", "Middle", "Hidden"}));
}

TEST_F(ExportJobsTest, RemovalsKeepTheListedArtAndTheGroupsThatHoldIt) {
  // g is not listed but survives because it holds g-top; its other child, g-bottom, goes.
  ASSERT_TRUE(RemoveNonListedArt({ByUuid("g-top"), ByUuid("m")}));
  // The art of a hidden layer goes too, though the host keeps it from edits.
  EXPECT_EQ(Names(GetAllObjects(false)), (std::vector<std::string>{"g", "g-top", "m"}));
  // Middle still holds m from the step above, but m is not in this list, so its layer goes with
  // it.
  ASSERT_TRUE(RemoveNonListedLayers(GetLayersToExport({ByUuid("g-top"), ByUuid("h")})));
  EXPECT_EQ(LayerNames(GetTopLayers()), (std::vector<std::string>{"Front"}));  // hidden goes though listed
}

TEST_F(ExportJobsTest, ArtboardsOutsideTheRangeGo) {
  EXPECT_TRUE(RemoveNonListedArtboards("1-3"));
  EXPECT_EQ(BoardCount(), 3);
  // A range that picks no board, or cannot be read, fails and leaves the boards untouched, so a
  // document is not stripped of its last artboard this way.
  EXPECT_FALSE(RemoveNonListedArtboards("7"));
  EXPECT_FALSE(RemoveNonListedArtboards("x"));
  EXPECT_EQ(BoardCount(), 3);
  // The order in the range does not matter: "3,1" keeps A and C in document order.
  EXPECT_TRUE(RemoveNonListedArtboards("3,1"));
  std::vector<std::string> names;
  ai::ArtboardList list;
  list.Open();
  // Indexes in the list count from 0, whereas the ranges above count from 1.
  for (int32_t index = 0; index < BoardCount(); ++index) {
    ai::ArtboardProperties properties;
    ai::UnicodeString name;
    list.GetArtboardProperties(index, properties);
    properties.GetName(name);
    names.push_back(name.as_UTF8());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "C"}));
}

TEST_F(ExportJobsTest, SingleArtboardAroundAllArt) {
  // Only a boolean true asks for the single board. False and the text "yes" both succeed without a
  // change, so the three boards remain.
  EXPECT_TRUE(CreateSingleArtboard(json{{"exportAsSingleArtboard", false}}));
  EXPECT_TRUE(CreateSingleArtboard(json{{"exportAsSingleArtboard", "yes"}}));
  EXPECT_EQ(BoardCount(), 3);
  ASSERT_TRUE(CreateSingleArtboard(json{{"exportAsSingleArtboard", true}}));
  ASSERT_EQ(BoardCount(), 1);
  ai::ArtboardList list;
  ai::ArtboardProperties properties;
  AIRealRect rect{};
  list.Open();
  list.GetArtboardProperties(0, properties);
  properties.GetPosition(rect);
  // The new board is the union of the art: left 0 and bottom -130 come from m, top 90 from a1 and
  // right 260 from the children of g.
  EXPECT_EQ(std::vector<double>({rect.left, rect.top, rect.right, rect.bottom}),
            std::vector<double>({0, 90, 260, -130}));
}

TEST_F(ExportJobsTest, TestJobsWorkInAPrivateFolderAndKeepWhatIsThere) {
  namespace fs = std::filesystem;
  // mkdtemp writes the real name over the X's, so it needs a mutable string, and base holds the
  // created path afterwards.
  std::string base = (fs::temp_directory_path() / "tolv-export-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(base.data()), nullptr);
  const fs::path temp = fs::path(base) / "tmp";
  const fs::path out = fs::path(base) / "made" / "out";
  fs::create_directory(temp);
  // This must be set before the private folder is made, because that folder is created inside the
  // host's temporary one.
  host::App().world.temporaryFolder = temp.string();
  {
    const PrivateTempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    EXPECT_EQ(fs::status(folder.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
    const json job = {{"finalFolderPath", out.string()}, {"finalFileName", "a"}, {"fileFormat", "png"}};
    std::string error;
    // The first pass creates both missing levels, "made" and "out", and leaves them there, but
    // writes no a.png and leaves nothing in the private folder.
    EXPECT_TRUE(ExportTestJob(job, folder, error)) << error;
    EXPECT_TRUE(fs::is_directory(out));
    EXPECT_FALSE(fs::exists(out / "a.png"));
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    // The unnamed stream closes at the end of the statement, so the four bytes are on disk before
    // the next test job runs.
    std::ofstream(out / "a.png") << "kept";
    EXPECT_TRUE(ExportTestJob(job, folder, error)) << error;
    EXPECT_EQ(fs::file_size(out / "a.png"), 4u);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);

    // The last row's name contains slashes that lead into a folder missing below out, so the
    // folder check passes and the write fails.
    const std::pair<json, const char*> failures[] = {
        {{{"finalFolderPath", out.string()}, {"fileFormat", "png"}}, "File path, file name or type not found"},
        {{{"finalFolderPath", out.string()}, {"finalFileName", "a"}, {"fileFormat", "gif"}}, "File type not supported"},
        {{{"finalFolderPath", "/tolv-no-such-top-folder/x"}, {"finalFileName", "a"}, {"fileFormat", "png"}},
         "Can't create output directory"},
        {{{"finalFolderPath", out.string()}, {"finalFileName", "no/such/a"}, {"fileFormat", "png"}},
         "Can't write a file"},
    };
    for (const auto& [failing, message] : failures) {
      // Clearing keeps a message from the previous row from satisfying this one.
      error.clear();
      EXPECT_FALSE(ExportTestJob(failing, folder, error)) << failing;
      EXPECT_EQ(error, message) << failing;
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
  }
  // The private folder went away with its object at the end of the block above, so the host's
  // temporary folder is empty again.
  EXPECT_TRUE(fs::is_empty(temp));
  fs::remove_all(base);
}

}  // namespace
