// The document's XMP packet, read before an export job prepares the document and handed back,
// with the properties of the job's "metadata" set, just before the job's file is written. The edit
// is all or nothing: whatever goes wrong, the host gets the packet as it was.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The current document's packet; empty when the host can't give one.
std::string ReadXAP();

// Hands the host the packet edited by the job's "metadata" (EditXmpPacket), or the packet as it
// is when the edit fails, or a null packet when it is empty. False, with `error` set, when the host
// refuses what it was handed; `error` is untouched otherwise.
bool WriteXAP(std::string packet, const nlohmann::json& job, std::string& error);

// The packet with the job's "metadata" written into its first "rdf:Description": everything before
// "<x:xmpmeta" and after "</x:xmpmeta>" is kept byte for byte, the element between is parsed and
// printed again. Nullopt when the packet has no such element with text on both sides, does not
// parse, lacks "rdf:RDF" or "rdf:Description", or the job has no "metadata" object. Members of
// "metadata" with an unknown key or a value of the wrong JSON type change nothing; a list holding
// something other than texts leaves its property empty.
std::optional<std::string> EditXmpPacket(const std::string& packet, const nlohmann::json& job);

// The host's refusal of the packet, as the export job reports it.
inline constexpr const char* kCantSetMetadata = "Can't set the document's metadata";
