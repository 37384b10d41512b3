#include "XmpMetadata.h"

#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include <tinyxml2.h>
#include <nlohmann/json.hpp>

#include "AIDocument.h"

namespace {

using nlohmann::json;

enum class XmpValueKind { ListText, Text, Number, Bool };

// One row of the property table: the XMP property a "metadata" key sets and the kind of value it
// takes.
struct xmpTagInfo {
  std::string_view key;
  const char* property;
  XmpValueKind kind;
};

constexpr xmpTagInfo kXmpProperties[] = {
    {"author", "dc:creator", XmpValueKind::ListText},
    {"authorTitle", "photoshop:AuthorsPosition", XmpValueKind::Text},
    {"copyrightInfoURL", "xmpRights:WebStatement", XmpValueKind::Text},
    {"copyrightNotice", "dc:rights", XmpValueKind::ListText},
    {"copyrightStatus", "xmpRights:Marked", XmpValueKind::Bool},
    {"description", "dc:description", XmpValueKind::ListText},
    {"descriptionWriter", "photoshop:CaptionWriter", XmpValueKind::Text},
    {"keywords", "dc:subject", XmpValueKind::ListText},
    {"rating", "xmp:Rating", XmpValueKind::Number},
};

constexpr std::string_view kOpeningTag = "<x:xmpmeta";
constexpr std::string_view kClosingTag = "</x:xmpmeta>";
constexpr int kLowestRating = 1;
constexpr int kHighestRating = 5;

const xmpTagInfo* PropertyOf(const std::string& key) {
  for (const xmpTagInfo& row : kXmpProperties)
    if (row.key == key) return &row;
  return nullptr;
}

// Whether the JSON value has the type the property takes; a rating is an integer, never a real.
bool FitsKind(const json& value, XmpValueKind kind) {
  switch (kind) {
    case XmpValueKind::ListText: return value.is_array() || value.is_string();
    case XmpValueKind::Text: return value.is_string();
    case XmpValueKind::Number: return value.is_number_integer();
    case XmpValueKind::Bool: return value.is_boolean();
  }
  return false;
}

// The RDF container of a list property: authors in order, keywords unordered, the rest
// alternatives by language.
const char* ContainerOf(std::string_view property) {
  if (property == "dc:creator") return "rdf:Seq";
  if (property == "dc:subject") return "rdf:Bag";
  return "rdf:Alt";
}

// The rating between 1 and 5; 0 for anything else, also for numbers beyond 32 bits, which must not
// wrap into the range.
int RatingOf(const json& value) {
  if (value.is_number_unsigned()) {
    const auto rating = value.get<std::uint64_t>();
    return rating <= kHighestRating ? static_cast<int>(rating) : 0;
  }
  const auto rating = value.get<std::int64_t>();
  return rating >= kLowestRating && rating <= kHighestRating ? static_cast<int>(rating) : 0;
}

// A list holding anything but texts, like an empty one, leaves the property empty; a plain text
// is a list of one.
void FillList(tinyxml2::XMLElement& element, std::string_view property, const json& value) {
  const json items = value.is_string() ? json::array({value}) : value;
  std::vector<std::string> texts;
  for (const json& item : items) {
    if (!item.is_string()) return;
    texts.push_back(item.get<std::string>());
  }
  if (texts.empty()) return;
  const char* containerName = ContainerOf(property);
  const bool alternatives = std::string_view(containerName) == "rdf:Alt";
  tinyxml2::XMLElement* container = element.InsertNewChildElement(containerName);
  for (const std::string& text : texts) {
    tinyxml2::XMLElement* item = container->InsertNewChildElement("rdf:li");
    if (alternatives) item->SetAttribute("xml:lang", "x-default");
    item->SetText(text.c_str());
  }
}

void FillProperty(tinyxml2::XMLElement& element, const xmpTagInfo& row, const json& value) {
  switch (row.kind) {
    case XmpValueKind::ListText: FillList(element, row.property, value); return;
    case XmpValueKind::Text: element.SetText(value.get<std::string>().c_str()); return;
    case XmpValueKind::Bool: element.SetText(value.get<bool>()); return;
    case XmpValueKind::Number:
      if (const int rating = RatingOf(value); rating != 0) element.SetText(rating);
      return;
  }
}

// Replaces the first element of the property (a second one stays) by a new last child.
void SetProperty(tinyxml2::XMLElement& description, const xmpTagInfo& row, const json& value) {
  if (tinyxml2::XMLElement* old = description.FirstChildElement(row.property)) description.DeleteChild(old);
  FillProperty(*description.InsertNewChildElement(row.property), row, value);
}

std::optional<std::string> PrintedWithMetadata(const std::string& element, const json& job) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(element.data(), element.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  tinyxml2::XMLElement* meta = document.FirstChildElement("x:xmpmeta");
  tinyxml2::XMLElement* rdf = meta == nullptr ? nullptr : meta->FirstChildElement("rdf:RDF");
  tinyxml2::XMLElement* description = rdf == nullptr ? nullptr : rdf->FirstChildElement("rdf:Description");
  if (description == nullptr) return std::nullopt;
  if (!job.is_object()) return std::nullopt;
  const auto metadata = job.find("metadata");
  if (metadata == job.end() || !metadata->is_object()) return std::nullopt;
  // The JSON library keeps an object's members in the byte order of their keys.
  for (const auto& [key, value] : metadata->items()) {
    const xmpTagInfo* row = PropertyOf(key);
    if (row != nullptr && FitsKind(value, row->kind)) SetProperty(*description, *row, value);
  }
  tinyxml2::XMLPrinter printer(nullptr, false, 0);
  document.Print(&printer);
  return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

}  // namespace

std::string ReadXAP() {
  const char* packet = nullptr;
  if (sAIDocument->GetDocumentXMP(&packet) != kNoErr || packet == nullptr) return {};
  return packet;
}

std::optional<std::string> EditXmpPacket(const std::string& packet, const json& job) {
  const size_t open = packet.find(kOpeningTag);
  const size_t close = packet.find(kClosingTag);
  if (open == std::string::npos || close == std::string::npos) return std::nullopt;
  const size_t end = close + kClosingTag.size();
  // The closing tag must end after the opening one starts, and text must stand on both sides.
  if (end <= open || open == 0 || end == packet.size()) return std::nullopt;
  try {
    const std::optional<std::string> printed = PrintedWithMetadata(packet.substr(open, end - open), job);
    if (!printed) return std::nullopt;
    return packet.substr(0, open) + *printed + packet.substr(end);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool WriteXAP(std::string packet, const json& job, std::string& error) {
  if (!packet.empty()) {
    if (std::optional<std::string> edited = EditXmpPacket(packet, job)) packet = std::move(*edited);
  }
  if (sAIDocument->SetDocumentXMP(packet.empty() ? nullptr : packet.c_str()) == kNoErr) return true;
  error = kCantSetMetadata;
  return false;
}
