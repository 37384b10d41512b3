// The plug-in object: one per loaded copy, reached through gPlugin. Every request the plug-in
// serves is one of its member functions, request JSON text in, reply JSON text out.
#pragma once

#include <memory>
#include <string>

#include "Plugin.h"
#include "UnicodeString.h"
#include "export/Counters.h"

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
  std::string setTags(const std::string& request);
  std::string getTags(const std::string& request);
  std::string GetAllTags(const std::string& request);
  std::string TagNotify(const std::string& request);
  std::string GetByTags(const std::string& request);
  std::string SelectByTags(const std::string& request);
  std::string ValidateSearchStrings(const std::string& request);
  std::string RemoveTags(const std::string& request);
  std::string RemoveTagsSelected(const std::string& request);
  // Art copies in the art dictionary (tags/TolvUtilsPluginArtDictionary.cpp).
  std::string CopyToDictionary(const std::string& request);
  std::string RestoreFromDictionary(const std::string& request);
  // Art names and tags (tags/TolvUtilsPluginArtNames.cpp).
  std::string TagsToName(const std::string& request);
  std::string NameToTags(const std::string& request);
  // Geometry requests (structure/TolvUtilsPluginTransform.cpp, TolvUtilsPluginRotateTranslate.cpp,
  // TolvUtilsPluginAlign.cpp, TolvUtilsPluginDistribute.cpp).
  std::string TransformObjects(const std::string& request);
  std::string RotateObjects(const std::string& request);
  std::string TranslateObjects(const std::string& request);
  std::string AlignObjects(const std::string& request);
  std::string DistributeObjects(const std::string& request);
  // Swatch requests (styles/TolvUtilsPluginMakeSwatch.cpp, styles/TolvUtilsPluginCleanDocument.cpp,
  // styles/TolvUtilsPluginMergeSwatches.cpp).
  std::string MakeSwatch(const std::string& request);
  std::string CleanDocument(const std::string& request);
  std::string MergeSwatches(const std::string& request);
  // Appearances (styles/TolvUtilsPluginGetGraphicStyle.cpp,
  // styles/TolvUtilsPluginEditGraphicStyle.cpp, styles/TolvUtilsPluginCreateGraphicStyle.cpp,
  // styles/TolvUtilsPluginReduceToBasicAppearance.cpp).
  std::string GetGraphicStyle(const std::string& request);
  std::string EditGraphicStyle(const std::string& request);
  std::string CreateGraphicStyle(const std::string& request);
  std::string ReduceToBasicAppearance(const std::string& request);
  // Whole-object attributes (styles/TolvUtilsPluginObjectAttributes.cpp).
  std::string GetObjectAttributes(const std::string& request);
  std::string SetObjectAttributes(const std::string& request);
  // The counters request (export/CountersRequest.cpp).
  std::string ProcessCounters(const std::string& request);
  // Documents, artboards or art written to files named by templates (export/TolvUtilsPluginExport.cpp).
  std::string ExportFile(const std::string& request);
  // Art found by tags turned into one raster (export/TolvUtilsPluginRasterize.cpp).
  std::string Rasterize(const std::string& request);
  // A barcode drawn as art and placed into tagged targets (barcode/TolvUtilsPluginBarcode.cpp).
  std::string Barcode(const std::string& request);
  // The plug-in's version (document/TolvUtilsPluginVersion.cpp).
  std::string Version(const std::string& request);
  // Document settings (document/TolvUtilsPluginDocumentSettings.cpp).
  std::string GetDocumentUnits(const std::string& request);
  std::string SetDocumentColorMode(const std::string& request);
  // Documents and their files (document/TolvUtilsPluginOpenSave.cpp,
  // document/TolvUtilsPluginCloudAndCopy.cpp).
  std::string OpenFile(const std::string& request);
  std::string Revert(const std::string& request);
  std::string SaveFile(const std::string& request);
  std::string CloseDocument(const std::string& request);
  std::string OpenCloudFile(const std::string& request);
  std::string SaveCloudFile(const std::string& request);
  std::string Copy_File(const std::string& request);
  // Text requests (text/TolvUtilsPluginText.cpp, text/TolvUtilsPluginGetTextStyle.cpp,
  // text/TolvUtilsPluginEditTextStyle.cpp, text/TolvUtilsPluginCheckTextOverset.cpp,
  // text/TolvUtilsPluginFontList.cpp).
  std::string Text(const std::string& request);
  std::string GetTextStyle(const std::string& request);
  std::string CreateTextStyle(const std::string& request);
  std::string CheckTextOverset(const std::string& request);
  std::string GetFontList(const std::string& request);
  // Layers (document/TolvUtilsPluginEditLayer.cpp).
  std::string EditLayer(const std::string& request);
  // Copies of art, and moves when `move` (structure/TolvUtilsPluginDuplicate.cpp).
  std::string DuplicateObjects(const std::string& request, bool move);
  // Structure requests (structure/TolvUtilsPluginRemoveArrange.cpp, TolvUtilsPluginOutlineText.cpp,
  // TolvUtilsPluginPathfinder.cpp, TolvUtilsPluginGrouping.cpp, TolvUtilsPluginCompoundPath.cpp,
  // TolvUtilsPluginClipping.cpp, TolvUtilsPluginExpand.cpp).
  std::string RemoveObjects(const std::string& request);
  std::string Arrange(const std::string& request);
  std::string OutlineText(const std::string& request);
  std::string Pathfinder(const std::string& request);
  std::string GroupObjects(const std::string& request);
  std::string UngroupObjects(const std::string& request);
  std::string CompoundPath(const std::string& request);
  std::string MakeCompoundPath(const std::string& request);
  std::string ReleaseCompoundPath(const std::string& request);
  std::string Clipping(const std::string& request);
  std::string MakeClipGroup(const std::string& request);
  std::string ReleaseClipGroup(const std::string& request);
  std::string Expand(const std::string& request);
  // Files, symbols, text or art put into containers, or placed once
  // (document/TolvUtilsPluginPlace.cpp).
  std::string PlaceFile(const std::string& request);
  // Artboards (document/TolvUtilsPluginEditArtboards.cpp, document/TolvUtilsPluginFitArtboard.cpp).
  std::string EditArtboards(const std::string& request);
  std::string FitArtboardToBounds(const std::string& request);
  std::string TestTokens(const std::string& request);
  std::string StartContext(const std::string& request);
  std::string UndoAllChanges(const std::string& request);
  std::string ListUndoPoints(const std::string& request);
  std::string BatchCall(const std::string& request);
  // Answers with the envelope alone: lets a caller mark a point in a batch or a log.
  std::string Comment(const std::string& request);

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
  Counters counters;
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
