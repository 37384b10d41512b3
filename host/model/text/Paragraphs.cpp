/*
 * Scans from the start of the text for carriage returns, so later paragraphs cost more to find.
 */
#include "Paragraphs.h"

namespace host {

std::pair<int32_t, int32_t> ParagraphSpan(const std::u16string& text, int32_t paragraph) {
  size_t start = 0;
  for (int32_t skipped = 0; skipped < paragraph; ++skipped) {
    const size_t cr = text.find(u'\r', start);
    if (cr == std::u16string::npos) return {int32_t(text.size()), int32_t(text.size())};
    start = cr + 1;
  }
  // In "a\rb", paragraph 0 is [0, 2) and paragraph 1 is [2, 3).
  const size_t cr = text.find(u'\r', start);
  const size_t end = cr == std::u16string::npos ? text.size() : cr + 1;
  return {int32_t(start), int32_t(end)};
}

}  // namespace host
