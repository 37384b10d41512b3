// What the host tells a plug-in of the world outside: clock, random device, names and folders.
// Each can be fixed so that a run is repeatable.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace host {

struct World {
  std::optional<int64_t> fixedClock;  // microseconds since the epoch
  std::optional<uint32_t> seed;       // random device output drawn from this seed
  std::optional<std::string> computerName, userName, homeFolder, temporaryFolder;
  // The host's folder of arrowhead presets; unset: the stand-in's own (host/presets).
  std::optional<std::string> presetsFolder;
  // The folder that plays the user's cloud storage, absolute; none: the user has no cloud account.
  std::optional<std::string> cloudFolder;

  // Microseconds since the epoch. The calendar of local time is the process's time zone (TZ).
  int64_t Now() const;
  // Fills the buffer from the random device, or from the seeded generator when a seed is set.
  bool ReadRandom(const std::string& device, void* buffer, size_t size);
  std::string ComputerName() const;
  std::string UserName() const;
  std::string HomeFolder() const;
  std::string TemporaryFolder() const;
  std::string PresetsFolder() const;

 private:
  std::optional<std::mt19937> seeded_;
};

}  // namespace host
