/*
 * Answers for the clock, random bytes, names and folders, with the fixed value where one is set
 * and otherwise from the system or a default.
 */
#include "World.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace host {

int64_t World::Now() const {
  if (fixedClock) return *fixedClock;
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool World::ReadRandom(const std::string& device, void* buffer, size_t size) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  if (seed) {
    // Created once and kept, so successive reads continue one sequence; setting another seed later
    // does not restart it.
    if (!seeded_) seeded_.emplace(*seed);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>((*seeded_)() & 0xFF);
    return true;
  }
  std::ifstream in(device, std::ios::binary);
  // A device that can't be opened or gives fewer bytes than asked leaves the stream failed, which
  // returns false.
  return in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size)).good();
}

std::string World::ComputerName() const {
  if (computerName) return *computerName;
  char name[256] = {};
  // The last byte is held back so that the zero-filled array stays terminated.
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

std::string World::UserName() const {
  if (userName) return *userName;
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_name;
  return "";
}

std::string World::HomeFolder() const {
  if (homeFolder) return *homeFolder;
  if (const char* home = std::getenv("HOME")) return home;
  return "";
}

std::string World::PresetsFolder() const { return presetsFolder.value_or(TOLV_DEFAULT_PRESETS); }

std::string World::TemporaryFolder() const {
  if (temporaryFolder) return *temporaryFolder;
  // With an error code the call does not throw; on failure the result is an empty string.
  std::error_code error;
  return std::filesystem::temp_directory_path(error).string();
}

}  // namespace host
