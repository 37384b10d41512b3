/*
 * Compiles a pattern with PCRE2 and searches UTF-32 text with it. Compile fills an Engine with the
 * compiled code, a match context that carries the limits, and the group count and names read back
 * from the code. Find leaves that engine unchanged and makes its own match data on each call. One
 * code unit is one code point here, so offsets and lengths count code points, not bytes.
 */
#include "CompiledRegEx.h"

// Must stand before the include: it makes the unsuffixed PCRE2 names mean the 32-bit library, on
// which the casts from char32_t below rely.
#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

namespace {

// Enough for any sensible pattern on a story; a catastrophic backtracking pattern stops here
// within a fraction of a second.
constexpr uint32_t kMatchLimit = 1'000'000;
constexpr uint32_t kDepthLimit = 10'000;

// Class syntax that only the "v" mode of ECMAScript knows: a class inside a class, the "&&" and
// "--" set operations, and "\q{...}" strings.
bool UsesClassSetSyntax(const std::u32string& pattern) {
  bool inClass = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    const char32_t next = i + 1 < pattern.size() ? pattern[i + 1] : U'\0';
    if (c == U'\\') {
      if (inClass && next == U'q' && i + 2 < pattern.size() && pattern[i + 2] == U'{') return true;
      // Skips the escaped character, so "\[" opens no class and "\]" closes none. In "[a&&b]" the
      // scan is inside the class when it meets the two "&" and returns true; in "a&&b" it is
      // outside, and the result is false.
      ++i;
    } else if (!inClass) {
      inClass = c == U'[';
    } else if (c == U']') {
      inClass = false;
    } else if (c == U'[' || (c == U'&' && next == U'&') || (c == U'-' && next == U'-')) {
      return true;
    }
  }
  return false;
}

uint32_t CompileOptions(const RegExOptions& options) {
  uint32_t flags =
      PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_UNSET_BACKREF;
  if (options.caseless) flags |= PCRE2_CASELESS;
  if (options.multiline) flags |= PCRE2_MULTILINE;
  if (options.dotAll) flags |= PCRE2_DOTALL;
  return flags;
}

struct CompileContextDeleter {
  void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

}  // namespace

struct CompiledRegEx::Engine {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  std::map<std::u32string, size_t> namedGroups;
  size_t groupCount = 0;

  // Both free functions accept null, so Compile can drop an engine that was only half built.
  ~Engine() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

namespace {

std::map<std::u32string, size_t> NamedGroups(const pcre2_code* code) {
  std::map<std::u32string, size_t> names;
  uint32_t count = 0;
  uint32_t entrySize = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
  // Each entry: the group number, then the zero-terminated name.
  for (uint32_t i = 0; i < count; ++i, table += entrySize)
    names.emplace(std::u32string(reinterpret_cast<const char32_t*>(table + 1)), size_t(table[0]));
  return names;
}

}  // namespace

CompiledRegEx::CompiledRegEx(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
CompiledRegEx::~CompiledRegEx() = default;

std::unique_ptr<CompiledRegEx> CompiledRegEx::Compile(const std::u32string& pattern, const RegExOptions& options) {
  if (options.unicodeSets && UsesClassSetSyntax(pattern)) return nullptr;
  const std::unique_ptr<pcre2_compile_context, CompileContextDeleter> compileContext(
      pcre2_compile_context_create(nullptr));
  if (!compileContext) return nullptr;
  // Decides where "^" and "$" match in multi-line mode and where "." stops without dotAll: at a
  // lone carriage return too, not just at a line feed.
  pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_ANY);
  pcre2_set_compile_extra_options(compileContext.get(), PCRE2_EXTRA_ALT_BSUX);
  auto engine = std::make_unique<Engine>();
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  engine->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), CompileOptions(options),
                               &error, &errorOffset, compileContext.get());
  engine->context = pcre2_match_context_create(nullptr);
  if (engine->code == nullptr || engine->context == nullptr) return nullptr;
  pcre2_set_match_limit(engine->context, kMatchLimit);
  pcre2_set_depth_limit(engine->context, kDepthLimit);
  uint32_t captures = 0;
  pcre2_pattern_info(engine->code, PCRE2_INFO_CAPTURECOUNT, &captures);
  engine->groupCount = captures;
  engine->namedGroups = NamedGroups(engine->code);
  return std::unique_ptr<CompiledRegEx>(new CompiledRegEx(std::move(engine)));
}

MatchOutcome CompiledRegEx::Find(const std::u32string& text, size_t start, bool nonEmptyAtStart,
                                 RegExMatch& match) const {
  const std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
      pcre2_match_data_create_from_pattern(engine_->code, nullptr));
  if (!data) return MatchOutcome::kFailed;
  // The pair lets a caller try again at the place of an empty match without getting the same empty
  // match back.
  const uint32_t flags = nonEmptyAtStart ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
  const int result = pcre2_match(engine_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, flags,
                                 data.get(), engine_->context);
  if (result == PCRE2_ERROR_NOMATCH) return MatchOutcome::kNoMatch;
  if (result < 0) return MatchOutcome::kFailed;
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
  match.groups.assign(engine_->groupCount + 1, std::nullopt);
  // Offsets come in pairs, group 0 being the whole match. For "(a)|(b)" on "b" the pairs are 0 and
  // 1, unset, 0 and 1: group 1 stays nullopt and group 2 becomes start 0, length 1. A pair that
  // ends before it starts also stays nullopt, and for group 0 that makes the search kFailed.
  for (size_t group = 0; group <= engine_->groupCount; ++group) {
    const PCRE2_SIZE from = offsets[2 * group];
    const PCRE2_SIZE to = offsets[2 * group + 1];
    if (from != PCRE2_UNSET && to >= from) match.groups[group] = TextSpan{from, to - from};
  }
  match.namedGroups = engine_->namedGroups;
  return match.groups.front() ? MatchOutcome::kMatch : MatchOutcome::kFailed;
}
