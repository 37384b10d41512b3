// Envelopes: groups whose contents the host draws through a distortion.
#pragma once

#include "AITypes.h"
#include "SuiteIds.h"

struct AIEnvelopeSuite {
  // False for art of any other kind; kInvalidHandleErr for art that is not live.
  AIErr (*IsEnvelope)(AIArtHandle art, bool* isEnvelope);
  // The art the envelope distorts, its first child in the stand-in; null with kNoErr for an
  // envelope without children. kBadParameterErr for art that is not an envelope.
  AIErr (*GetEnvelopeContents)(AIArtHandle envelope, AIArtHandle* contents);
};

extern const AIEnvelopeSuite* sAIEnvelope;
