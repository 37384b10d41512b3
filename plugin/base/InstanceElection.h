// Ranking of plug-in copies for the election of the one active copy.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zelvo::instance_election {

inline constexpr uint64_t kBuildNumber = 6177;

struct Candidate {
  uint64_t buildNumber = 0;
  std::string buildTimestamp;
  std::string instanceUUID;
};

// +1 when a ranks higher, -1 when b does, 0 when equal.
int CompareCandidates(const Candidate& a, const Candidate& b);
// The build's date and time as year-month-dayThh:mm:ss.
std::string CompilerTimestampIso();
// Turns the compiler's date ("Mmm dd yyyy") and time ("hh:mm:ss") texts into the ISO form.
std::string TimestampIso(const std::string& compilerDate, const std::string& compilerTime);
// 32 lowercase hexadecimal digits from the system's random device.
std::string GenerateInstanceUuid();

// The election message of a candidate, as compact JSON text.
std::string ElectionMessage(const Candidate& candidate);
// Reads a sender's candidate from an election message object; false when a key has the wrong
// type. Missing keys read as 0 and empty texts.
bool ReadElectionMessage(const nlohmann::json& message, Candidate& sender);

}  // namespace zelvo::instance_election
