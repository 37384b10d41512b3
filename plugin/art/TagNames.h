// Tag texts and the names of the entries that hold them on art objects. Saved documents carry
// these names, so their form is fixed: PluginIdTag followed by the CRC32 of the normal-form
// text as 8 lowercase hexadecimal digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view PluginIdTag = "_t_tag_";

// The characters that a tag text may not keep, beside the first character of every token of
// the search language: space and "{},:+*".
extern const std::u32string notAllowedInTags;
// The first character of every token of the search language, which tags may not keep either.
// Stored tags are named by their normal form, so the set is fixed; the search's token table is
// held to it by its tests.
extern const std::u32string searchTokenStarts;

// The entry name of a tag text, taken over its bytes as given (no normalising).
std::string TagName(const std::string& tag);

// True for the name of an entry this plug-in writes (upper-case hex digits accepted).
bool OwnTag(const char* entryName);

// Throws BadInput for a text that holds U+0000: no entry can store it, so it names no tag.
void RefuseUnstorableTag(const std::string& tag);

// The normal form of a tag: every replaced character becomes "_" unless the text so far
// already ends in "_", then the host's lower-casing. The UTF-8 form throws utf8::invalid_utf8
// on malformed input and BadInput for a text that holds U+0000, which no entry can store.
std::u32string NormalizeTagName(const std::u32string& tag);
std::string NormalizeTagName(const std::string& tag);

// A numbered tag of a series: base "row" and 7 give "row7". Series numbers are only ever written
// into tags, so they are counted in 64 bits: a series runs on past the 32-bit integers.
std::string SerialTag(const std::string& base, int64_t number);
