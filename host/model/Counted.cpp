/*
 * Counts a refused release and names the object's kind on standard error.
 */
#include "Counted.h"

#include <cstdio>

namespace host {

void LentReferences::ReportOverRelease(const char* kind) {
  ++OverReleases();
  std::fprintf(stderr, "tolv-host: a plug-in released a %s it does not hold a reference to\n", kind);
}

}  // namespace host
