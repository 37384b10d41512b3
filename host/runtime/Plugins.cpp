/*
 * Loads plug-in modules through dlopen, keeps one object per load and passes messages to their
 * entry points. A file that was loaded before is first copied to a temporary file, and UnloadAll
 * closes the modules before it deletes those copies.
 */
#include "Plugins.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "SuiteRegistry.h"

namespace host {
namespace {

// Compares device and inode, so two spellings of one path, or a link to it, count as the same
// file. A path that stat fails on matches nothing.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string MakePrivateCopy(const std::string& path) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "tolv-plugin-XXXXXX").string();
  // mkstemp creates the file as it picks the name, so the copy below has to overwrite it.
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("can't make a private copy of the plug-in " + path);
  close(fd);
  fs::copy_file(path, pattern, fs::copy_options::overwrite_existing);
  return pattern;
}

// The loader searches its library path for a name without a slash; the host loads the file the
// name gives, in the working folder.
std::string ModuleFilePath(const std::string& path) { return path.find('/') == std::string::npos ? "./" + path : path; }

}  // namespace

Plugins::~Plugins() { UnloadAll(); }

PluginObject& Plugins::Load(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("plug-in not found: " + path);
  auto plugin = std::make_unique<PluginObject>();
  plugin->path = path;
  plugin->loadedPath = ModuleFilePath(path);
  // dlopen hands back the existing module, globals included, for a file it already holds; a second
  // load needs another inode.
  for (const auto& loaded : plugins_) {
    if (SameFile(loaded->path, path)) {
      plugin->loadedPath = MakePrivateCopy(path);
      // Listed before dlopen, so UnloadAll removes the copy even when the load fails.
      privateCopies_.push_back(plugin->loadedPath);
      break;
    }
  }
  plugin->module = dlopen(plugin->loadedPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (plugin->module == nullptr) throw std::runtime_error("can't load the plug-in " + path + ": " + dlerror());
  plugin->main = reinterpret_cast<PluginMainFunction>(dlsym(plugin->module, kPluginMainName));
  if (plugin->main == nullptr) {
    dlclose(plugin->module);
    throw std::runtime_error("not a plug-in (no entry point " + std::string(kPluginMainName) + "): " + path);
  }
  plugins_.push_back(std::move(plugin));
  // The vector holds pointers, so the reference survives later loads; UnloadAll ends it.
  return *plugins_.back();
}

void Plugins::UnloadAll() {
  for (auto& plugin : plugins_) {
    if (plugin->module != nullptr) dlclose(plugin->module);
  }
  plugins_.clear();
  for (const std::string& copy : privateCopies_) std::filesystem::remove(copy);
  privateCopies_.clear();
}

PluginObject* Plugins::FindByName(const std::string& name) const {
  for (const auto& plugin : plugins_) {
    if (plugin->name == name) return plugin.get();
  }
  return nullptr;
}

// data must point to the header within message, since the entry point receives only message.
AIErr SendMessage(PluginObject& plugin, const char* caller, const char* selector, SPMessageData* data, void* message) {
  data->self = &plugin;
  data->basic = &BasicSuite();
  return plugin.main(caller, selector, message);
}

}  // namespace host
