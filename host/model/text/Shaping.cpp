#include "Shaping.h"

#include <harfbuzz/hb.h>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

bool IsControl(char16_t c) { return c < 0x20 || c == 0x2028 || c == 0x2029; }
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000 || IsControl(c); }

// The face a character is drawn with: the run's, or the default face where the run's font has no
// glyph for it (the default face's missing glyph stands in for a character neither has).
const Face& FaceFor(const Face& runFace, char32_t c) {
  return runFace.HasCharacter(c) ? runFace : FaceNamed(kDefaultFontName);
}

struct BufferDestroyer {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// Shapes [from, to) of the text with one face and look, handing each glyph to `take`.
template <typename Take>
void Shape(const std::u16string& text, int32_t from, int32_t to, const Face& face, const RunLook& look, Take take) {
  static const std::unique_ptr<hb_buffer_t, BufferDestroyer> buffer(hb_buffer_create());
  hb_buffer_clear_contents(buffer.get());
  hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(from), to - from);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face.font, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  const double scale = look.size / face.unitsPerEm;
  const double across = scale * look.horizontalScale;
  for (unsigned i = 0; i < count; ++i)
    take(ShapedGlyph{&face, infos[i].codepoint, int32_t(infos[i].cluster), positions[i].x_advance * across,
                     positions[i].x_offset * across, positions[i].y_offset * scale});
}

double Ascent(const Face& face, const RunLook& look) {
  return face.ascender / face.unitsPerEm * look.size + look.baselineShift;
}
double Descent(const Face& face, const RunLook& look) {
  return -face.descender / face.unitsPerEm * look.size - look.baselineShift;
}

void Measure(const Face& face, const RunLook& look, size_t at, ShapedParagraph& shaped) {
  shaped.ascent[at] = Ascent(face, look);
  shaped.descent[at] = Descent(face, look);
  shaped.leading[at] = look.Leading();
}

// The look at the story position: the run that holds it, or the last one at the text's end.
const RunLook& LookAt(const std::vector<LayoutRun>& runs, int32_t position) {
  static const RunLook plain;
  for (const LayoutRun& run : runs)
    if (position < run.end) return run.look;
  return runs.empty() ? plain : runs.back().look;
}

// Calls piece(start, end, face) for the stretches of [from, to) that take one face: the look's,
// or the default face where the look's font has no glyph for a character. Controls stay in the
// look's face.
template <typename Piece>
void ForEachFacePiece(const std::u16string& text, int32_t from, int32_t to, const RunLook& look, Piece piece) {
  const Face& runFace = FaceNamed(look.font);
  int32_t pieceStart = from;
  const Face* pieceFace = nullptr;
  for (int32_t i = from; i < to;) {
    const int32_t unit = i;
    char32_t c = 0;
    U16_NEXT(text.data(), i, to, c);
    const Face& face = IsControl(text[size_t(unit)]) ? runFace : FaceFor(runFace, c);
    if (pieceFace != nullptr && &face != pieceFace) {
      piece(pieceStart, unit, *pieceFace);
      pieceStart = unit;
    }
    pieceFace = &face;
  }
  if (pieceFace != nullptr) piece(pieceStart, to, *pieceFace);
}

// Shapes one run's part of the paragraph, adding each cluster's advance to its first unit.
void ShapeRun(const std::u16string& text, int32_t from, int32_t to, const RunLook& look, ShapedParagraph& shaped) {
  ForEachFacePiece(text, from, to, look, [&](int32_t start, int32_t end, const Face& face) {
    for (int32_t u = start; u < end; ++u) Measure(face, look, size_t(u - shaped.start), shaped);
    Shape(text, start, end, face, look,
          [&](const ShapedGlyph& glyph) { shaped.advance[size_t(glyph.cluster - shaped.start)] += glyph.advance; });
  });
  // Tracking follows every character; controls take no room at all.
  for (int32_t u = from; u < to; ++u) {
    double& advance = shaped.advance[size_t(u - shaped.start)];
    advance = IsControl(text[size_t(u)]) ? 0 : advance + look.tracking / 1000 * look.size;
  }
}

struct BreakCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakCloser>;

BreakIterator OpenBreaks(UBreakIteratorType type) {
  UErrorCode status = U_ZERO_ERROR;
  BreakIterator iterator(ubrk_open(type, "", nullptr, 0, &status));
  return U_SUCCESS(status) ? std::move(iterator) : nullptr;
}

// Marks the boundaries the iterator finds in the paragraph's content.
void MarkBoundaries(UBreakIterator* iterator, const std::u16string& text, const ShapedParagraph& shaped,
                    std::vector<bool>& marks) {
  const int32_t length = shaped.contentEnd - shaped.start;
  marks.assign(size_t(length) + 1, false);
  marks[size_t(length)] = true;
  UErrorCode status = U_ZERO_ERROR;
  if (iterator == nullptr) return;
  ubrk_setText(iterator, reinterpret_cast<const UChar*>(text.data() + shaped.start), length, &status);
  if (U_FAILURE(status)) {
    std::fill(marks.begin(), marks.end(), true);
    return;
  }
  for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) marks[size_t(at)] = true;
}

}  // namespace

ShapedParagraph ShapeParagraph(const std::u16string& text, int32_t start, int32_t end,
                               const std::vector<LayoutRun>& runs) {
  ShapedParagraph shaped;
  shaped.start = start;
  shaped.end = end;
  shaped.contentEnd = end > start && text[size_t(end - 1)] == u'\r' ? end - 1 : end;
  const auto size = size_t(end - start);
  shaped.advance.assign(size, 0);
  shaped.ascent.assign(size, 0);
  shaped.descent.assign(size, 0);
  shaped.leading.assign(size, 0);
  shaped.space.resize(size);
  for (size_t i = 0; i < size; ++i) shaped.space[i] = IsSpace(text[start + i]);
  for (const LayoutRun& run : runs) {
    const int32_t from = std::max(run.start, start), to = std::min(run.end, end);
    if (from < to) ShapeRun(text, from, to, run.look, shaped);
  }
  const RunLook& look = LookAt(runs, start);
  const Face& face = FaceNamed(look.font);
  shaped.emptyAscent = Ascent(face, look);
  shaped.emptyDescent = Descent(face, look);
  shaped.emptyLeading = look.Leading();
  static const BreakIterator lines = OpenBreaks(UBRK_LINE);
  static const BreakIterator clusters = OpenBreaks(UBRK_CHARACTER);
  MarkBoundaries(lines.get(), text, shaped, shaped.lineBreak);
  MarkBoundaries(clusters.get(), text, shaped, shaped.clusterStart);
  return shaped;
}

std::vector<ShapedGlyph> ShapeGlyphs(const std::u16string& text, int32_t from, int32_t to, const RunLook& look) {
  std::vector<ShapedGlyph> glyphs;
  ForEachFacePiece(text, from, to, look, [&](int32_t start, int32_t end, const Face& face) {
    Shape(text, start, end, face, look, [&](const ShapedGlyph& glyph) { glyphs.push_back(glyph); });
  });
  return glyphs;
}

}  // namespace host
