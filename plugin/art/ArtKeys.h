// Art keys: a stable integer per art object, the CRC32 of its UUID text.
#pragma once

#include <string>
#include <string_view>

#include "AITypes.h"
#include "AIUUID.h"
#include "ArtKeySet.h"

// The object's key; kNoArtKey when it has no UUID or the host cannot tell it.
ArtKey ArtCRC(AIArtHandle art);
// The key of a UUID text; kNoArtKey for an empty text.
ArtKey KeyOfUUID(std::string_view uuid);
// The text of the object's UUID; empty when it has none or the host cannot tell it.
std::string ArtUUID(AIArtHandle art);
// The same into `text`, whose room is reused: a reader of many objects passes one string.
void ReadArtUUID(AIArtHandle art, std::string& text);
// The object's UUID, which names the same text for the whole run; null when the host cannot
// tell it.
AIUUIDRef ArtUUIDRef(AIArtHandle art);
// The text of a UUID into `text`, whose room is reused; empty for null or when the host cannot
// tell it.
void ReadUUIDText(AIUUIDRef uuid, std::string& text);
// The same appended to `texts`: a reader of many UUIDs keeps them all in one string.
void AppendUUIDText(AIUUIDRef uuid, std::string& texts);
