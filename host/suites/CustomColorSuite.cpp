// "AI Custom Color Suite": the current document's custom colours (model/PaintResources.h).
#include "AICustomColor.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/PaintResources.h"

namespace host {
namespace {

// Lets a caller create, read, change, rename, find and delete the custom colours of the current
// document. The functions that take a colour handle, apart from ValidateCustomColor, first go
// through ColorOf, which finds the document and then looks for the colour in its list; the others
// start at CurrentDocumentFor. Errors therefore come in a fixed order: fault, no document, bad
// handle, bad argument. The colours live in the document's customColors list, and the work on them
// is left to the model's functions.
constexpr const char* kCustomColorSuiteName = kAICustomColorSuite.name;

// The current document after the fault check, or the error to answer.
AIErr CurrentDocumentFor(const char* function, DocumentObject** document) {
  if (AIErr err = Fault(kCustomColorSuiteName, function)) return err;
  *document = CurrentDocument();
  // The out pointer is written even when it is null, so a caller must look at the error before
  // using the document.
  return *document != nullptr ? kNoErr : kNoDocumentErr;
}

// A live custom colour of the current document, or the error to answer.
AIErr ColorOf(const char* function, AICustomColorHandle handle, DocumentObject** document, CustomColorObject** color) {
  if (AIErr err = CurrentDocumentFor(function, document)) return err;
  *color = ObjectOf(handle);
  // Being in the current document's list is the test, so a colour of another open document is
  // answered as an invalid handle.
  return (*document)->customColors.Contains(*color) ? kNoErr : kInvalidHandleErr;
}

AIErr NewCustomColor(const AICustomColor* definition, const ai::UnicodeString* name, AICustomColorHandle* color) {
  DocumentObject* document;
  if (AIErr err = CurrentDocumentFor("NewCustomColor", &document)) return err;
  if (definition == nullptr || name == nullptr || color == nullptr || !IsValidDefinition(*definition))
    return kBadParameterErr;
  return AddCustomColor(*document, *definition, name->as_UTF8(), HandleOut(color));
}

AIErr DeleteCustomColor(AICustomColorHandle handle) {
  DocumentObject* document;
  CustomColorObject* color;
  if (AIErr err = ColorOf("DeleteCustomColor", handle, &document, &color)) return err;
  // The use check has to come before the removal, because RemoveResource is called without any
  // further question.
  if (IsCustomColorUsed(*document, *color)) return kResourceInUseErr;
  RemoveResource(*document, document->customColors, *color);
  return kNoErr;
}

AIErr GetCustomColor(AICustomColorHandle handle, AICustomColor* definition) {
  DocumentObject* document;
  CustomColorObject* color;
  if (AIErr err = ColorOf("GetCustomColor", handle, &document, &color)) return err;
  if (definition == nullptr) return kBadParameterErr;
  *definition = color->definition;
  return kNoErr;
}

AIErr SetCustomColor(AICustomColorHandle handle, const AICustomColor* definition) {
  DocumentObject* document;
  CustomColorObject* color;
  if (AIErr err = ColorOf("SetCustomColor", handle, &document, &color)) return err;
  if (definition == nullptr || !IsValidDefinition(*definition)) return kBadParameterErr;
  // Set is given the document so that the change is recorded, which a plain assignment would not
  // do.
  Set(document, color->definition, *definition);
  return kNoErr;
}

AIErr GetCustomColorName(AICustomColorHandle handle, ai::UnicodeString* name) {
  DocumentObject* document;
  CustomColorObject* color;
  if (AIErr err = ColorOf("GetCustomColorName", handle, &document, &color)) return err;
  if (name == nullptr) return kBadParameterErr;
  *name = ai::UnicodeString(color->name);
  return kNoErr;
}

AIErr SetCustomColorName(AICustomColorHandle handle, const ai::UnicodeString* name) {
  DocumentObject* document;
  CustomColorObject* color;
  if (AIErr err = ColorOf("SetCustomColorName", handle, &document, &color)) return err;
  if (name == nullptr) return kBadParameterErr;
  // A rename goes through the model, which may refuse the name; its error is passed on as it is.
  return RenameCustomColor(*document, *color, name->as_UTF8());
}

AIErr FindCustomColor(const ai::UnicodeString* name, AICustomColorHandle* color) {
  DocumentObject* document;
  if (AIErr err = CurrentDocumentFor("FindCustomColor", &document)) return err;
  if (name == nullptr || color == nullptr) return kBadParameterErr;
  *color = document->customColors.Find(name->as_UTF8());
  // A failed search still writes the caller's handle: it is null when the answer is kNotFoundErr.
  return *color != nullptr ? kNoErr : kNotFoundErr;
}

// The name is both input and output: its text on entry is the starting point for the free name
// that replaces it. No colour is created.
AIErr NewCustomColorName(ai::UnicodeString* name) {
  DocumentObject* document;
  if (AIErr err = CurrentDocumentFor("NewCustomColorName", &document)) return err;
  if (name == nullptr) return kBadParameterErr;
  *name = ai::UnicodeString(FreeCustomColorName(*document, name->as_UTF8()));
  return kNoErr;
}

// Searches all open documents, unlike ColorOf, and makes no fault check. With A current and the
// colour in B, this answers true while GetCustomColor answers kInvalidHandleErr.
bool ValidateCustomColor(AICustomColorHandle handle) {
  CustomColorObject* color = ObjectOf(handle);
  for (const auto& document : App().documents.All())
    if (color != nullptr && document->customColors.Contains(color)) return true;
  return false;
}

// The table is filled by position, so its order must follow the declaration of the suite struct.
const AICustomColorSuite kCustomColorSuite = {NewCustomColor,  DeleteCustomColor,  GetCustomColor,
                                              SetCustomColor,  GetCustomColorName, SetCustomColorName,
                                              FindCustomColor, NewCustomColorName, ValidateCustomColor};

}  // namespace

void RegisterCustomColorSuites(SuiteRegistry& registry) { registry.Register(kAICustomColorSuite, &kCustomColorSuite); }

}  // namespace host
