#include "ArtKeys.h"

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

namespace {

// The host's text of a UUID; false for null or when the host cannot tell it.
bool FetchUUIDText(AIUUIDRef uuid, ai::UnicodeString& text) {
  return uuid != nullptr && sAIUUID->GetUUIDText(uuid, &text) == kNoErr;
}

}  // namespace

void ReadUUIDText(AIUUIDRef uuid, std::string& text) {
  text.clear();
  AppendUUIDText(uuid, text);
}

// UUID texts are ASCII: their UTF-16 units narrow to bytes one for one, checked in the same pass.
void AppendUUIDText(AIUUIDRef uuid, std::string& texts) {
  ai::UnicodeString unicode;
  if (!FetchUUIDText(uuid, unicode)) return;
  const std::u16string& units = unicode.as_UTF16();
  const size_t start = texts.size();
  texts.resize(start + units.size());
  char* narrowed = texts.data() + start;
  char16_t bits = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    bits |= units[i];
    narrowed[i] = char(units[i]);
  }
  if (bits < 0x80) return;
  texts.resize(start);
  texts += unicode.as_UTF8();
}

ArtKey ArtCRC(AIArtHandle art) { return KeyOfUUID(ArtUUID(art)); }

ArtKey KeyOfUUID(std::string_view uuid) { return uuid.empty() ? kNoArtKey : static_cast<ArtKey>(CRC32(uuid)); }
