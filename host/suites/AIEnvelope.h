// Envelopes: groups whose contents the host draws through a distortion.
#pragma once

#include "SuiteIds.h"
#include "sdk/AITypes.h"

struct AIEnvelopeSuite {
  // False for art of any other kind; kInvalidHandleErr for art that is not live.
  AIErr (*IsEnvelope)(AIArtHandle art, bool* isEnvelope);
};

extern const AIEnvelopeSuite* sAIEnvelope;
