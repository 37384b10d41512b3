// Envelopes as the host's envelope suite reports them.
#pragma once

#include "AITypes.h"

bool IsEnvelope(AIArtHandle art);

// The art an envelope distorts; null when the host gives none.
AIArtHandle EnvelopeContents(AIArtHandle art);
