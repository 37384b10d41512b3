// The tag texts a request gives to be written on art ("tags", "seriesTag"), read when present as
// any key is. A text that no tag entry can hold is refused as the request's read error here,
// before the request changes anything, rather than by the writer once its art is made.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "TagEntries.h"

// The list of texts under the key; empty when absent.
TagSet ReadTagTexts(const nlohmann::json& request, const std::string& key);
// The text under the key; empty when absent.
std::string ReadTagText(const nlohmann::json& request, const std::string& key);
