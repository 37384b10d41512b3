// The one table of request names. Every road (panel events, script messages, batches) finds its
// operation here; adding a request is adding a row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TolvUtilsPlugin.h"

using Operation = std::string (*)(TolvUtilsPlugin& plugin, const std::string& request);

// How the panel listener of a row prepares the call.
enum class PanelListener : uint8_t {
  Common,                 // push context, set the undo kind, call, answer
  KindKept,               // as Common without setting the undo kind
  OpensContext,           // opens the undo context, then sets kind 0 itself
  ClosesContextKindKept,  // closes the undo context; no undo kind
  ClosesContextThenKind,  // closes the undo context after the push, then sets the undo kind
  NoContext,              // neither context nor undo kind
  TagNotifyOn,            // only switches tag notification on; no answer
  TagNotifyOff,           // only switches tag notification off; no answer
  ElectionFirst,          // the version listener: election messages are not answered
  StartupAnswer,          // panelready: answered with the start-up event
};

// How a script message of the name is served.
enum class ScriptEntry : uint8_t {
  NotOnScript,      // unknown on the script road
  ScriptRow,        // table row: the operation is called without setting the undo kind
  ScriptRowAppend,  // table row: the undo kind is set first
  ScriptInline,     // handled by the script road itself, by name
};

// How a batch item of the name is served.
enum class BatchEntry : uint8_t {
  NotInBatch,   // unknown in a batch
  BatchRow,     // table row
  BatchInline,  // handled by the batch itself, by name
};

struct OperationRow {
  std::string_view name;
  Operation operation;  // null where the road does the work itself
  PanelListener panel;
  ScriptEntry script;
  BatchEntry batch;
  bool structureChanging;  // a batch switches to the live art walk after it
  bool layerToggle;        // a batch redraw also toggles the first layer's visibility
};

namespace operation_table {

// Adapts a member operation to the table's function type.
template <std::string (TolvUtilsPlugin::*Member)(const std::string&)>
std::string Call(TolvUtilsPlugin& plugin, const std::string& request) {
  return (plugin.*Member)(request);
}

using enum PanelListener;
using enum ScriptEntry;
using enum BatchEntry;

inline constexpr OperationRow kRows[] = {
    // name, operation, panel listener, script, batch, structure changing, layer toggle
    {"panelready", nullptr, StartupAnswer, NotOnScript, NotInBatch, false, false},
    {"tagNotifyOn", nullptr, TagNotifyOn, ScriptInline, NotInBatch, false, false},
    {"tagNotifyOff", nullptr, TagNotifyOff, ScriptInline, NotInBatch, false, false},
    {"startContext", Call<&TolvUtilsPlugin::StartContext>, OpensContext, ScriptInline, NotInBatch, false, false},
    {"undoChanges", Call<&TolvUtilsPlugin::UndoAllChanges>, ClosesContextKindKept, ScriptInline, NotInBatch, false, false},
    {"listUndoPoints", Call<&TolvUtilsPlugin::ListUndoPoints>, Common, ScriptRowAppend, NotInBatch, false, false},
    {"testTokens", Call<&TolvUtilsPlugin::TestTokens>, Common, NotOnScript, NotInBatch, false, false},
    {"version", Call<&TolvUtilsPlugin::Version>, ElectionFirst, ScriptRowAppend, BatchRow, false, false},
    {"counters", Call<&TolvUtilsPlugin::ProcessCounters>, Common, ScriptRowAppend, BatchRow, false, false},
    {"batchCall", Call<&TolvUtilsPlugin::BatchCall>, Common, ScriptRowAppend, NotInBatch, false, false},
    {"comment", Call<&TolvUtilsPlugin::Comment>, NoContext, ScriptInline, BatchRow, false, false},
};

}  // namespace operation_table

// The rows in the order the panel registers its listeners.
inline constexpr auto& kOperationRows = operation_table::kRows;

// The row of a short name (byte-wise, case-sensitive), or null.
const OperationRow* FindOperationRow(std::string_view name);

inline constexpr std::string_view kEventPrefix = "com.zelvo.event.";
