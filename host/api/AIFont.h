// The host's fonts: counted and indexed in the host's font order, each named in several ways.
#pragma once

#include <cstdint>

#include "AITypes.h"
#include "ATEText.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

struct AIFontOpaque;
using AIFontKey = AIFontOpaque*;

// What the general information query tells of a font.
struct AIFontInformation {
  int32_t index = 0;      // its place in the host's font order
  int32_t faceIndex = 0;  // of the face inside its file
};

// A key outside the font list answers kBadParameterErr, and so does a null out-argument. Byte-text
// names are written with a terminating zero into a buffer of `size` bytes; a name that doesn't fit
// is cut to size - 1 bytes.
struct AIFontSuite {
  AIErr (*CountFonts)(int32_t* count);
  AIErr (*IndexFontList)(int32_t index, AIFontKey* font);
  AIErr (*GetFontInfo)(AIFontKey font, AIFontInformation* info);
  AIErr (*GetSystemFontName)(AIFontKey font, char* name, int32_t size);
  AIErr (*GetFullFontName)(AIFontKey font, char* name, int32_t size);
  AIErr (*GetPostScriptFontName)(AIFontKey font, char* name, int32_t size);
  AIErr (*GetFontFamilyUIName)(AIFontKey font, char* name, int32_t size);
  AIErr (*GetFontStyleUIName)(AIFontKey font, char* name, int32_t size);
  AIErr (*GetUserFontUIName)(AIFontKey font, char* name, int32_t size);
  // The family, style and full name; `native` picks the name in the font's own language.
  AIErr (*GetFontFamilyNameUnicode)(AIFontKey font, ai::UnicodeString* name, bool native);
  AIErr (*GetFontStyleNameUnicode)(AIFontKey font, ai::UnicodeString* name, bool native);
  AIErr (*GetFontNameUnicode)(AIFontKey font, ai::UnicodeString* name, bool native);
  // The installed font the text engine's font is, kNotFoundErr when it is none (a document may
  // name a font this host doesn't have); and the text engine's font of an installed font.
  AIErr (*FontFromATEFont)(ATE::FontRef font, AIFontKey* key);
  AIErr (*ATEFontFromFont)(AIFontKey key, ATE::FontRef* font);
};

extern const AIFontSuite* sAIFont;
