// Undo: how a request's changes enter the history, step tags and positions, and taking back the
// changes of an application context.
//
// A request opens its undo step at its first change: a new step with the undo kind 0, or the
// step before continued with the undo kind 2. The kind holds until a plug-in sets another; a
// document starts with 0. Positions:
// 0 is the step the running request records into, -1 the most recent finished step, -past the
// oldest; +1 the step that redo would redo next, +future the newest undone one.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

enum AIUndoKind : int32_t {
  kStandardUndo = 0,
  kAppendUndo = 2,
};

// Tags and counts are of the current document (kNoDocumentErr without one).
struct AIUndoSuite {
  AIErr (*SetUndoKind)(int32_t kind);
  // Tags the running request's step, opening it (as the undo kind says) when it has none yet.
  AIErr (*SetUndoTag)(const ai::UnicodeString* text, int32_t number);
  AIErr (*CountUndoSteps)(int32_t* past, int32_t* future);
  // The tag text of the step at the position (empty when untagged); kBadParameterErr when there
  // is no step there.
  AIErr (*GetUndoTagAt)(int32_t position, ai::UnicodeString* text);
  // Takes back, in every open document, the changes made since the innermost application
  // context the plug-in pushed began (or, with none open, since the request began).
  AIErr (*UndoChanges)();
  // Takes back the changes made since the most recently ended application context began.
  AIErr (*UndoEndedContextChanges)();
};

extern const AIUndoSuite* sAIUndo;
