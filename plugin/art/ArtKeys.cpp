#include "ArtKeys.h"

#include <algorithm>

#include "Crc32.h"

std::string ArtUUID(AIArtHandle art) {
  std::string text;
  ReadArtUUID(art, text);
  return text;
}

void ReadArtUUID(AIArtHandle art, std::string& text) { ReadUUIDText(ArtUUIDRef(art), text); }

AIUUIDRef ArtUUIDRef(AIArtHandle art) {
  AIUUIDRef uuid = nullptr;
  return sAIUUID->GetArtUUID(art, &uuid) == kNoErr ? uuid : nullptr;
}

// UUID texts are ASCII: their UTF-16 units narrow to bytes one for one.
void ReadUUIDText(AIUUIDRef uuid, std::string& text) {
  text.clear();
  ai::UnicodeString unicode;
  if (uuid == nullptr || sAIUUID->GetUUIDText(uuid, &unicode) != kNoErr) return;
  const std::u16string& units = unicode.as_UTF16();
  if (!std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; })) {
    text = unicode.as_UTF8();
    return;
  }
  text.resize(units.size());
  std::transform(units.begin(), units.end(), text.begin(), [](char16_t unit) { return char(unit); });
}

ArtKey ArtCRC(AIArtHandle art) { return KeyOfUUID(ArtUUID(art)); }

ArtKey KeyOfUUID(const std::string& uuid) { return uuid.empty() ? kNoArtKey : static_cast<ArtKey>(CRC32(uuid)); }
