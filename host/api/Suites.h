// Acquisition of the host suites that a plug-in lists in its tables.
#pragma once

#include "SPBasic.h"

// One row of a plug-in's suite table; a row whose name is null ends the table.
struct ImportSuite {
  const char* name;
  int32_t version;
  const void** global;
};

// The plug-in's table, acquired by the framework at start-up and released at shut-down.
extern ImportSuite gImportSuites[];

extern const SPBasicSuite* sSPBasic;

namespace sdk {

// Acquires every row in order; the first failure is returned and later rows are not tried.
AIErr AcquireSuites(ImportSuite* rows);
// Releases every row whose global holds a suite, clearing the global; failures are ignored.
void ReleaseSuites(ImportSuite* rows);

}  // namespace sdk
