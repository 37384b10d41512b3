// Custom colours: named colour definitions that spot and global swatches and the art using them
// refer to.
#pragma once

#include <array>

#include "AIColor.h"
#include "AITypes.h"
#include "SuiteIds.h"
#include "UnicodeString.h"

enum AICustomColorKind : int16_t {
  kCustomFourColor = 0,   // cyan, magenta, yellow, black from 0 to 1
  kCustomThreeColor = 1,  // red, green, blue from 0 to 1
  kCustomLabColor = 2,    // L 0 to 100, a and b -128 to 127
};

enum AICustomColorFlags : int32_t { kCustomSpotColor = 1 };  // no flag: a global process colour

struct AICustomColor {
  int16_t kind = kCustomFourColor;
  std::array<AIReal, 4> values{};
  int32_t flags = 0;

  friend bool operator==(const AICustomColor&, const AICustomColor&) = default;
};

// Every call works on the current document (kNoDocumentErr without one); kInvalidHandleErr for a
// handle that is not a live custom colour of it; kBadParameterErr for a null argument, a kind
// outside the table or a value outside its range.
struct AICustomColorSuite {
  // kNameInUseErr when the name is empty or taken.
  AIErr (*NewCustomColor)(const AICustomColor* definition, const ai::UnicodeString* name, AICustomColorHandle* color);
  // kResourceInUseErr while art or a swatch of the document uses the colour: give them another
  // colour first, so that no paint is left naming a colour the document no longer defines.
  AIErr (*DeleteCustomColor)(AICustomColorHandle color);
  AIErr (*GetCustomColor)(AICustomColorHandle color, AICustomColor* definition);
  AIErr (*SetCustomColor)(AICustomColorHandle color, const AICustomColor* definition);
  AIErr (*GetCustomColorName)(AICustomColorHandle color, ai::UnicodeString* name);
  // kNameInUseErr when the name is empty or another custom colour's.
  AIErr (*SetCustomColorName)(AICustomColorHandle color, const ai::UnicodeString* name);
  // kNotFoundErr when no custom colour has the name (exact, letter case included).
  AIErr (*FindCustomColor)(const ai::UnicodeString* name, AICustomColorHandle* color);
  // Makes the name one that no custom colour has: a taken name gets " 2", " 3" ... appended.
  AIErr (*NewCustomColorName)(ai::UnicodeString* name);
  // Whether the handle is a live custom colour of an open document.
  bool (*ValidateCustomColor)(AICustomColorHandle color);
};

extern const AICustomColorSuite* sAICustomColor;
