#pragma once
#include <cstddef>
#include <istream>
#include <ostream>

#include "System.h"

namespace zelvo {

// An alert on a terminal: writes "alert STYLE: TITLE", the text and "buttons: A | B", then reads
// lines until one names a button by its title. The end of input chooses the last button; an alert
// with one button reads nothing.
std::size_t AskOnStreams(const Alert& alert, std::istream& answers, std::ostream& screen);

}  // namespace zelvo
