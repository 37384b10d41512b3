// Generated documents for the colour benchmarks: 100,000 paths in one layer, filled with 1,000
// different grey and RGB colours; optionally every tenth path filled with the global colour "G"
// instead, and a swatch list of grey and RGB colours (two in three of them used) and "G".
#pragma once

#include <sstream>
#include <string>

namespace bench {

inline constexpr int kPaths = 100000;

// Colours 0 to 999 are the painted ones; from 1,000 up, other RGB colours.
inline void WriteColour(std::ostream& text, int colour) {
  if (colour < 100) text << R"({"gray": )" << colour / 100.0 << "}";
  else if (colour < 1000) text << R"({"rgb": [)" << colour / 1000.0 << ", 0.5, 0.25]}";
  else text << R"({"rgb": [)" << (colour - 1000) / 1000.0 << ", 0.25, 0.5]}";
}

inline std::string PaintedDocument(bool globalColour = false, int swatches = 0) {
  std::ostringstream text;
  text << R"({"format": "tolv-document", "version": 1, "layers": [{"art": [)";
  for (int i = 0; i < kPaths; ++i) {
    text << (i ? "," : "") << R"({"type": "path", "rect": [0, 1, 1, 0], "fill": )";
    if (globalColour && i % 10 == 0) text << R"({"custom": "G"})";
    else WriteColour(text, i % 1000);
    text << "}";
  }
  text << "]}]";
  if (globalColour) text << R"(, "customColors": [{"name": "G", "cmyk": [0, 0.5, 1, 0]}])";
  if (swatches > 0) {
    text << R"(, "swatches": [{"name": "G", "color": {"custom": "G"}})";
    for (int s = 1; s < swatches; ++s) {
      text << R"(, {"name": "S)" << s << R"(", "color": )";
      WriteColour(text, s % 3 == 0 ? 1000 + s : s);
      text << "}";
    }
    text << "]";
  }
  text << "}";
  return text.str();
}

}  // namespace bench
