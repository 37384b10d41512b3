/*
 * Copies a symbol from one document into another together with the resources its art uses.
 * Resources are matched by name: one the target already has is used as it is, and a missing one is
 * added. Symbol and BringResourcesOf call each other, so symbols placed inside the art are brought
 * in as deeply as they nest. Retarget moves the copied art's colour pointers from the source's
 * objects to the target's.
 */
#include "SymbolImport.h"

#include "Appearance.h"
#include "ArtPaint.h"
#include "Copy.h"
#include "Edit.h"
#include "PaintResources.h"
#include "Tree.h"

namespace host {
namespace {

template <typename T>
void Append(DocumentObject& document, ResourceList<T>& list, T& object) {
  // The list is rebuilt and handed to Set whole, since an item pushed straight into the live list
  // would escape undo.
  std::vector<T*> items = list.items;
  items.push_back(&object);
  Set(&document, list.items, std::move(items));
}

class SymbolImporter {
 public:
  SymbolImporter(DocumentObject& target, const DocumentObject& source) : target_(target), source_(source) {}

  SymbolObject& Symbol(const SymbolObject& symbol) {
    // A symbol of the same name wins even if its art differs. This also ends the recursion when
    // symbols place each other.
    if (SymbolObject* own = target_.symbols.Find(symbol.name)) return *own;
    ArtObject* definition = symbol.definition ? &CopyArt(*symbol.definition, target_) : nullptr;
    // Listed before its art is walked, so that art showing this symbol finds it.
    SymbolObject& made = target_.symbols.Make(SymbolObject{{}, symbol.name, true, definition});
    Append(target_, target_.symbols, made);
    if (definition != nullptr) BringResourcesOf(*definition);
    return made;
  }

 private:
  // The copy is detached: its own fields change without record; what it names is added.
  void BringResourcesOf(ArtObject& top) {
    // Two passes are made: this one redirects the paints of paths and text, and the next handles
    // dictionary colours and placed symbols.
    ForEachPaint(target_, &top,
                 Overloaded{[&](PathStyle& paint) {
                              Retarget(paint);
                              return true;
                            },
                            [&](StoryObject& story) {
                              for (CharRun& run : story.characters)
                                for (std::optional<Color>* color : {&run.features.fillColor, &run.features.strokeColor})
                                  if (color->has_value()) Retarget(**color);
                              return true;
                            }});
    for (ArtObject* art = &top; art != nullptr; art = NextInPreOrder(art, &top)) {
      if (art->dictionary) ForEachEntryColor(*art->dictionary, [&](Color& color) { return Retarget(color); });
      if (art->kind != ArtKind::Symbol) continue;
      const SymbolObject* shown = source_.symbols.Find(art->As<SymbolContent>().symbol);
      // An instance refers to its symbol by name, so the instance needs no edit once the target
      // has a symbol of that name. A name the source doesn't know is left alone.
      if (shown != nullptr) Symbol(*shown);
    }
  }

  void Retarget(PathStyle& paint) {
    Retarget(paint.fill);
    Retarget(paint.stroke);
    if (!paint.appearance) return;
    // The appearance is held as const and may be shared with other art, so a copy is edited and
    // put in its place.
    Appearance appearance = CopyOf(*paint.appearance);
    for (PaintField& field : appearance.paintFields) Retarget(field.color);
    ForEachHeldColor(appearance, [&](Color& color) { return Retarget(color); });
    paint.appearance = std::make_shared<const Appearance>(std::move(appearance));
  }

  // Until this has run, the copied colour still points at objects that the source document owns.
  bool Retarget(Color& color) {
    if (color.custom != nullptr) color.custom = &CustomColor(*color.custom);
    if (color.pattern != nullptr) color.pattern = &Named(target_.patterns, *color.pattern);
    if (color.gradient != nullptr) color.gradient = &Named(target_.gradients, *color.gradient);
    return true;
  }

  CustomColorObject& CustomColor(const CustomColorObject& color) {
    // Looking the name up first is what leaves it free for AddCustomColor below.
    if (CustomColorObject* own = target_.customColors.Find(color.name)) return *own;
    CustomColorObject* made = nullptr;
    AddCustomColor(target_, color.definition, color.name, &made);  // the name is free: it can't fail
    return *made;
  }

  // The target's resource of the source's name; a copy of the source when it has none.
  template <typename T>
  T& Named(ResourceList<T>& list, const T& source) {
    if (T* own = list.Find(source.name)) return *own;
    // The object stays at its address as the list grows, so colours can keep a pointer to it.
    T& made = list.Make(source);
    Append(target_, list, made);
    return made;
  }

  DocumentObject& target_;
  const DocumentObject& source_;
};

}  // namespace

// The importer holds nothing but the two documents, so one made for a single call is enough; what
// was already brought in is found again through the target's lists.
SymbolObject& BringSymbolIn(DocumentObject& target, const DocumentObject& source, const SymbolObject& symbol) {
  return SymbolImporter(target, source).Symbol(symbol);
}

}  // namespace host
