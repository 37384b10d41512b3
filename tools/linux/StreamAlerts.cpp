/*
 * Shows an alert as text on one stream and turns a line read from another into the index of the
 * chosen button.
 */
#include "StreamAlerts.h"

#include <algorithm>
#include <string>

namespace zelvo {
namespace {

const char* StyleName(AlertStyle style) {
  switch (style) {
    case AlertStyle::Informational: return "informational";
    case AlertStyle::Critical: return "critical";
    case AlertStyle::Warning: break;
  }
  return "warning";
}

std::string ButtonList(const Alert& alert) {
  std::string list;
  for (const std::string& button : alert.buttons) list += (list.empty() ? "" : " | ") + button;
  return list;
}

}  // namespace

std::size_t AskOnStreams(const Alert& alert, std::istream& answers, std::ostream& screen) {
  screen << "alert " << StyleName(alert.style) << ": " << alert.title << "\n"
         << alert.text << "\n"
         << "buttons: " << ButtonList(alert) << std::endl;
  // Returning here for an empty list too keeps the size() - 1 below from wrapping around.
  if (alert.buttons.size() <= 1) return 0;
  std::string answer;
  while (std::getline(answers, answer)) {
    // getline strips only the newline, so a CRLF answer would keep its carriage return and match
    // no title.
    if (answer.ends_with('\r')) answer.pop_back();
    // The match is exact, case and spaces included; of equal titles the first wins.
    const auto chosen = std::find(alert.buttons.begin(), alert.buttons.end(), answer);
    if (chosen != alert.buttons.end()) return static_cast<std::size_t>(chosen - alert.buttons.begin());
    screen << "no button \"" << answer << "\"; answer with one of: " << ButtonList(alert) << std::endl;
  }
  return alert.buttons.size() - 1;
}

}  // namespace zelvo
