// The version request: build, SDK, where the plug-in was loaded from and this run's extension id.
#include <nlohmann/json.hpp>

#include "base/InstanceElection.h"
#include "base/JsonReaders.h"
#include "base/TolvUtilsPlugin.h"
#include "document/FileHelpers.h"

Reply TolvUtilsPlugin::Version(const Request& request) {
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
