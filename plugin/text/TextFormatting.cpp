/*
 * Clears the requested local overrides of a text range and then applies the set features, turning
 * text-engine exceptions into false.
 */
#include "TextFormatting.h"

namespace {

bool ClearWholeParagraphs(const ATE::ITextRange& range) {
  ATE::IParagraphsIterator paragraphs = range.GetParagraphsIterator();
  if (paragraphs.IsEmpty()) return false;
  for (; paragraphs.IsNotDone(); paragraphs.Next()) {
    ATE::ITextRange paragraph = paragraphs.Item();
    if (paragraph.IsNull()) continue;
    paragraph.ClearLocalParaFeatures();
    paragraph.ClearLocalCharFeatures();
  }
  return true;
}

}  // namespace

bool FormatTextRange(ATE::ITextRange& range, const TextFeatures& features, bool clearChar, bool clearPara,
                     bool wholeParagraph) {
  try {
    if (wholeParagraph && !ClearWholeParagraphs(range)) return false;
    if (clearPara) range.ClearLocalParaFeatures();
    if (clearChar) range.ClearLocalCharFeatures();
    // Applied last, because clearing afterwards would remove the features just set; when Check
    // finds none to apply, the clearing alone is a success.
    return !features.Check() || features.SetTextFeatures(range);
  } catch (const ATE::Exception&) {
    return false;
  }
}
