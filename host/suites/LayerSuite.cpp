// "AI Layer Suite": the layer list and tree, the current layer, inserting and deleting layers,
// and layer properties.
#include "AILayer.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "model/Edit.h"
#include "model/Layers.h"

namespace host {
namespace {

// Each function passes this name and its own to Fault before it does anything else, and a nonzero
// answer is returned at once with the outputs untouched.
constexpr const char* kLayerSuiteName = kAILayerSuite.name;

// Answers one question about the current document.
template <typename Out, typename Read>
AIErr AskDocument(const char* function, Out* out, Read read) {
  // The function name must be the one the suite publishes, since Fault is told nothing else about
  // which call is running.
  if (AIErr err = Fault(kLayerSuiteName, function)) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  // The missing document is reported before the null pointer, so a call with both faults answers
  // kNoDocumentErr. The reader runs only after both checks, and Handed then turns a layer pointer
  // into a handle while counts pass through unchanged.
  if (out == nullptr) return kBadParameterErr;
  *out = Handed(read(*document));
  return kNoErr;
}

// Answers one question about a live layer.
template <typename Out, typename Read>
AIErr AskLayer(const char* function, AILayerHandle layer, Out* out, Read read) {
  if (AIErr err = Fault(kLayerSuiteName, function)) return err;
  // The document comes from the layer itself, not from CurrentDocument, so a layer of an open
  // document that is not current can be asked too.
  LayerObject* live = LiveLayer(layer);
  if (live == nullptr) return kInvalidHandleErr;
  if (out == nullptr) return kBadParameterErr;
  *out = Handed(read(*live));
  return kNoErr;
}

// Sets one property of a live layer, recorded for undo.
template <typename T>
AIErr SetProperty(const char* function, AILayerHandle layer, T LayerObject::*field, T value, bool valid = true) {
  // T is deduced from both the member pointer and the value, so the two must have exactly the same
  // type; a caller converts first, as SetLayerColor does with LayerColor. The caller works out
  // valid beforehand, but it is looked at only after the handle, so a dead layer with a bad value
  // answers kInvalidHandleErr.
  if (AIErr err = Fault(kLayerSuiteName, function)) return err;
  LayerObject* live = LiveLayer(layer);
  if (live == nullptr) return kInvalidHandleErr;
  if (!valid) return kBadParameterErr;
  // The write goes through Set with the layer's own document; assigning the field directly would
  // leave undo without a record of it.
  Set(live->document, live->*field, value);
  return kNoErr;
}

// The links between layers are derived by the document's numbering; asking renumbers when the
// tree changed since.
const LayerObject::Links& LinksOf(LayerObject& layer) {
  // The returned order is ignored, as the call is made for its effect on layer.links. Reading
  // links without it could give neighbours from before the last change to the tree.
  layer.document->LayersInPreOrder();
  return layer.links;
}

// A title that matches no layer gives kNotFoundErr and also writes a null handle, unlike the
// argument errors, which leave the output as it was.
AIErr GetLayerByTitle(const ai::UnicodeString* title, AILayerHandle* layer) {
  if (AIErr err = Fault(kLayerSuiteName, "GetLayerByTitle")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  if (title == nullptr || layer == nullptr) return kBadParameterErr;
  *layer = Handed(FindLayerByTitle(*document, title->as_UTF8()));
  return *layer ? kNoErr : kNotFoundErr;
}

// The layer becomes current in its own document, which need not be the current document. The
// assignment bypasses Set, so it leaves no undo step.
AIErr SetCurrentLayer(AILayerHandle layer) {
  if (AIErr err = Fault(kLayerSuiteName, "SetCurrentLayer")) return err;
  LayerObject* live = LiveLayer(layer);
  if (live == nullptr) return kInvalidHandleErr;
  live->document->currentLayer = live;  // a choice of the user interface, not a document change
  return kNoErr;
}

// A null layer is allowed and means no reference layer, in which case the current document
// receives the new one. With a reference, the new layer goes to the document of that reference.
AIErr InsertLayer(AILayerHandle layer, int16_t paintOrder, AILayerHandle* newLayer) {
  if (AIErr err = Fault(kLayerSuiteName, "InsertLayer")) return err;
  LayerObject* reference = layer ? LiveLayer(layer) : nullptr;
  // Separates a null handle, which is a valid request, from a handle that is given but not live.
  // Without this test a stale handle would fall through to the current document and insert there.
  if (layer != nullptr && reference == nullptr) return kInvalidHandleErr;
  DocumentObject* document = reference ? reference->document : CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  // The host:: prefix names the model's function and not this wrapper of the same name. The paint
  // order is passed on unchecked, so its errors come from the model.
  return host::InsertLayer(*document, reference, paintOrder, HandleOut(newLayer));
}

// The art supplies the document, so no current document is looked up and kNoDocumentErr is not
// raised here.
AIErr InsertLayerAtArt(AIArtHandle art, int16_t paintOrder, AILayerHandle* newLayer) {
  if (AIErr err = Fault(kLayerSuiteName, "InsertLayerAtArt")) return err;
  ArtObject* live = LiveArt(art);
  return live ? host::InsertLayerAtArt(*live, paintOrder, HandleOut(newLayer)) : kInvalidHandleErr;
}

AIErr DeleteLayer(AILayerHandle layer) {
  if (AIErr err = Fault(kLayerSuiteName, "DeleteLayer")) return err;
  // LiveLayer is asked first because the model function takes a reference and so cannot be given a
  // null layer.
  LayerObject* live = LiveLayer(layer);
  return live ? host::DeleteLayer(*live) : kInvalidHandleErr;
}

// A null title is passed on as an empty string with valid set to false. The empty string only
// fills the argument: SetProperty rejects the call before storing it, so the title stays as it
// was.
AIErr SetLayerTitle(AILayerHandle layer, const ai::UnicodeString* title) {
  return SetProperty("SetLayerTitle", layer, &LayerObject::title, title ? title->as_UTF8() : "", title != nullptr);
}

// Both ends are allowed: 0 and 100 are stored, while -1 and 101 give kBadParameterErr and leave
// the old percentage in place.
AIErr SetLayerDimmedPercent(AILayerHandle layer, int32_t percent) {
  return SetProperty("SetLayerDimmedPercent", layer, &LayerObject::dimmedPercent, percent,
                     percent >= 0 && percent <= 100);
}

// The entries are matched to the members of AILayerSuite by position alone. Several neighbours
// share a signature, such as the bool getters, so two swapped entries would still compile and
// answer for the wrong property. The outer lambdas capture nothing, which is what lets them
// convert to plain function pointers.
const AILayerSuite kLayerSuite = {
    [](int32_t* count) { return AskDocument("CountLayers", count, TopLevelLayerCount); },
    [](int32_t index, AILayerHandle* layer) {
      // Only the inner lambda captures the index; it is a template argument of AskDocument and
      // need not become a function pointer.
      return AskDocument("GetNthLayer", layer, [index](DocumentObject& d) { return NthTopLevelLayer(d, index); });
    },
    [](AILayerHandle* layer) { return AskDocument("GetFirstLayer", layer, TopLayer); },
    [](AILayerHandle layer, AILayerHandle* next) {
      // The link is copied out of the layer as a pointer before AskLayer converts it to a handle.
      return AskLayer("GetNextLayer", layer, next, [](LayerObject& l) { return LinksOf(l).next; });
    },
    [](AILayerHandle layer, AILayerHandle* previous) {
      return AskLayer("GetPrevLayer", layer, previous, [](LayerObject& l) { return LinksOf(l).prev; });
    },
    [](AILayerHandle layer, AILayerHandle* next) {
      return AskLayer("GetNextPreorderLayer", layer, next, [](LayerObject& l) { return LinksOf(l).nextInPreOrder; });
    },
    [](AILayerHandle layer, AILayerHandle* parent) {
      return AskLayer("GetLayerParent", layer, parent, [](LayerObject& l) { return LinksOf(l).parent; });
    },
    [](AILayerHandle layer, AILayerHandle* child) {
      return AskLayer("GetLayerFirstChild", layer, child, [](LayerObject& l) { return LinksOf(l).firstChild; });
    },
    GetLayerByTitle,
    [](AILayerHandle* layer) { return AskDocument("GetCurrentLayer", layer, CurrentLayer); },
    SetCurrentLayer,
    InsertLayer,
    InsertLayerAtArt,
    DeleteLayer,
    [](AILayerHandle layer, ai::UnicodeString* title) {
      return AskLayer("GetLayerTitle", layer, title, [](LayerObject& l) { return ai::UnicodeString(l.title); });
    },
    SetLayerTitle,
    [](AILayerHandle layer, AIRGBColor* color) {
      return AskLayer("GetLayerColor", layer, color, [](LayerObject& l) {
        return AIRGBColor{l.color.red, l.color.green, l.color.blue};
      });
    },
    [](AILayerHandle layer, AIRGBColor color) {
      // The colour is rebuilt field by field because the model stores LayerColor and the suite's
      // AIRGBColor would not match the member's type.
      return SetProperty("SetLayerColor", layer, &LayerObject::color, LayerColor{color.red, color.green, color.blue});
    },
    [](AILayerHandle layer, bool* visible) {
      return AskLayer("GetLayerVisible", layer, visible, [](LayerObject& l) { return l.visible; });
    },
    [](AILayerHandle layer, bool visible) {
      return SetProperty("SetLayerVisible", layer, &LayerObject::visible, visible);
    },
    [](AILayerHandle layer, bool* editable) {
      return AskLayer("GetLayerEditable", layer, editable, [](LayerObject& l) { return l.editable; });
    },
    [](AILayerHandle layer, bool editable) {
      return SetProperty("SetLayerEditable", layer, &LayerObject::editable, editable);
    },
    [](AILayerHandle layer, bool* isTemplate) {
      return AskLayer("GetLayerTemplate", layer, isTemplate, [](LayerObject& l) { return l.isTemplate; });
    },
    [](AILayerHandle layer, bool isTemplate) {
      return SetProperty("SetLayerTemplate", layer, &LayerObject::isTemplate, isTemplate);
    },
    [](AILayerHandle layer, bool* printed) {
      return AskLayer("GetLayerPrinted", layer, printed, [](LayerObject& l) { return l.printed; });
    },
    [](AILayerHandle layer, bool printed) {
      return SetProperty("SetLayerPrinted", layer, &LayerObject::printed, printed);
    },
    [](AILayerHandle layer, bool* preview) {
      return AskLayer("GetLayerPreview", layer, preview, [](LayerObject& l) { return l.preview; });
    },
    [](AILayerHandle layer, bool preview) {
      return SetProperty("SetLayerPreview", layer, &LayerObject::preview, preview);
    },
    [](AILayerHandle layer, bool* dim) {
      return AskLayer("GetLayerDimPlacedImages", layer, dim, [](LayerObject& l) { return l.dimPlacedImages; });
    },
    [](AILayerHandle layer, bool dim) {
      return SetProperty("SetLayerDimPlacedImages", layer, &LayerObject::dimPlacedImages, dim);
    },
    [](AILayerHandle layer, int32_t* percent) {
      return AskLayer("GetLayerDimmedPercent", layer, percent, [](LayerObject& l) { return l.dimmedPercent; });
    },
    SetLayerDimmedPercent,
};

}  // namespace

void RegisterLayerSuites(SuiteRegistry& registry) { registry.Register(kAILayerSuite, &kLayerSuite); }

}  // namespace host
