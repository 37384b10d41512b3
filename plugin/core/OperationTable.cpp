#include "OperationTable.h"

#include <unordered_map>

// Looked up by name in a table built on first use: a batch finds a row for each of its items.
const OperationRow* FindOperationRow(std::string_view name) {
  static const auto rows = [] {
    std::unordered_map<std::string_view, const OperationRow*> byName;
    for (const OperationRow& row : kOperationRows) byName.emplace(row.name, &row);
    return byName;
  }();
  const auto found = rows.find(name);
  return found == rows.end() ? nullptr : found->second;
}
