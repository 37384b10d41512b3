// The text engine's "ATE ParaFeatures Suite", "ATE CharFeatures Suite", "ATE DocumentTextResources
// Suite" and "ATE ApplicationPaint Suite", and the "AIATE Paint Suite" that turns host colours into
// text-engine paints and back (model/text/StoryCharacters.h, model/text/NamedStyles.h).
#include <optional>
#include <string>

#include "ATEText.h"
#include "ColorValues.h"
#include "CountedHandles.h"
#include "EngineFonts.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/text/NamedStyles.h"
#include "model/text/ParagraphFeatures.h"
#include "model/text/StoryCharacters.h"

// A text-engine paint: one colour of the document that was current when it was made.
struct ApplicationPaintObject : ATEApplicationPaintOpaque, host::Counted<ApplicationPaintObject> {
  // Held by value, so changing the features that a paint was read from doesn't change the paint.
  host::Color color;
};

namespace host {

// This specialization has to stand before the first code that would instantiate the trait for the
// paint handle; the language doesn't allow it to be declared later.
template <>
struct HandleTraits<ATEApplicationPaintOpaque> {
  using Object = ApplicationPaintObject;
};

namespace {

constexpr const char* kParaSuite = kATEParaFeaturesSuite.name;
constexpr const char* kCharSuite = kATECharFeaturesSuite.name;
constexpr const char* kResourcesSuite = kATEDocumentTextResourcesSuite.name;
constexpr const char* kPaintSuite = kATEApplicationPaintSuite.name;
constexpr const char* kAIPaintSuite = kAIATEPaintSuite.name;
// SetInteger accepts languages 0 to 62.
constexpr int32_t kLanguageCount = 63;

// New features, handed out with one reference.
template <typename Object, typename Features>
auto* HandOutFeatures(Features features) {
  // The features come in by value and are moved into the new object, so it shares nothing with the
  // style or features they were copied from.
  auto* made = new Object;
  made->features = std::move(features);
  return HandOut(made);
}

template <typename Object, typename Ref>
AIErr NewFeatures(const char* suite, Ref* features) {
  if (AIErr err = Fault(suite, "New")) return err;
  if (features == nullptr) return kBadParameterErr;
  *features = HandOutFeatures<Object>(decltype(Object::features){});
  return kNoErr;
}

// Sets one value of live features, when it is valid.
template <typename Handle, typename Features, typename T>
AIErr SetValue(const char* suite, const char* function, Handle handle, std::optional<T> Features::*field, T value,
               bool valid = true) {
  // The checks run in a fixed order: Fault, then the handle, then the value. A dead handle with a
  // bad value therefore answers kInvalidHandleErr.
  if (AIErr err = Fault(suite, function)) return err;
  auto* live = Live(handle);
  if (live == nullptr) return kInvalidHandleErr;
  // The caller works out `valid` before the call, but it counts only here, so a refused value
  // leaves the old one in place.
  if (!valid) return kBadParameterErr;
  // Storing also makes the field assigned, even when the value is zero or false.
  live->features.*field = std::move(value);
  return kNoErr;
}

// Reads one value of live features: unassigned, it reads as T's zero.
template <typename Handle, typename Features, typename T, typename Out>
AIErr GetValue(const char* suite, const char* function, Handle handle, std::optional<T> Features::*field,
               bool* isAssigned, Out* value) {
  if (AIErr err = Fault(suite, function)) return err;
  auto* live = Live(handle);
  if (live == nullptr) return kInvalidHandleErr;
  // Both outputs are required, since a zero alone doesn't tell an unassigned field from one that
  // was set to zero.
  if (isAssigned == nullptr || value == nullptr) return kBadParameterErr;
  // T comes from the field and Out from the caller's pointer, so an int32_t field can be cast back
  // to the enumeration the caller asked for. Unassigned tracking reads as 0 with isAssigned false.
  const std::optional<T>& assigned = live->features.*field;
  *isAssigned = assigned.has_value();
  *value = static_cast<Out>(assigned.value_or(T{}));
  return kNoErr;
}

// With a count of 3 the values 0, 1 and 2 pass, while -1 and 3 don't.
bool InRange(int32_t value, int32_t count) { return value >= 0 && value < count; }

// ---- paragraph features

AIErr SetDefaultCharFeatures(ATE::ParaFeaturesRef features, ATE::CharFeaturesRef charFeatures) {
  if (AIErr err = Fault(kParaSuite, "SetDefaultCharFeatures")) return err;
  ParaFeaturesObject* live = Live(features);
  CharFeaturesObject* liveChar = Live(charFeatures);
  if (live == nullptr || liveChar == nullptr) return kInvalidHandleErr;
  // The character features are copied, so later changes to charFeatures don't reach the paragraph
  // features.
  live->features.defaultCharFeatures = liveChar->features;
  return kNoErr;
}

// Hands out a new object holding a copy, with a reference the caller has to release. Changing that
// copy affects the paragraph features only once it is passed to SetDefaultCharFeatures. When
// nothing is assigned the handle is null and there is nothing to release.
AIErr GetDefaultCharFeatures(ATE::ParaFeaturesRef features, bool* isAssigned, ATE::CharFeaturesRef* charFeatures) {
  if (AIErr err = Fault(kParaSuite, "GetDefaultCharFeatures")) return err;
  ParaFeaturesObject* live = Live(features);
  if (live == nullptr) return kInvalidHandleErr;
  if (isAssigned == nullptr || charFeatures == nullptr) return kBadParameterErr;
  const std::optional<CharFeatures>& assigned = live->features.defaultCharFeatures;
  *isAssigned = assigned.has_value();
  *charFeatures = assigned ? HandOutFeatures<CharFeaturesObject>(*assigned) : nullptr;
  return kNoErr;
}

// The entries are matched to the suite's members by position, so their order has to follow the
// suite's declaration. The lambdas capture nothing, which lets them convert to plain function
// pointers.
const ATEParaFeaturesSuite kATEParaFeatures = {
    [](ATE::ParaFeaturesRef* features) { return NewFeatures<ParaFeaturesObject>(kParaSuite, features); },
    [](ATE::ParaFeaturesRef features) { return AddCountedRef(kParaSuite, features); },
    [](ATE::ParaFeaturesRef features) { return ReleaseCounted(kParaSuite, features); },
    [](ATE::ParaFeaturesRef features, ATE::ComposerEngine engine) {
      // The cast to int32_t is needed because SetValue deduces T from both the field and the
      // value, and the two have to agree. InRange keeps numbers outside the enumeration from being
      // stored.
      return SetValue(kParaSuite, "SetComposerEngine", features, &ParaFeatures::composerEngine, int32_t(engine),
                      InRange(engine, kComposerEngineCount));
    },
    [](ATE::ParaFeaturesRef features, ATE::ParagraphDirection direction) {
      return SetValue(kParaSuite, "SetParagraphDirection", features, &ParaFeatures::paragraphDirection,
                      int32_t(direction), InRange(direction, kParagraphDirectionCount));
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ComposerEngine* engine) {
      // No cast is needed when reading, since GetValue deduces the output type on its own.
      return GetValue(kParaSuite, "GetComposerEngine", features, &ParaFeatures::composerEngine, isAssigned, engine);
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ParagraphDirection* direction) {
      return GetValue(kParaSuite, "GetParagraphDirection", features, &ParaFeatures::paragraphDirection, isAssigned,
                      direction);
    },
    [](ATE::ParaFeaturesRef features, ATE::ParagraphJustification justification) {
      return SetValue(kParaSuite, "SetJustification", features, &ParaFeatures::justification, int32_t(justification),
                      InRange(justification, kJustificationCount));
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, ATE::ParagraphJustification* justification) {
      return GetValue(kParaSuite, "GetJustification", features, &ParaFeatures::justification, isAssigned,
                      justification);
    },
    [](ATE::ParaFeaturesRef features, double indent) {
      // No validity is passed, so it defaults to true and a negative indent is stored like any
      // other.
      return SetValue(kParaSuite, "SetFirstLineIndent", features, &ParaFeatures::firstLineIndent, indent);
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, double* indent) {
      return GetValue(kParaSuite, "GetFirstLineIndent", features, &ParaFeatures::firstLineIndent, isAssigned, indent);
    },
    [](ATE::ParaFeaturesRef features, bool everyLine) {
      return SetValue(kParaSuite, "SetEveryLineComposer", features, &ParaFeatures::everyLineComposer, everyLine);
    },
    [](ATE::ParaFeaturesRef features, bool* isAssigned, bool* everyLine) {
      return GetValue(kParaSuite, "GetEveryLineComposer", features, &ParaFeatures::everyLineComposer, isAssigned,
                      everyLine);
    },
    SetDefaultCharFeatures,
    GetDefaultCharFeatures,
};

// ---- character features

std::optional<double> CharFeatures::*RealField(ATE::CharReal which) {
  // Turns the selector into a pointer to the field, so GetReal and SetReal share one mapping. A
  // CharReal value without a case here is refused by both.
  switch (which) {
    case ATE::CharReal::FontSize: return &CharFeatures::fontSize;
    case ATE::CharReal::Leading: return &CharFeatures::leading;
    case ATE::CharReal::LineWidth: return &CharFeatures::lineWidth;
    case ATE::CharReal::BaselineShift: return &CharFeatures::baselineShift;
    case ATE::CharReal::HorizontalScale: return &CharFeatures::horizontalScale;
    case ATE::CharReal::VerticalScale: return &CharFeatures::verticalScale;
    case ATE::CharReal::CharacterRotation: return &CharFeatures::rotation;
  }
  // Reached by a number outside the listed cases; the callers answer it with kBadParameterErr.
  return nullptr;
}

// An integer value and how many values its enumeration has (0: any integer).
struct IntegerField {
  // Null marks a selector that has no field, and callers have to test for it before using the
  // pointer.
  std::optional<int32_t> CharFeatures::*field = nullptr;
  int32_t count = 0;
};

// Pairs each selector with its field and its limit, so that SetInteger can check the value without
// a switch of its own. GetInteger uses just the field.
IntegerField IntegerFieldOf(ATE::CharInteger which) {
  switch (which) {
    case ATE::CharInteger::DirOverride: return {&CharFeatures::directionOverride, 3};
    case ATE::CharInteger::FontBaselineOption: return {&CharFeatures::baselineOption, 3};
    case ATE::CharInteger::StrikethroughPosition: return {&CharFeatures::strikethroughPosition, 3};
    case ATE::CharInteger::UnderlinePosition: return {&CharFeatures::underlinePosition, 3};
    case ATE::CharInteger::LineJoin: return {&CharFeatures::lineJoin, 3};
    // The count of 0 lifts the limit, so a negative tracking such as -20 is stored too.
    case ATE::CharInteger::Tracking: return {&CharFeatures::tracking, 0};
    case ATE::CharInteger::AutoKernType: return {&CharFeatures::autoKernType, 4};
    case ATE::CharInteger::Language: return {&CharFeatures::language, kLanguageCount};
  }
  return {};
}

// Works as RealField does: null for an unlisted selector, which GetBool and SetBool refuse.
std::optional<bool> CharFeatures::*BoolField(ATE::CharBool which) {
  switch (which) {
    case ATE::CharBool::Fill: return &CharFeatures::fill;
    case ATE::CharBool::Stroke: return &CharFeatures::stroke;
    case ATE::CharBool::AutoLeading: return &CharFeatures::autoLeading;
    case ATE::CharBool::FillOverPrint: return &CharFeatures::overprintFill;
    case ATE::CharBool::StrokeOverPrint: return &CharFeatures::overprintStroke;
  }
  return nullptr;
}

// Whatever isn't FillColor gives the stroke colour, an unknown number included, so callers have to
// check KnownPaint first.
std::optional<Color> CharFeatures::*PaintMember(ATE::CharPaint which) {
  return which == ATE::CharPaint::FillColor ? &CharFeatures::fillColor : &CharFeatures::strokeColor;
}

bool KnownPaint(ATE::CharPaint which) {
  return which == ATE::CharPaint::FillColor || which == ATE::CharPaint::StrokeColor;
}

AIErr GetReal(ATE::CharFeaturesRef features, ATE::CharReal which, bool* isAssigned, double* value) {
  // The selector is resolved before GetValue runs, so an unknown one answers kBadParameterErr even
  // for a dead handle, and Fault isn't consulted.
  auto field = RealField(which);
  if (field == nullptr) return kBadParameterErr;
  return GetValue(kCharSuite, "GetReal", features, field, isAssigned, value);
}

AIErr SetReal(ATE::CharFeaturesRef features, ATE::CharReal which, double value) {
  auto field = RealField(which);
  if (field == nullptr) return kBadParameterErr;
  // Reals have no range check: a negative size or scale is stored as given.
  return SetValue(kCharSuite, "SetReal", features, field, value);
}

AIErr GetInteger(ATE::CharFeaturesRef features, ATE::CharInteger which, bool* isAssigned, int32_t* value) {
  const IntegerField field = IntegerFieldOf(which);
  if (field.field == nullptr) return kBadParameterErr;
  return GetValue(kCharSuite, "GetInteger", features, field.field, isAssigned, value);
}

AIErr SetInteger(ATE::CharFeaturesRef features, ATE::CharInteger which, int32_t value) {
  const IntegerField field = IntegerFieldOf(which);
  if (field.field == nullptr) return kBadParameterErr;
  // The count decides: an underline position of 3 is refused because its count is 3, while a
  // tracking of 3 passes because its count is 0.
  return SetValue(kCharSuite, "SetInteger", features, field.field, value,
                  field.count == 0 || InRange(value, field.count));
}

AIErr GetBool(ATE::CharFeaturesRef features, ATE::CharBool which, bool* isAssigned, bool* value) {
  auto field = BoolField(which);
  if (field == nullptr) return kBadParameterErr;
  return GetValue(kCharSuite, "GetBool", features, field, isAssigned, value);
}

AIErr SetBool(ATE::CharFeaturesRef features, ATE::CharBool which, bool value) {
  auto field = BoolField(which);
  if (field == nullptr) return kBadParameterErr;
  return SetValue(kCharSuite, "SetBool", features, field, value);
}

// Makes a separate paint on each call, so reading the same colour twice gives two handles, each
// with its own reference to release.
ATE::ApplicationPaintRef HandOutPaint(const Color& color) {
  auto* paint = new ApplicationPaintObject;
  paint->color = color;
  return HandOut(paint);
}

AIErr GetPaint(ATE::CharFeaturesRef features, ATE::CharPaint which, bool* isAssigned, ATE::ApplicationPaintRef* paint) {
  if (AIErr err = Fault(kCharSuite, "GetPaint")) return err;
  CharFeaturesObject* live = Live(features);
  if (live == nullptr) return kInvalidHandleErr;
  // The selector has to be checked before PaintMember, which would take an unknown one for the
  // stroke colour.
  if (!KnownPaint(which) || isAssigned == nullptr || paint == nullptr) return kBadParameterErr;
  // A reference to the stored colour is enough here, because HandOutPaint copies it. An unassigned
  // colour gives a null paint.
  const std::optional<Color>& assigned = live->features.*PaintMember(which);
  *isAssigned = assigned.has_value();
  *paint = assigned ? HandOutPaint(*assigned) : nullptr;
  return kNoErr;
}

AIErr SetPaint(ATE::CharFeaturesRef features, ATE::CharPaint which, ATE::ApplicationPaintRef paint) {
  if (AIErr err = Fault(kCharSuite, "SetPaint")) return err;
  CharFeaturesObject* live = Live(features);
  ApplicationPaintObject* livePaint = Live(paint);
  if (live == nullptr || livePaint == nullptr) return kInvalidHandleErr;
  if (!KnownPaint(which)) return kBadParameterErr;
  // Just the colour is copied, so the caller may release the paint afterwards without affecting
  // the features.
  live->features.*PaintMember(which) = livePaint->color;
  return kNoErr;
}

AIErr GetFont(ATE::CharFeaturesRef features, bool* isAssigned, ATE::FontRef* font) {
  if (AIErr err = Fault(kCharSuite, "GetFont")) return err;
  CharFeaturesObject* live = Live(features);
  if (live == nullptr) return kInvalidHandleErr;
  if (isAssigned == nullptr || font == nullptr) return kBadParameterErr;
  // The features keep a font's name, not its handle, so the handle is looked up again on each
  // read. An unassigned font gives null.
  const std::optional<std::string>& assigned = live->features.font;
  *isAssigned = assigned.has_value();
  *font = assigned ? EngineFontNamed(*assigned) : nullptr;
  return kNoErr;
}

AIErr SetFont(ATE::CharFeaturesRef features, ATE::FontRef font) {
  if (AIErr err = Fault(kCharSuite, "SetFont")) return err;
  CharFeaturesObject* live = Live(features);
  // A font handle without a name is treated like a dead features handle: both answer
  // kInvalidHandleErr.
  const std::string* name = NameOfEngineFont(font);
  if (live == nullptr || name == nullptr) return kInvalidHandleErr;
  live->features.font = *name;
  return kNoErr;
}

// Matched to the suite's members by position, as in the paragraph table; each getter stands before
// its setter.
const ATECharFeaturesSuite kATECharFeatures = {
    [](ATE::CharFeaturesRef* features) { return NewFeatures<CharFeaturesObject>(kCharSuite, features); },
    [](ATE::CharFeaturesRef features) { return AddCountedRef(kCharSuite, features); },
    [](ATE::CharFeaturesRef features) { return ReleaseCounted(kCharSuite, features); },
    GetReal,
    SetReal,
    GetInteger,
    SetInteger,
    GetBool,
    SetBool,
    GetPaint,
    SetPaint,
    GetFont,
    SetFont,
};

// ---- named styles of the current document

// Finds the named style of the current document and hands out a copy of its features.
template <typename Object, typename Find, typename Ref>
AIErr StyleFeatures(const char* function, const char16_t* name, Find find, Ref* features) {
  // An empty name isn't refused here, as ChangeStyle does, but goes to the lookup like any other
  // name.
  if (AIErr err = Fault(kResourcesSuite, function)) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (name == nullptr || features == nullptr) return kBadParameterErr;
  // `find` is FindCharStyle or FindParaStyle and gives null for a missing style. What is handed
  // out is a copy, so changing it leaves the style alone until it is defined or merged back.
  const auto* style = find(document->textStyles, std::u16string(name));
  if (style == nullptr) return kNotFoundErr;
  *features = HandOutFeatures<Object>(style->features);
  return kNoErr;
}

// Changes a named style with the features: `change` answers false when the style is missing.
template <typename Handle, typename Change>
AIErr ChangeStyle(const char* function, const char16_t* name, Handle features, Change change) {
  if (AIErr err = Fault(kResourcesSuite, function)) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  auto* live = Live(features);
  if (live == nullptr) return kInvalidHandleErr;
  // The empty name is refused as well as null, so that defining can't make a style without a name.
  if (name == nullptr || *name == 0) return kBadParameterErr;
  // The change gets the features themselves, not a copy. Its answer becomes the error code, so
  // false reads as kNotFoundErr.
  return change(*document, std::u16string(name), live->features) ? kNoErr : kNotFoundErr;
}

// Defining always finds its style: it makes a missing one.
template <typename Features>
auto Defining(void (*define)(DocumentObject&, const std::u16string&, const Features&)) {
  // Wraps a function that returns nothing in one that answers true, the form ChangeStyle expects.
  // The function pointer is captured by value because the lambda outlives this call.
  return [define](DocumentObject& document, const std::u16string& name, const Features& features) {
    define(document, name, features);
    return true;
  };
}

// Matched to the suite's members by position. The entries that name a style all work on the
// document that is current at the time of the call.
const ATEDocumentTextResourcesSuite kATEDocumentTextResources = {
    [] {
      // Lets a caller learn whether there is a current document before using the other entries,
      // which fail with the same code without one.
      if (AIErr err = Fault(kResourcesSuite, "CheckAvailable")) return err;
      return CurrentDocument() != nullptr ? kNoErr : kNoDocumentErr;
    },
    [](const char16_t* name, ATE::CharFeaturesRef* features) {
      return StyleFeatures<CharFeaturesObject>("GetCharStyleFeatures", name, FindCharStyle, features);
    },
    [](const char16_t* name, ATE::ParaFeaturesRef* features) {
      return StyleFeatures<ParaFeaturesObject>("GetParaStyleFeatures", name, FindParaStyle, features);
    },
    [](const char16_t* name, ATE::CharFeaturesRef features) {
      // Defining needs the wrapper and so can't end in kNotFoundErr.
      return ChangeStyle("DefineCharStyle", name, features, Defining(DefineCharStyle));
    },
    [](const char16_t* name, ATE::ParaFeaturesRef features) {
      return ChangeStyle("DefineParaStyle", name, features, Defining(DefineParaStyle));
    },
    [](const char16_t* name, ATE::CharFeaturesRef features) {
      // Merging is passed on directly, since it gives its own answer: merging into a missing style
      // ends in kNotFoundErr.
      return ChangeStyle("MergeCharStyle", name, features, MergeCharStyle);
    },
    [](const char16_t* name, ATE::ParaFeaturesRef features) {
      return ChangeStyle("MergeParaStyle", name, features, MergeParaStyle);
    },
};

// ---- paints

const ATEApplicationPaintSuite kATEApplicationPaint = {
    [](ATE::ApplicationPaintRef paint) { return AddCountedRef(kPaintSuite, paint); },
    [](ATE::ApplicationPaintRef paint) { return ReleaseCounted(kPaintSuite, paint); },
};

// A document has to be open, because the colour is converted against it.
AIErr CreateATEApplicationPaint(const AIColor* color, ATE::ApplicationPaintRef* paint) {
  if (AIErr err = Fault(kAIPaintSuite, "CreateATEApplicationPaint")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (color == nullptr || paint == nullptr) return kBadParameterErr;
  // The conversion may give nothing, which is answered as a bad parameter before a paint is made,
  // leaving the caller's handle unwritten.
  const std::optional<Color> held = FromAIColor(*color, *document);
  if (!held) return kBadParameterErr;
  *paint = HandOutPaint(*held);
  return kNoErr;
}

// Works from the colour held in the paint, so unlike creating one it doesn't ask for a current
// document.
AIErr GetAIColor(ATE::ApplicationPaintRef paint, AIColor* color) {
  if (AIErr err = Fault(kAIPaintSuite, "GetAIColor")) return err;
  ApplicationPaintObject* live = Live(paint);
  if (live == nullptr) return kInvalidHandleErr;
  if (color == nullptr) return kBadParameterErr;
  *color = ToAIColor(live->color);
  return kNoErr;
}

const AIATEPaintSuite kAIATEPaint = {CreateATEApplicationPaint, GetAIColor};

}  // namespace

// The registry gets the addresses of tables that live as long as the program, so the pointers stay
// valid after this returns.
void RegisterTextFeatureSuites(SuiteRegistry& registry) {
  registry.Register(kATEParaFeaturesSuite, &kATEParaFeatures);
  registry.Register(kATECharFeaturesSuite, &kATECharFeatures);
  registry.Register(kATEDocumentTextResourcesSuite, &kATEDocumentTextResources);
  registry.Register(kATEApplicationPaintSuite, &kATEApplicationPaint);
  registry.Register(kAIATEPaintSuite, &kAIATEPaint);
}

}  // namespace host
