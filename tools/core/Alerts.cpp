/*
 * Shows alerts through the System interface; AskWhile and ZelvoShow go through Ask, so its
 * substitute for empty text covers them too.
 */
#include "Alerts.h"

namespace zelvo {

std::size_t Ask(System& system, AlertStyle style, const std::string& title, const std::string& text,
                const std::vector<std::string>& buttons) {
  return system.showAlert({style, title, text.empty() ? "No additional details are available." : text, buttons});
}

bool AskWhile(System& system, const std::function<bool()>& holds, AlertStyle style, const std::string& title,
              const std::string& text, const std::vector<std::string>& buttons) {
  while (holds()) {
    // Button 0 loops back to test the condition again; no alert appears if it is already false.
    if (Ask(system, style, title, text, buttons) != 0) return false;
  }
  return true;
}

void ZelvoShow(System& system, const std::string& title, const std::string& text, AlertStyle style) {
  Ask(system, style, title, text, {"OK"});
}

}  // namespace zelvo
