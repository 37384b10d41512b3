/*
 * Pins down with fixed inputs how instances of the program are ranked, announced and read.
 * Candidates are compared by build number, then timestamp, then UUID. Writing a message and
 * reading one are tested apart, so no round trip is shown. The tests share no state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstanceElection.h"

namespace election = zelvo::instance_election;

TEST(InstanceElection, RanksByBuildNumberThenTimestampThenUuid) {
  struct Case {
    election::Candidate a, b;
    // The exact result for a against b: EXPECT_EQ needs 1, 0 or -1, so another number of the right
    // sign would fail.
    int expected;
  };
  const Case cases[] = {
      {{6178, "2020-01-01T00:00:00", "00"}, {6177, "2030-01-01T00:00:00", "ff"}, 1},
      {{6177, "2026-09-24T10:33:14", "ff"}, {6177, "2026-09-24T10:33:15", "00"}, -1},
      {{6177, "2026-09-24T10:33:14", "ab"}, {6177, "2026-09-24T10:33:14", "ac"}, -1},
      {{6177, "2026-09-24T10:33:14", "abc"}, {6177, "2026-09-24T10:33:14", "ab"}, 1},
      {{6177, "t", "u"}, {6177, "t", "u"}, 0},
      {{0, "", ""}, {6177, "", ""}, -1},
      // Bytes compare unsigned: a byte above 0x7f ranks above ASCII.
      {{6177, "t", "\xc3\xa9"}, {6177, "t", "z"}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(election::CompareCandidates(c.a, c.b), c.expected) << c.a.instanceUUID << " vs " << c.b.instanceUUID;
    // Swapping the sides must negate the result; otherwise two instances could both rank
    // themselves first.
    EXPECT_EQ(election::CompareCandidates(c.b, c.a), -c.expected);
  }
}

TEST(InstanceElection, TimestampFromCompilerTexts) {
  // A day below 10 is padded with a space in the compiler's text and with a zero in the result: 5
  // becomes 05.
  EXPECT_EQ(election::TimestampIso("Mar  5 2027", "09:07:03"), "2027-03-05T09:07:03");
  EXPECT_EQ(election::TimestampIso("Dec 24 2026", "23:59:59"), "2026-12-24T23:59:59");
  // An unknown month name doesn't fail but gives month 00; the rest is still converted.
  EXPECT_EQ(election::TimestampIso("Xyz 24 2026", "00:00:00"), "2026-00-24T00:00:00");
  EXPECT_EQ(election::CompilerTimestampIso().size(), 19u);
}

TEST(InstanceElection, MessageIsCompactWithOrderedKeys) {
  EXPECT_EQ(election::ElectionMessage({6177, "2026-09-24T10:33:14", "0123456789abcdef0123456789abcdef"}),
            "{\"buildNumber\":6177,\"buildTimestamp\":\"2026-09-24T10:33:14\",\"eventType\":\"versionElection\","
            "\"instanceElection\":true,\"instanceUUID\":\"0123456789abcdef0123456789abcdef\"}");
}

TEST(InstanceElection, ReadsSendersAndRefusesWrongTypes) {
  election::Candidate sender;
  ASSERT_TRUE(election::ReadElectionMessage(nlohmann::json{{"instanceUUID", "ab"}}, sender));
  EXPECT_EQ(sender.buildNumber, 0u);
  EXPECT_EQ(sender.buildTimestamp, "");
  EXPECT_EQ(sender.instanceUUID, "ab");
  // A negative number, a number as text and a UUID that is no text fail the read. What the reused
  // sender holds afterwards isn't checked.
  EXPECT_FALSE(election::ReadElectionMessage(nlohmann::json{{"buildNumber", -1}}, sender));
  EXPECT_FALSE(election::ReadElectionMessage(nlohmann::json{{"buildNumber", "6177"}}, sender));
  EXPECT_FALSE(election::ReadElectionMessage(nlohmann::json{{"instanceUUID", 5}}, sender));
}

TEST(InstanceElection, UuidIsThirtyTwoLowercaseHexDigits) {
  // Without a host the random device can't be read: the draw then starts from seed 0, which
  // still gives a full-width text.
  const std::string uuid = election::GenerateInstanceUuid();
  ASSERT_EQ(uuid.size(), 32u);
  EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef"), std::string::npos);
}
