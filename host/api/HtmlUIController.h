// Binds the host's panel library by name and gives a plug-in its calls.
#pragma once

#include <string>

#include "AITypes.h"
#include "PlugPlug.h"

class HtmlUIController {
 public:
  explicit HtmlUIController(const char* extensionId);
  virtual ~HtmlUIController();
  HtmlUIController(const HtmlUIController&) = delete;
  HtmlUIController& operator=(const HtmlUIController&) = delete;

  virtual AIErr LoadExtension();
  virtual AIErr UnloadExtension();
  virtual AIErr RegisterCSXSEventListeners() = 0;
  virtual AIErr RemoveEventListeners() = 0;
  // A controller's own data exchange with its panel, beside the events: sending its data, and
  // reading a text the panel sent.
  virtual AIErr SendData() = 0;
  virtual void ParseData(const char* data) = 0;

  bool IsBound() const { return fDispatchEvent != nullptr; }

 protected:
  // Each returns the library's code; 1 when the library is not bound.
  AIErr AddEventListener(const char* type, csxs::event::EventListenerFn listener, void* context);
  AIErr RemoveEventListener(const char* type, csxs::event::EventListenerFn listener, void* context);
  AIErr DispatchEvent(const csxs::event::Event& event);

 private:
  std::string fExtensionId;
  PlugPlugLoadExtensionFn fLoadExtension = nullptr;
  PlugPlugUnloadExtensionFn fUnloadExtension = nullptr;
  PlugPlugAddEventListenerFn fAddEventListener = nullptr;
  PlugPlugRemoveEventListenerFn fRemoveEventListener = nullptr;
  PlugPlugDispatchEventFn fDispatchEvent = nullptr;
};
