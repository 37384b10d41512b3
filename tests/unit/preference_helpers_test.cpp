/*
 * Checks the helpers that read, write and temporarily switch the host's preferences. The fixture
 * puts a copy of the preference suite in front of the real one; three of its functions note the
 * prefix or name they get and then call the real function, so the tests see both what was asked
 * for and what the host stored. The spy goes in after the base fixture has acquired the suites and
 * comes out before they are released.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AIPreference.h"
#include "plugin_document_fixture.h"
#include "structure/PreferenceHelpers.h"

namespace {

// Every prefix the host was handed, and every name written, through the real preference suite.
std::vector<std::optional<std::string>> gPrefixes;  // nullopt: no prefix
// Names are noted before the call is passed on, so a write that the host refuses counts too.
std::vector<std::string> gWritten;
// The suite's entries are plain function pointers, so the lambdas below can't capture anything and
// reach the real suite through this global.
const AIPreferenceSuite* gRealPreferences = nullptr;

class PreferenceHelpersTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    gPrefixes.clear();
    gWritten.clear();
    gRealPreferences = sAIPreference;
    // Copies the whole table, so the entries that aren't replaced, such as the Get functions,
    // still go straight to the host.
    spy_ = *sAIPreference;
    spy_.PreferenceExists = [](const char* prefix, const char* name, bool* exists) {
      // A null prefix is kept apart from an empty one; building a std::string from null would be
      // undefined.
      gPrefixes.push_back(prefix ? std::optional<std::string>(prefix) : std::nullopt);
      return gRealPreferences->PreferenceExists(prefix, name, exists);
    };
    spy_.PutBooleanPreference = [](const char* prefix, const char* name, bool value) {
      gWritten.emplace_back(name);
      return gRealPreferences->PutBooleanPreference(prefix, name, value);
    };
    spy_.PutIntegerPreference = [](const char* prefix, const char* name, int32_t value) {
      gWritten.emplace_back(name);
      return gRealPreferences->PutIntegerPreference(prefix, name, value);
    };
    // Must follow the saving of the real pointer: otherwise the spy would forward to itself
    // without end.
    sAIPreference = &spy_;
  }
  void TearDown() override {
    // spy_ is a member of the test object, so the global must not go on pointing to it after the
    // test.
    sAIPreference = gRealPreferences;
    PluginDocumentTest::TearDown();
  }

  static host::Preferences& Host() { return host::App().preferences; }

  AIPreferenceSuite spy_{};
};

TEST_F(PreferenceHelpersTest, ReadsOnlyWhatTheHostHasAndHandsAnEmptyPrefixOverAsNone) {
  Host().Put("tool", "depth", int32_t(7));
  // Starts as the opposite of the host's value, so the false below must come from the read.
  bool flag = true;
  EXPECT_TRUE(ReadPluginPrefBool("", "includeStrokeInBounds", flag));
  EXPECT_FALSE(flag);
  EXPECT_EQ(gPrefixes.back(), std::nullopt);

  int32_t number = -1;
  EXPECT_TRUE(ReadPluginPrefInt("tool", "depth", number));
  EXPECT_EQ(number, 7);
  EXPECT_EQ(gPrefixes.back(), "tool");

  // Both variables are set to known values to show that failed reads leave them alone.
  flag = true;
  number = -1;
  EXPECT_FALSE(ReadPluginPrefBool("", "noSuchPreference", flag));
  EXPECT_FALSE(ReadPluginPrefInt("", "noSuchPreference", number));
  EXPECT_FALSE(ReadPluginPrefBool("tool", "depth", flag));  // an integer is no boolean
  EXPECT_TRUE(flag);
  EXPECT_EQ(number, -1);

  // The preference exists, so this failure comes from the read itself and not from the check
  // before it.
  Fail("AI Preference Suite", "GetIntegerPreference");
  EXPECT_FALSE(ReadPluginPrefInt("", "policyForPreservingCorners", number));
}

TEST_F(PreferenceHelpersTest, WritesNoPreferenceTheHostDoesNotHave) {
  EXPECT_FALSE(WritePluginPrefInt("", "noSuchPreference", 3));
  EXPECT_FALSE(Host().Has("", "noSuchPreference"));
  // Beyond storing nothing, the helper must not even call the suite's Put function.
  EXPECT_TRUE(gWritten.empty());

  EXPECT_TRUE(WritePluginPrefInt("", "policyForPreservingCorners", 2));
  EXPECT_EQ(Host().Get<int32_t>("", "policyForPreservingCorners"), 2);

  Fail("AI Preference Suite", "PutIntegerPreference");
  EXPECT_FALSE(WritePluginPrefInt("", "policyForPreservingCorners", 1));
}

TEST_F(PreferenceHelpersTest, SwitchedOptionsAreRestoredAndUnknownNamesNeverWritten) {
  OptionsMap wanted = openNoWarningsOptions;
  wanted["noSuchWarning"] = true;
  // Returns the old values of the options it switched, leaving out the unknown name, so the map
  // can later be written back as it is.
  const OptionsMap previous = RepalceExistingIllustratorOptionsBool(wanted);
  const OptionsMap defaults = {{"DontShowMissingFontDialogPreference", false},
                               {"warning/colorConversion", true},
                               {"warning/fontProblem", true},
                               {"warning/legacyTextConversion", true},
                               {"warning/liveTrace", true}};
  EXPECT_EQ(previous, defaults);
  // Both known options now hold the opposite of their defaults, and the read drops the name the
  // host lacks.
  EXPECT_EQ(ReadIllustratorOptionsBool({"DontShowMissingFontDialogPreference", "warning/liveTrace", "noSuchWarning"}),
            (OptionsMap{{"DontShowMissingFontDialogPreference", true}, {"warning/liveTrace", false}}));

  EXPECT_TRUE(WriteIllustratorOptionsBool(previous));
  EXPECT_EQ(ReadIllustratorOptionsBool({"warning/colorConversion", "warning/fontProblem"}),
            (OptionsMap{{"warning/colorConversion", true}, {"warning/fontProblem", true}}));
  EXPECT_FALSE(Host().Has("", "noSuchWarning"));
  EXPECT_EQ(std::count(gWritten.begin(), gWritten.end(), "noSuchWarning"), 0);
}

TEST_F(PreferenceHelpersTest, EmptyOrUnknownMapsWriteNothing) {
  EXPECT_TRUE(RepalceExistingIllustratorOptionsBool({}).empty());
  EXPECT_TRUE(RepalceExistingIllustratorOptionsBool({{"noSuchWarning", false}}).empty());
  // Writing nothing counts as failure, both for an empty map and for one with no known name.
  EXPECT_FALSE(WriteIllustratorOptionsBool({}));
  EXPECT_FALSE(WriteIllustratorOptionsBool({{"noSuchWarning", false}}));
  EXPECT_TRUE(gWritten.empty());
}

TEST_F(PreferenceHelpersTest, AnOptionThatCannotBeReadIsNeitherSwitchedNorRestored) {
  Fail("AI Preference Suite", "GetBooleanPreference");
  // Without the old value there would be nothing to restore, so the option is left unswitched and
  // missing from the result.
  EXPECT_TRUE(RepalceExistingIllustratorOptionsBool(openNoWarningsOptions).empty());
  EXPECT_TRUE(gWritten.empty());
}

}  // namespace
