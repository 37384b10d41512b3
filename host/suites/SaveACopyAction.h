// The host's save-a-copy action, played through the action manager.
#pragma once

#include <vector>

#include "runtime/ActionPlays.h"

namespace host {

// Writes the current document, atomically, to the 'name' path in the format 'frmt' names:
// "PDF File Format", "Adobe Illustrator EPSF", "svg file format" or "Adobe Illustrator Any Format
// Writer" (the native document). Of the rest it honours the PDF's compatibility ('comp'), bleeds
// ('btop', 'bbtm', 'blft', 'brht'), passwords ('usps', 'usrq', 'msps', 'msrq') and permissions
// ('pmpr', 'pmch', 'ebcp'); every other parameter is only recorded.
AIErr PlaySaveACopy(const std::vector<ActionParameter>& parameters);

}  // namespace host
