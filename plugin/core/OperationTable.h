// The one table of request names. Every road (panel events, script messages, batches) finds its
// operation here; adding a request is adding a row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "LegacyListeners.h"
#include "UnicodeString.h"
#include "base/TolvUtilsPlugin.h"

using Operation = Reply (*)(TolvUtilsPlugin& plugin, const Request& request);
// A legacy XML listener's work: the event's data text in, the result text out (LegacyListeners.h).
using LegacyOperation = ai::UnicodeString (*)(TolvUtilsPlugin& plugin, const ai::UnicodeString& data);

// How the panel listener of a row prepares the call.
enum class PanelListener : uint8_t {
  Common,                 // push context, set the undo kind, call, answer
  KindKept,               // as Common without setting the undo kind
  OpensContext,           // opens the undo context, then sets kind 0 itself
  ClosesContextKindKept,  // closes the undo context; no undo kind
  ClosesContextThenKind,  // closes the undo context after the push, then sets the undo kind
  NoContext,              // neither context nor undo kind
  TagNotifyOn,            // only switches tag notification on; answered only by a refusal
  TagNotifyOff,           // only switches tag notification off; answered only by a refusal
  ElectionFirst,          // the version listener: election messages are not answered
  StartupAnswer,          // panelready: answered with the start-up event
  LegacyXml,              // push context, no undo kind, run the row's legacy operation; the
                          // legacy reply goes to the plug-in's own extension id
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
  bool structureChanging;            // a batch switches to the live art walk after it
  bool layerToggle;                  // a batch redraw also toggles the first layer's visibility
  LegacyOperation legacy = nullptr;  // what a LegacyXml listener runs
};

namespace operation_table {

// Adapts a member operation to the table's function type.
template <Reply (TolvUtilsPlugin::*Member)(const Request&)>
Reply Call(TolvUtilsPlugin& plugin, const Request& request) {
  return (plugin.*Member)(request);
}

// The duplicate request copies; z-order copies and then removes the sources.
template <bool Move>
Reply CallDuplicate(TolvUtilsPlugin& plugin, const Request& request) {
  return plugin.DuplicateObjects(request, Move);
}

using enum PanelListener;
using enum ScriptEntry;
using enum BatchEntry;

inline constexpr OperationRow kRows[] = {
    // name, operation, panel listener, script, batch, structure changing, layer toggle[, legacy operation]
    {"panelready", nullptr, StartupAnswer, NotOnScript, NotInBatch, false, false},
    {"setTags", Call<&TolvUtilsPlugin::setTags>, Common, ScriptRowAppend, BatchRow, false, false},
    {"getTags", Call<&TolvUtilsPlugin::getTags>, KindKept, ScriptRow, BatchRow, false, false},
    {"tagNotify", Call<&TolvUtilsPlugin::TagNotify>, KindKept, ScriptRow, BatchRow, false, false},
    {"tagNotifyOn", nullptr, TagNotifyOn, ScriptInline, NotInBatch, false, false},
    {"tagNotifyOff", nullptr, TagNotifyOff, ScriptInline, NotInBatch, false, false},
    {"getAllTags", Call<&TolvUtilsPlugin::GetAllTags>, KindKept, ScriptRow, BatchRow, false, false},
    {"getByTags", Call<&TolvUtilsPlugin::GetByTags>, KindKept, ScriptRow, BatchRow, false, false},
    {"selectByTags", Call<&TolvUtilsPlugin::SelectByTags>, Common, ScriptRowAppend, BatchRow, false, false},
    {"validateTagSearches", Call<&TolvUtilsPlugin::ValidateSearchStrings>, KindKept, ScriptRow, BatchRow, false, false},
    {"removeTags", Call<&TolvUtilsPlugin::RemoveTags>, Common, ScriptRowAppend, BatchRow, false, false},
    {"removeTagsSelected", Call<&TolvUtilsPlugin::RemoveTagsSelected>, Common, ScriptRowAppend, BatchRow, false, false},
    {"rotate", Call<&TolvUtilsPlugin::RotateObjects>, Common, ScriptRowAppend, BatchRow, false, false},
    {"translate", Call<&TolvUtilsPlugin::TranslateObjects>, Common, ScriptRowAppend, BatchRow, false, false},
    {"transform", Call<&TolvUtilsPlugin::TransformObjects>, Common, ScriptRowAppend, BatchRow, false, false},
    {"duplicate", CallDuplicate<false>, Common, ScriptInline, BatchInline, true, true},
    {"z-order", CallDuplicate<true>, Common, ScriptInline, BatchInline, true, true},
    {"startContext", Call<&TolvUtilsPlugin::StartContext>, OpensContext, ScriptInline, NotInBatch, false, false},
    {"undoChanges", Call<&TolvUtilsPlugin::UndoAllChanges>, ClosesContextKindKept, ScriptInline, NotInBatch, false,
     false},
    {"listUndoPoints", Call<&TolvUtilsPlugin::ListUndoPoints>, Common, ScriptRowAppend, NotInBatch, false, false},
    {"place", Call<&TolvUtilsPlugin::PlaceFile>, Common, ScriptRowAppend, BatchRow, true, true},
    {"testTokens", Call<&TolvUtilsPlugin::TestTokens>, Common, NotOnScript, NotInBatch, false, false},
    {"tagsToName", Call<&TolvUtilsPlugin::TagsToName>, Common, ScriptRowAppend, BatchRow, false, false},
    {"nameToTags", Call<&TolvUtilsPlugin::NameToTags>, Common, ScriptRowAppend, BatchRow, false, false},
    {"getGraphicStyle", Call<&TolvUtilsPlugin::GetGraphicStyle>, Common, ScriptRowAppend, BatchRow, false, false},
    {"editGraphicStyle", Call<&TolvUtilsPlugin::EditGraphicStyle>, Common, ScriptRowAppend, BatchRow, false, false},
    {"createGraphicStyle", Call<&TolvUtilsPlugin::CreateGraphicStyle>, Common, ScriptRowAppend, BatchRow, false, false},
    {"makeSwatch", Call<&TolvUtilsPlugin::MakeSwatch>, Common, ScriptRowAppend, BatchRow, false, false},
    {"reduceToBasicAppearance", Call<&TolvUtilsPlugin::ReduceToBasicAppearance>, Common, ScriptRowAppend, BatchRow,
     false, false},
    {"copyToDictionary", Call<&TolvUtilsPlugin::CopyToDictionary>, Common, ScriptRowAppend, BatchRow, false, false},
    {"restoreFromDictionary", Call<&TolvUtilsPlugin::RestoreFromDictionary>, Common, ScriptRowAppend, BatchRow, true,
     false},
    {"getTextStyle", Call<&TolvUtilsPlugin::GetTextStyle>, Common, ScriptRowAppend, BatchRow, false, false},
    {"text", Call<&TolvUtilsPlugin::Text>, Common, ScriptRowAppend, BatchRow, true, false},
    {"editTextStyle", Call<&TolvUtilsPlugin::CreateTextStyle>, Common, ScriptRowAppend, BatchRow, false, false},
    {"checkTextOverset", Call<&TolvUtilsPlugin::CheckTextOverset>, Common, ScriptRowAppend, BatchRow, false, false},
    {"getFontList", Call<&TolvUtilsPlugin::GetFontList>, Common, ScriptRowAppend, BatchRow, false, false},
    {"barcode", Call<&TolvUtilsPlugin::Barcode>, Common, ScriptRowAppend, BatchRow, true, false},
    {"remove", Call<&TolvUtilsPlugin::RemoveObjects>, Common, ScriptRowAppend, BatchRow, true, false},
    {"revert", Call<&TolvUtilsPlugin::Revert>, Common, ScriptRowAppend, BatchRow, true, false},
    {"arrange", Call<&TolvUtilsPlugin::Arrange>, Common, ScriptRowAppend, BatchRow, true, false},
    {"version", Call<&TolvUtilsPlugin::Version>, ElectionFirst, ScriptRowAppend, BatchRow, false, false},
    {"outlineText", Call<&TolvUtilsPlugin::OutlineText>, Common, ScriptRowAppend, BatchRow, true, false},
    {"getObjectAttributes", Call<&TolvUtilsPlugin::GetObjectAttributes>, Common, ScriptRowAppend, BatchRow, false,
     false},
    {"setObjectAttributes", Call<&TolvUtilsPlugin::SetObjectAttributes>, Common, ScriptRowAppend, BatchRow, false,
     false},
    {"setDocumentColorMode", Call<&TolvUtilsPlugin::SetDocumentColorMode>, Common, ScriptRowAppend, BatchRow, false,
     false},
    {"getDocumentUnits", Call<&TolvUtilsPlugin::GetDocumentUnits>, Common, ScriptRowAppend, BatchRow, false, false},
    {"openFile", Call<&TolvUtilsPlugin::OpenFile>, Common, ScriptRowAppend, BatchRow, true, false},
    {"saveFile", Call<&TolvUtilsPlugin::SaveFile>, Common, ScriptRowAppend, BatchRow, false, false},
    {"closeDocument", Call<&TolvUtilsPlugin::CloseDocument>, Common, ScriptRowAppend, BatchRow, true, false},
    {"exportFile", Call<&TolvUtilsPlugin::ExportFile>, ClosesContextThenKind, ScriptInline, BatchRow, false, false},
    {"openCloudFile", Call<&TolvUtilsPlugin::OpenCloudFile>, Common, ScriptRowAppend, BatchRow, false, false},
    {"saveCloudFile", Call<&TolvUtilsPlugin::SaveCloudFile>, Common, ScriptRowAppend, BatchRow, false, false},
    {"copyFile", Call<&TolvUtilsPlugin::Copy_File>, Common, ScriptRowAppend, BatchRow, false, false},
    {"groupObjects", Call<&TolvUtilsPlugin::GroupObjects>, Common, ScriptRowAppend, BatchRow, true, false},
    {"ungroupObjects", Call<&TolvUtilsPlugin::UngroupObjects>, Common, ScriptRowAppend, BatchRow, true, false},
    {"compoundPath", Call<&TolvUtilsPlugin::CompoundPath>, Common, ScriptRowAppend, BatchRow, true, false},
    {"makeCompoundPath", Call<&TolvUtilsPlugin::MakeCompoundPath>, Common, ScriptRowAppend, BatchRow, true, false},
    {"releaseCompoundPath", Call<&TolvUtilsPlugin::ReleaseCompoundPath>, Common, ScriptRowAppend, BatchRow, true,
     false},
    {"clipping", Call<&TolvUtilsPlugin::Clipping>, Common, ScriptRowAppend, BatchRow, true, false},
    {"makeClipGroup", Call<&TolvUtilsPlugin::MakeClipGroup>, Common, ScriptRowAppend, BatchRow, true, false},
    {"releaseClipGroup", Call<&TolvUtilsPlugin::ReleaseClipGroup>, Common, ScriptRowAppend, BatchRow, true, false},
    {"expand", Call<&TolvUtilsPlugin::Expand>, Common, ScriptRowAppend, BatchRow, true, false},
    {"editLayer", Call<&TolvUtilsPlugin::EditLayer>, Common, ScriptRowAppend, BatchRow, true, false},
    {"editArtboards", Call<&TolvUtilsPlugin::EditArtboards>, Common, ScriptRowAppend, BatchRow, true, true},
    {"fitArtboardToBounds", Call<&TolvUtilsPlugin::FitArtboardToBounds>, Common, ScriptRowAppend, BatchRow, false,
     true},
    {"alignObjects", Call<&TolvUtilsPlugin::AlignObjects>, Common, ScriptRowAppend, BatchRow, false, false},
    {"distributeObjects", Call<&TolvUtilsPlugin::DistributeObjects>, Common, ScriptRowAppend, BatchRow, false, false},
    {"pathfinder", Call<&TolvUtilsPlugin::Pathfinder>, Common, ScriptRowAppend, BatchRow, true, false},
    {"cleanDocument", Call<&TolvUtilsPlugin::CleanDocument>, Common, ScriptRowAppend, BatchRow, true, false},
    {"mergeSwatches", Call<&TolvUtilsPlugin::MergeSwatches>, Common, ScriptRowAppend, BatchRow, false, false},
    {"rasterize", Call<&TolvUtilsPlugin::Rasterize>, Common, ScriptRowAppend, BatchRow, true, false},
    {"counters", Call<&TolvUtilsPlugin::ProcessCounters>, Common, ScriptRowAppend, BatchRow, false, false},
    {"batchCall", Call<&TolvUtilsPlugin::BatchCall>, Common, ScriptRowAppend, NotInBatch, false, false},
    {"comment", Call<&TolvUtilsPlugin::Comment>, NoContext, ScriptInline, BatchRow, false, false},
    {"applyPaint", nullptr, LegacyXml, NotOnScript, NotInBatch, false, false, ApplyPaint},
    {"getSymbolList", nullptr, LegacyXml, NotOnScript, NotInBatch, false, false, GetCurrentSymbolList},
    {"getArtStyleList", nullptr, LegacyXml, NotOnScript, NotInBatch, false, false, GetArtStyleList},
};

}  // namespace operation_table

// The rows in the order the panel registers its listeners.
inline constexpr auto& kOperationRows = operation_table::kRows;

// The row of a short name (byte-wise, case-sensitive), or null.
const OperationRow* FindOperationRow(std::string_view name);

inline constexpr std::string_view kEventPrefix = "com.zelvo.event.";
