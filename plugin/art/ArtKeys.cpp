#include "ArtKeys.h"

#include "AIUUID.h"
#include "Crc32.h"

std::string ArtUUID(AIArtHandle art) {
  AIUUIDRef uuid = nullptr;
  ai::UnicodeString text;
  if (sAIUUID->GetArtUUID(art, &uuid) != kNoErr) return {};
  if (sAIUUID->GetUUIDText(uuid, &text) != kNoErr) return {};
  return text.as_UTF8();
}

ArtKey ArtCRC(AIArtHandle art) { return KeyOfUUID(ArtUUID(art)); }

ArtKey KeyOfUUID(const std::string& uuid) { return uuid.empty() ? kNoArtKey : static_cast<ArtKey>(CRC32(uuid)); }
