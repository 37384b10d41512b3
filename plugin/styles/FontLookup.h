// Fonts by their names: a text's font is named by texts, never by host handles ("fontName", or
// "fontFamily" with "fontStyle"). The searches turn those texts into installed fonts, comparing
// them with every name the font suite gives, letter case ignored; CharFeaturesToFont reads the
// three texts back. Nothing is kept between calls: the font suite's list is the one source.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AIFont.h"
#include "TextEngine.h"

using ByteFontNameQuery = AIErr (*const AIFontSuite::*)(AIFontKey, char*, int32_t);

// One of the font's zero-terminated names; none when the query fails. The host is told the
// buffer's real size and so never writes past it; a longer name arrives cut.
std::optional<std::string> ReadByteFontName(AIFontKey font, ByteFontNameQuery query);

// The first installed font one of whose names (name, native name, full, system and interface
// name) equals the text; empty when none does or the text is empty.
std::vector<AIFontKey> SearchFontName(const std::string& name);
// Every installed font one of whose family names (family, native family, interface family)
// equals the text, in the host's order; empty for the empty text.
std::vector<AIFontKey> SearchFontFamily(const std::string& family);
// The candidate one of whose style names equals the text; else the first whose style is a
// regular one ("normal", "regular", "roman"); else the first candidate. None for no candidates.
std::optional<AIFontKey> SearchFontStyle(const std::vector<AIFontKey>& candidates, const std::string& style);

// The name, family and style of the features' font; false, the texts kept, when no font is
// assigned or it is no installed font.
bool CharFeaturesToFont(const ATE::ICharFeatures& features, std::string& name, std::string& family, std::string& style);
// The text engine's font of an installed font; null when the host can't give it.
ATE::IFont EngineFontOf(AIFontKey font);
