// The open documents: counting, listing, making, opening, activating and closing them.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// Open failures: kNotFoundErr for a missing file, kCantOpenErr for a file that is not a document
// this host reads.
inline constexpr AIErr kCantOpenErr = FourCharCode("OPEN");

struct AIDocumentListSuite {
  AIErr (*Count)(int32_t* count);
  AIErr (*GetNthDocument)(int32_t index, AIDocumentHandle* document);  // in the order opened
  // A new document with one layer and one artboard of the size, made current.
  AIErr (*New)(int16_t colorModel, AIReal width, AIReal height, AIDocumentHandle* document);
  // Opens the file and makes it current. A colour model of -1 keeps the file's. A file already
  // open is made current instead, unless it is opened as a copy (an untitled document).
  AIErr (*Open)(const ai::UnicodeString* path, int16_t colorModel, int32_t dialogStatus, bool asCopy,
                AIDocumentHandle* document);
  AIErr (*Activate)(AIDocumentHandle document, bool bringToFront);
  AIErr (*Close)(AIDocumentHandle document);
};

extern const AIDocumentListSuite* sAIDocumentList;
