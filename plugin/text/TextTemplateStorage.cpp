// The stored form of a text template: one array entry of the art's dictionary, three entries per
// token in token order (name or literal text as a Unicode string, kind as an integer, raw text as
// a Unicode string), nothing before or after.
#include <memory>

#include "AIArray.h"
#include "AIArt.h"
#include "TextTemplate.h"
#include "art/UnicodeText.h"
#include "styles/DictionaryRefGuard.h"

namespace {

constexpr int32_t kEntriesPerToken = 3;

struct ArrayReleaser {
  void operator()(AIArrayOpaque* array) const { sAIArray->Release(array); }
};
using ArrayGuard = std::unique_ptr<AIArrayOpaque, ArrayReleaser>;

// The art's dictionary when it has one; null otherwise and on a host failure.
AIDictionaryRef ExistingDictionary(AIArtHandle art) {
  bool has = false;
  AIDictionaryRef dictionary = nullptr;
  if (sAIArt->HasDictionary(art, &has) != kNoErr || !has) return nullptr;
  if (sAIArt->GetDictionary(art, &dictionary) != kNoErr) return nullptr;
  return dictionary;
}

bool ReadTemplateText(AIArrayRef array, int32_t index, std::u32string& text) {
  ai::UnicodeString value;
  if (sAIArray->GetUnicodeStringEntry(array, index, &value) != kNoErr) return false;
  text = ToUtf32(value.as_UTF8());
  return true;
}

bool ReadToken(AIArrayRef array, int32_t first, TextTemplate::templateToken& token) {
  int32_t kind = 0;
  if (!ReadTemplateText(array, first, token.text)) return false;
  if (sAIArray->GetIntegerEntry(array, first + 1, &kind) != kNoErr) return false;
  token.kind = static_cast<uint64_t>(kind);
  return ReadTemplateText(array, first + 2, token.raw);
}

bool AppendTemplateText(AIArrayRef array, const std::u32string& text) {
  const ai::UnicodeString value(ToUtf8(text));
  return sAIArray->AppendUnicodeStringEntry(array, &value) == kNoErr;
}

// The tokens as a new host array; null when a text is not Unicode or the host fails.
ArrayGuard TokensArray(const std::vector<TextTemplate::templateToken>& tokens) {
  AIArrayRef created = nullptr;
  if (sAIArray->CreateArray(&created) != kNoErr) return nullptr;
  ArrayGuard array(created);
  for (const TextTemplate::templateToken& token : tokens) {
    if (!AppendTemplateText(array.get(), token.text) ||
        sAIArray->AppendIntegerEntry(array.get(), static_cast<int32_t>(token.kind)) != kNoErr ||
        !AppendTemplateText(array.get(), token.raw))
      return nullptr;
  }
  return array;
}

// Deletes the stored template when there is one; false only when a present entry stays.
bool DeleteStored(AIArtHandle art) {
  const DictionaryRefGuard dictionary(ExistingDictionary(art));
  if (dictionary.Get() == nullptr) return true;
  const AIDictKey key = DictionaryKey(TextTemplate::textTemplateTag);
  bool known = false;
  if (key == nullptr || sAIDictionary->IsKnown(dictionary.Get(), key, &known) != kNoErr) return false;
  return !known || sAIDictionary->DeleteEntry(dictionary.Get(), key) == kNoErr;
}

}  // namespace

TextTemplate::TextTemplate(AIArtHandle art, bool& found) {
  found = false;
  try {
    AIDictionaryRef dictionary = ExistingDictionary(art);
    if (dictionary == nullptr) return;
    DictionaryRefGuard guard(dictionary);
    AIArrayRef stored = nullptr;
    if (sAIDictionary->GetArrayEntry(dictionary, DictionaryKey(textTemplateTag), &stored) != kNoErr) return;
    const ArrayGuard array(stored);
    int32_t count = 0;
    if (sAIArray->Count(stored, &count) != kNoErr || count <= 0 || count % kEntriesPerToken != 0) return;
    for (int32_t first = 0; first < count; first += kEntriesPerToken) {
      templateToken token;
      if (!ReadToken(stored, first, token)) return;
      tokens.push_back(std::move(token));
    }
    found = sAIDictionary->Release(guard.Release()) == kNoErr;
  } catch (...) {
    found = false;  // a text that is not UTF-8
  }
}

bool TextTemplate::AddToArt(AIArtHandle art) const {
  if (tokens.empty()) return false;
  try {
    const ArrayGuard array = TokensArray(tokens);
    if (!array) return false;
    AIDictionaryRef dictionary = nullptr;
    if (sAIArt->GetDictionary(art, &dictionary) != kNoErr) return false;
    DictionaryRefGuard guard(dictionary);
    const AIDictKey key = DictionaryKey(textTemplateTag);
    if (key == nullptr || sAIDictionary->SetArrayEntry(dictionary, key, array.get()) != kNoErr) return false;
    return sAIDictionary->Release(guard.Release()) == kNoErr;
  } catch (...) {
    return false;  // a code point that is no Unicode character
  }
}

bool TextTemplate::RemoveTemplateText(AIArtHandle art) { return DeleteStored(art); }
