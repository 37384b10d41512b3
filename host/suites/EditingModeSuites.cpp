// "AI Isolation Mode" and "AI Pattern Suite": the editing modes of the current document, as it
// was given them (model/Document.h); the stand-in enters and leaves neither mode itself.
#include "AIIsolationMode.h"
#include "AIPattern.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

AIErr GetIsolationModeKind(int32_t* kind) {
  if (AIErr err = Fault(kAIIsolationModeSuite.name, "GetIsolationModeKind")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (kind == nullptr) return kBadParameterErr;
  *kind = document->isolationModeKind;
  return kNoErr;
}

bool IsEditingPattern(ai::UnicodeString* name, AIArtHandle* tile) {
  if (Fault(kAIPatternSuite.name, "IsEditingPattern")) return false;
  if (name != nullptr) *name = ai::UnicodeString();
  if (tile != nullptr) *tile = nullptr;
  DocumentObject* document = CurrentDocument();
  return document != nullptr && document->editingPattern;
}

const AIIsolationModeSuite kIsolationModeSuite = {GetIsolationModeKind};
const AIPatternSuite kPatternSuite = {IsEditingPattern};

}  // namespace

void RegisterEditingModeSuites(SuiteRegistry& registry) {
  registry.Register(kAIIsolationModeSuite, &kIsolationModeSuite);
  registry.Register(kAIPatternSuite, &kPatternSuite);
}

}  // namespace host
