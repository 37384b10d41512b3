// The version request: build, SDK, where the plug-in was loaded from and this run's extension id.
#include <nlohmann/json.hpp>

#include "Platform.h"
#include "core/InstanceElection.h"
#include "core/JsonReaders.h"
#include "core/TolvUtilsPlugin.h"

namespace {

constexpr const char* kBundleIdentifier = "com.zelvo.aip";

// The folder holding the plug-in bundle (ending in "/") and the bundle's file name.
bool GetPluginPathName(SPPluginRef self, std::string& folder, std::string& fileName) {
  std::string path = sdk::platform::BundlePath(self, kBundleIdentifier);
  size_t slash = path.rfind('/');
  if (path.empty() || slash == std::string::npos || slash + 1 == path.size()) return false;
  folder = path.substr(0, slash + 1);
  fileName = path.substr(slash + 1);
  return true;
}

}  // namespace

std::string TolvUtilsPlugin::Version(const std::string& request) {
  nlohmann::json reply = StartReply(ParseRequest(request), "version");
  reply["version"] = "2.2.0." + std::to_string(zelvo::instance_election::kBuildNumber);
  reply["timeStamp"] = __DATE__ " " __TIME__;
  reply["SDK"] = "28.1";
  std::string folder, fileName;
  if (GetPluginPathName(GetPluginRef(), folder, fileName)) {
    reply["pluginPath"] = folder;
    reply["filename"] = fileName;
  }
  reply["extensionUID"] = extensionUID;
  return DumpReply(reply);
}
