// The undo kind of a request and the undo-context requests.
#include "core/TolvUtilsPlugin.h"

AIErr TolvUtilsPlugin::SetContext() { return SetUndoKind(undoContextOpen ? 2 : 0); }

AIErr TolvUtilsPlugin::SetUndoKind(int32_t) { return kNoErr; }
