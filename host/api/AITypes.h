// Basic value types and result codes shared by the host and its plug-ins.
#pragma once

#include <cstdint>

using AIErr = int32_t;

// Result codes are four characters packed from the most significant byte down.
constexpr AIErr FourCharCode(const char (&text)[5]) {
  return static_cast<AIErr>((uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
                            (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3])));
}

constexpr AIErr kNoErr = 0;
constexpr AIErr kOutOfMemoryErr = FourCharCode("!MEM");
constexpr AIErr kUnhandledMsgErr = FourCharCode("!MSG");
constexpr AIErr kCantHappenErr = FourCharCode("CANT");
constexpr AIErr kBadParameterErr = FourCharCode("PARM");
constexpr AIErr kSuiteNotFoundErr = FourCharCode("S!FD");
constexpr AIErr kNoDocumentErr = FourCharCode("DOC?");
constexpr AIErr kNotFoundErr = FourCharCode("!FND");
constexpr AIErr kInvalidHandleErr = FourCharCode("HNDL");
constexpr AIErr kNameInUseErr = FourCharCode("NAME");      // an empty name or one that is taken
constexpr AIErr kResourceInUseErr = FourCharCode("USED");  // a colour or symbol that is still used

using AIReal = double;

struct AIRealPoint {
  AIReal h = 0;
  AIReal v = 0;
};

// Rectangles are {left, top, right, bottom} with y growing upwards.
struct AIRealRect {
  AIReal left = 0;
  AIReal top = 0;
  AIReal right = 0;
  AIReal bottom = 0;
};
using AIDoubleRect = AIRealRect;

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AIRealMatrix {
  AIReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Opaque handles. The host defines what they point to; a plug-in only passes them back.
struct AIArtOpaque;
struct AILayerOpaque;
struct AIDocumentOpaque;
struct AIDictionaryOpaque;
struct AITimerOpaque;
struct AINotifierOpaque;
struct SPPluginOpaque;

using AIArtHandle = AIArtOpaque*;
using AILayerHandle = AILayerOpaque*;
using AIDocumentHandle = AIDocumentOpaque*;
using AIDictionaryRef = AIDictionaryOpaque*;
using AITimerHandle = AITimerOpaque*;
using AINotifierHandle = AINotifierOpaque*;
using SPPluginRef = SPPluginOpaque*;
