#include "TextEngine.h"

namespace ATE {
namespace detail {

void Check(AIErr error) {
  if (error != kNoErr) throw Exception(error);
}

void AddRef(StoryRef story) { Check(sATEStory->AddRef(story)); }
void Release(StoryRef story) noexcept { sATEStory->Release(story); }
void AddRef(TextRangeRef range) { Check(sATETextRange->AddRef(range)); }
void Release(TextRangeRef range) noexcept { sATETextRange->Release(range); }
void AddRef(ParaFeaturesRef features) { Check(sATEParaFeatures->AddRef(features)); }
void Release(ParaFeaturesRef features) noexcept { sATEParaFeatures->Release(features); }

}  // namespace detail

using detail::Check;

namespace {

ParaFeaturesRef NewParaFeatures() {
  ParaFeaturesRef features = nullptr;
  Check(sATEParaFeatures->New(&features));
  return features;
}

}  // namespace

int32_t ITextRange::GetSize() const {
  int32_t size = 0;
  Check(sATETextRange->GetSize(Checked(), &size));
  return size;
}

int32_t ITextRange::GetContents(char16_t* buffer, int32_t maxLength) const {
  int32_t copied = 0;
  Check(sATETextRange->GetContents(Checked(), buffer, maxLength, &copied));
  return copied;
}

void ITextRange::SetLocalParaFeatures(const IParaFeatures& features) {
  Check(sATETextRange->SetLocalParaFeatures(Checked(), detail::Checked(features.GetRef())));
}

IParaFeatures::IParaFeatures() : Holder(NewParaFeatures()) {}

void IParaFeatures::SetComposerEngine(ComposerEngine engine) {
  Check(sATEParaFeatures->SetComposerEngine(Checked(), engine));
}

void IParaFeatures::SetParagraphDirection(ParagraphDirection direction) {
  Check(sATEParaFeatures->SetParagraphDirection(Checked(), direction));
}

ComposerEngine IParaFeatures::GetComposerEngine(bool* isAssigned) const {
  ComposerEngine engine = kLatinCJKComposer;
  Check(sATEParaFeatures->GetComposerEngine(Checked(), isAssigned, &engine));
  return engine;
}

ParagraphDirection IParaFeatures::GetParagraphDirection(bool* isAssigned) const {
  ParagraphDirection direction = kLeftToRightParagraph;
  Check(sATEParaFeatures->GetParagraphDirection(Checked(), isAssigned, &direction));
  return direction;
}

IStory ITextFrame::GetStory() const {
  StoryRef story = nullptr;
  Check(sATETextFrame->GetStory(Checked(), &story));
  return IStory(story);
}

ITextRange ITextFrame::GetTextRange(bool includeOverflow) const {
  TextRangeRef range = nullptr;
  Check(sATETextFrame->GetTextRange(Checked(), includeOverflow, &range));
  return ITextRange(range);
}

int32_t IStory::CountFrames() const {
  int32_t count = 0;
  Check(sATEStory->CountFrames(Checked(), &count));
  return count;
}

ITextFrame IStory::GetFrame(int32_t index) const {
  TextFrameRef frame = nullptr;
  Check(sATEStory->GetFrame(Checked(), index, &frame));
  return ITextFrame(frame);
}

ITextRange IStory::GetTextRange() const {
  TextRangeRef range = nullptr;
  Check(sATEStory->GetTextRange(Checked(), &range));
  return ITextRange(range);
}

}  // namespace ATE
