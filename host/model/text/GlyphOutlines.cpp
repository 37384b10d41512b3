#include "GlyphOutlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <optional>

namespace host {
namespace {

// The text model has no font features yet, so every glyph comes from the one default face, which
// the set-up installs (fonts-dejavu-core). A fixed file keeps fontconfig's start-up out of it.
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr double kDefaultSize = 12;  // points
constexpr double kLineHeight = 1.2;  // of the size

struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using FontFace = std::unique_ptr<FT_FaceRec_, FaceCloser>;
using Library = std::unique_ptr<FT_LibraryRec_, LibraryCloser>;

// FreeType's outlines and metrics are in 26.6 fixed point: 64 units to the point.
double Points(FT_Pos units) { return static_cast<double>(units) / 64.0; }

AIRealPoint ToPoint(const FT_Vector* v) { return {Points(v->x), Points(v->y)}; }

// Collects the contours of one glyph; conic curves become cubic ones.
struct ContourBuilder {
  std::vector<Contour> contours;
  AIRealPoint origin;

  AIRealPoint At(const FT_Vector* v) const {
    const AIRealPoint p = ToPoint(v);
    return {origin.h + p.h, origin.v + p.v};
  }
  void Close() {
    if (contours.empty() || contours.back().size() < 2) return;
    Contour& contour = contours.back();
    if (!(contour.back().anchor == contour.front().anchor)) return;
    contour.front().in = contour.back().in;
    contour.pop_back();
  }
  static int Move(const FT_Vector* to, void* self) {
    auto* builder = static_cast<ContourBuilder*>(self);
    builder->Close();
    const AIRealPoint p = builder->At(to);
    builder->contours.push_back({{p, p, p}});
    return 0;
  }
  static int Line(const FT_Vector* to, void* self) {
    auto* builder = static_cast<ContourBuilder*>(self);
    const AIRealPoint p = builder->At(to);
    builder->contours.back().push_back({p, p, p});
    return 0;
  }
  static int Cubic(const FT_Vector* c0, const FT_Vector* c1, const FT_Vector* to, void* self) {
    auto* builder = static_cast<ContourBuilder*>(self);
    builder->contours.back().back().out = builder->At(c0);
    const AIRealPoint p = builder->At(to);
    builder->contours.back().push_back({p, builder->At(c1), p});
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
    auto* builder = static_cast<ContourBuilder*>(self);
    const AIRealPoint from = builder->contours.back().back().anchor;
    const AIRealPoint c = builder->At(control);
    const AIRealPoint p = builder->At(to);
    Segment& last = builder->contours.back().back();
    last.out = {from.h + 2.0 / 3 * (c.h - from.h), from.v + 2.0 / 3 * (c.v - from.v)};
    builder->contours.back().push_back({p, {p.h + 2.0 / 3 * (c.h - p.h), p.v + 2.0 / 3 * (c.v - p.v)}, p});
    return 0;
  }
};

std::vector<Contour> GlyphContours(FT_Face face, AIRealPoint origin) {
  ContourBuilder builder{{}, origin};
  const FT_Outline_Funcs funcs{ContourBuilder::Move, ContourBuilder::Line, ContourBuilder::Conic,
                               ContourBuilder::Cubic, 0, 0};
  FT_Outline_Decompose(&face->glyph->outline, &funcs, &builder);
  builder.Close();
  return builder.contours;
}

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// Lays the glyphs out line by line with the font's kerning between neighbours; area text wraps before a word that would cross the right
// edge (a word longer than the line stays on it) and shows no line whose descent would reach
// below the bottom edge: the rest of the text overflows.
class Layout {
 public:
  Layout(FT_Face face, const TextPlacement& placement) : face_(face), placement_(placement) {
    const double ascent = Points(face->size->metrics.ascender);
    descent_ = -Points(face->size->metrics.descender);
    // cppcheck-suppress useInitializationList ; the start needs the ascent worked out first
    pen_ = placement.area ? AIRealPoint{placement.rect.left, placement.rect.top - ascent} : placement.anchor;
    lineStart_ = pen_.h;
  }

  std::vector<GlyphOutline> Run(const std::u16string& text) {
    for (size_t i = 0; i < text.size() && !Overflows(); ++i) {
      if (IsLineBreak(text[i])) {
        NewLine();
        continue;
      }
      if (placement_.area && StartsWord(text, i) && pen_.h > lineStart_ &&
          pen_.h + WordWidth(text, i) > placement_.rect.right) {
        NewLine();
        if (Overflows()) break;
      }
      Place(text[i]);
    }
    return std::move(glyphs_);
  }

 private:
  bool Load(char16_t c) {
    return FT_Load_Char(face_, c, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
           face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  }
  double Advance(char16_t c) { return Load(c) ? Points(face_->glyph->advance.x) : 0; }
  static bool StartsWord(const std::u16string& text, size_t i) {
    return text[i] != u' ' && (i == 0 || text[i - 1] == u' ');
  }
  // The font's kerning between two neighbouring characters (negative: closer together).
  double Kerning(char16_t left, char16_t right) const {
    if (left == 0 || !FT_HAS_KERNING(face_)) return 0;
    FT_Vector kerning{};
    if (FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNFITTED,
                       &kerning) != 0)
      return 0;
    return Points(kerning.x);
  }
  double WordWidth(const std::u16string& text, size_t i) {
    double width = 0;
    for (char16_t previous = previous_; i < text.size() && text[i] != u' ' && !IsLineBreak(text[i]); ++i) {
      width += Kerning(previous, text[i]) + Advance(text[i]);
      previous = text[i];
    }
    return width;
  }
  bool Overflows() const { return placement_.area && pen_.v - descent_ < placement_.rect.bottom; }
  void NewLine() {
    pen_ = {lineStart_, pen_.v - kLineHeight * kDefaultSize};
    previous_ = 0;
  }
  void Place(char16_t c) {
    pen_.h += Kerning(previous_, c);
    previous_ = c;
    if (!Load(c)) return;
    std::vector<Contour> contours = GlyphContours(face_, pen_);
    pen_.h += Points(face_->glyph->advance.x);
    if (!contours.empty()) glyphs_.push_back({std::move(contours)});
  }

  FT_Face face_;
  TextPlacement placement_;
  AIRealPoint pen_;
  double lineStart_ = 0;
  double descent_ = 0;
  char16_t previous_ = 0;  // the character placed last on this line; 0 at a line's start
  std::vector<GlyphOutline> glyphs_;
};

}  // namespace

std::optional<std::vector<GlyphOutline>> OutlineText(const std::u16string& text, const TextPlacement& placement) {
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0) return std::nullopt;
  Library library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(library.get(), kDefaultFontFile, 0, &rawFace) != 0) return std::nullopt;
  FontFace face(rawFace);
  if (FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(kDefaultSize * 64), 72, 72) != 0) return std::nullopt;
  return Layout(face.get(), placement).Run(text);
}

}  // namespace host
