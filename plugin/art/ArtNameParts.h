// The comma-separated parts of art names, as UTF-32 texts: splitting, trimming, joining words
// with "-", and collecting parts without repeating one whose tag form is already there.
#pragma once

#include <set>
#include <string>
#include <vector>

// The pieces of the text between separator characters, empty pieces dropped; one empty text
// when the text or the separators are empty. Not the tag-search tokenizer (one argument).
std::vector<std::u32string> Tokenize(const std::u32string& text, const std::u32string& separators);

// The text without tabs, line feeds, carriage returns and spaces at either end.
std::u32string TrimNameValue(const std::u32string& text);

// The words between spaces joined with "-": "  big  red box " gives "big-red-box".
std::u32string ProcessSpacesInArtName(const std::u32string& text);

// The tag a part of a name stands for: its words joined with "-", in normal form; empty when the
// part has no words. Only the text before a U+0000 counts, since no tag entry can hold that
// character: the tag written is then the one its own text names.
std::u32string NamePartTag(const std::u32string& part);

// Appends the trimmed part unless it is empty or its name key (NamePartTag) is already among the
// keys, which it updates.
void AppendUniqueNameValue(std::vector<std::u32string>& list, std::set<std::u32string>& keys,
                           const std::u32string& part);

// The non-empty pieces of a name between commas; an empty name gives none.
std::vector<std::u32string> TokenizeArtName(const std::u32string& text);
