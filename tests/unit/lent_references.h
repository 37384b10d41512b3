// The border's reference contract, checked after every test of the stand-in and the plug-in:
// every reference a suite lent was given back, and none was given back twice.
#pragma once

#include <gtest/gtest.h>

#include "model/Counted.h"

inline void ForgetLentReferences() {
  host::LentReferences::Outstanding() = 0;
  host::LentReferences::OverReleases() = 0;
}

inline void ExpectReferencesGivenBack() {
  EXPECT_EQ(host::LentReferences::OverReleases(), 0) << "a reference was released once too often";
  EXPECT_EQ(host::LentReferences::Outstanding(), 0) << "references lent to the caller were not released";
}
