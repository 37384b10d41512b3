// File-name templates: lists of name parts, each a literal text or a command part (an object
// whose "command" asks for a value of the job, the document, the machine, the clock or a named
// counter). Every export job resolves the templates for itself.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The characters that split words in a name: space, "-", "_", ";", "|", the broken bar and ":".
inline constexpr const char* kNameDelimiters = " -_;|\u00A6:";

// The job's template under the key with every command evaluated: literal texts stay, a command
// with a value becomes that text, a command without one (time parts always) stays as it is, and
// every other element is dropped. A "command" that is not a text, or a job key of the wrong type
// that a command reads, throws the JSON library's type error.
nlohmann::json JsonToNamePartArray(const nlohmann::json& job, const std::string& key);
// Whether the template under the key holds an "artboard_name" or "artboard_number" command part.
bool ArtboardNameNumberCommandPresent(const nlohmann::json& job, const std::string& key);

// The part's "casing" ("lower", "upper", "title") and then its "delimiter" applied to the text.
std::string CaseDelimeters(std::string text, const nlohmann::json& part);
// A command's text made safe to stand in a path: "/", "\" and NUL become "_", and a text of dots
// alone becomes as many "_".
std::string NeutralizePathText(std::string text);

// The artboard number plus 1 in decimal, zero-filled on the left to `width`
// characters, held to kMaxTextWidth.
std::string ArtboardNumberText(int64_t number, int64_t width);

std::string JsonToArtboardName(const nlohmann::json& job);
std::string JsonToArtboardNumber(const nlohmann::json& part, const nlohmann::json& job);
std::string JsonToArtboardSizeProperty(const nlohmann::json& part, const nlohmann::json& job);
std::string JsonToArtSizeProperty(const nlohmann::json& part, const nlohmann::json& job);
std::string JsonToResolution(const nlohmann::json& part, const nlohmann::json& job);
// The count of the named counter as text; the part's "overrides" change the counter for good.
std::string JsonToCounter(const nlohmann::json& part, const nlohmann::json& job);
std::string JsonToFileFormat(const nlohmann::json& job);
// The computer's name up to its first "."; empty when it can't be read in 100 bytes.
std::string ComputerName();
std::string UserName();
