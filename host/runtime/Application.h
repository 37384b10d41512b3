// The host application: everything a running host holds besides the suites that serve it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AIUITheme.h"
#include "ASUserInteraction.h"
#include "ActionPlays.h"
#include "Contexts.h"
#include "Faults.h"
#include "MemoryBlocks.h"
#include "Notifiers.h"
#include "PanelBus.h"
#include "Plugins.h"
#include "Preferences.h"
#include "SuiteRegistry.h"
#include "Timers.h"
#include "World.h"
#include "io/ColorTransforms.h"
#include "model/Documents.h"
#include "model/SwatchLibrary.h"

namespace host {

// One call of the expand suite: the art's UUID (empty for a handle that names no object), the
// flags and the step count, as the plug-in passed them.
struct ExpandCall {
  std::string uuid;
  int32_t flags = 0;
  int32_t steps = 0;
};

class Application {
 public:
  Faults faults;
  SuiteRegistry suites;
  Plugins plugins;
  Timers timers;
  Notifiers notifiers;
  PanelBus panel;
  Preferences preferences = HostPreferences();
  World world;
  Documents documents;
  // Libraries 1 and up of the swatch-libraries suite, in the order they were opened.
  std::vector<std::unique_ptr<SwatchLibraryObject>> swatchLibraries;
  // Documents opened as libraries of styles and symbols, by their file's full path.
  std::map<std::string, std::unique_ptr<DocumentObject>> styleLibraries;
  MemoryBlocks memory;
  ColorConverter colors;

  ASInteractionAllowed interactionLevel = kASInteractWithAll;
  // The interface theme, by colour number (0 background, 1 text, 2 focus, 3 input text,
  // 4 input background).
  std::array<AIUIThemeColor, 5> theme{
      {{1, 0.2, 0.2, 0.2}, {1, 0.9, 0.9, 0.9}, {1, 0.2, 0.5, 1.0}, {1, 1.0, 1.0, 1.0}, {1, 0.1, 0.1, 0.1}}};

  // Application contexts pushed or suspended and not yet ended.
  Contexts contexts;

  // Every message shown to the user, in order, as UTF-8.
  std::vector<std::string> userMessages;

  // Every call of the expand suite, in order.
  std::vector<ExpandCall> expandCalls;

  // Every parameter block made, deleted ones included, and every action played, in order.
  std::vector<std::unique_ptr<ActionParamValue>> actionBlocks;
  std::vector<ActionPlay> actionPlays;
};

// The process's one host. Tests start afresh with ResetApp().
Application& App();
void ResetApp();

// Opens the native document file as a new document, which becomes the current one; throws as
// io::ReadDocumentFile.
DocumentObject& OpenDocument(const std::string& path);
// Opens the native document file as the next swatch library, named after the file without its
// extension; throws as io::ReadDocumentFile.
SwatchLibraryObject& OpenSwatchLibrary(const std::string& path);
// The native document file as a library of styles and symbols: opened the first time, the same
// library after that; throws as io::ReadDocumentFile.
DocumentObject& OpenStyleLibrary(const std::string& path);
// The library of the handle, or null.
DocumentObject* FindStyleLibrary(const AIDocumentOpaque* library);

}  // namespace host
