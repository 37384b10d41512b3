// ai::ArtboardList and ai::ArtboardProperties: the current document's artboards as wrapper
// objects over the artboard suite, which the plug-in acquires.
#pragma once

#include <cstdint>

#include "AIArtboard.h"

namespace ai {

// One board's properties as read by ArtboardList::GetArtboardProperties; not valid until then.
// Every call answers kBadParameterErr for properties that are not valid. The setters change
// only this object: ArtboardList::Update or InsertArtboard writes it to a board.
class ArtboardProperties {
 public:
  // The display marks a board can show.
  enum DisplayMarkType : uint8_t { kCenterMark = 1, kCrossHairMark = 2, kSafeAreasMark = 4 };

  bool IsValid() const { return valid_; }
  // The board's rectangle in points.
  AIErr GetPosition(AIRealRect& rect) const;
  AIErr SetPosition(const AIRealRect& rect);
  // The host's error when it could not tell the name.
  AIErr GetName(ai::UnicodeString& name) const;
  AIErr SetName(const ai::UnicodeString& name);
  AIErr GetPixelAspectRatio(AIReal& ratio) const;
  AIErr SetPixelAspectRatio(AIReal ratio);
  // kBadParameterErr also for a mark that is none of the three.
  AIErr GetShowDisplayMark(DisplayMarkType mark, bool& show) const;
  AIErr SetShowDisplayMark(DisplayMarkType mark, bool show);
  // The point of the document that the board's rulers count from.
  AIErr GetRulerOrigin(AIRealPoint& origin) const;
  AIErr SetRulerOrigin(const AIRealPoint& origin);

 private:
  friend class ArtboardList;
  AIArtboardProperties properties_;
  ai::UnicodeString name_;
  AIErr nameError_ = kBadParameterErr;
  bool valid_ = false;
};

class ArtboardList {
 public:
  // Opens the current document's list; kNoDocumentErr when no document is open. The other
  // calls answer kBadParameterErr until the list is open.
  AIErr Open();
  bool IsOpen() const { return open_; }

  AIErr GetCount(int32_t& count) const;
  // On failure the properties are left as they were.
  AIErr GetArtboardProperties(int32_t index, ArtboardProperties& properties) const;
  // The index of the active artboard, from 0.
  AIErr GetActive(int32_t& index) const;
  AIErr SetActive(int32_t index);

  // Inserts a board of the properties (and their name, when it was read) at the index, which
  // answers where it went (-1 or the count: at the end); kBadParameterErr for properties that
  // are not valid.
  AIErr InsertArtboard(const ArtboardProperties& properties, int32_t& index);
  // Writes the properties (and their name, when it was read or set) to the board at the index;
  // kBadParameterErr for properties that are not valid.
  AIErr Update(int32_t index, const ArtboardProperties& properties);
  // Deletes the boards first to last, inclusive, in one change; the host keeps at least one.
  AIErr DeleteArtboards(int32_t first, int32_t last);

 private:
  bool open_ = false;
};

}  // namespace ai
