/*
 * Builds, exchanges and ranks the identities by which plug-in copies settle on one winner. A
 * candidate goes out as JSON text, the receiver reads it back into the same struct, and the two
 * are compared by build number, then timestamp, then UUID. Swapping the arguments only flips the
 * sign, so both sides of an exchange reach the same result.
 */
#include "InstanceElection.h"

#include <cstdio>
#include <cstring>
#include <random>

#include <nlohmann/json.hpp>

#include "Platform.h"

namespace zelvo::instance_election {
namespace {

// Byte-wise unsigned comparison; a text that begins the other ranks lower.
int CompareTexts(const std::string& a, const std::string& b) {
  int order = a.compare(b);  // std::string compares char_traits<char>, i.e. as unsigned bytes
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Characters that aren't digits are skipped, so the space padding a one-digit day does no harm: "
// 7" reads as 7, which %02d prints as 07.
int ReadDecimal(const std::string& text, size_t offset, size_t count) {
  int value = 0;
  for (size_t i = offset; i < offset + count && i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

int CompareCandidates(const Candidate& a, const Candidate& b) {
  // Compared, not subtracted: a difference of unsigned numbers would wrap instead of turning
  // negative.
  if (a.buildNumber != b.buildNumber) return a.buildNumber > b.buildNumber ? 1 : -1;
  // Text order is time order here because the ISO form has fixed-width fields, the largest unit
  // first.
  if (int order = CompareTexts(a.buildTimestamp, b.buildTimestamp)) return order;
  return CompareTexts(a.instanceUUID, b.instanceUUID);
}

std::string TimestampIso(const std::string& compilerDate, const std::string& compilerTime) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = 0;
  for (int i = 0; i < 12; ++i) {
    if (compilerDate.compare(0, 3, kMonths[i]) == 0) month = i + 1;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT", ReadDecimal(compilerDate, 7, 4), month,
                ReadDecimal(compilerDate, 4, 2));
  return text + compilerTime;
}

std::string CompilerTimestampIso() { return TimestampIso(__DATE__, __TIME__); }

std::string GenerateInstanceUuid() {
  uint32_t seed = 0;
  sdk::platform::ReadRandomDevice("/dev/urandom", &seed, sizeof seed);
  std::mt19937_64 engine(seed);
  // Two halves of 16 digits and the terminating null.
  char text[33];
  unsigned long long first = engine(), second = engine();
  std::snprintf(text, sizeof text, "%016llx%016llx", first, second);
  return text;
}

std::string ElectionMessage(const Candidate& candidate) {
  nlohmann::json message = {{"eventType", "versionElection"},
                            {"instanceElection", true},
                            {"buildNumber", candidate.buildNumber},
                            {"buildTimestamp", candidate.buildTimestamp},
                            {"instanceUUID", candidate.instanceUUID}};
  return message.dump();
}

bool ReadElectionMessage(const nlohmann::json& message, Candidate& sender) {
  auto number = message.find("buildNumber");
  auto timestamp = message.find("buildTimestamp");
  auto uuid = message.find("instanceUUID");
  // Parsed JSON text counts as unsigned only for a whole number without a minus sign, so -1 and
  // 1.0 are refused. The type checks all precede the first assignment, so a false return leaves
  // the sender unchanged.
  if (number != message.end() && !number->is_number_unsigned()) return false;
  if (timestamp != message.end() && !timestamp->is_string()) return false;
  if (uuid != message.end() && !uuid->is_string()) return false;
  // The defaults are the lowest values in the ranking, so a sender without a build number loses to
  // one above 0.
  sender.buildNumber = number != message.end() ? number->get<uint64_t>() : 0;
  sender.buildTimestamp = timestamp != message.end() ? timestamp->get<std::string>() : "";
  sender.instanceUUID = uuid != message.end() ? uuid->get<std::string>() : "";
  return true;
}

}  // namespace zelvo::instance_election
