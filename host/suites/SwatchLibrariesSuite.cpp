// "AI Swatch Libraries Suite": the documents the host opened as swatch libraries
// (model/SwatchLibrary.h), after library 0, the current document.
#include <filesystem>

#include "AISwatchLibraries.h"
#include "HostSuites.h"
#include "ModelHandles.h"

namespace host {
namespace {

constexpr const char* kLibrariesSuiteName = kAISwatchLibrariesSuite.name;

// Library 0 is counted even when no document is open, so the count is at least 1; two opened
// libraries make it 3.
int32_t LibraryCount() { return static_cast<int32_t>(App().swatchLibraries.size()) + 1; }

// The library behind a list handle; null for the null list and for a handle of no library.
const SwatchLibraryObject* LibraryOf(AISwatchListRef list) {
  // The handle's object is compared by address with each opened library, and the result comes from
  // the list, not from the handle.
  for (const auto& library : App().swatchLibraries)
    if (library.get() == ObjectOf(list)) return library.get();
  return nullptr;
}

AIErr CountLibraries(int32_t* count) {
  if (AIErr err = Fault(kLibrariesSuiteName, "CountLibraries")) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = LibraryCount();
  return kNoErr;
}

// Index 0 gives the null list, which FindSwatchInList takes as the current document. Index 2 gives
// swatchLibraries[1].
AIErr GetNthLibrary(int32_t index, AISwatchListRef* list) {
  if (AIErr err = Fault(kLibrariesSuiteName, "GetNthLibrary")) return err;
  if (list == nullptr || index < 0 || index >= LibraryCount()) return kBadParameterErr;
  *list = index == 0 ? nullptr : App().swatchLibraries[index - 1].get();
  return kNoErr;
}

AIErr GetNthLibraryName(int32_t index, ai::UnicodeString* name) {
  if (AIErr err = Fault(kLibrariesSuiteName, "GetNthLibraryName")) return err;
  if (name == nullptr || index < 0 || index >= LibraryCount()) return kBadParameterErr;
  // An opened library has its own name, so this branch works without a current document.
  if (index > 0) {
    *name = ai::UnicodeString(App().swatchLibraries[index - 1]->name);
    return kNoErr;
  }
  // Index 0 passes the range check even with no document open, so that case has to be caught here.
  // The name is the file name without folder and extension: "/art/Poster.ai" gives "Poster".
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  *name = ai::UnicodeString(std::filesystem::path(document->filePath).stem().string());
  return kNoErr;
}

AIErr FindSwatchInList(AISwatchListRef list, const ai::UnicodeString* name, AISwatchRef* swatch) {
  if (AIErr err = Fault(kLibrariesSuiteName, "FindSwatchInList")) return err;
  if (name == nullptr || swatch == nullptr) return kBadParameterErr;
  // A null list with no document open leaves this null and ends in kNoDocumentErr, while a list
  // that names no library ends in kInvalidHandleErr.
  const DocumentObject* document = list == nullptr ? CurrentDocument() : nullptr;
  if (list != nullptr) {
    const SwatchLibraryObject* library = LibraryOf(list);
    if (library == nullptr) return kInvalidHandleErr;
    document = library->document.get();
  }
  if (document == nullptr) return kNoDocumentErr;
  *swatch = document->swatches.Find(name->as_UTF8());
  // On a miss the caller's swatch has already been set to null.
  return *swatch != nullptr ? kNoErr : kNotFoundErr;
}

// With just a bool to answer, an error from Fault, a null argument and an unknown name all read as
// false, and the definition stays unwritten. The current document isn't searched.
bool FindLibraryCustomColor(const ai::UnicodeString* name, AICustomColor* definition) {
  if (Fault(kLibrariesSuiteName, "FindLibraryCustomColor") != kNoErr || name == nullptr || definition == nullptr)
    return false;
  // Libraries are searched in list order, so the first one holding the name wins.
  for (const auto& library : App().swatchLibraries) {
    if (const CustomColorObject* color = library->document->customColors.Find(name->as_UTF8())) {
      *definition = color->definition;
      return true;
    }
  }
  return false;
}

const AISwatchLibrariesSuite kSwatchLibrariesSuite = {CountLibraries, GetNthLibrary, GetNthLibraryName,
                                                      FindSwatchInList, FindLibraryCustomColor};

}  // namespace

void RegisterSwatchLibrariesSuites(SuiteRegistry& registry) {
  registry.Register(kAISwatchLibrariesSuite, &kSwatchLibrariesSuite);
}

}  // namespace host
