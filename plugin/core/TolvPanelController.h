// The plug-in's side of the conversation with the HTML panel: one listener per request event,
// answers addressed to the asking extension, and the events the plug-in sends unasked.
#pragma once

#include <string>
#include <string_view>

#include "AIUITheme.h"
#include "HtmlUIController.h"
#include "UnicodeString.h"

inline constexpr const char* TOLV_UI_EXTENSION = "com.zelvo.panel";
inline constexpr const char* kTolvExtensionId = "com.zelvo.TolvUtils";
inline constexpr const char* kHostAppId = "ILST";
inline constexpr const char* kResultEvent = "com.zelvo.event.result";
inline constexpr const char* kStartupEvent = "com.zelvo.event.startup_callback";
inline constexpr const char* kBrightnessEvent = "com.adobe.csxs.events.BrightnessChange";
inline constexpr const char* kVersionEvent = "com.zelvo.event.version";
inline constexpr const char* kStartupPayload = "<payload><pluginInfo>TolvUtils Plugin v.0.0.1</pluginInfo></payload>";

class TolvPanelController : public HtmlUIController {
 public:
  TolvPanelController();

  // Adds the listeners in table order, stopping at the first failure, whose code is returned.
  AIErr RegisterCSXSEventListeners() override;
  // Removes every listener, never stopping early; returns the first failing code.
  AIErr RemoveEventListeners() override;
  // Everything goes through events, so these do nothing: SendData answers 0.
  AIErr SendData() override;
  void ParseData(const char* data) override;

  AIErr StartupMessageToPanel();
  // Answers a request: the result event addressed to the given extension (null passes on).
  AIErr SendResult(const std::string& reply, const char* extensionId);
  // The result event addressed to the plug-in's own extension id.
  AIErr SendResult(const std::string& reply);
  // Answers a legacy request, or sends the symbol list unasked: the legacy reply, always to the
  // plug-in's own extension id, whoever asked.
  AIErr SendResult(const ai::UnicodeString& result);
  // The legacy reply addressed to the given extension.
  AIErr SendResult(const ai::UnicodeString& result, const char* extensionId);
  // Sends the interface theme colours; returns the code of the last theme query.
  AIErr SendTheme();
  static std::string AIRGBColorToXML(const AIUIThemeColor& color);
  // The legacy form's value of the parameter (getParam's searches, "no_match" without the
  // opening tag) with its first "&amp;" read as "&".
  static ai::UnicodeString GetElement(const ai::UnicodeString& xml, std::string_view name);
  // The text with its first "&amp;" replaced by "&"; every other escape stays as it is.
  static ai::UnicodeString UnescapeXML(const ai::UnicodeString& text);
  // Broadcasts an election message; 'CANT' when the panel library did not dispatch it.
  AIErr BroadcastVersionElection(const std::string& message);

 private:
  AIErr Send(const char* type, const char* extensionId, const std::string& data);
};
