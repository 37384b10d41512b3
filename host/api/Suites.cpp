/*
 * Defines the global suite pointers and fills or clears those a table lists, going through
 * sSPBasic, which has to be set first.
 */
#include "Suites.h"

#include "AIAppContext.h"
#include "AIFilePath.h"
#include "AINotifier.h"
#include "AIUser.h"
#include "SPPlugins.h"

const SPBasicSuite* sSPBasic = nullptr;
const AINotifierSuite* sAINotifier = nullptr;
const AIAppContextSuite* sAIAppContext = nullptr;
const SPPluginsSuite* sSPPlugins = nullptr;
const AIFilePathSuite* sAIFilePath = nullptr;
const AIUserSuite* sAIUser = nullptr;

namespace sdk {

AIErr AcquireSuites(ImportSuite* rows) {
  for (ImportSuite* row = rows; row->name != nullptr; ++row) {
    if (row->global == nullptr) continue;
    if (AIErr err = sSPBasic->AcquireSuite(row->name, row->version, row->global)) return err;
  }
  return kNoErr;
}

void ReleaseSuites(ImportSuite* rows) {
  for (ImportSuite* row = rows; row->name != nullptr; ++row) {
    // Skipping null globals lets this run after AcquireSuites stopped part way, or twice, without
    // releasing a suite that was not acquired.
    if (row->global == nullptr || *row->global == nullptr) continue;
    sSPBasic->ReleaseSuite(row->name, row->version);
    *row->global = nullptr;
  }
}

}  // namespace sdk
