/*
 * Copies artboard settings between the host and detached property objects: a read fills a
 * snapshot, the setters change that snapshot alone, and a write hands it back to the host by
 * index. One flag marks a list that opened and another a snapshot that was read, so the working
 * order is Open, read, edit, write. The name travels beside the other properties with its own
 * error code, because the host reads and sets it through separate calls.
 */
#include "ArtboardList.h"

namespace ai {
namespace {

using MarkMember = bool AIArtboardProperties::*;

// The flag of the mark among the properties; null for an unknown mark.
MarkMember MarkFlag(ArtboardProperties::DisplayMarkType mark) {
  // There is no default case, so a value that is not one of the enumerators, such as 3 (1 and 2
  // combined), drops out of the switch to the null return.
  switch (mark) {
    case ArtboardProperties::kCenterMark: return &AIArtboardProperties::showCenter;
    case ArtboardProperties::kCrossHairMark: return &AIArtboardProperties::showCrossHairs;
    case ArtboardProperties::kSafeAreasMark: return &AIArtboardProperties::showSafeAreas;
  }
  return nullptr;
}

}  // namespace

AIErr ArtboardProperties::GetPosition(AIRealRect& rect) const {
  if (!valid_) return kBadParameterErr;
  rect = properties_.rect;
  return kNoErr;
}

AIErr ArtboardProperties::SetPosition(const AIRealRect& rect) {
  if (!valid_) return kBadParameterErr;
  properties_.rect = rect;
  return kNoErr;
}

AIErr ArtboardProperties::GetName(ai::UnicodeString& name) const {
  if (!valid_) return kBadParameterErr;
  // A failed name read is reported here with the host's own code, while the other properties stay
  // readable.
  if (nameError_ != kNoErr) return nameError_;
  name = name_;
  return kNoErr;
}

AIErr ArtboardProperties::SetName(const ai::UnicodeString& name) {
  if (!valid_) return kBadParameterErr;
  name_ = name;
  // Clearing the error makes the new name count, so Update and InsertArtboard pass it on even when
  // the old name could not be read.
  nameError_ = kNoErr;
  return kNoErr;
}

AIErr ArtboardProperties::GetPixelAspectRatio(AIReal& ratio) const {
  if (!valid_) return kBadParameterErr;
  ratio = properties_.pixelAspectRatio;
  return kNoErr;
}

AIErr ArtboardProperties::SetPixelAspectRatio(AIReal ratio) {
  if (!valid_) return kBadParameterErr;
  properties_.pixelAspectRatio = ratio;
  return kNoErr;
}

AIErr ArtboardProperties::GetShowDisplayMark(DisplayMarkType mark, bool& show) const {
  // The mark becomes a member pointer, so one body serves all three flags; it must be tested for
  // null before it is applied.
  const MarkMember flag = MarkFlag(mark);
  if (!valid_ || flag == nullptr) return kBadParameterErr;
  show = properties_.*flag;
  return kNoErr;
}

AIErr ArtboardProperties::SetShowDisplayMark(DisplayMarkType mark, bool show) {
  const MarkMember flag = MarkFlag(mark);
  if (!valid_ || flag == nullptr) return kBadParameterErr;
  properties_.*flag = show;
  return kNoErr;
}

AIErr ArtboardProperties::GetRulerOrigin(AIRealPoint& origin) const {
  if (!valid_) return kBadParameterErr;
  origin = properties_.rulerOrigin;
  return kNoErr;
}

AIErr ArtboardProperties::SetRulerOrigin(const AIRealPoint& origin) {
  if (!valid_) return kBadParameterErr;
  properties_.rulerOrigin = origin;
  return kNoErr;
}

AIErr ArtboardList::Open() {
  int32_t count = 0;
  // The count is thrown away: the call only tests whether the host can answer. A failed Open also
  // closes a list that was open before.
  AIErr err = sAIArtboard->CountArtboards(&count);
  open_ = err == kNoErr;
  return err;
}

AIErr ArtboardList::GetCount(int32_t& count) const {
  if (!open_) return kBadParameterErr;
  return sAIArtboard->CountArtboards(&count);
}

AIErr ArtboardList::GetArtboardProperties(int32_t index, ArtboardProperties& properties) const {
  if (!open_) return kBadParameterErr;
  // Reading into a local object keeps the caller's properties untouched when the host refuses the
  // index.
  ArtboardProperties read;
  if (AIErr err = sAIArtboard->GetArtboardProperties(index, &read.properties_)) return err;
  // A name error does not fail the read; it is stored for GetName and the two writing calls.
  read.nameError_ = sAIArtboard->GetArtboardName(index, &read.name_);
  read.valid_ = true;
  properties = read;
  return kNoErr;
}

AIErr ArtboardList::GetActive(int32_t& index) const {
  if (!open_) return kBadParameterErr;
  return sAIArtboard->GetActiveArtboard(&index);
}

AIErr ArtboardList::SetActive(int32_t index) {
  if (!open_) return kBadParameterErr;
  return sAIArtboard->SetActiveArtboard(index);
}

AIErr ArtboardList::InsertArtboard(const ArtboardProperties& properties, int32_t& index) {
  if (!open_ || !properties.valid_) return kBadParameterErr;
  // Passes null instead of a name that was never read.
  const ai::UnicodeString* name = properties.nameError_ == kNoErr ? &properties.name_ : nullptr;
  return sAIArtboard->InsertArtboard(&properties.properties_, name, &index);
}

AIErr ArtboardList::Update(int32_t index, const ArtboardProperties& properties) {
  if (!open_ || !properties.valid_) return kBadParameterErr;
  // The properties go first, so an error from the name call below leaves them already written.
  if (AIErr err = sAIArtboard->SetArtboardProperties(index, &properties.properties_)) return err;
  if (properties.nameError_ != kNoErr) return kNoErr;
  return sAIArtboard->SetArtboardName(index, &properties.name_);
}

AIErr ArtboardList::DeleteArtboards(int32_t first, int32_t last) {
  if (!open_) return kBadParameterErr;
  return sAIArtboard->DeleteArtboards(first, last);
}

}  // namespace ai
