/*
 * Sets up an art object's content to match its kind and answers questions about it. The lookups
 * for placement and style test which content the object holds and give null when it has no such
 * part. Rarely set fields are allocated only by EditExtras.
 */
#include "Art.h"

namespace host {
namespace {

ArtContent EmptyContent(ArtKind kind) {
  switch (kind) {
    case ArtKind::Group: return GroupContent{};
    case ArtKind::Path: return PathContent{};
    case ArtKind::CompoundPath: return CompoundContent{};
    case ArtKind::Placed: return PlacedContent{};
    case ArtKind::Raster: return RasterContent{};
    case ArtKind::Symbol: return SymbolContent{};
    case ArtKind::Text: return TextContent{};
  }
  return GroupContent{};
}

}  // namespace
}  // namespace host

ArtObject::ArtObject(DocumentObject& owner, host::ArtKind k, const host::InternedUUID* id)
    : document(&owner), kind(k), content(host::EmptyContent(k)), uuid(id) {
  // The story is made here in the body because the text content must exist before it can hold one.
  if (kind == host::ArtKind::Text) As<host::TextContent>().story = host::NewStory(*this);
}

host::Placement* ArtObject::PlacementOf() {
  if (auto* placed = std::get_if<host::PlacedContent>(&content)) return &placed->placement;
  if (auto* raster = std::get_if<host::RasterContent>(&content)) return &raster->placement;
  if (auto* symbol = std::get_if<host::SymbolContent>(&content)) return &symbol->placement;
  return nullptr;
}

host::PathStyle* ArtObject::StyleOf() {
  if (auto* path = std::get_if<host::PathContent>(&content)) return &path->style;
  if (auto* compound = std::get_if<host::CompoundContent>(&content)) return &compound->style;
  return nullptr;
}

const host::ArtExtras& ArtObject::Extras() const {
  // Reading allocates nothing: objects without extras share this one, so a reference to it does
  // not show a later EditExtras.
  static const host::ArtExtras kNone;
  return extras_ ? *extras_ : kNone;
}

host::ArtExtras& ArtObject::EditExtras() {
  if (!extras_) extras_ = std::make_unique<host::ArtExtras>();
  return *extras_;
}
