/*
 * Gives each operation row its own generated listener, which routes the event by the row's panel
 * kind: to the tag switch, the startup message, a legacy handler, the version election or an
 * ordinary request run. Replies and unasked messages all leave through Send, which fills in the
 * event and dispatches it. A listener finds the plug-in through gPlugin and the controller through
 * the pointer given at registration, so the controller must outlive its registrations.
 */
#include "TolvPanelController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include "AppContext.h"
#include "LegacyXml.h"
#include "OperationTable.h"
#include "RequestRunner.h"
#include "TagNotifySwitch.h"
#include "base/TolvUtilsPlugin.h"

namespace {

using csxs::event::Event;

std::string FullEventName(std::string_view name) { return std::string(kEventPrefix) + std::string(name); }

void Answer(const OperationRow& row, PanelListener preparation, const Event& event, TolvPanelController& controller) {
  // The panel always sends data; a missing one is read as an empty request.
  const std::string request = event.data ? event.data : "{}";
  controller.SendResult(RunOperation(*gPlugin, row, preparation, request).text, event.extensionId);
}

// The two flag names are answered only when they refuse the data.
void ServeTagNotificationSwitch(const OperationRow& row, const Event& event, TolvPanelController& controller) {
  const std::string refusal = SwitchTagNotification(*gPlugin, row, event.data ? event.data : "{}");
  if (!refusal.empty()) controller.SendResult(refusal, event.extensionId);
}

void HandleEvent(const OperationRow& row, const Event& event, TolvPanelController& controller) {
  switch (row.panel) {
    case PanelListener::TagNotifyOn:
    case PanelListener::TagNotifyOff: ServeTagNotificationSwitch(row, event, controller); return;
    case PanelListener::StartupAnswer: {
      AppContext context(gPlugin->GetPluginRef());
      controller.StartupMessageToPanel();
      return;
    }
    case PanelListener::LegacyXml: {
      AppContext context(gPlugin->GetPluginRef());
      // Legacy parameters are not JSON, so missing data becomes empty text here and not "{}".
      const ai::UnicodeString data(std::string(event.data ? event.data : ""));
      controller.SendResult(row.legacy(*gPlugin, data));
      return;
    }
    // An election message ends here. A version request goes on, but only in the active copy, so
    // that several loaded copies don't all answer it. It then runs as Common, because
    // ElectionFirst names a route and not a preparation.
    case PanelListener::ElectionFirst:
      if (gPlugin->HandleVersionElection(event.data ? event.data : "{}", event.extensionId)) return;
      if (!gPlugin->activeInstance) return;
      Answer(row, PanelListener::Common, event, controller);
      return;
    default: Answer(row, row.panel, event, controller);
  }
}

// One listener function per row, so that each registration is told apart by its function.
template <std::size_t Index>
void Listener(const Event* event, void* context) {
  if (event == nullptr || context == nullptr || gPlugin == nullptr) return;
  try {
    // Registration passed a TolvPanelController pointer as the context, so the cast back from void
    // must name that same class and not its base.
    HandleEvent(kOperationRows[Index], *event, *static_cast<TolvPanelController*>(context));
  } catch (...) {
    // Nothing may reach the host from a listener; the guarded call has already answered any
    // failure of the operation itself.
  }
}

template <std::size_t... Index>
constexpr auto MakeListeners(std::index_sequence<Index...>) {
  return std::array<csxs::event::EventListenerFn, sizeof...(Index)>{&Listener<Index>...};
}

// Entry i serves row i of kOperationRows. Registration and removal both pair the two by index, so
// the order must stay the same.
constexpr auto kListeners = MakeListeners(std::make_index_sequence<std::size(kOperationRows)>());

}  // namespace

// The base gets the panel's id, which differs from kTolvExtensionId, the default address of
// replies.
TolvPanelController::TolvPanelController() : HtmlUIController(TOLV_UI_EXTENSION) {}

AIErr TolvPanelController::RegisterCSXSEventListeners() {
  for (std::size_t i = 0; i < kListeners.size(); ++i) {
    if (AIErr err = AddEventListener(FullEventName(kOperationRows[i].name).c_str(), kListeners[i], this)) return err;
  }
  return kNoErr;
}

AIErr TolvPanelController::RemoveEventListeners() {
  AIErr first = kNoErr;
  for (std::size_t i = 0; i < kListeners.size(); ++i) {
    // Name, function and context are the same three values that were given at registration.
    AIErr err = RemoveEventListener(FullEventName(kOperationRows[i].name).c_str(), kListeners[i], this);
    // Keeps the first failure while the loop goes on: codes 0, 5, 0, 7 return 5.
    if (first == kNoErr) first = err;
  }
  return first;
}

AIErr TolvPanelController::SendData() { return kNoErr; }

void TolvPanelController::ParseData(const char*) {}

AIErr TolvPanelController::Send(const char* type, const char* extensionId, const std::string& data) {
  Event event;
  event.type = type;
  event.scope = csxs::event::kEventScope_Application;
  event.appId = kHostAppId;
  event.extensionId = extensionId;
  // The event only points into the caller's string, which stays alive until Send returns.
  event.data = data.c_str();
  return DispatchEvent(event);
}

AIErr TolvPanelController::StartupMessageToPanel() {
  Send(kStartupEvent, nullptr, kStartupPayload);
  return kNoErr;
}

AIErr TolvPanelController::SendResult(const std::string& reply, const char* extensionId) {
  Send(kResultEvent, extensionId, reply);
  // The dispatch code is dropped, so kNoErr here doesn't tell whether the event went out.
  return kNoErr;
}

AIErr TolvPanelController::SendResult(const std::string& reply) { return SendResult(reply, kTolvExtensionId); }

AIErr TolvPanelController::SendResult(const ai::UnicodeString& result) { return SendResult(result, kTolvExtensionId); }

AIErr TolvPanelController::SendResult(const ai::UnicodeString& result, const char* extensionId) {
  return SendResult(LegacyReply(result), extensionId);
}

AIErr TolvPanelController::SendTheme() {
  std::array<AIUIThemeColor, 5> colors{};
  AIErr lastQuery = kNoErr;
  for (int32_t number = 0; number < int32_t(colors.size()); ++number) {
    lastQuery = sAIUITheme->GetUIThemeColor(1, number, &colors[number]);
    // A failed query leaves a zeroed colour, so the payload still carries all five elements.
    if (lastQuery != kNoErr) colors[number] = AIUIThemeColor{};
  }
  // The element order is not the order of the colour numbers: input background is 4, input text 3.
  std::string xml = "<payload><theme>";
  const std::pair<const char*, int> elements[] = {
      {"backgroundColor", 0}, {"textColor", 1}, {"focusColor", 2}, {"inputBackgroundColor", 4}, {"inputTextColor", 3}};
  for (const auto& [element, number] : elements) {
    xml += std::string("<") + element + ">" + AIRGBColorToXML(colors[number]) + "</" + element + ">";
  }
  xml += "</theme></payload>";
  Send(kBrightnessEvent, nullptr, xml);
  return lastQuery;
}

std::string TolvPanelController::AIRGBColorToXML(const AIUIThemeColor& color) {
  std::ostringstream alpha;
  alpha << color.alpha;
  auto channel = [](AIReal value) {
    // Scales to 255 and cuts the fraction: 0.5 gives 127.5, written as 127. The clamp only keeps
    // the integer conversion defined and doesn't limit a channel to 255, so 2.0 is written as 510.
    // NaN would pass through the clamp, which is why non-finite values become 0 first. Alpha is
    // written unscaled.
    const double scaled = value * 255;
    if (!std::isfinite(scaled)) return std::string("0");
    return std::to_string(static_cast<int32_t>(std::clamp(scaled, -2147483648.0, 2147483647.0)));
  };
  return "<color><alpha>" + alpha.str() + "</alpha><red>" + channel(color.red) + "</red><green>" +
         channel(color.green) + "</green><blue>" + channel(color.blue) + "</blue></color>";
}

AIErr TolvPanelController::BroadcastVersionElection(const std::string& message) {
  // Whatever code the dispatch fails with, the caller sees the single code kCantHappenErr.
  return Send(kVersionEvent, kTolvExtensionId, message) == kNoErr ? kNoErr : kCantHappenErr;
}
