// The plug-in's handles and the stand-in's objects. The api declares every handle as a pointer to
// an incomplete type; here those types become empty bases of the objects that stand behind them,
// so handing an object out is a plain conversion and taking a handle back is `ObjectOf`, the one
// place where a handle turns into an object. Art objects and layers are the exception: they live
// in node stores whose memory later documents use again, so their handles carry a generation
// (NodeStore.h) and are made by `HandleOf`.
#pragma once

#include <type_traits>

#include "NodeStore.h"

#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIArtboardRange.h"
#include "AIDictionary.h"
#include "AIDictionaryIterator.h"
#include "AILiveEffect.h"
#include "AISwatchList.h"
#include "AISymbol.h"
#include "AITypes.h"
#include "AIUUID.h"
#include "ATEText.h"

struct AIArtOpaque {};
struct AILayerOpaque {};
struct AIDocumentOpaque {};
struct AIDictionaryOpaque {};
struct AITimerOpaque {};
struct AINotifierOpaque {};
struct SPPluginOpaque {};
struct AIArtStyleOpaque {};
struct AIStyleParserOpaque {};
struct AIPaintFieldOpaque {};
struct AIBlendFieldOpaque {};
struct AIParserEffectOpaque {};
struct AIArtboardRangeOpaque {};
struct AIArtboardRangeIteratorOpaque {};
struct AIDictKeyOpaque {};
struct AIEntryOpaque {};
struct AIArrayOpaque {};
struct AIDictionaryIteratorOpaque {};
struct AILiveEffectOpaque {};
struct AISwatchOpaque {};
struct AICustomColorOpaque {};
struct AIPatternOpaque {};
struct AIGradientOpaque {};
struct AISymbolOpaque {};
struct AIUUIDOpaque {};
struct ATETextFrameOpaque {};
struct ATEStoryOpaque {};
struct ATETextRangeOpaque {};
struct ATEParaFeaturesOpaque {};
struct ATECharFeaturesOpaque {};
struct ATEApplicationPaintOpaque {};
struct ATEFontOpaque {};

// The model's objects behind the handles, for headers that only pass them around.
struct ArtObject;
struct LayerObject;
struct DocumentObject;
struct DictionaryObject;
struct ArrayObject;
struct EntryObject;
struct StoryObject;
struct TextRangeObject;
struct ParaFeaturesObject;
struct CharFeaturesObject;
struct SwatchObject;
struct CustomColorObject;
struct PatternObject;
struct GradientObject;
struct SymbolObject;
struct ArtStyleObject;

namespace host {

// Which object stands behind each kind of handle. Objects defined above the model declare their
// own entry beside their definition.
template <typename Opaque>
struct HandleTraits;
template <typename Node>
struct NodeHandleTraits {
  using Object = Node;
  static constexpr bool kInNodeStore = true;
};
template <>
struct HandleTraits<AIArtOpaque> : NodeHandleTraits<ArtObject> {};
template <>
struct HandleTraits<ATETextFrameOpaque> : NodeHandleTraits<ArtObject> {};
template <>
struct HandleTraits<AILayerOpaque> : NodeHandleTraits<LayerObject> {};
template <>
struct HandleTraits<AIDocumentOpaque> {
  using Object = DocumentObject;
};
template <>
struct HandleTraits<AIDictionaryOpaque> {
  using Object = DictionaryObject;
};
template <>
struct HandleTraits<AIArrayOpaque> {
  using Object = ArrayObject;
};
template <>
struct HandleTraits<AIEntryOpaque> {
  using Object = EntryObject;
};
template <>
struct HandleTraits<ATEStoryOpaque> {
  using Object = StoryObject;
};
template <>
struct HandleTraits<ATETextRangeOpaque> {
  using Object = TextRangeObject;
};
template <>
struct HandleTraits<ATEParaFeaturesOpaque> {
  using Object = ParaFeaturesObject;
};
template <>
struct HandleTraits<ATECharFeaturesOpaque> {
  using Object = CharFeaturesObject;
};
template <>
struct HandleTraits<AISwatchOpaque> {
  using Object = SwatchObject;
};
template <>
struct HandleTraits<AICustomColorOpaque> {
  using Object = CustomColorObject;
};
template <>
struct HandleTraits<AIPatternOpaque> {
  using Object = PatternObject;
};
template <>
struct HandleTraits<AIGradientOpaque> {
  using Object = GradientObject;
};
template <>
struct HandleTraits<AISymbolOpaque> {
  using Object = SymbolObject;
};
template <>
struct HandleTraits<AIArtStyleOpaque> {
  using Object = ArtStyleObject;
};

template <typename Opaque>
concept NodeHandle = HandleTraits<std::remove_const_t<Opaque>>::kInNodeStore;

// The object behind a handle. For art and layers: the node the handle was made for while its
// store lives, else null. For the others only the type is checked; a stale or foreign handle gives
// a pointer that must not be followed before a liveness check (the suites' Live... lookups).
template <typename Opaque>
auto ObjectOf(Opaque* handle) {
  using Object = typename HandleTraits<std::remove_const_t<Opaque>>::Object;
  using Result = std::conditional_t<std::is_const_v<Opaque>, const Object*, Object*>;
  if constexpr (NodeHandle<Opaque>) {
    return static_cast<Result>(NodeStore<Object>::FromHandle(handle));
  } else {
    return static_cast<Result>(handle);
  }
}

// The handle of an object, of the kind asked: `HandleOf<AIArtOpaque>(art)`.
template <typename Opaque>
Opaque* HandleOf(const typename HandleTraits<Opaque>::Object* object) {
  using Object = typename HandleTraits<Opaque>::Object;
  if constexpr (NodeHandle<Opaque>) {
    return static_cast<Opaque*>(const_cast<void*>(NodeStore<Object>::HandleOf(object)));
  } else {
    return const_cast<Object*>(object);
  }
}

// Lets a model call that makes an object write it through the plug-in's handle out-parameter:
// `NewArt(..., HandleOut(newArt))`. A null out-parameter stays null, and one the call does not
// write keeps what it held.
template <typename Opaque>
class HandleOut {
 public:
  using Object = typename HandleTraits<Opaque>::Object;
  explicit HandleOut(Opaque** handle)
      : handle_(handle), given_(handle ? ObjectOf(*handle) : nullptr), object_(given_) {}
  ~HandleOut() {
    if (handle_ != nullptr && object_ != given_) *handle_ = HandleOf<Opaque>(object_);
  }
  HandleOut(const HandleOut&) = delete;
  HandleOut& operator=(const HandleOut&) = delete;
  operator Object**() { return handle_ != nullptr ? &object_ : nullptr; }

 private:
  Opaque** handle_;
  Object* const given_;
  Object* object_;
};

}  // namespace host
