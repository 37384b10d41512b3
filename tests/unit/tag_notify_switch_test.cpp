// tagNotifyOn and tagNotifyOff by the script and the panel road: they read no request and answer
// nothing, but a text that is not valid UTF-8 is refused as every request's is, and switches
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SPBasic.h"
#include "base/TolvUtilsPlugin.h"
#include "core/TolvPanelController.h"
#include "plugin_document_fixture.h"
#include "runtime/Application.h"

namespace {

class TagNotifySwitchTest : public PluginDocumentTest {
 protected:
  void SetUp() override {
    PluginDocumentTest::SetUp();
    gPlugin = &plugin_;
  }
  void TearDown() override {
    gPlugin = nullptr;
    PluginDocumentTest::TearDown();
  }

  // The script message's reply.
  std::string Script(const std::string& name, const std::u16string& input) {
    AIScriptMessage message;
    message.input = ai::UnicodeString(input);
    EXPECT_EQ(plugin_.Message(kAIScriptCaller, name.c_str(), &message), kNoErr);
    return message.output.as_UTF8();
  }

  // The data of every event the plug-in sent for the panel event.
  static std::vector<std::string> Panel(const std::string& name, const std::string& data) {
    TolvPanelController controller;
    EXPECT_EQ(controller.RegisterCSXSEventListeners(), kNoErr);
    const std::string type = "com.zelvo.event." + name;
    csxs::event::Event event{};
    event.type = type.c_str();
    event.scope = csxs::event::kEventScope_Application;
    event.appId = "ILST";
    event.extensionId = "com.zelvo.panel";
    event.data = data.c_str();
    host::App().panel.ClearSent();
    host::App().panel.Deliver(event);
    EXPECT_EQ(controller.RemoveEventListeners(), kNoErr);
    std::vector<std::string> sent;
    for (const host::PanelEvent& answer : host::App().panel.Sent()) {
      EXPECT_EQ(answer.extensionId, "com.zelvo.panel");
      sent.push_back(answer.data.value_or(""));
    }
    return sent;
  }

  TolvUtilsPlugin plugin_{nullptr};
};

std::string Refusal(const std::string& name) {
  return "{\"error\":\"Can't complete the request\",\"eventType\":\"" + name + "\"}";
}

// Each case starts from the other state, so that a switch shows.
struct Case {
  const char* name;
  bool on;
  std::u16string script;  // as a script's text: lone surrogates stand where no UTF-8 can
  std::string panel;      // as the panel's bytes
  bool refused;
};

const Case kCases[] = {
    {"tagNotifyOn", true, u"", "{}", false},
    {"tagNotifyOff", false, u"{\"mode\":\"on\"}", "not JSON", false},
    {"tagNotifyOn", true, u"{\"x\":\"\xDCFF\"}", "{\"x\":\"\xff\"}", true},
    {"tagNotifyOff", false, u"{\"x\":\"\xDCFF\"}", "{\"x\":\"\xff\"}", true},
    {"tagNotifyOff", false, u"{\"x\":\"\xD83D\"}", "{\"x\":\"\xed\xa0\xbd\"}", true},
};

TEST_F(TagNotifySwitchTest, ScriptSwitchesSilentlyOrRefusesATextThatIsNotUtf8) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name + std::string(c.refused ? " refused" : " switched"));
    plugin_.tagNotifyEnabled = !c.on;
    EXPECT_EQ(Script(c.name, c.script), c.refused ? Refusal(c.name) : "");
    EXPECT_EQ(plugin_.tagNotifyEnabled, c.refused ? !c.on : c.on);
  }
}

TEST_F(TagNotifySwitchTest, PanelSwitchesSilentlyOrRefusesATextThatIsNotUtf8) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name + std::string(c.refused ? " refused" : " switched"));
    plugin_.tagNotifyEnabled = !c.on;
    EXPECT_EQ(Panel(c.name, c.panel),
              c.refused ? std::vector<std::string>{Refusal(c.name)} : std::vector<std::string>{});
    EXPECT_EQ(plugin_.tagNotifyEnabled, c.refused ? !c.on : c.on);
  }
}

}  // namespace
