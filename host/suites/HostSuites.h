// Registration of the suites that have functions. Each area's source registers its own.
#pragma once

#include "runtime/SuiteRegistry.h"

namespace host {

// The areas share this one signature so that RegisterHostSuites can call them alike. A new area
// needs a declaration here, a definition in its own source and a call in RegisterHostSuites; a
// call without a definition fails at link time, but a definition without a call goes unnoticed.
void RegisterApplicationSuites(SuiteRegistry& registry);
void RegisterArtSuites(SuiteRegistry& registry);
void RegisterArtPropertySuites(SuiteRegistry& registry);
void RegisterLayerSuites(SuiteRegistry& registry);
void RegisterDocumentSuites(SuiteRegistry& registry);
// Registers "AI MdMemory Suite" as well, because the matching queries allocate their answers from
// the memory that suite manages.
void RegisterMatchingArtSuites(SuiteRegistry& registry);
void RegisterDictionarySuites(SuiteRegistry& registry);
void RegisterEntrySuites(SuiteRegistry& registry);
void RegisterUndoSuites(SuiteRegistry& registry);
// Registers "AI Color Suite" beside the path style suite.
void RegisterPathStyleSuites(SuiteRegistry& registry);
void RegisterColorConversionSuites(SuiteRegistry& registry);
void RegisterCustomColorSuites(SuiteRegistry& registry);
void RegisterSwatchLibrariesSuites(SuiteRegistry& registry);
void RegisterResourceSuites(SuiteRegistry& registry);
void RegisterRealMathSuites(SuiteRegistry& registry);
void RegisterTextSuites(SuiteRegistry& registry);
void RegisterTextFeatureSuites(SuiteRegistry& registry);
void RegisterFontSuites(SuiteRegistry& registry);
void RegisterTextLayoutSuites(SuiteRegistry& registry);
void RegisterTextRunsSuites(SuiteRegistry& registry);
void RegisterPathfinderSuites(SuiteRegistry& registry);
void RegisterShapeConstructionSuites(SuiteRegistry& registry);
void RegisterArtSetSuites(SuiteRegistry& registry);
void RegisterRasterizeSuites(SuiteRegistry& registry);
void RegisterRasterSuites(SuiteRegistry& registry);
void RegisterRasterExportSuites(SuiteRegistry& registry);
void RegisterArtStyleParserSuites(SuiteRegistry& registry);
// The table behind this suite answers from a fixed list, so it needs no open document.
void RegisterLiveEffectSuites(SuiteRegistry& registry);
void RegisterBeautifulStrokesSuites(SuiteRegistry& registry);
void RegisterExpandSuites(SuiteRegistry& registry);
void RegisterStyledArtSuites(SuiteRegistry& registry);
void RegisterIntertwineSuites(SuiteRegistry& registry);
void RegisterEditingModeSuites(SuiteRegistry& registry);
void RegisterFilePathSuites(SuiteRegistry& registry);
void RegisterArtboardRangeSuites(SuiteRegistry& registry);
// The suite converts against the active artboard of the current document at each call; nothing is
// captured at registration.
void RegisterHardSoftSuites(SuiteRegistry& registry);
void RegisterFoldersSuites(SuiteRegistry& registry);
void RegisterPaintStyleSuites(SuiteRegistry& registry);
void RegisterCloudDocumentSuites(SuiteRegistry& registry);
void RegisterActionManagerSuites(SuiteRegistry& registry);
void RegisterPlacedSuites(SuiteRegistry& registry);

}  // namespace host
