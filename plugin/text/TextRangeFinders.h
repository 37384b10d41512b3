// Finding text ranges: the first occurrence of a text in the stories of found art, and the whole
// paragraph in which a match ends, in the live text or in a stored text template.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AITypes.h"
#include "TextEngine.h"

// The first exact occurrence of the text in the stories of the art the tag search finds (all art
// for an empty search), in their order. Positions are converted to the engine's UTF-16 units.
bool FindTextRange(const std::string& tagSearch, const std::string& searchText, ATE::ITextRange& range);

// For each art, the paragraph of its story in which the first match ends (template modes 1 to 3
// search the stored template's placeholders, 0 the live text). Errors: "No artwork found", "No
// search text found", "Unknown template search mode"; finding nothing sets none.
bool FindTextRangesWithTemplate2(const std::vector<AIArtHandle>& arts, const std::string& searchText,
                                 const std::string& flags, uint64_t mode, std::vector<ATE::ITextRange>& ranges,
                                 std::string& error);
bool FindTextRangeWithTemplate2(AIArtHandle art, const std::u32string& searchText, const std::string& flags,
                                uint64_t mode, ATE::ITextRange& range);

// The art of the first frame of the range's story; null on a text-engine error.
AIArtHandle TextRangeToFirstFrame(const ATE::ITextRange& range);
