// The edits of "ATE TextRange Suite" (listed in its table in TextSuites.cpp).
#pragma once

#include "ATEText.h"

namespace host {

AIErr RemoveRangeText(ATE::TextRangeRef range);
AIErr InsertAfterRange(ATE::TextRangeRef range, const char16_t* text, int32_t length);
AIErr InsertCopyAfterRange(ATE::TextRangeRef range, ATE::TextRangeRef source);

}  // namespace host
