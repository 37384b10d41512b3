// The symbols a document's art uses: placed in its layers or inside used definitions, in list
// order, handed out in a memory block.
#include "host_fixture.h"

#include "AISymbol.h"

namespace {

class HostSymbolsInUse : public HostDocumentTest {
 protected:
  const AISymbolSuite* symbols_ = Acquire<AISymbolSuite>(kAISymbolSuite);

  // Reads the names before giving the block back, since the handles lie in it. The block is the
  // caller's to dispose of, and there is none when no symbol is used.
  std::vector<std::string> UsedNames() {
    AISymbolHandle* used = nullptr;
    // Begins at -1, so a call that fails without setting the count leaves the loop with nothing to
    // read.
    int32_t count = -1;
    EXPECT_EQ(symbols_->GetUsedSymbols(&used, &count), kNoErr);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
      ai::UnicodeString name;
      EXPECT_EQ(symbols_->GetSymbolName(used[i], &name), kNoErr);
      names.push_back(name.as_UTF8());
    }
    if (used != nullptr) {
      EXPECT_EQ(memory_->DisposeBlock(used), kNoErr);
    }
    return names;
  }
};

TEST_F(HostSymbolsInUse, CountsPlacedSymbolsAndThosePlacedInsideUsedDefinitions) {
  Open(R"([{"art": [{"type": "symbol", "symbol": "Outer", "rect": [0, 1, 1, 0]},
                    {"type": "symbol", "symbol": "Star", "rect": [0, 1, 1, 0]}]}])",
       R"(, "symbols": [{"name": "Star", "art": []}, {"name": "Unused", "art": []},
                       {"name": "Inner", "listed": false, "art": []},
                       {"name": "Outer", "art": [{"type": "symbol", "symbol": "Inner", "rect": [0, 1, 1, 0]}]},
                       {"name": "Only in unused", "art": []},
                       {"name": "Unused holder", "art": [{"type": "symbol", "symbol": "Only in unused", "rect": [0, 1, 1, 0]}]}])");
  // "Outer" stands first in the art, but the result follows the symbol list. "Inner" counts
  // through the definition of "Outer", although it is unlisted. "Only in unused" is placed too,
  // but in a definition that no art uses, so it doesn't count.
  EXPECT_EQ(UsedNames(), (std::vector<std::string>{"Star", "Inner", "Outer"}));
}

TEST_F(HostSymbolsInUse, NoneUsedGivesNoBlockAndNoDocumentIsAnError) {
  Open(R"([{"art": []}])", R"(, "symbols": [{"name": "Star", "art": []}])");
  // Any pointer other than null will do, as it is never followed: it shows that the call itself
  // writes the null.
  AISymbolHandle* used = reinterpret_cast<AISymbolHandle*>(this);
  int32_t count = -1;
  ASSERT_EQ(symbols_->GetUsedSymbols(&used, &count), kNoErr);
  EXPECT_EQ(used, nullptr);
  EXPECT_EQ(count, 0);
  // Asked while a document is still open, so the missing output is the reason for the refusal.
  EXPECT_EQ(symbols_->GetUsedSymbols(nullptr, &count), kBadParameterErr);
  host::App().documents.CloseAll();
  EXPECT_EQ(symbols_->GetUsedSymbols(&used, &count), kNoDocumentErr);
}

}  // namespace
