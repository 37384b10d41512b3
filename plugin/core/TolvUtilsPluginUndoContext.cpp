// The undo kind of a request and the undo-context requests: startContext tags an undo step that
// later requests append to, undoChanges takes the document back to it, listUndoPoints lists the
// tagged steps, and comment answers with its envelope alone.
#include <nlohmann/json.hpp>

#include "AIDictionary.h"
#include "AIDocument.h"
#include "AIUndo.h"
#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"

namespace {

constexpr const char* kContextKey = "com.zelvo.TolvUtils_Tag";

std::string ReadKey(const nlohmann::json& request) {
  std::string key;
  SafeReadFromJSON(request, "key", key);
  return key;
}

// Marks the document as one an undo context was started in; nothing reads the mark back.
bool MarkDocument() {
  AIDictionaryRef dictionary = nullptr;
  if (sAIDocument->GetDictionary(&dictionary) != kNoErr || dictionary == nullptr) return false;
  AIDictKey key = nullptr;
  sAIDictionary->Key(kContextKey, &key);
  bool known = false;
  if (sAIDictionary->IsKnown(dictionary, key, &known) == kNoErr && known) sAIDictionary->DeleteEntry(dictionary, key);
  sAIDictionary->SetBooleanEntry(dictionary, key, true);
  sAIDictionary->Release(dictionary);
  return true;
}

// Moves the document by whole steps: back for a negative count, forward for a positive one.
void MoveInHistory(int32_t steps) {
  for (; steps < 0; ++steps) sAIDocument->Undo();
  for (; steps > 0; --steps) sAIDocument->Redo();
}

// The positions from -past to +future whose tag could be read, with their tag texts.
std::vector<std::pair<int32_t, std::string>> TaggedPositions(int32_t past, int32_t future) {
  std::vector<std::pair<int32_t, std::string>> tags;
  for (int32_t position = -past; position <= future; ++position) {
    ai::UnicodeString text;
    if (sAIUndo->GetUndoTagAt(position, &text) == kNoErr) tags.emplace_back(position, text.as_UTF8());
  }
  return tags;
}

}  // namespace

AIErr TolvUtilsPlugin::SetContext() { return SetUndoKind(undoContextOpen ? kAppendUndo : kStandardUndo); }

AIErr TolvUtilsPlugin::SetUndoKind(int32_t kind) { return sAIUndo->SetUndoKind(kind); }

Reply TolvUtilsPlugin::StartContext(const Request& requestText) {
  const nlohmann::json& request = ParseRequest(requestText);
  nlohmann::json reply = StartReply(request, "startContext");
  std::string tag = ReadKey(request);
  if (tag.empty()) tag = kContextKey;
  const ai::UnicodeString tagText(tag);
  sAIUndo->SetUndoTag(&tagText, 0);
  if (!MarkDocument()) reply["error"] = "Dictionary not found";
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::UndoAllChanges(const Request& requestText) {
  const nlohmann::json& request = ParseRequest(requestText);
  nlohmann::json reply = StartReply(request, "undoChanges");
  const std::string key = ReadKey(request);
  int32_t past = 0, future = 0;
  if (sAIUndo->CountUndoSteps(&past, &future) != kNoErr) {
    reply["error"] = "Can't read the undo history";
    return DumpReply(reply);
  }
  if (key.empty()) {
    // One more than the host counts: the step the running request records into goes too.
    if (past >= 0) MoveInHistory(-(past + 1));
    return DumpReply(reply);
  }
  for (const auto& [position, text] : TaggedPositions(past, future)) {
    if (text != key) continue;
    if (position == 0) break;
    MoveInHistory(position);
    return DumpReply(reply);
  }
  reply["error"] = "Key not found";
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::ListUndoPoints(const Request& requestText) {
  nlohmann::json reply = StartReply(ParseRequest(requestText), "listUndoPoints");
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) {
    reply["error"] = "Document not found";
    return DumpReply(reply);
  }
  int32_t past = 0, future = 0;
  if (sAIUndo->CountUndoSteps(&past, &future) != kNoErr) {
    reply["error"] = "Can't read the undo history";
    return DumpReply(reply);
  }
  nlohmann::json points = nlohmann::json::array();
  for (const auto& [position, text] : TaggedPositions(past, future)) {
    if (!text.empty()) points.push_back({position, text});
  }
  reply["undoPoints"] = points;
  return DumpReply(reply);
}

Reply TolvUtilsPlugin::Comment(const Request& request) {
  return DumpReply(StartReply(ParseRequest(request), "comment"));
}
