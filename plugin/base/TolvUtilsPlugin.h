// The plug-in object: one per loaded copy, reached through gPlugin. Every request the plug-in
// serves is one of its member functions: a request in (JSON text, or a batch item already parsed),
// the reply's JSON text out.
#pragma once

#include <memory>
#include <string>

#include "Plugin.h"
#include "Reply.h"
#include "Request.h"
#include "UnicodeString.h"

class Counters;
class TolvPanelController;

class TolvUtilsPlugin : public Plugin {
 public:
  explicit TolvUtilsPlugin(SPPluginRef pluginRef);
  ~TolvUtilsPlugin() override;

  // Life cycle.
  AIErr StartupPlugin(SPInterfaceMessage* message) override;
  AIErr PostStartupPlugin() override;
  AIErr ShutdownPlugin(SPInterfaceMessage* message) override;
  AIErr SetGlobal(Plugin* plugin) override;
  // Script messages; every other caller goes to the base.
  AIErr Message(const char* caller, const char* selector, void* message) override;
  AIErr Notify(AINotifierMessage* message) override;
  AIErr GoTimer(AITimerMessage* message) override;
  static AIErr AcquirePostStartupSuites();
  static AIErr ReleasePostStartupSuites();

  // Election of one active copy among several loaded ones.
  AIErr RunVersionElection();
  // True when the text was an election message (acted on or ignored); false for a version
  // request, which the caller then answers.
  bool HandleVersionElection(const std::string& text, const char* extensionId);

  // Sets the host's undo kind for the request about to run: appending while an undo context
  // is open, a step of its own otherwise.
  AIErr SetContext();
  AIErr SetUndoKind(int32_t kind);

  // Operations.
  // Tag requests (tags/TolvUtilsPluginTags.cpp, tags/TolvUtilsPluginTagSearchRequests.cpp).
  Reply setTags(const Request& request);
  Reply getTags(const Request& request);
  Reply GetAllTags(const Request& request);
  Reply TagNotify(const Request& request);
  Reply GetByTags(const Request& request);
  Reply SelectByTags(const Request& request);
  Reply ValidateSearchStrings(const Request& request);
  Reply RemoveTags(const Request& request);
  Reply RemoveTagsSelected(const Request& request);
  // Art copies in the art dictionary (tags/TolvUtilsPluginArtDictionary.cpp).
  Reply CopyToDictionary(const Request& request);
  Reply RestoreFromDictionary(const Request& request);
  // Art names and tags (tags/TolvUtilsPluginArtNames.cpp).
  Reply TagsToName(const Request& request);
  Reply NameToTags(const Request& request);
  // Geometry requests (structure/TolvUtilsPluginTransform.cpp, TolvUtilsPluginRotateTranslate.cpp,
  // TolvUtilsPluginAlign.cpp, TolvUtilsPluginDistribute.cpp).
  Reply TransformObjects(const Request& request);
  Reply RotateObjects(const Request& request);
  Reply TranslateObjects(const Request& request);
  Reply AlignObjects(const Request& request);
  Reply DistributeObjects(const Request& request);
  // Swatch requests (styles/TolvUtilsPluginMakeSwatch.cpp, styles/TolvUtilsPluginCleanDocument.cpp,
  // styles/TolvUtilsPluginMergeSwatches.cpp).
  Reply MakeSwatch(const Request& request);
  Reply CleanDocument(const Request& request);
  Reply MergeSwatches(const Request& request);
  // Appearances (styles/TolvUtilsPluginGetGraphicStyle.cpp,
  // styles/TolvUtilsPluginEditGraphicStyle.cpp, styles/TolvUtilsPluginCreateGraphicStyle.cpp,
  // styles/TolvUtilsPluginReduceToBasicAppearance.cpp).
  Reply GetGraphicStyle(const Request& request);
  Reply EditGraphicStyle(const Request& request);
  Reply CreateGraphicStyle(const Request& request);
  Reply ReduceToBasicAppearance(const Request& request);
  // Whole-object attributes (styles/TolvUtilsPluginObjectAttributes.cpp).
  Reply GetObjectAttributes(const Request& request);
  Reply SetObjectAttributes(const Request& request);
  // The counters request (export/CountersRequest.cpp).
  Reply ProcessCounters(const Request& request);
  // Documents, artboards or art written to files named by templates (export/TolvUtilsPluginExport.cpp).
  Reply ExportFile(const Request& request);
  // Art found by tags turned into one raster (export/TolvUtilsPluginRasterize.cpp).
  Reply Rasterize(const Request& request);
  // A barcode drawn as art and placed into tagged targets (barcode/TolvUtilsPluginBarcode.cpp).
  Reply Barcode(const Request& request);
  // The plug-in's version (document/TolvUtilsPluginVersion.cpp).
  Reply Version(const Request& request);
  // Document settings (document/TolvUtilsPluginDocumentSettings.cpp).
  Reply GetDocumentUnits(const Request& request);
  Reply SetDocumentColorMode(const Request& request);
  // Documents and their files (document/TolvUtilsPluginOpenSave.cpp,
  // document/TolvUtilsPluginCloudAndCopy.cpp).
  Reply OpenFile(const Request& request);
  Reply Revert(const Request& request);
  Reply SaveFile(const Request& request);
  Reply CloseDocument(const Request& request);
  Reply OpenCloudFile(const Request& request);
  Reply SaveCloudFile(const Request& request);
  Reply Copy_File(const Request& request);
  // Text requests (text/TolvUtilsPluginText.cpp, text/TolvUtilsPluginGetTextStyle.cpp,
  // text/TolvUtilsPluginEditTextStyle.cpp, text/TolvUtilsPluginCheckTextOverset.cpp,
  // text/TolvUtilsPluginFontList.cpp).
  Reply Text(const Request& request);
  Reply GetTextStyle(const Request& request);
  Reply CreateTextStyle(const Request& request);
  Reply CheckTextOverset(const Request& request);
  Reply GetFontList(const Request& request);
  // Layers (document/TolvUtilsPluginEditLayer.cpp).
  Reply EditLayer(const Request& request);
  // Copies of art, and moves when `move` (structure/TolvUtilsPluginDuplicate.cpp).
  Reply DuplicateObjects(const Request& request, bool move);
  // Structure requests (structure/TolvUtilsPluginRemoveArrange.cpp, TolvUtilsPluginOutlineText.cpp,
  // TolvUtilsPluginPathfinder.cpp, TolvUtilsPluginGrouping.cpp, TolvUtilsPluginCompoundPath.cpp,
  // TolvUtilsPluginClipping.cpp, TolvUtilsPluginExpand.cpp).
  Reply RemoveObjects(const Request& request);
  Reply Arrange(const Request& request);
  Reply OutlineText(const Request& request);
  Reply Pathfinder(const Request& request);
  Reply GroupObjects(const Request& request);
  Reply UngroupObjects(const Request& request);
  Reply CompoundPath(const Request& request);
  Reply MakeCompoundPath(const Request& request);
  Reply ReleaseCompoundPath(const Request& request);
  Reply Clipping(const Request& request);
  Reply MakeClipGroup(const Request& request);
  Reply ReleaseClipGroup(const Request& request);
  Reply Expand(const Request& request);
  // Files, symbols, text or art put into containers, or placed once
  // (document/TolvUtilsPluginPlace.cpp).
  Reply PlaceFile(const Request& request);
  // Artboards (document/TolvUtilsPluginEditArtboards.cpp, document/TolvUtilsPluginFitArtboard.cpp).
  Reply EditArtboards(const Request& request);
  Reply FitArtboardToBounds(const Request& request);
  Reply TestTokens(const Request& request);
  Reply StartContext(const Request& request);
  Reply UndoAllChanges(const Request& request);
  Reply ListUndoPoints(const Request& request);
  Reply BatchCall(const Request& request);
  // Answers with the envelope alone: lets a caller mark a point in a batch or a log.
  Reply Comment(const Request& request);

  // Legacy XML requests of the panel (the text form of LegacyXml.h).
  // Paints the stroke and fill of the art that carries one of the parameters' host tags;
  // answers the tag text, or "false" when the parameters can't be painted in full.
  ai::UnicodeString applyPaint(const ai::UnicodeString& parameters);
  // The current document's symbol names, separated by ",".
  ai::UnicodeString getSymbolList();
  // The current document's named graphic styles as quoted names separated by ","; "false" when
  // they can't be counted.
  ai::UnicodeString getArtStyleList();
  // Members of the same family that no listener calls.
  // The application's live effects as quoted names separated by ","; "false" when they can't be
  // counted.
  ai::UnicodeString getLiveEffectList();
  // Removes, from every selected object that is not a group and carries a host tag named by one
  // of the list's items, the host tag named by the whole list text; answers "true".
  ai::UnicodeString removeTagSelected(const ai::UnicodeString& tagList);
  // Removes the 0-based n-th paint field (fill or stroke) from the art's style; "true", or
  // "false" for a group, a style that can't be read, parsed or rebuilt, or an index outside the
  // fields. A style the parser doesn't understand completely is left alone and answers "true".
  ai::UnicodeString removeNthPaint(AIArtHandle art, int32_t index);
  // The art's paint fields in order, as "{'paints':['fill','stroke']}"; "{'paint':[]}" for a
  // style the parser doesn't understand completely; "false" for a group or a style that can't be
  // read or parsed.
  ai::UnicodeString getFillsAndStrokes(AIArtHandle art);

  // Re-initialises the object in place when the host reloads the plug-in.
  void ResetForReload();

  bool tagNotifyEnabled = true;
  bool undoContextOpen = false;
  uint64_t extensionUID = 0;
  // Export code reaches them through PluginCounters (export/PluginCounters.h).
  std::unique_ptr<Counters> counters;
  AITimerHandle electionTimer = nullptr;
  bool activeInstance = true;
  std::string instanceUUID;
  std::unique_ptr<TolvPanelController> panelController;
  AINotifierHandle brightnessNotifier = nullptr;
  AINotifierHandle panelSetupNotifier = nullptr;
  AINotifierHandle appShutdownNotifier = nullptr;
  AINotifierHandle symbolListNotifier = nullptr;
  AINotifierHandle selectionNotifier = nullptr;
};

extern TolvUtilsPlugin* gPlugin;

inline constexpr const char* kPluginName = "com_zelvo";
inline constexpr const char* kSymbolListNotifier = "GetSymbolListNotifier";
