#include "art/ArtKeys.h"

#include "art/Crc32.h"
#include "suites/AIUUID.h"

std::string ArtUUID(ArtObject* art) {
  AIUUIDRef uuid = nullptr;
  ai::UnicodeString text;
  if (sAIUUID->GetArtUUID(art, &uuid) != kNoErr) return {};
  if (sAIUUID->GetUUIDText(uuid, &text) != kNoErr) return {};
  return text.as_UTF8();
}

ArtKey ArtCRC(ArtObject* art) {
  const std::string uuid = ArtUUID(art);
  return uuid.empty() ? kNoArtKey : static_cast<ArtKey>(CRC32(uuid));
}
