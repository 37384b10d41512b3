// Documents kept in the host's cloud storage. A cloud document is named by its cloud information,
// a JSON text whose "path" is "/cloud-content/" followed by the document's path in the storage.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

// Every call fails with kNoCloudErr while the user has no cloud storage.
inline constexpr AIErr kNoCloudErr = FourCharCode("CLD?");

struct AICloudDocumentSuite {
  // The document's cloud information; kNotFoundErr for a document that is not in the cloud.
  AIErr (*GetCloudInfo)(AIDocumentHandle document, ai::UnicodeString* info);
  // Opens the cloud document the information names and makes it current (an open one is made
  // current). kBadParameterErr for information that names no document of the storage.
  AIErr (*OpenCloudDocument)(const ai::UnicodeString* info, AIDocumentHandle* document);
  // Saves the current document, which is in the cloud, where it is.
  AIErr (*SaveCloudDocument)();
  // Saves the current document into the cloud under the name (a path in the storage, without
  // extension; empty: the document's own name); it is then that cloud document.
  AIErr (*SaveToCloud)(const ai::UnicodeString* name);
};

extern const AICloudDocumentSuite* sAICloudDocument;
