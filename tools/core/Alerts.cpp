#include "Alerts.h"

namespace zelvo {

std::size_t Ask(System& system, AlertStyle style, const std::string& title, const std::string& text,
                const std::vector<std::string>& buttons) {
  return system.showAlert({style, title, text.empty() ? "No additional details are available." : text, buttons});
}

void ZelvoShow(System& system, const std::string& title, const std::string& text, AlertStyle style) {
  Ask(system, style, title, text, {"OK"});
}

}  // namespace zelvo
