/*
 * Copies art subtrees and entry values by recursion. CopyArt makes an object of the same kind,
 * takes over the content, then replaces the parts that must not be shared, and copies and links
 * the children last. CopyArt and CopyValue reach each other through CopyDictionary, since art may
 * have a dictionary and an entry may hold art.
 */
#include "Copy.h"

#include "Tree.h"
#include "model/text/FramePaths.h"

namespace host {
namespace {

ArtObject& NewLike(const ArtObject& source, DocumentObject& target) {
  if (!source.IsLayerGroup()) return target.NewArt(source.kind);
  // NewLayer makes the group along with the layer and gives it a numbered title, which is
  // overwritten at once.
  LayerObject& layer = target.NewLayer();
  const LayerObject& from = *source.layer;
  layer.title = from.title;
  layer.color = from.color;
  layer.visible = from.visible;
  layer.editable = from.editable;
  layer.isTemplate = from.isTemplate;
  layer.printed = from.printed;
  layer.preview = from.preview;
  layer.dimPlacedImages = from.dimPlacedImages;
  layer.dimmedPercent = from.dimmedPercent;
  return *layer.group;
}

}  // namespace

ArtObject& CopyArt(const ArtObject& source, DocumentObject& target) {
  ArtObject& copy = NewLike(source, target);
  // This also takes over the pointer to the source's frame path, so a text copy must be given its
  // own path below.
  copy.content = source.content;
  if (copy.kind == ArtKind::Text) {
    GiveOwnStory(copy, source);
    if (const ArtObject* path = source.As<TextContent>().path) SetFramePath(copy, CopyArt(*path, target));
  }
  copy.flags = source.flags;
  copy.name = source.name;
  // Asked first so that a source without extras does not make the copy create any.
  if (source.HasExtras()) {
    ArtExtras& extras = copy.EditExtras();
    extras.note = source.Extras().note;
    extras.wrapOffset = source.Extras().wrapOffset;
    extras.wrapInside = source.Extras().wrapInside;
  }
  copy.tags = source.tags;
  if (source.dictionary) {
    copy.dictionary = CopyDictionary(*source.dictionary, &target);
    // CopyDictionary sets the document but not the owner, which only this caller knows.
    copy.dictionary->owner = &copy;
  }
  for (const ArtObject* child = source.firstChild; child != nullptr; child = child->next)
    Link(CopyArt(*child, target), {&copy, nullptr});
  return copy;
}

Value CopyValue(const Value& value, DocumentObject* target) {
  switch (TypeOf(value)) {
    case ValueType::Array: {
      auto copy = MakeRef<ArrayObject>();
      copy->document = target;
      for (const Value& item : std::get<Ref<ArrayObject>>(value)->items) copy->items.push_back(CopyValue(item, target));
      return copy;
    }
    case ValueType::Dictionary: return CopyDictionary(*std::get<Ref<DictionaryObject>>(value), target);
    case ValueType::Art: {
      const ArtObject& art = *std::get<ArtCopy>(value).art;
      return ArtCopy{&CopyArt(art, target ? *target : *art.document)};
    }
    default: return value;
  }
}

Ref<DictionaryObject> CopyDictionary(const DictionaryObject& source, DocumentObject* target) {
  auto copy = MakeRef<DictionaryObject>();
  copy->document = target;
  for (const auto& [key, value] : source.entries) copy->entries.emplace(key, CopyValue(value, target));
  return copy;
}

}  // namespace host
