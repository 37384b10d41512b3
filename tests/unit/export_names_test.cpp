// Export file names: time stamps, template commands, the name and suffix steps and path
// formation, on a small document with three artboards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "base/BadInput.h"
#include "base/TolvUtilsPlugin.h"
#include "counter_counts.h"
#include "export/JobNaming.h"
#include "export/NameTemplates.h"
#include "export/TimeStamps.h"
#include "plugin_document_fixture.h"

using nlohmann::json;

namespace {

// 2024-03-05 14:05:09.042 UTC.
constexpr int64_t kInstant = 1709647509042000;

// Sets the process's time zone for the test and puts the one before back.
class TimeZone {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. tzset
  // makes the C library take up the new zone.
  explicit TimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    // An empty before_ means there is no zone to put back, so the variable is removed.
    if (before_.empty()) unsetenv("TZ");
    else setenv("TZ", before_.c_str(), 1);
    tzset();
  }
  // A copy would put the old zone back a second time, possibly while another zone is in use.
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::string before_;
};

TEST(TimeStamps, PatternsAtAFixedInstant) {
  // A POSIX zone string states its own offset, so the test does not depend on the machine's zone
  // files.
  const TimeZone utc("UTC0");
  // A separator either stays, goes or becomes ";": "-" and spaces stay, "." and "/" and square
  // brackets go, and ":" and "|" and the broken bar turn into ";", one for one. Runs of letters
  // that form no known token, such as "yyyy" or "YYYYY", yield nothing. kInstant counts
  // microseconds, so "X" shows 1709647509.042 seconds and "x" 1709647509042 milliseconds.
  const std::pair<const char*, const char*> cases[] = {
      {"YYYYMMDDHHmmss", "20240305140509"},
      {"YYYY-MM-DD", "2024-03-05"},
      {"D.M.YYYY", "532024"},
      {"YYYY/MM/DD", "20240305"},
      {"HH:mm:ss", "14;05;09"},
      {"HH::mm", "14;;05"},
      {"hh|mm A", "02;05 PM"},
      {"h a", "2 pm"},
      {"YYYY\u00A6MM", "2024;03"},
      {"[YYYY]", "2024"},
      {"yyyy", ""},
      {"YYYYY", ""},
      {"ss-SSS", "09-042"},
      {"X", "1709647509.042"},
      {"x", "1709647509042"},
      {"YY_M_D H m s", "24_3_5 14 5 9"},
      {"", ""},
  };
  for (const auto& [pattern, expected] : cases) EXPECT_EQ(FormatTimeAt(pattern, kInstant), expected) << pattern;
}

TEST(TimeStamps, ZoneOffsetFollowsTheTimeZone) {
  // POSIX counts offsets westward, so "CET-1" is one hour ahead of UTC: 14:05 UTC reads as hour 15
  // and the offset as +0100. The string has no summer time rule, so the offset is fixed.
  const TimeZone ahead("CET-1");
  EXPECT_EQ(FormatTimeAt("Z", kInstant), "GMT+0100");
  EXPECT_EQ(FormatTimeAt("ZZ", kInstant), "GMT+0100");
  EXPECT_EQ(FormatTimeAt("HH", kInstant), "15");
}

// The clock, the user name and the zone are fixed here, so dates and names resolve to the same
// text on any machine.
class ExportNamesTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    gPlugin = &plugin_;
    host::App().world.fixedClock = kInstant;
    host::App().world.userName = "print room-two";
    // The sizes are picked for the expected texts: the third board is 72 points square, which is
    // 1.000 inch, and the box is 30 points wide with a stroke of 4.
    Open(
        R"([{"name": "L", "art": [{"type": "path", "uuid": "box", "rect": [10, 90, 40, 60], "stroke": {"gray": 0}, "strokeWidth": 4}]}])",
        R"(, "artboards": [{"name": "Front Cover", "rect": [0, 100, 100, 0]}, {"name": "Back", "rect": [200, 100, 300, 0]},
               {"name": "", "rect": [0, -100, 72, -172]}])");
  }
  void TearDown() override {
    gPlugin = nullptr;
    PluginDocumentTest::TearDown();
  }

  // The parts the template resolves to in a job of the document's artboard.
  static json Resolve(const json& parts, json job = json::object()) {
    // job is a copy, so adding the template leaves the caller's job as it was and one job can
    // serve many rows.
    job["fileName"] = parts;
    return JsonToNamePartArray(job, "fileName");
  }

  TolvUtilsPlugin plugin_{nullptr};
  // As a member, the zone holds from before SetUp until the fixture is destroyed.
  const TimeZone utc_{"UTC0"};
};

TEST_F(ExportNamesTest, CommandsResolveToTheirTexts) {
  // artboardNumber counts from 0, so 2 is shown as "3". The name comes from the job and not from
  // the document, whose third board has none.
  const json job = {{"artboardNumber", 2},
                    {"artboardName", "Big - Show"},
                    {"fileFormat", "png"},
                    {"resolution", 300},
                    {"documentArtboardsQuantity", 3}};
  struct Case {
    json part;
    json resolved;  // the one element the part becomes
  };
  // A delimiter replaces each space and hyphen singly, so "Big - Show" gains three underscores.
  // Resolution 300 per inch becomes 300 / 2.54 = 118.11 per cm. A counter at 1 with plus 10 and
  // padding 4 gives "0011", and plus "artboards" adds the job's 3 for "4". Commands that cannot be
  // resolved here stay as objects; "date" is among them and gets its text later, when the path is
  // formed. Widths and decimals stop at 255 characters, hence 254 zeros before the "3".
  const Case cases[] = {
      {"report", "report"},
      {{{"command", "artboard_name"}, {"delimiter", "_"}}, "Big___Show"},
      {{{"command", "artboard_name"}, {"casing", "UPPER"}}, "BIG - SHOW"},
      {{{"command", "artboard_number"}}, "3"},
      {{{"command", "artboard_number"}, {"artboardNumberLength", 3}}, "003"},
      {{{"command", "artboard_width"}, {"unit", "pt"}}, "72"},
      {{{"command", "artboard_height"}, {"unit", "in"}}, "1.000"},
      {{{"command", "resolution"}}, "300"},
      {{{"command", "resolution"}, {"unit", "cm"}, {"decimalPlaces", 2}}, "118.11"},
      {{{"command", "user_name"}, {"casing", "title"}}, "Print Room-Two"},
      {{{"command", "user_name"}, {"casing", "title"}, {"delimiter", "_"}}, "Print_Room_Two"},
      {{{"command", "file_format"}, {"casing", "upper"}}, "PNG"},
      {{{"command", "color_space"}}, "RGB"},
      {{{"command", "counter"}, {"name", "file"}, {"padding", 4}}, "0001"},
      {{{"command", "counter"}, {"name", "file"}, {"padding", 4}, {"plus", 10}}, "0011"},
      {{{"command", "counter"}, {"name", "file"}, {"plus", "artboards"}}, "4"},
      {{{"command", "counter"}, {"name", "file"}, {"plus", 2147483647}}, "2147483648"},  // the text counts on
      {{{"command", "counter"}, {"name", "nope"}}, {{"command", "counter"}, {"name", "nope"}}},
      {{{"command", "date"}}, {{"command", "date"}}},
      {{{"command", "frobnicate"}}, {{"command", "frobnicate"}}},
      // Widths and decimals from the request are held to one limit.
      {{{"command", "artboard_number"}, {"artboardNumberLength", 4e9}}, std::string(254, '0') + "3"},
      {{{"command", "resolution"}, {"decimalPlaces", 5000000}}, "300." + std::string(255, '0')},
      {{{"command", "artboard_width"}, {"unit", "pt"}, {"decimalPlaces", 1e308}}, "72." + std::string(255, '0')},
  };
  for (const Case& c : cases) EXPECT_EQ(Resolve(json::array({c.part}), job), json::array({c.resolved})) << c.part;
  EXPECT_EQ(Counts(*plugin_.counters), kFreshCounts);  // reading a counter never moves it
}

TEST_F(ExportNamesTest, ArtSizeCommandsMeasureTheJobsArt) {
  const json job = {{"tagSearch", ""}};
  // The box spans x 10 to 40, so its plain width is 30; with visible bounds half the stroke of 4
  // is added on each side, giving 34.
  EXPECT_EQ(Resolve({{{"command", "art_width"}, {"unit", "pt"}}}, job), json::array({"30"}));
  EXPECT_EQ(Resolve({{{"command", "art_width"}, {"unit", "pt"}, {"bounds", "visible"}}}, job), json::array({"34"}));
  EXPECT_EQ(Resolve({{{"command", "art_width"}, {"unit", "pt"}, {"decimalPlaces", 1e308}}}, job),
            json::array({"30." + std::string(255, '0')}));
  // A hugely negative number of decimals is held at none, just as a huge one is held at 255.
  EXPECT_EQ(Resolve({{{"command", "art_width"}, {"unit", "pt"}, {"decimalPlaces", -1e308}}}, job), json::array({"30"}));
}

TEST_F(ExportNamesTest, OtherElementsAreDroppedAndObjectsReadAsTheirValues) {
  // A number, a null and an object without a command are dropped without an error, and the rest of
  // the template is still used.
  EXPECT_EQ(Resolve({42, {{"casing", "upper"}}, nullptr, "a"}), json::array({"a"}));
  EXPECT_EQ(Resolve("one"), json::array({"one"}));
  // These braces build a JSON object, whose values are taken in the order of its keys.
  EXPECT_EQ(Resolve({{"x", "first"}, {"y", "second"}}), json::array({"first", "second"}));
  EXPECT_THROW(Resolve({{{"command", 3}}}), json::type_error);
  EXPECT_THROW(Resolve({{{"command", "artboard_name"}}}, {{"artboardName", 5}}), json::type_error);
  // A number no integer holds is refused.
  EXPECT_THROW(Resolve({{{"command", "artboard_number"}, {"artboardNumberLength", 1e308}}}, {{"artboardNumber", 0}}),
               IntegerOutOfRange);
  EXPECT_THROW(Resolve({{{"command", "artboard_width"}}}, {{"artboardNumber", -1e308}}), IntegerOutOfRange);
  // The limit lies between 2147483647, which the commands test accepts for plus, and 1e10.
  EXPECT_THROW(Resolve({{{"command", "counter"}, {"name", "file"}, {"plus", 1e10}}}), IntegerOutOfRange);
  // The shown number is one more than the stored one, and adding that one to the largest 64-bit
  // value must not wrap to a negative.
  EXPECT_EQ(Resolve({{{"command", "artboard_number"}}}, {{"artboardNumber", INT64_MAX}}),
            json::array({"9223372036854775808"}));
}

TEST_F(ExportNamesTest, CommandTextsCannotSteerThePath) {
  // Slashes and backslashes become "_", so a text cannot add a folder level. Dots are replaced
  // only when the text is nothing but "." or ".."; "../etc/passwd" keeps its dots, since without
  // slashes they no longer name a parent folder.
  const std::pair<const char*, const char*> cases[] = {
      {"../etc/passwd", ".._etc_passwd"}, {"..", "__"}, {".", "_"}, {"a\\b", "a_b"}, {"a.b", "a.b"}};
  for (const auto& [name, safe] : cases) {
    host::App().world.userName = name;
    EXPECT_EQ(Resolve({{{"command", "user_name"}}}), json::array({safe})) << name;
  }
  // The explicit length of 3 carries the zero byte into the string; a plain literal would end at
  // "a".
  EXPECT_EQ(Resolve({{{"command", "artboard_name"}}}, {{"artboardName", std::string("a\0b", 3)}}),
            json::array({"a_b"}));
  EXPECT_EQ(Resolve({"../literal/"}), json::array({"../literal/"}));  // the caller's own text stays
}

TEST_F(ExportNamesTest, ComputerNameStopsAtTheFirstDotAndFitsItsBuffer) {
  host::App().world.computerName = "studio.local";
  EXPECT_EQ(ComputerName(), "studio");
  // A name too long for the buffer gives an empty text, not a shortened one.
  host::App().world.computerName = std::string(100, 'n');
  EXPECT_EQ(ComputerName(), "");
}

TEST_F(ExportNamesTest, CounterOverridesStay) {
  // Overrides change the plugin's counter itself, not just this text, so "job" still holds 7
  // below. The next part names its counter only inside the overrides, and it is found afterwards
  // under the lower-case "sheet".
  EXPECT_EQ(Resolve({{{"command", "counter"}, {"name", "job"}, {"overrides", {{"count", 7}}}}}), json::array({"7"}));
  EXPECT_EQ(Resolve({{{"command", "counter"}, {"overrides", {{"name", "Sheet"}, {"start", 5}, {"count", 5}}}}}),
            json::array({"5"}));
  EXPECT_EQ(plugin_.counters->At(static_cast<uint64_t>(plugin_.counters->Find("job"))).count, 7);
  EXPECT_GE(plugin_.counters->Find("sheet"), 0);
}

// The name step, the suffix step and path formation over jobs as the expansion gives them.
std::vector<std::string> FinalNames(const ExportJobs& jobs) {
  // Without the reset, counters would run on from the previous table row, and a prefix expected as
  // "01" would come out higher.
  gPlugin->counters->HardReset();
  ExportJobs named;
  ExportJobs suffixed;
  // The suffix step works on the output of the name step. A request that either step refuses gives
  // the single entry "(dropped)", while a job that fails later, in path formation, shows as "(no
  // path)" for itself alone.
  if (!ProcessFilePathsNames(jobs, named) || !AppendArtboardNumbers(named, suffixed)) return {"(dropped)"};
  std::vector<std::string> names;
  for (const json& job : suffixed) {
    json out;
    const bool formed = FilePathNameToString(job, out);
    names.push_back(formed ? out["finalFolderPath"].get<std::string>() + "|" + out["finalFileName"].get<std::string>()
                           : "(no path)");
  }
  return names;
}

// Stands in for the expansion of one request job over three boards, so the jobs share jobNumber 1.
// The board keys are written last and replace keys of the same name in the request.
ExportJobs ThreeArtboardJobs(const json& request) {
  ExportJobs jobs;
  const char* const names[] = {"Front Cover", "Back", "Spine"};
  for (int i = 0; i < 3; ++i) {
    json job = request;
    job.update({{"jobNumber", 1},
                {"fileFormat", "png"},
                {"artboardNumber", i},
                {"artboardName", names[i]},
                {"artboardsQuantity", 1},
                {"defaultAppendArtboardNumbers", true}});
    jobs.push_back(job);
  }
  return jobs;
}

TEST_F(ExportNamesTest, NameAndSuffixStepsFormTheFinalTexts) {
  struct Case {
    json request;
    std::vector<std::string> names;
  };
  // The board number follows a space unless the name already ends in "-", so "poster-" gives
  // "poster-1". fileNameDelimiter changes the spaces of the name but not the one before the
  // number: "my-poster 1". The "job" counter prefix stays "01" for the three files because they
  // belong to one request job. A missing folder or a name without usable parts is dropped in the
  // steps, while an unknown command survives them and is refused when the path is formed.
  const Case cases[] = {
      {{{"folderPath", "out/"}, {"fileName", {"poster"}}}, {"out/|poster 1", "out/|poster 2", "out/|poster 3"}},
      {{{"folderPath", "out/"}, {"fileName", {"my poster"}}, {"fileNameDelimiter", "-"}},
       {"out/|my-poster 1", "out/|my-poster 2", "out/|my-poster 3"}},
      {{{"folderPath", "out/"}, {"fileName", {"poster-"}}}, {"out/|poster-1", "out/|poster-2", "out/|poster-3"}},
      {{{"folderPath", "out/"}, {"fileName", {"poster"}}, {"appendArtboardNumbers", "NO"}},
       {"out/|poster", "out/|poster", "out/|poster"}},
      {{{"folderPath", "o"}, {"fileName", {"p"}}, {"artboardNumberLength", 3}}, {"o|p 001", "o|p 002", "o|p 003"}},
      {{{"folderPath", "o"}, {"fileName", {"p"}}, {"artboardNumberLength", 50000000}},
       {"o|p " + std::string(254, '0') + "1", "o|p " + std::string(254, '0') + "2",
        "o|p " + std::string(254, '0') + "3"}},
      {{{"folderPath", {"~/out/", {{"command", "date"}}}},
        {"prefix", {{{"command", "counter"}, {"name", "job"}, {"padding", 2}}, "_"}},
        {"fileName", {{{"command", "artboard_name"}, {"casing", "lower"}, {"delimiter", "-"}}}}},
       {"~/out/20240305|01_front-cover", "~/out/20240305|01_back", "~/out/20240305|01_spine"}},
      {{{"folderPath", "o"},
        {"prefix", {"A-"}},
        {"fileName", {{{"command", "date"}}}},
        {"suffix", {"-v2"}},
        {"appendArtboardNumbers", "no"}},
       {"o|A-20240305-v2", "o|A-20240305-v2", "o|A-20240305-v2"}},
      {{{"folderPath", "o"},
        {"fileName", {"A\u00A6B"}},
        {"fileNameDelimiter", "+"},
        {"fileNameCase", "upper"},
        {"appendArtboardNumbers", "no"}},
       {"o|A+B", "o|A+B", "o|A+B"}},
      {{{"folderPath", "o"}, {"fileName", {"\u00E6\u00A9"}}, {"appendArtboardNumbers", "no"}},
       {"o|\u00E6\u00A9", "o|\u00E6\u00A9", "o|\u00E6\u00A9"}},
      {{{"fileName", {"p"}}}, {"(dropped)"}},
      {{{"folderPath", {}}, {"fileName", {"p"}}}, {"(dropped)"}},
      {{{"folderPath", "o"}, {"fileName", {42}}}, {"(dropped)"}},
      {{{"folderPath", {""}}, {"fileName", {"p"}}}, {"(no path)", "(no path)", "(no path)"}},
      {{{"folderPath", "o"}, {"fileName", {{{"command", "frobnicate"}}}}}, {"(no path)", "(no path)", "(no path)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(FinalNames(ThreeArtboardJobs(c.request)), c.names) << c.request;
}

TEST_F(ExportNamesTest, DelimitersGrowANameOnlyAsFarAsAPathReaches) {
  const std::string delimiter(64, '+');
  json job = ThreeArtboardJobs(
      {{"folderPath", "o"}, {"fileName", {std::string(64, ' ')}}, {"appendArtboardNumbers", "no"}})[0];
  // Filling in the final keys by hand skips the name step, so path formation is tested alone.
  job["finalFolderPath"] = {"o"};
  job["finalFileName"] = job["fileName"];
  job["fileNameDelimiter"] = delimiter;
  json out;
  ASSERT_TRUE(FilePathNameToString(job, out));
  // 64 spaces, each replaced by 64 bytes, make 4096, which still passes; one byte more in the
  // delimiter makes 64 * 65 = 4160 and is refused.
  EXPECT_EQ(out["finalFileName"], std::string(64 * 64, '+'));
  job["fileNameDelimiter"] = delimiter + "+";
  EXPECT_THROW(FilePathNameToString(job, out), BadInput);
  // Here 20000 spaces times 20000 bytes would make 400 million bytes, so template commands need
  // the same kind of limit as the final name.
  const json part = {{"command", "artboard_name"}, {"delimiter", std::string(20000, '-')}};
  EXPECT_THROW(Resolve(json::array({part}), {{"artboardName", std::string(20000, ' ')}}), BadInput);
}

TEST_F(ExportNamesTest, NameStepFiresTheStandardTriggers) {
  const json named = {{"folderPath", "o"}, {"fileName", {{{"command", "counter"}, {"name", "file"}}}}};
  ExportJobs jobs = ThreeArtboardJobs(named);
  // The third job now covers three boards, so "artboard" moves by 1 + 1 + 3, from 1 to 6, while
  // "file" moves once for each job, from 1 to 4.
  jobs[2]["artboardsQuantity"] = 3;
  ExportJobs out;
  ASSERT_TRUE(ProcessFilePathsNames(jobs, out));
  // A name reads its counter before its own job's trigger moves it, so the first file is "1" and
  // the third "3".
  EXPECT_EQ(out[0]["finalFileName"], json::array({"1"}));
  EXPECT_EQ(out[2]["finalFileName"], json::array({"3"}));
  EXPECT_EQ(Counts(*plugin_.counters), "artboard:6 file:4 row_file:4 running_file:4 template_file:1 job:2 export:1");

  plugin_.counters->HardReset();
  out.clear();
  json quiet = named;
  // With the standard triggers off, only the counter named in "counters" moves, and it moves once,
  // from 1 to 2, although three jobs carry the key.
  quiet["triggerStandards"] = false;
  quiet["counters"] = {"template_file"};
  ASSERT_TRUE(ProcessFilePathsNames(ThreeArtboardJobs(quiet), out));
  EXPECT_EQ(Counts(*plugin_.counters), "artboard:1 file:1 row_file:1 running_file:1 template_file:2 job:1 export:1");
}

}  // namespace
