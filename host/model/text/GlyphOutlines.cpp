/*
 * Turns a frame's laid-out text into outlines in document coordinates. FrameGlyphs cuts the
 * frame's lines where the look changes and shapes each piece again to get its glyphs, while their
 * places come from the story's layout, so justification carries over. HarfBuzz then draws each
 * glyph through callbacks into a GlyphPen, which applies the glyph's matrix to each point as it
 * arrives.
 */
#include "GlyphOutlines.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <memory>

#include "Layout.h"
#include "LayoutRuns.h"
#include "Shaping.h"
#include "Story.h"
#include "model/Geometry.h"

namespace host {
namespace {

// Collects the contours HarfBuzz draws of one glyph (in font units), taking each point to the
// document by the glyph's matrix; quadratic curves become cubic ones.
struct GlyphPen {
  AIRealMatrix matrix;
  std::vector<Contour> contours;

  AIRealPoint At(float x, float y) const { return Apply(matrix, {x, y}); }
  // Needs a contour that MoveTo has already started.
  Segment& Last() { return contours.back().back(); }

  static GlyphPen& Of(void* data) { return *static_cast<GlyphPen*>(data); }
  static void MoveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    GlyphPen& pen = Of(data);
    const AIRealPoint p = pen.At(x, y);
    pen.contours.push_back({{p, p, p}});
  }
  static void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    GlyphPen& pen = Of(data);
    const AIRealPoint p = pen.At(x, y);
    pen.contours.back().push_back({p, p, p});
  }
  static void CubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
                      float y, void*) {
    GlyphPen& pen = Of(data);
    // The first control point is the out handle of the segment already there; the second becomes
    // the in handle of the new one.
    pen.Last().out = pen.At(x1, y1);
    const AIRealPoint p = pen.At(x, y);
    pen.contours.back().push_back({p, pen.At(x2, y2), p});
  }
  static void QuadraticTo(hb_draw_funcs_t* funcs, void* data, hb_draw_state_t* state, float cx, float cy, float x,
                          float y, void* user) {
    const float fromX = state->current_x, fromY = state->current_y;
    // Each cubic handle lies two thirds of the way from an end point to the quadratic control
    // point: from 0 to 6 with the control at 3, the handles are at 2 and 4.
    CubicTo(funcs, data, state, fromX + 2.0F / 3 * (cx - fromX), fromY + 2.0F / 3 * (cy - fromY),
            x + 2.0F / 3 * (cx - x), y + 2.0F / 3 * (cy - y), x, y, user);
  }
  // HarfBuzz closes a contour with a line back to its start: that last anchor is the first one.
  static void Close(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
    Contour& contour = Of(data).contours.back();
    if (contour.size() < 2 || !(contour.back().anchor == contour.front().anchor)) return;
    // The duplicate anchor carries the in handle of the closing curve, which must move to the
    // first anchor before the duplicate is dropped.
    contour.front().in = contour.back().in;
    contour.pop_back();
  }
};

hb_draw_funcs_t* PenFuncs() {
  // One immutable set serves all glyphs, since what changes from drawing to drawing is in the pen
  // passed as data.
  static hb_draw_funcs_t* const funcs = [] {
    hb_draw_funcs_t* made = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(made, GlyphPen::MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(made, GlyphPen::LineTo, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(made, GlyphPen::QuadraticTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(made, GlyphPen::CubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(made, GlyphPen::Close, nullptr, nullptr);
    hb_draw_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

bool IsLineControl(char16_t c) { return c < 0x20 || c == 0x2028 || c == 0x2029; }

// The glyphs of one line's characters [from, to), which share one look.
void PlacePiece(const ArtObject& frame, const StoryLayout& layout, const LaidLine& line, int32_t from, int32_t to,
                const RunLook& look, std::vector<DrawnGlyph>& glyphs) {
  const std::u16string& text = frame.As<TextContent>().story->text;
  int32_t cluster = -1;
  double inCluster = 0;  // how far the glyphs before this one in its cluster advanced
  for (const ShapedGlyph& glyph : ShapeGlyphs(text, from, to, look)) {
    // Glyphs of one cluster share the layout's x for its character, so each starts after the
    // advances before it: with advances 5 and 3, the second sits at x + 5.
    inCluster = glyph.cluster == cluster ? inCluster : 0;
    cluster = glyph.cluster;
    if (IsLineControl(text[size_t(cluster)])) continue;
    const double x = layout.x[size_t(cluster)] + inCluster + glyph.xOffset;
    inCluster += glyph.advance;
    // Font units shrink by size over units per em: size 12 at 1000 units gives 0.012. Horizontal
    // scale affects only the x axis.
    const double scale = look.size / glyph.face->unitsPerEm;
    const AIRealMatrix units{scale * look.horizontalScale, 0, 0, scale, 0, 0};
    glyphs.push_back({glyph.face, glyph.id,
                      Concat(units, GlyphMatrix(frame, line, x, look.baselineShift + glyph.yOffset)), cluster});
  }
}

}  // namespace

std::vector<DrawnGlyph> FrameGlyphs(const ArtObject& frame) {
  std::vector<DrawnGlyph> glyphs;
  const StoryObject& story = *frame.As<TextContent>().story;
  const StoryLayout& layout = LayoutOf(story);
  const auto found = std::find(layout.frames.begin(), layout.frames.end(), &frame);
  if (found == layout.frames.end()) return glyphs;
  const auto index = size_t(found - layout.frames.begin());
  const LayoutRuns runs = LayoutRunsOf(story);
  for (const LaidLine& line : layout.lines) {
    if (line.frame != index) continue;
    // Characters from `laidOut` on are overset, so no line is drawn past it.
    const int32_t end = std::min(line.end, layout.laidOut);
    for (const LayoutRun& run : runs.runs) {
      const int32_t from = std::max(run.start, line.start), to = std::min(run.end, end);
      if (from < to) PlacePiece(frame, layout, line, from, to, run.look, glyphs);
    }
  }
  return glyphs;
}

std::vector<Contour> GlyphContours(const Face& face, uint32_t id, const AIRealMatrix& matrix) {
  GlyphPen pen{matrix, {}};
  hb_font_get_glyph_shape(face.font, id, PenFuncs(), &pen);
  return std::move(pen.contours);
}

std::vector<GlyphOutline> OutlineFrameGlyphs(const ArtObject& frame) {
  std::vector<GlyphOutline> outlines;
  for (const DrawnGlyph& glyph : FrameGlyphs(frame)) {
    std::vector<Contour> contours = GlyphContours(*glyph.face, glyph.id, glyph.matrix);
    if (!contours.empty()) outlines.push_back({std::move(contours), glyph.character});
  }
  return outlines;
}

}  // namespace host
