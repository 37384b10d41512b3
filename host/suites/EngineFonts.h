// The text engine's fonts: one handle for each font name that characters carry. A document may
// name a font this host doesn't have, so the handles are not limited to the installed fonts; they
// stay valid for the whole session.
#pragma once

#include <string>

#include "ATEText.h"

namespace host {

ATE::FontRef EngineFontNamed(const std::string& postScriptName);
// The PostScript name of a handle that EngineFontNamed gave; null for any other.
const std::string* NameOfEngineFont(ATE::FontRef font);

}  // namespace host
