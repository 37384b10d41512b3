#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "System.h"

namespace zelvo {

// Shows an alert with these buttons and answers the index of the one chosen. An empty text is
// never shown: a fixed sentence takes its place.
std::size_t Ask(System& system, AlertStyle style, const std::string& title, const std::string& text,
                const std::vector<std::string>& buttons);

// Shows the alert for as long as the condition holds and the user picks its first button (Retry,
// Check Again). True once the condition has cleared, false when the user picks another button.
bool AskWhile(System& system, const std::function<bool()>& holds, AlertStyle style, const std::string& title,
              const std::string& text, const std::vector<std::string>& buttons);

// Shows an alert with the one button "OK".
void ZelvoShow(System& system, const std::string& title, const std::string& text, AlertStyle style);

}  // namespace zelvo
