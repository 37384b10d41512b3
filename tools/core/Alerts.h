#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "System.h"

namespace zelvo {

// Shows an alert with these buttons and answers the index of the one chosen. An empty text is
// never shown: a fixed sentence takes its place.
std::size_t Ask(System& system, AlertStyle style, const std::string& title, const std::string& text,
                const std::vector<std::string>& buttons);

// Shows an alert with the one button "OK".
void ZelvoShow(System& system, const std::string& title, const std::string& text, AlertStyle style);

}  // namespace zelvo
