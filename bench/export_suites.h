// What the plug-in's export writers reach when a benchmark calls them in this process: the file
// path suite, and the application context suite with a plug-in object of the benchmark's own (the
// writers rasterize inside a context of the plug-in's own). Acquired in each fresh host.
#pragma once

#include "AIAppContext.h"
#include "AIFilePath.h"
#include "Suites.h"
#include "base/TolvUtilsPlugin.h"

namespace bench {

inline void AcquireExportSuites() {
  sSPBasic->AcquireSuite(kAIFilePathSuite.name, kAIFilePathSuite.version, reinterpret_cast<const void**>(&sAIFilePath));
  sSPBasic->AcquireSuite(kAIAppContextSuite.name, kAIAppContextSuite.version,
                         reinterpret_cast<const void**>(&sAIAppContext));
  static TolvUtilsPlugin plugin{nullptr};
  gPlugin = &plugin;
}

}  // namespace bench
