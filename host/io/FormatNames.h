// The names the native format uses for the model's enumerations.
#pragma once

#include <optional>
#include <string>

#include "model/Document.h"

namespace host::io {

const char* ArtTypeName(ArtKind kind);
std::optional<ArtKind> ArtKindNamed(const std::string& name);

const char* ColorModelName(ColorModel model);
std::optional<ColorModel> ColorModelNamed(const std::string& name);

// Empty for a code without a name.
std::string RulerUnitsName(int16_t code);
std::optional<int16_t> RulerUnitsNamed(const std::string& name);

}  // namespace host::io
