// What docs/requests.md documents, read for the sweeps: each request's keys with their types, and
// every example that sends a request of the operation table, from a command line ("call NAME
// 'JSON'", "panel NAME 'TEXT'") or from a scenario it runs ("run FILE"), with the documents the
// example opens.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/OperationTable.h"

namespace reference {

inline const OperationRow* FindRow(std::string_view name) {
  for (const OperationRow& row : operation_table::kRows)
    if (row.name == name) return &row;
  return nullptr;
}

inline Operation Find(std::string_view name) {
  const OperationRow* row = FindRow(name);
  return row != nullptr ? row->operation : nullptr;
}

// Whether the panel road does work of its own for the request: an operation or a legacy listener.
inline bool RunsOnPanel(std::string_view name) {
  const OperationRow* row = FindRow(name);
  return row != nullptr && (row->operation != nullptr || row->legacy != nullptr);
}

inline std::filesystem::path Root() { return TOLV_SOURCE_DIR; }

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each request's documented keys and the type cell of their row: every name in backticks in the
// first cell of a table row under the request's "###" heading, up to the next heading.
inline std::map<std::string, std::map<std::string, std::string>> DocumentedKeys() {
  std::ifstream file(Root() / "docs" / "requests.md");
  std::map<std::string, std::map<std::string, std::string>> keys;
  std::string line, request;
  const std::regex name("`([A-Za-z_][A-Za-z0-9_-]*)`");
  const std::regex row(R"(^\|([^|]*)\|([^|]*)\|)");
  while (std::getline(file, line)) {
    if (line.rfind("### ", 0) == 0) {
      request = line.substr(4);
      continue;
    }
    if (line.rfind("## ", 0) == 0) request.clear();  // a section's own tables belong to no request
    std::smatch cells;
    if (line.rfind("| `", 0) != 0 || Find(request) == nullptr || !std::regex_search(line, cells, row)) continue;
    const std::string cell = cells[1].str();
    for (auto match = std::sregex_iterator(cell.begin(), cell.end(), name); match != std::sregex_iterator(); ++match)
      keys[request][(*match)[1]] = cells[2].str();
  }
  return keys;
}

// The keys whose rows say that a name outside their set is refused, with the sentence it is refused
// with: 'another name is refused with "SENTENCE"' in the row's last cell, under the request's "###"
// heading.
inline std::map<std::string, std::map<std::string, std::string>> RefusedNames() {
  std::ifstream file(Root() / "docs" / "requests.md");
  std::map<std::string, std::map<std::string, std::string>> refused;
  std::string line, request;
  const std::regex name("`([A-Za-z_][A-Za-z0-9_-]*)`");
  const std::regex row(R"(^\|([^|]*)\|.*\|([^|]*)\|\s*$)");
  const std::regex refusal(R"re(another name is refused with "([^"]+)")re");
  while (std::getline(file, line)) {
    if (line.rfind("### ", 0) == 0) {
      request = line.substr(4);
      continue;
    }
    if (line.rfind("## ", 0) == 0) request.clear();
    std::smatch cells, sentence;
    if (line.rfind("| `", 0) != 0 || Find(request) == nullptr || !std::regex_match(line, cells, row)) continue;
    const std::string meaning = cells[2].str();
    if (!std::regex_search(meaning, sentence, refusal)) continue;
    const std::string keys = cells[1].str();
    for (auto match = std::sregex_iterator(keys.begin(), keys.end(), name); match != std::sregex_iterator(); ++match)
      refused[request][(*match)[1]] = sentence[1].str();
  }
  return refused;
}

// A request sent by an example: the request and its JSON (a panel event's text that is not JSON
// as a JSON string), the documents it opens (paths from the repository's root), the files of its
// scenario's working folder (name there to source), and the script requests of its scenario that
// come before it.
struct Example {
  // What it is, in words that a new example elsewhere in requests.md leaves alone: the request and
  // its place among the command lines of that request, or the scenario file and the step.
  std::string name;
  std::string request;
  bool panel = false;
  nlohmann::json sent;
  std::vector<std::string> documents;
  std::map<std::string, std::string> workFolder;
  std::vector<std::pair<std::string, nlohmann::json>> before;
};

inline void PrintTo(const Example& example, std::ostream* out) {
  *out << example.name << (example.panel ? " panel " : " ") << example.request << " " << example.sent.dump();
}

// The request text after the request's name on an example's command line: a JSON text in single
// quotes, a file given on standard input, or nothing. A panel event may carry a text that is not
// JSON (a legacy payload): it comes as a JSON string.
inline std::optional<nlohmann::json> CommandLineRequest(std::string rest, bool panel) {
  rest = std::regex_replace(rest, std::regex("^\\s+|\\s+$"), "");
  if (rest.empty()) return nlohmann::json::object();
  std::string text;
  if (rest.rfind("- < ", 0) == 0) text = ReadText(Root() / rest.substr(4));
  else if (rest.size() >= 2 && rest.front() == '\'' && rest.back() == '\'')
    text = std::regex_replace(rest.substr(1, rest.size() - 2), std::regex("'\\\\''"), "'");
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() && panel) return text;
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

// A path of a scenario file, relative to its folder, from the repository's root.
inline std::string FromRoot(const std::filesystem::path& folder, const std::string& path) {
  return (folder / path).lexically_normal().lexically_relative(Root()).string();
}

// Every script step of the scenario that sends a request of the table, after the documents of the
// command line.
inline void AddScenarioSteps(const std::vector<std::string>& opened, const std::string& scenarioPath,
                             std::vector<Example>& examples) {
  const std::filesystem::path path = Root() / scenarioPath;
  const nlohmann::json scenario = nlohmann::json::parse(ReadText(path));
  Example shared{path.stem().string(), "", false, nullptr, opened, {}, {}};
  const nlohmann::json documents = scenario.value("documents", nlohmann::json::array());
  for (const auto& document : documents)
    shared.documents.push_back(FromRoot(path.parent_path(), document.get<std::string>()));
  const nlohmann::json workFolder = scenario.value("workFolder", nlohmann::json::object());
  for (const auto& [name, source] : workFolder.items())
    shared.workFolder[name] = FromRoot(path.parent_path(), source.get<std::string>());
  int stepNumber = 0;
  for (const auto& step : scenario.at("steps")) {
    ++stepNumber;
    if (!step.contains("script") || Find(step.at("script").get<std::string>()) == nullptr) continue;
    Example example = shared;
    example.request = step.at("script").get<std::string>();
    example.name += "_step" + std::to_string(stepNumber) + "_" + example.request;
    example.sent = step.value("request", nlohmann::json::object());
    examples.push_back(example);
    shared.before.emplace_back(example.request, example.sent);
  }
}

// The documents an example's command line opens.
inline std::vector<std::string> OpenedDocuments(const std::string& options) {
  const std::regex open(R"(--open (\S+))");
  std::vector<std::string> opened;
  for (auto document = std::sregex_iterator(options.begin(), options.end(), open); document != std::sregex_iterator();
       ++document)
    opened.push_back((*document)[1]);
  return opened;
}

// Names made unique in order: a name met again gets its count ("_2", "_3", ...).
inline void NumberRepeatedNames(std::vector<Example>& examples) {
  std::map<std::string, int> seen;
  for (Example& example : examples)
    if (const int count = ++seen[example.name]; count > 1) example.name += "_" + std::to_string(count);
}

// Every example of the reference that sends a request of the table a JSON object, on the script
// road, or something to work on, on the panel road.
inline std::vector<Example> DocumentedExamples() {
  std::ifstream file(Root() / "docs" / "requests.md");
  const std::regex command(R"(^\$ build/host/tolv-host (.*?)\b(call|panel) (\S+)(.*)$)");
  const std::regex run(R"(^\$ build/host/tolv-host (.*?)\brun (--replies )?(\S+)$)");
  std::vector<Example> examples;
  std::string line;
  while (std::getline(file, line)) {
    std::smatch match;
    if (std::regex_match(line, match, run)) {
      AddScenarioSteps(OpenedDocuments(match[1].str()), match[3].str(), examples);
      continue;
    }
    if (!std::regex_match(line, match, command)) continue;
    const bool panel = match[2].str() == "panel";
    const std::string request = match[3].str();
    if (panel ? !RunsOnPanel(request) : Find(request) == nullptr) continue;
    if (const std::optional<nlohmann::json> sent = CommandLineRequest(match[4].str(), panel))
      examples.push_back(
          {(panel ? "panel_" : "") + request, request, panel, *sent, OpenedDocuments(match[1].str()), {}, {}});
  }
  NumberRepeatedNames(examples);
  return examples;
}

}  // namespace reference
