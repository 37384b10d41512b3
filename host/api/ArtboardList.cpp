#include "ArtboardList.h"

namespace ai {

AIErr ArtboardProperties::GetPosition(AIRealRect& rect) const {
  if (!valid_) return kBadParameterErr;
  rect = properties_.rect;
  return kNoErr;
}

AIErr ArtboardProperties::GetName(ai::UnicodeString& name) const {
  if (!valid_) return kBadParameterErr;
  if (nameError_ != kNoErr) return nameError_;
  name = name_;
  return kNoErr;
}

AIErr ArtboardList::Open() {
  int32_t count = 0;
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
  ArtboardProperties read;
  if (AIErr err = sAIArtboard->GetArtboardProperties(index, &read.properties_)) return err;
  read.nameError_ = sAIArtboard->GetArtboardName(index, &read.name_);
  read.valid_ = true;
  properties = read;
  return kNoErr;
}

AIErr ArtboardList::GetActive(int32_t& index) const {
  if (!open_) return kBadParameterErr;
  return sAIArtboard->GetActiveArtboard(&index);
}

AIErr ArtboardList::InsertArtboard(const ArtboardProperties& properties, int32_t& index) {
  if (!open_ || !properties.valid_) return kBadParameterErr;
  const ai::UnicodeString* name = properties.nameError_ == kNoErr ? &properties.name_ : nullptr;
  return sAIArtboard->InsertArtboard(&properties.properties_, name, &index);
}

AIErr ArtboardList::DeleteArtboards(int32_t first, int32_t last) {
  if (!open_) return kBadParameterErr;
  return sAIArtboard->DeleteArtboards(first, last);
}

}  // namespace ai
