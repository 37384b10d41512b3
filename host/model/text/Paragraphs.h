// Walking a story's paragraphs. A paragraph ends after its carriage return (U+000D); the last
// one ends with the text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Story.h"

namespace host {

// The code units [start, end) of the paragraph, its carriage return included; an empty span at
// the end of the text for a paragraph past the last.
std::pair<int32_t, int32_t> ParagraphSpan(const std::u16string& text, int32_t paragraph);

}  // namespace host
