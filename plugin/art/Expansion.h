// Document-wide expansion: envelopes and symbol instances into plain art, text into outlines.
#pragma once

// Expands every envelope and symbol instance of the current document, those that expanding
// brings out (symbols holding symbols) included; always true.
bool ExpandEnvelopesAndSymbols();

// Replaces every text frame of the current document by the art its appearance draws (its glyph
// outlines); frames the host gives no such art for stay. Always true.
bool ExpandTexts();
