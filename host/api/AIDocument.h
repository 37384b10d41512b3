// The current document: its file, modified flag, scale, colour model, ruler units, dictionary,
// XMP packet, undo and redo, redraw and writing it to a file.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

enum AIDocumentColorModel : int16_t {
  kDocGrayColor = 0,
  kDocRGBColor = 1,
  kDocCMYKColor = 2,
};

// Ruler units: 1 inches, 2 centimetres, 3 points, 4 picas, 5 millimetres, 6 pixels,
// 8 feet and inches, 9 metres, 10 yards, 11 feet.

// Every call works on the current document and answers kNoDocumentErr without one.
struct AIDocumentSuite {
  AIErr (*GetDocument)(AIDocumentHandle* document);
  // The full path of the document's file (any open document; null: the current one); empty
  // for a document never saved.
  AIErr (*GetDocumentFilePath)(AIDocumentHandle document, ai::UnicodeString* path);
  AIErr (*GetDocumentModified)(bool* modified);
  AIErr (*SetDocumentModified)(bool modified);
  AIErr (*GetDocumentScale)(double* scale);
  AIErr (*GetDocumentColorModel)(int16_t* colorModel);
  AIErr (*SetDocumentColorModel)(int16_t colorModel);
  AIErr (*GetDocumentRulerUnits)(int16_t* units);
  AIErr (*SetDocumentRulerUnits)(int16_t units);
  AIErr (*GetDictionary)(AIDictionaryRef* dictionary);  // released by the caller
  // The packet as UTF-8 text, valid until it changes. A document without a packet of its own
  // answers a minimal one: the wrapper and one empty "rdf:Description" that declares the "dc",
  // "photoshop", "xmp" and "xmpRights" prefixes.
  AIErr (*GetDocumentXMP)(const char** xmp);
  // kBadParameterErr for a null packet.
  AIErr (*SetDocumentXMP)(const char* xmp);
  // One step; kCantHappenErr when there is nothing to undo or redo.
  AIErr (*Undo)();
  AIErr (*Redo)();
  AIErr (*RedrawDocument)();
  // Writes the document in the native format; its own path and modified flag are unchanged.
  AIErr (*WriteDocument)(const ai::UnicodeString* path, const char* fileFormat, bool askForPath);
};

extern const AIDocumentSuite* sAIDocument;
