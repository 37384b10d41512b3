// The text engine's range edits.
#include "TextEngine.h"

namespace ATE {

using detail::Check;

void ITextRange::Remove() { Check(sATETextRange->Remove(Checked())); }

void ITextRange::InsertAfter(const ai::UnicodeString& text) {
  const std::u16string& units = text.as_UTF16();
  // The length is passed in UTF-16 code units, not characters, so one stored as a surrogate pair
  // counts as two. An empty text passes 0.
  Check(sATETextRange->InsertAfter(Checked(), units.data(), static_cast<int32_t>(units.size())));
}

void ITextRange::InsertAfter(const ITextRange& source) {
  Check(sATETextRange->InsertCopyAfter(Checked(), source.Checked()));
}

}  // namespace ATE
