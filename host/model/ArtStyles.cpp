/*
 * Turns paint into style objects of a document. Unnamed styles are looked up by a hash of their
 * appearance and confirmed by full equality, so asking twice for equal paint gives one object.
 * Named styles are checked by name alone, so two names may hold equal paint. HashOf must stay in
 * step with the equality of PathStyle, or equal paints would land under different hashes and be
 * stored twice.
 */
#include "ArtStyles.h"

#include <functional>

#include "Appearance.h"
#include "Edit.h"

namespace host {
namespace {

void Mix(size_t& hash, size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }

void MixColor(size_t& hash, const Color& color) {
  Mix(hash, static_cast<size_t>(color.space));
  for (double channel : color.channels) Mix(hash, std::hash<double>{}(channel));
  // The custom colour counts by its address, not by its contents.
  Mix(hash, std::hash<const void*>{}(color.custom));
  Mix(hash, std::hash<double>{}(color.tint));
}

// Equal styles hash alike: only what equality sees through AppearanceOf goes in.
size_t HashOf(const PathStyle& paint) {
  const Appearance appearance = AppearanceOf(paint);
  // Effects enter only by their number: two before and one after start the hash at 2 * 31 + 1 =
  // 63, whatever their settings.
  size_t hash = appearance.preEffects.size() * 31 + appearance.postEffects.size();
  Mix(hash, static_cast<size_t>(appearance.contentsPosition));
  for (const PaintField& field : appearance.paintFields) {
    Mix(hash, field.fill ? 1 : 2);
    MixColor(hash, field.color);
    Mix(hash, std::hash<double>{}(field.stroke.width));
    Mix(hash, field.effects.size());
  }
  return hash;
}

}  // namespace

ArtStyleObject& SharedStyle(DocumentObject& document, const PathStyle& paint) {
  const size_t hash = HashOf(paint);
  auto [first, last] = document.sharedStyles.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (it->second->paint == paint) return *it->second;
  ArtStyleObject& style = document.unnamedArtStyles.Make({});
  style.paint = paint;
  document.unnamedArtStyles.items.push_back(&style);
  document.sharedStyles.emplace(hash, &style);
  return style;
}

AIErr AddNamedStyle(DocumentObject& document, const std::string& name, const PathStyle& paint, ArtStyleObject** made) {
  if (name.empty() || document.artStyles.Find(name) != nullptr) return kNameInUseErr;
  ArtStyleObject& style = document.artStyles.Make({});
  style.name = name;
  style.paint = paint;
  // The longer list is built aside and handed to Set whole, unlike the unnamed list, which is
  // appended to directly.
  std::vector<ArtStyleObject*> items = document.artStyles.items;
  items.push_back(&style);
  Set(&document, document.artStyles.items, std::move(items));
  *made = &style;
  return kNoErr;
}

}  // namespace host
