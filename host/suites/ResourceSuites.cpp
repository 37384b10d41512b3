// "AI Swatch List Suite", "AI Symbol Suite" and "AI Art Style Suite": the named things a document
// defines beside its art (model/Resources.h).
#include "AIArtStyle.h"
#include "AISwatchList.h"
#include "AISymbol.h"
#include "ArtStyleOfArt.h"
#include "ColorValues.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "StyledArt.h"
#include "model/Appearance.h"
#include "model/ArtStyles.h"
#include "model/Copy.h"
#include "model/Nesting.h"
#include "model/PaintResources.h"
#include "model/SymbolImport.h"
#include "model/SymbolMaking.h"
#include "model/SymbolsInUse.h"

namespace host {
namespace {

// Answers plug-in calls on the swatches, symbols and named art styles that documents hold. A
// handle stands for an object's address, so lookups such as LiveResource and DocumentOfSwatch
// search the lists for that address before anything is read through it. ListOf is a pointer to a
// list member of the document, which lets CurrentList, CountIn and NthIn serve several kinds of
// resource with one body. Some calls accept a resource of any open document or of a library,
// others only one of the current document, and the lookup a function picks decides which. Changes
// are handed to model helpers together with the document they belong to.
template <typename T>
using ListOf = ResourceList<T> DocumentObject::*;

// The object when it is in the list of an open document, else null. Only addresses are
// compared, so a handle of a closed document is never read.
template <typename T, typename Opaque>
T* LiveResource(Opaque* handle, ListOf<T> list) {
  T* object = ObjectOf(handle);
  if (object == nullptr) return nullptr;
  for (const auto& document : App().documents.All()) {
    if (((*document).*list).Contains(object)) return object;
  }
  return nullptr;
}

// The current document's list, or the error to answer.
template <typename T>
AIErr CurrentList(const SuiteId& suite, const char* function, ListOf<T> list, const ResourceList<T>** out) {
  if (AIErr err = Fault(suite.name, function)) return err;
  // A missing document is reported ahead of bad arguments, because the callers test their own
  // pointers only after this function has returned.
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  *out = &(document->*list);
  return kNoErr;
}

// The number of resources in the current document's list.
template <typename T>
AIErr CountIn(const SuiteId& suite, const char* function, ListOf<T> list, int32_t* count) {
  // Left unset on purpose: CurrentList writes it only when it returns kNoErr, so the error return
  // has to come before the first use.
  const ResourceList<T>* resources;
  if (AIErr err = CurrentList(suite, function, list, &resources)) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(resources->items.size());
  return kNoErr;
}

// The resource at `index` of the current document's list.
template <typename T, typename Handle>
AIErr NthIn(const SuiteId& suite, const char* function, ListOf<T> list, int32_t index, Handle* out) {
  const ResourceList<T>* resources;
  if (AIErr err = CurrentList(suite, function, list, &resources)) return err;
  // With three items, indices 0 to 2 pass, while 3 and -1 are refused. The output pointer is
  // tested in the same condition, so a refused call writes nothing.
  if (out == nullptr || index < 0 || size_t(index) >= resources->items.size()) return kBadParameterErr;
  *out = resources->items[index];
  return kNoErr;
}

// ---- swatches

AIErr FindSwatchByName(const ai::UnicodeString* name, AISwatchRef* swatch) {
  const ResourceList<SwatchObject>* swatches;
  if (AIErr err = CurrentList(kAISwatchListSuite, "FindSwatchByName", &DocumentObject::swatches, &swatches)) return err;
  if (name == nullptr || swatch == nullptr) return kBadParameterErr;
  *swatch = swatches->Find(name->as_UTF8());
  // The output has been written by now even when no name matched: the caller then gets null
  // together with kNotFoundErr.
  return *swatch != nullptr ? kNoErr : kNotFoundErr;
}

// The open document that lists the swatch, or null; with `libraries`, a swatch library's too.
DocumentObject* DocumentOfSwatch(AISwatchRef swatch, bool libraries) {
  SwatchObject* object = ObjectOf(swatch);
  if (object == nullptr) return nullptr;
  for (const auto& document : App().documents.All())
    if (document->swatches.Contains(object)) return document.get();
  // Callers that change a swatch stop here. A library swatch therefore gives them null, which
  // SwatchOf turns into kInvalidHandleErr.
  if (!libraries) return nullptr;
  for (const auto& library : App().swatchLibraries)
    if (library->document->swatches.Contains(object)) return library->document.get();
  return nullptr;
}

// A live swatch and its document after the fault check, or the error to answer. Swatches of
// libraries are read, never changed.
AIErr SwatchOf(const char* function, AISwatchRef swatch, const void* out, DocumentObject** document,
               bool libraries = false) {
  if (AIErr err = Fault(kAISwatchListSuite.name, function)) return err;
  *document = DocumentOfSwatch(swatch, libraries);
  // The handle is judged before the other argument, so a dead swatch passed with a null pointer
  // answers kInvalidHandleErr. Once this test has passed, callers may dereference
  // ObjectOf(swatch).
  if (*document == nullptr) return kInvalidHandleErr;
  return out != nullptr ? kNoErr : kBadParameterErr;
}

AIErr GetSwatchColor(AISwatchRef swatch, AIColor* color) {
  DocumentObject* document;
  // The final true lets the lookup go on to the swatch libraries, as reading a colour changes
  // nothing there.
  if (AIErr err = SwatchOf("GetSwatchColor", swatch, color, &document, true)) return err;
  *color = ToAIColor(ObjectOf(swatch)->color);
  return kNoErr;
}

AIErr SetSwatchColor(AISwatchRef swatch, const AIColor* color) {
  DocumentObject* document;
  // Here `color` is an input, passed in the place of the output only to get the same null test.
  if (AIErr err = SwatchOf("SetSwatchColor", swatch, color, &document)) return err;
  // A reserved swatch is live and can be read, so the refusal is kBadParameterErr and not
  // kInvalidHandleErr.
  if (IsReservedSwatch(*ObjectOf(swatch))) return kBadParameterErr;
  // The conversion and the change below both use the document that lists the swatch, which need
  // not be the current one. A colour that cannot be converted leaves `held` empty, and the swatch
  // keeps its old colour.
  std::optional<Color> held = FromAIColor(*color, *document);
  if (!held) return kBadParameterErr;
  Set(document, ObjectOf(swatch)->color, *held);
  return kNoErr;
}

AIErr GetSwatchName(AISwatchRef swatch, ai::UnicodeString* name) {
  DocumentObject* document;
  if (AIErr err = SwatchOf("GetSwatchName", swatch, name, &document, true)) return err;
  *name = ai::UnicodeString(ObjectOf(swatch)->name);
  return kNoErr;
}

AIErr SetSwatchName(AISwatchRef swatch, const ai::UnicodeString* name) {
  DocumentObject* document;
  if (AIErr err = SwatchOf("SetSwatchName", swatch, name, &document)) return err;
  if (IsReservedSwatch(*ObjectOf(swatch))) return kBadParameterErr;
  // The rename's own result is returned, so whatever it refuses about the name reaches the caller
  // unchanged.
  return RenameSwatch(*document, *ObjectOf(swatch), name->as_UTF8());
}

AIErr RemoveSwatch(AISwatchRef swatch) {
  DocumentObject* document;
  // There is no output to test, so the swatch itself fills that argument. It cannot fail the null
  // test, because a null handle is already refused by the lookup.
  if (AIErr err = SwatchOf("RemoveSwatch", swatch, swatch, &document)) return err;
  RemoveResource(*document, document->swatches, *ObjectOf(swatch));
  return kNoErr;
}

AIErr CountSwatches(int32_t* count) {
  return CountIn(kAISwatchListSuite, "CountSwatches", &DocumentObject::swatches, count);
}

AIErr GetNthSwatch(int32_t index, AISwatchRef* swatch) {
  return NthIn(kAISwatchListSuite, "GetNthSwatch", &DocumentObject::swatches, index, swatch);
}

AIErr FindSwatchByColor(const AIColor* color, AISwatchRef* swatch) {
  const ResourceList<SwatchObject>* swatches;
  if (AIErr err = CurrentList(kAISwatchListSuite, "FindSwatchByColor", &DocumentObject::swatches, &swatches))
    return err;
  if (color == nullptr || swatch == nullptr) return kBadParameterErr;
  // A colour without a conversion counts as one that no swatch has: the answer is null with
  // kNotFoundErr, where SetSwatchColor answers kBadParameterErr.
  std::optional<Color> held = FromAIColor(*color, *CurrentDocument());
  *swatch = held ? FindSwatchOfColor(*CurrentDocument(), *held) : nullptr;
  return *swatch != nullptr ? kNoErr : kNotFoundErr;
}

AIErr InsertNthSwatch(int32_t index, AISwatchRef* swatch) {
  const ResourceList<SwatchObject>* swatches;
  // The list is not used further. The call is made for its fault and document checks, which make
  // it valid to dereference CurrentDocument() below. The index is passed on to InsertSwatch
  // without a range check here.
  if (AIErr err = CurrentList(kAISwatchListSuite, "InsertNthSwatch", &DocumentObject::swatches, &swatches)) return err;
  if (swatch == nullptr) return kBadParameterErr;
  *swatch = &InsertSwatch(*CurrentDocument(), index);
  return kNoErr;
}

const AISwatchListSuite kSwatchListSuite = {FindSwatchByName,  GetSwatchColor,  CountSwatches,  GetNthSwatch,
                                            FindSwatchByColor, InsertNthSwatch, SetSwatchColor, GetSwatchName,
                                            SetSwatchName,     RemoveSwatch};

// ---- symbols

std::vector<SymbolObject*> SymbolsShown(const ResourceList<SymbolObject>& symbols, bool includeUnlisted) {
  // CountSymbols and GetNthSymbol both number symbols by this filtered list, so a caller has to
  // pass the same flag to both. With A, unlisted B and C in the document, index 1 is C without
  // unlisted symbols and B with them; the counts are 2 and 3.
  std::vector<SymbolObject*> shown;
  for (SymbolObject* symbol : symbols.items) {
    if (includeUnlisted || symbol->listed) shown.push_back(symbol);
  }
  return shown;
}

AIErr CountSymbols(int32_t* count, bool includeUnlisted) {
  const ResourceList<SymbolObject>* symbols;
  if (AIErr err = CurrentList(kAISymbolSuite, "CountSymbols", &DocumentObject::symbols, &symbols)) return err;
  if (count == nullptr) return kBadParameterErr;
  *count = static_cast<int32_t>(SymbolsShown(*symbols, includeUnlisted).size());
  return kNoErr;
}

AIErr GetNthSymbol(int32_t index, AISymbolHandle* symbol, bool includeUnlisted) {
  const ResourceList<SymbolObject>* symbols;
  if (AIErr err = CurrentList(kAISymbolSuite, "GetNthSymbol", &DocumentObject::symbols, &symbols)) return err;
  // The list is built anew on each call, so an index holds only until a symbol is added, removed
  // or changes its listed state.
  std::vector<SymbolObject*> shown = SymbolsShown(*symbols, includeUnlisted);
  if (symbol == nullptr || index < 0 || size_t(index) >= shown.size()) return kBadParameterErr;
  *symbol = shown[index];
  return kNoErr;
}

AIErr GetSymbolName(AISymbolHandle symbol, ai::UnicodeString* name) {
  if (AIErr err = Fault(kAISymbolSuite.name, "GetSymbolName")) return err;
  // The search covers all open documents, so the name of a symbol can be read while another
  // document is current.
  SymbolObject* live = LiveResource(symbol, &DocumentObject::symbols);
  if (live == nullptr) return kInvalidHandleErr;
  if (name == nullptr) return kBadParameterErr;
  *name = ai::UnicodeString(live->name);
  return kNoErr;
}

AIErr NewSymbol(AIArtHandle art, int16_t registrationPoint, bool copyArt, int32_t options, AISymbolHandle* symbol) {
  if (AIErr err = Fault(kAISymbolSuite.name, "NewSymbol")) return err;
  ArtObject* live = LiveArt(art);
  if (live == nullptr) return kInvalidHandleErr;
  if (symbol == nullptr) return kBadParameterErr;
  // Only the art handle and the output pointer are checked here. The registration point and
  // options go on as given, and the helper's result is the answer.
  return NewSymbolFromArt(*live, registrationPoint, copyArt, options, HandleOut(symbol));
}

// The open document that defines the symbol, or null.
DocumentObject* DocumentOfSymbol(const SymbolObject* symbol) {
  for (const auto& document : App().documents.All()) {
    if (document->symbols.Contains(symbol)) return document.get();
  }
  return nullptr;
}

AIErr SetSymbolName(AISymbolHandle symbol, const ai::UnicodeString* name) {
  if (AIErr err = Fault(kAISymbolSuite.name, "SetSymbolName")) return err;
  SymbolObject* live = ObjectOf(symbol);
  // The rename needs the owning document as well as the symbol, hence this search instead of
  // LiveResource, which returns only the object. A null symbol skips the search and ends as an
  // invalid handle.
  DocumentObject* document = live ? DocumentOfSymbol(live) : nullptr;
  if (document == nullptr) return kInvalidHandleErr;
  if (name == nullptr) return kBadParameterErr;
  return RenameSymbol(*document, *live, name->as_UTF8());
}

AIErr NewInstance(AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* instance) {
  if (AIErr err = Fault(kAISymbolSuite.name, "NewInstance")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  ArtObject* reference = LiveArt(prep);
  // No prep at all is allowed. A prep that is given must be live and belong to the current
  // document; the null test comes first because the document is read through the reference.
  bool foreign = prep != nullptr && (reference == nullptr || reference->document != document);
  SymbolObject* live = ObjectOf(symbol);
  // Being defined in some other open document is not enough. Such a symbol has to be brought in
  // with BringInSymbol, and the handle returned by that call used here.
  if (live == nullptr || !document->symbols.Contains(live) || foreign) return kInvalidHandleErr;
  if (instance == nullptr) return kBadParameterErr;
  return NewSymbolInstance(*document, *live, paintOrder, reference, HandleOut(instance));
}

AIErr GetUsedSymbols(AISymbolHandle** symbols, int32_t* count) {
  const ResourceList<SymbolObject>* list;
  if (AIErr err = CurrentList(kAISymbolSuite, "GetUsedSymbols", &DocumentObject::symbols, &list)) return err;
  if (symbols == nullptr || count == nullptr) return kBadParameterErr;
  std::vector<SymbolObject*> used = SymbolsInUse(*CurrentDocument());
  *symbols = nullptr;
  *count = static_cast<int32_t>(used.size());
  // With nothing in use, no block is allocated, and the caller gets a null pointer and a count of
  // 0 as a success.
  if (used.empty()) return kNoErr;
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the block holds handles, which are pointers
  auto* block = static_cast<AISymbolHandle*>(App().memory.New(used.size() * sizeof(AISymbolHandle)));
  // The caller's pointer was set to null before the allocation, so it never holds a stale address
  // when memory runs out.
  if (block == nullptr) return kOutOfMemoryErr;
  std::copy(used.begin(), used.end(), block);
  *symbols = block;
  return kNoErr;
}

AIErr DeleteSymbol(AISymbolHandle symbol) {
  if (AIErr err = Fault(kAISymbolSuite.name, "DeleteSymbol")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  SymbolObject* live = ObjectOf(symbol);
  if (live == nullptr || !document->symbols.Contains(live)) return kInvalidHandleErr;
  const std::vector<SymbolObject*> used = SymbolsInUse(*document);
  // std::find returns the end only when the symbol is absent, so any other result means it is in
  // use. The test runs before the removal, so a refused call leaves the document unchanged.
  if (std::find(used.begin(), used.end(), live) != used.end()) return kResourceInUseErr;
  RemoveResource(*document, document->symbols, *live);
  return kNoErr;
}

// An open document or a styles library.
DocumentObject* LiveDocumentOrLibrary(AIDocumentHandle document) {
  DocumentObject* open = LiveDocument(document);
  // Open documents are tried first, and the library search runs only when the handle is not one of
  // them.
  return open != nullptr ? open : FindStyleLibrary(document);
}

AIErr FindSymbolInDocument(AIDocumentHandle document, const ai::UnicodeString* name, AISymbolHandle* symbol) {
  if (AIErr err = Fault(kAISymbolSuite.name, "FindSymbolInDocument")) return err;
  const DocumentObject* live = LiveDocumentOrLibrary(document);
  if (live == nullptr) return kInvalidHandleErr;
  if (name == nullptr || symbol == nullptr) return kBadParameterErr;
  *symbol = live->symbols.Find(name->as_UTF8());
  return *symbol != nullptr ? kNoErr : kNotFoundErr;
}

// The library or open document that defines the symbol, or null.
DocumentObject* SourceOfSymbol(const SymbolObject* symbol) {
  // A symbol in an open document is found without going through the libraries. Unlike
  // DocumentOfSymbol, this may return a library, so it serves for reading a source and not for
  // choosing a document to change.
  if (DocumentObject* open = DocumentOfSymbol(symbol)) return open;
  for (const auto& [path, library] : App().styleLibraries)
    if (library->symbols.Contains(symbol)) return library.get();
  return nullptr;
}

AIErr BringInSymbol(AISymbolHandle symbol, AISymbolHandle* broughtIn) {
  if (AIErr err = Fault(kAISymbolSuite.name, "BringSymbolIn")) return err;
  const SymbolObject* live = ObjectOf(symbol);
  // The source is settled before the target, so a dead symbol answers kInvalidHandleErr even when
  // no document is open. DeleteSymbol tests these in the opposite order.
  const DocumentObject* source = live ? SourceOfSymbol(live) : nullptr;
  if (source == nullptr) return kInvalidHandleErr;
  DocumentObject* target = CurrentDocument();
  if (target == nullptr) return kNoDocumentErr;
  if (broughtIn == nullptr) return kBadParameterErr;
  *broughtIn = &host::BringSymbolIn(*target, *source, *live);
  return kNoErr;
}

const AISymbolSuite kSymbolSuite = {CountSymbols,         GetNthSymbol, GetSymbolName,  NewSymbol,
                                    SetSymbolName,        NewInstance,  GetUsedSymbols, DeleteSymbol,
                                    FindSymbolInDocument, BringInSymbol};

// ---- named art styles

AIErr CountNamedArtStyles(int32_t* count) {
  return CountIn(kAIArtStyleSuite, "CountNamedArtStyles", &DocumentObject::artStyles, count);
}

AIErr GetNthNamedArtStyle(int32_t index, AIArtStyleHandle* style) {
  return NthIn(kAIArtStyleSuite, "GetNthNamedArtStyle", &DocumentObject::artStyles, index, style);
}

AIErr GetArtStyleName(AIArtStyleHandle style, ai::UnicodeString* name, bool* isDefault) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "GetArtStyleName")) return err;
  ArtStyleObject* live = LiveResource(style, &DocumentObject::artStyles);
  if (live == nullptr) return kInvalidHandleErr;
  if (name == nullptr || isDefault == nullptr) return kBadParameterErr;
  *name = ai::UnicodeString(live->name);
  *isDefault = live->isDefault;
  return kNoErr;
}

AIErr GetArtStyleByName(AIArtStyleHandle* style, const ai::UnicodeString* name, int32_t) {
  const ResourceList<ArtStyleObject>* styles;
  if (AIErr err = CurrentList(kAIArtStyleSuite, "GetArtStyleByName", &DocumentObject::artStyles, &styles)) return err;
  if (style == nullptr || name == nullptr) return kBadParameterErr;
  // The result goes into a local first, so a name that is not found leaves the caller's handle as
  // it was, whereas FindSwatchByName overwrites it with null.
  ArtStyleObject* found = styles->Find(name->as_UTF8());
  if (found == nullptr) return kNotFoundErr;
  *style = found;
  return kNoErr;
}

AIErr CreateNamedArtStyle(AIArtStyleHandle style, const ai::UnicodeString* name, int32_t, AIArtStyleHandle* named) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "CreateNamedArtStyle")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  const ArtStyleObject* source = LiveArtStyle(style);
  if (source == nullptr) return kInvalidHandleErr;
  if (name == nullptr || named == nullptr) return kBadParameterErr;
  // Only the paint of the source is handed over. The new style's name comes from the argument, not
  // from the source.
  return AddNamedStyle(*document, name->as_UTF8(), source->paint, HandleOut(named));
}

// A named style of the current document, or null.
ArtStyleObject* CurrentNamedStyle(AIArtStyleHandle named) {
  DocumentObject* document = CurrentDocument();
  ArtStyleObject* style = ObjectOf(named);
  // The document is tested first because Contains is called through it. Without a document the
  // result is null too, so the callers answer kInvalidHandleErr in that case, not kNoDocumentErr.
  return document != nullptr && document->artStyles.Contains(style) ? style : nullptr;
}

AIErr RedefineNamedArtStyle(AIArtStyleHandle named, AIArtStyleHandle style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "RedefineNamedArtStyle")) return err;
  ArtStyleObject* target = CurrentNamedStyle(named);
  const ArtStyleObject* source = LiveArtStyle(style);
  if (target == nullptr || source == nullptr) return kInvalidHandleErr;
  // A non-null target proves that there is a current document. Only the paint is replaced: the
  // object and its name stay, so handles to the named style remain valid.
  Set(CurrentDocument(), target->paint, source->paint);
  return kNoErr;
}

AIErr RemoveNamedArtStyle(AIArtStyleHandle named, int32_t) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "RemoveNamedArtStyle")) return err;
  ArtStyleObject* target = CurrentNamedStyle(named);
  if (target == nullptr) return kInvalidHandleErr;
  RemoveResource(*CurrentDocument(), CurrentDocument()->artStyles, *target);
  return kNoErr;
}

AIErr CreateArtStyleFromPathStyle(const AIPathStyle* paint, AIDictionaryRef strokeParams, AIDictionaryRef blend,
                                  AIArtStyleHandle* style) {
  if (AIErr err = Fault(kAIArtStyleSuite.name, "CreateArtStyleFromPathStyle")) return err;
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  const DictionaryObject* params = Live(strokeParams);
  const DictionaryObject* values = Live(blend);
  // Both dictionaries are optional. Null means none was given, while a non-null handle without a
  // live dictionary behind it is an error and is not treated as absent.
  if ((strokeParams != nullptr && params == nullptr) || (blend != nullptr && values == nullptr))
    return kInvalidHandleErr;
  // A null paint and one that cannot be converted both leave this empty, so they share the
  // kBadParameterErr below.
  std::optional<PathStyle> simple = paint != nullptr ? FromAIPathStyle(*paint, *document) : std::nullopt;
  if (!simple || style == nullptr) return kBadParameterErr;
  Appearance appearance = AppearanceOf(*simple);
  // The stroke parameters go to the last paint field. This relies on AppearanceOf returning at
  // least one field and putting the one meant for the stroke at the end.
  if (params != nullptr) appearance.paintFields.back().strokeParams = CopyDictionary(*params, nullptr);
  if (values != nullptr) appearance.blend.values = CopyDictionary(*values, nullptr);
  // The check has to follow the two dictionary copies, since they are part of the appearance being
  // judged, and precede SharedStyle, so that a refused appearance never reaches the document.
  if (AIErr err = CheckAppearanceNesting(appearance)) return err;
  *style = &SharedStyle(*document, StyleOf(std::move(appearance)));
  return kNoErr;
}

// Entries are matched by position. GetArtStyle, SetArtStyle, GetStyledArt and
// PaintsNothingOfItsOwn are not defined above but come from the included headers.
const AIArtStyleSuite kArtStyleSuite = {CountNamedArtStyles,   GetNthNamedArtStyle, GetArtStyleName,
                                        GetArtStyle,           SetArtStyle,         GetStyledArt,
                                        PaintsNothingOfItsOwn, GetArtStyleByName,   CreateNamedArtStyle,
                                        RedefineNamedArtStyle, RemoveNamedArtStyle, CreateArtStyleFromPathStyle};

}  // namespace

// The registry is given the addresses of the tables. They are constants at namespace scope, so
// these addresses stay valid until the program ends.
void RegisterResourceSuites(SuiteRegistry& registry) {
  registry.Register(kAISwatchListSuite, &kSwatchListSuite);
  registry.Register(kAISymbolSuite, &kSymbolSuite);
  registry.Register(kAIArtStyleSuite, &kArtStyleSuite);
}

}  // namespace host
