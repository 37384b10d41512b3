/*
 * Wraps the host's envelope suite so that a failed call reads as no envelope or no contents.
 */
#include "Envelopes.h"

#include "AIEnvelope.h"

bool IsEnvelope(AIArtHandle art) {
  bool envelope = false;
  return sAIEnvelope->IsEnvelope(art, &envelope) == kNoErr && envelope;
}

AIArtHandle EnvelopeContents(AIArtHandle art) {
  AIArtHandle contents = nullptr;
  return sAIEnvelope->GetEnvelopeContents(art, &contents) == kNoErr ? contents : nullptr;
}
