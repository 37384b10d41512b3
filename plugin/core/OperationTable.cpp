#include "OperationTable.h"

const OperationRow* FindOperationRow(std::string_view name) {
  for (const OperationRow& row : kOperationRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}
