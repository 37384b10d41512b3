// The undo kind of a request and the undo-context requests.
#include "core/JsonReaders.h"
#include "core/TolvUtilsPlugin.h"

AIErr TolvUtilsPlugin::SetContext() { return SetUndoKind(undoContextOpen ? 2 : 0); }

AIErr TolvUtilsPlugin::SetUndoKind(int32_t) { return kNoErr; }

std::string TolvUtilsPlugin::Comment(const std::string& request) {
  return DumpReply(StartReply(ParseRequest(request), "comment"));
}
