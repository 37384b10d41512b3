/*
 * Serves the flows on Linux through the terminal, environment settings and child processes.
 * Helpers, the package opener and the administrator run all go through SpawnAndDrain under its
 * default time limit, and their outcomes are reduced to what the flow needs. Nothing is cached
 * between calls, so a changed setting or list file takes effect at the next one.
 */
#include "LinuxSystem.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "HelperRun.h"
#include "Spawn.h"
#include "StreamAlerts.h"
#include "TextLines.h"

namespace zelvo {
namespace {

// A variable set to nothing counts as unset. The value is used as one program name, so arguments
// can't be added to it.
std::string SettingOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

std::size_t LinuxSystem::showAlert(const Alert& alert) { return AskOnStreams(alert, std::cin, std::cout); }

HelperOutput LinuxSystem::runHelper(const std::string& executable, const std::vector<std::string>& arguments) {
  // Helpers come with a full path from the bundle, so PATH is not searched; the commands below may
  // be bare names and need the search.
  return SpawnAndDrain(executable, arguments, false);
}

// Read at each check, so that a test (or a user) can "close" an application between two alerts.
std::vector<std::string> LinuxSystem::runningApplicationIdentifiers() {
  const char* listFile = std::getenv("ZELVO_RUNNING_APPS");
  std::vector<std::string> identifiers;
  if (listFile == nullptr) return identifiers;
  // A list file that can't be opened yields no lines, the same as no running applications.
  std::ifstream list(listFile);
  std::string line;
  while (std::getline(list, line)) {
    std::string identifier = TrimmedText(line);
    if (!identifier.empty()) identifiers.push_back(std::move(identifier));
  }
  return identifiers;
}

bool LinuxSystem::openPackage(const std::string& path) {
  const HelperOutput run = SpawnAndDrain(SettingOr("ZELVO_OPEN_COMMAND", "xdg-open"), {path}, true);
  return run.started && run.status == 0;
}

AdministratorRun LinuxSystem::runAsAdministrator(const std::string& helperPath) {
  const HelperOutput run = SpawnAndDrain(SettingOr("ZELVO_ADMIN_RUNNER", "pkexec"), {helperPath}, true);
  if (!run.started) return {false, run.launchError};
  if (run.status != 0) return {false, HelperWords(run)};
  return {true, {}};
}

void LinuxSystem::waitOneSecond() { std::this_thread::sleep_for(std::chrono::seconds(1)); }

bool LinuxSystem::isExecutableFile(const std::string& path) {
  std::error_code error;
  // The file type is checked first because a directory can pass the X_OK test too.
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

bool LinuxSystem::fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace zelvo
