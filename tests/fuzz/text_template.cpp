// The stored form of a text template, as a document may hold it: any bytes become the entries of
// the stored array, which is then read. A template that reads as found must store and read back
// to the same tokens.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AIArray.h"
#include "AIArt.h"
#include "Suites.h"
#include "io/NativeFormat.h"
#include "runtime/Application.h"
#include "runtime/SuiteRegistry.h"
#include "text/TextTemplate.h"

namespace {

// Each entry: a type byte (low two bits: 0 Unicode string, 1 integer, 2 string, 3 real), a
// length byte, then that many payload bytes (a Unicode string takes them as UTF-16 code units).
class EntryReader {
 public:
  explicit EntryReader(std::string_view bytes) : bytes_(bytes) {}

  bool AppendNext(AIArrayRef array) {
    if (bytes_.size() < 2) return false;
    const uint8_t type = uint8_t(bytes_[0]) & 3;
    const std::string_view payload = bytes_.substr(2, uint8_t(bytes_[1]));
    bytes_.remove_prefix(2 + payload.size());
    switch (type) {
      case 0: {
        std::u16string units;
        for (size_t i = 0; i + 1 < payload.size(); i += 2)
          units.push_back(char16_t(uint8_t(payload[i]) | uint8_t(payload[i + 1]) << 8));
        const ai::UnicodeString text(std::move(units));
        return sAIArray->AppendUnicodeStringEntry(array, &text) == kNoErr;
      }
      case 1: return sAIArray->AppendIntegerEntry(array, payload.empty() ? 0 : int8_t(payload[0])) == kNoErr;
      case 2: return sAIArray->AppendStringEntry(array, std::string(payload).c_str()) == kNoErr;
      default: return sAIArray->AppendRealEntry(array, double(payload.size())) == kNoErr;
    }
  }

 private:
  std::string_view bytes_;
};

AIArtHandle FreshTextFrame() {
  static const bool started = [] {
    host::ResetApp();
    sSPBasic = &host::BasicSuite();
    return sdk::AcquireSuites(gImportSuites) == kNoErr;
  }();
  if (!started) std::abort();
  host::App().documents.CloseAll();
  host::App().documents.Adopt(host::io::ReadDocument(R"({"format": "tolv-document", "version": 1,
    "layers": [{"art": [{"type": "text", "text": "a{{b}}", "frame": [0, 0]}]}]})",
                                                     "fuzz.json"));
  AIArtHandle art = nullptr;
  sAIArt->GetFirstArtOfLayer(nullptr, &art);
  sAIArt->GetArtFirstChild(art, &art);
  return art;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AIArtHandle art = FreshTextFrame();
  AIArrayRef array = nullptr;
  if (sAIArray->CreateArray(&array) != kNoErr) std::abort();
  EntryReader entries(std::string_view(reinterpret_cast<const char*>(data), size));
  while (entries.AppendNext(array)) {
  }
  AIDictionaryRef dictionary = nullptr;
  AIDictKey key = nullptr;
  if (sAIArt->GetDictionary(art, &dictionary) != kNoErr || sAIDictionary->Key(TextTemplate::textTemplateTag, &key) ||
      sAIDictionary->SetArrayEntry(dictionary, key, array) != kNoErr)
    std::abort();
  sAIDictionary->Release(dictionary);
  sAIArray->Release(array);

  bool found = false;
  const TextTemplate stored(art, found);
  TextTemplate::StoredFor(art, U"a{{b}}", found);
  TextTemplate(art, found);
  if (!found) return 0;
  bool again = false;
  if (stored.AddToArt(art) && TextTemplate(art, again).tokens == stored.tokens && again) return 0;
  std::fprintf(stderr, "a template read as found does not store and read back\n");
  std::abort();
}
