// ai::ArtboardList and ai::ArtboardProperties: the current document's artboards as wrapper
// objects over the artboard suite, which the plug-in acquires.
#pragma once

#include <cstdint>

#include "AIArtboard.h"

namespace ai {

// One board's properties as read by ArtboardList::GetArtboardProperties; not valid until then.
class ArtboardProperties {
 public:
  bool IsValid() const { return valid_; }
  // The board's rectangle in points; kBadParameterErr for properties that are not valid.
  AIErr GetPosition(AIRealRect& rect) const;
  // kBadParameterErr for properties that are not valid; the host's error when it could not
  // tell the name.
  AIErr GetName(ai::UnicodeString& name) const;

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

  // Inserts a board of the properties (and their name, when it was read) at the index, which
  // answers where it went (-1 or the count: at the end); kBadParameterErr for properties that
  // are not valid.
  AIErr InsertArtboard(const ArtboardProperties& properties, int32_t& index);
  // Deletes the boards first to last, inclusive, in one change; the host keeps at least one.
  AIErr DeleteArtboards(int32_t first, int32_t last);

 private:
  bool open_ = false;
};

}  // namespace ai
