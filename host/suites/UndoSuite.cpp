// "AI Undo Suite": the undo kind of the running request, step tags and positions, and taking
// back the changes of application contexts.
#include "AIUndo.h"
#include "HostSuites.h"
#include "ModelHandles.h"

namespace host {
namespace {

constexpr const char* kUndoSuiteName = kAIUndoSuite.name;

// The kind only decides how the request's first change enters the history (UndoHistory.h).
AIErr SetUndoKind(int32_t kind) {
  // A fault reported for this function name ends the call before the kind is looked at or stored.
  if (AIErr err = Fault(kUndoSuiteName, "SetUndoKind")) return err;
  if (kind != kStandardUndo && kind != kAppendUndo) return kBadParameterErr;
  App().documents.Undo().undoKind = kind;
  return kNoErr;
}

// Shared entry of the calls that work on one history. The fault check comes first, then the
// document check, and only then does act judge its arguments, so null arguments without a current
// document give kNoDocumentErr.
template <typename Act>
AIErr WithHistory(const char* function, Act act) {
  if (AIErr err = Fault(kUndoSuiteName, function)) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  return act(document->history);
}

AIErr SetUndoTag(const ai::UnicodeString* text, int32_t number) {
  return WithHistory("SetUndoTag", [&](UndoHistory& history) {
    if (text == nullptr) return kBadParameterErr;
    history.TagCurrentStep(text->as_UTF8(), number);
    return kNoErr;
  });
}

AIErr CountUndoSteps(int32_t* past, int32_t* future) {
  return WithHistory("CountUndoSteps", [&](UndoHistory& history) {
    // Both pointers are checked before either is written, so a refused call leaves both counts
    // untouched.
    if (past == nullptr || future == nullptr) return kBadParameterErr;
    *past = history.PastCount();
    *future = history.FutureCount();
    return kNoErr;
  });
}

AIErr GetUndoTagAt(int32_t position, ai::UnicodeString* text) {
  return WithHistory("GetUndoTagAt", [&](UndoHistory& history) {
    // A position without a tag and a null text give the same error, and the text is not written in
    // either case.
    std::optional<std::string> tag = history.TagAt(position);
    if (!tag || text == nullptr) return kBadParameterErr;
    *text = ai::UnicodeString(*tag);
    return kNoErr;
  });
}

// Every document's history gets the same number, so a sequence has to mean the same moment in all
// of them.
void RevertAllSince(uint64_t sequence) {
  for (const auto& document : App().documents.All()) document->history.RevertSince(sequence);
}

AIErr UndoChanges() {
  if (AIErr err = Fault(kUndoSuiteName, "UndoChanges")) return err;
  // With an innermost context started at 40 and a request started at 25, changes since 40 go;
  // without a context, those since 25.
  RevertAllSince(App().contexts.InnermostStart().value_or(App().documents.RequestStart()));
  return kNoErr;
}

AIErr UndoEndedContextChanges() {
  if (AIErr err = Fault(kUndoSuiteName, "UndoEndedContextChanges")) return err;
  std::optional<uint64_t> start = App().contexts.LastEndedStart();
  // Unlike UndoChanges there is no fallback to the request's start: without an ended context
  // nothing is reverted.
  if (!start) return kCantHappenErr;
  RevertAllSince(*start);
  return kNoErr;
}

// Filled by position, so the order here must follow the member order of AIUndoSuite.
const AIUndoSuite kUndoSuite = {SetUndoKind,  SetUndoTag,  CountUndoSteps,
                                GetUndoTagAt, UndoChanges, UndoEndedContextChanges};

}  // namespace

void RegisterUndoSuites(SuiteRegistry& registry) { registry.Register(kAIUndoSuite, &kUndoSuite); }

}  // namespace host
