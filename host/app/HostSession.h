// One run of the host: plug-in copies loaded and started as the host starts them, requests
// delivered on the script and panel roads, notifications and timer ticks, and an orderly end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Application.h"

namespace host {

struct ScriptReply {
  AIErr code = kNoErr;
  bool answered = false;  // some copy wrote output
  std::string output;     // UTF-8
};

class HostSession {
 public:
  HostSession() = default;
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // Opens a document in the native format; it becomes the current one. Throws with a message.
  void Open(const std::string& path);
  // Saves the current document where a shell's `>` would put it (io/OutputFile.h); throws when
  // there is none or it can't be written.
  void SaveCurrent(const std::string& path);
  // Writes a PNG (RGB on white, anti-aliased) of the current document's active artboard, or of the
  // artboard numbered from 1, at the resolution (above 0, finite); throws when there is no
  // document or such board, the image is too large or has a side of no pixel, or it can't be
  // drawn or written.
  void RenderCurrent(const std::string& path, double resolution, std::optional<size_t> artboard = std::nullopt);
  // Writes every action played so far, one JSON line each (runtime/ActionPlays.h), as SaveCurrent
  // writes; throws when it can't be written.
  static void WriteActionLog(const std::string& path);

  // Loads one copy of a plug-in module (a file loaded before gives an independent copy).
  void Load(const std::string& modulePath);
  // Start-up as in the host: start-up message to every copy, then "application started", then
  // "panel set-up complete"; then the fixture tags of the open documents are applied through the
  // plug-in (FixtureTags.h). Returns the start-up codes, one per copy in load order.
  std::vector<AIErr> Start();
  // Shut-down message to every started copy, in reverse load order.
  void Stop();
  // The host reloads a started copy (it keeps its object but re-initialises it).
  AIErr Reload(int copy);

  // A script message to the plug-ins registered under the name (or only to copy `copy`): the
  // copies are asked in load order until one writes output.
  ScriptReply Script(const std::string& selector, const std::string& input, int copy = -1,
                     const std::string& pluginName = "com_zelvo");
  // A panel request event "com.zelvo.event.NAME"; returns the events the plug-ins sent meanwhile.
  std::vector<PanelEvent> Panel(const std::string& name, const std::string* data, const char* extensionId);
  // A notification of the type to every registration; returns the events sent meanwhile.
  std::vector<PanelEvent> Notify(const std::string& type, std::vector<NotifyResult>* results = nullptr);
  std::vector<PanelEvent> AdvanceTicks(int64_t ticks);
  // The user selects exactly the objects of the current document with these UUIDs (each with
  // everything below it; none: nothing selected). Throws for an unknown UUID or no document.
  std::vector<PanelEvent> Select(const std::vector<std::string>& uuids);

  std::vector<PluginObject*> Copies() const;

 private:
  // Runs one piece of plug-in work as one request of the host (one undo step) and returns the
  // events the plug-ins sent meanwhile. When the work changed the selection, the host then tells
  // the plug-ins so, once, as the next request.
  template <typename Action>
  std::vector<PanelEvent> Request(Action action);
  std::vector<PluginObject*> started_;
};

}  // namespace host
