/*
 * Fills one suite registry for the host by handing the same registry reference to the registration
 * function of one area after another. The functions return nothing, so no failure is reported back
 * through this path.
 */
#include "HostSuites.h"

namespace host {

// An area that is declared in HostSuites.h but has no call here still compiles and links, yet its
// suites are not registered through this function.
void RegisterHostSuites(SuiteRegistry& registry) {
  RegisterApplicationSuites(registry);
  RegisterArtSuites(registry);
  RegisterArtPropertySuites(registry);
  RegisterLayerSuites(registry);
  RegisterDocumentSuites(registry);
  // This one call adds two suites, the art queries and the memory suite that frees their result
  // blocks.
  RegisterMatchingArtSuites(registry);
  RegisterDictionarySuites(registry);
  RegisterEntrySuites(registry);
  RegisterUndoSuites(registry);
  RegisterPathStyleSuites(registry);
  RegisterColorConversionSuites(registry);
  RegisterCustomColorSuites(registry);
  RegisterSwatchLibrariesSuites(registry);
  RegisterResourceSuites(registry);
  RegisterRealMathSuites(registry);
  RegisterTextSuites(registry);
  RegisterTextFeatureSuites(registry);
  RegisterFontSuites(registry);
  RegisterTextLayoutSuites(registry);
  RegisterTextRunsSuites(registry);
  RegisterPathfinderSuites(registry);
  RegisterShapeConstructionSuites(registry);
  RegisterArtSetSuites(registry);
  RegisterRasterizeSuites(registry);
  RegisterRasterSuites(registry);
  RegisterRasterExportSuites(registry);
  RegisterArtStyleParserSuites(registry);
  RegisterLiveEffectSuites(registry);
  RegisterBeautifulStrokesSuites(registry);
  RegisterExpandSuites(registry);
  RegisterStyledArtSuites(registry);
  RegisterIntertwineSuites(registry);
  RegisterEditingModeSuites(registry);
  RegisterFilePathSuites(registry);
  RegisterArtboardRangeSuites(registry);
  RegisterHardSoftSuites(registry);
  RegisterFoldersSuites(registry);
  RegisterPaintStyleSuites(registry);
  RegisterCloudDocumentSuites(registry);
  RegisterActionManagerSuites(registry);
  RegisterPlacedSuites(registry);
}

}  // namespace host
