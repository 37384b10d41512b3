// removeTagSelected: the legacy removal of a host tag from the selected art.
#include "AITag.h"
#include "LegacyPaint.h"
#include "LegacyXml.h"
#include "TolvUtilsPlugin.h"
#include "art/ArtEnumeration.h"

// The tag removed is the one named by the whole list text, so a list of several names picks the
// art by its items but removes only a tag named like the list itself. An object without that
// tag is left as it is.
ai::UnicodeString TolvUtilsPlugin::removeTagSelected(const ai::UnicodeString& tagList) {
  const std::string tagName = tagList.as_UTF8();
  for (AIArtHandle art : QueryMatchingArt(kSelectedArtSpec)) {
    if (!IsNonGroupArt(art) || hasNamedTag(art, tagList) <= 0) continue;
    sAITag->RemoveTag(art, tagName.c_str());
  }
  return LegacyAnswer("true");
}
