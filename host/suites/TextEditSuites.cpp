/*
 * Edits story text through a text range: removing it, inserting characters after it, or copying
 * another range after it. Each edit resolves its range with EditableRange before it touches the
 * story that the range points to. Removing and inserting are both replacements made by
 * ReplaceStoryText.
 */
#include "TextEditSuites.h"

#include "TextHandles.h"
#include "model/text/StoryEdits.h"

namespace host {
namespace {

constexpr const char* kEditedRangeSuite = kATETextRangeSuite.name;

}  // namespace

AIErr RemoveRangeText(ATE::TextRangeRef range) {
  if (AIErr err = Fault(kEditedRangeSuite, "Remove")) return err;
  TextRangeObject* live = EditableRange(range);
  if (live == nullptr) return kInvalidHandleErr;
  ReplaceStoryText(*live->story, live->start, live->end, {});
  return kNoErr;
}

AIErr InsertAfterRange(ATE::TextRangeRef range, const char16_t* text, int32_t length) {
  if (AIErr err = Fault(kEditedRangeSuite, "InsertAfter")) return err;
  TextRangeObject* live = EditableRange(range);
  if (live == nullptr) return kInvalidHandleErr;
  // Null text is accepted with length 0, which inserts an empty string.
  if (length < 0 || (text == nullptr && length > 0)) return kBadParameterErr;
  // Start and end are the same position, so nothing is replaced.
  ReplaceStoryText(*live->story, live->end, live->end, std::u16string(text, size_t(length)));
  return kNoErr;
}

AIErr InsertCopyAfterRange(ATE::TextRangeRef range, ATE::TextRangeRef source) {
  if (AIErr err = Fault(kEditedRangeSuite, "InsertCopyAfter")) return err;
  TextRangeObject* live = EditableRange(range);
  // The source is just read, so it has to be live but not editable.
  const TextRangeObject* copied = Live(source);
  if (live == nullptr || copied == nullptr) return kInvalidHandleErr;
  InsertStoryCopy(*live->story, live->end, *copied->story, copied->start, copied->end);
  return kNoErr;
}

}  // namespace host
