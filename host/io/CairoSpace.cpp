/*
 * Tests the inversion on a copy of the combined matrix, so that the context is touched once that
 * has succeeded.
 */
#include "CairoSpace.h"

namespace host::io {

bool MoveUserSpace(cairo_t* cr, const cairo_matrix_t& matrix) {
  cairo_matrix_t current{};
  cairo_get_matrix(cr, &current);
  cairo_matrix_t moved{};
  cairo_matrix_multiply(&moved, &matrix, &current);
  if (cairo_matrix_invert(&moved) != CAIRO_STATUS_SUCCESS) return false;
  cairo_transform(cr, &matrix);
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

bool MoveIntoPlacement(cairo_t* cr, const AIRealMatrix& matrix, const AIRealRect& rect, double width, double height) {
  cairo_matrix_t fill{};
  // Scaling acts before the translation: x = width lands on rect.left + (rect.right - rect.left) =
  // rect.right.
  cairo_matrix_init_translate(&fill, rect.left, rect.top);
  cairo_matrix_scale(&fill, (rect.right - rect.left) / width, (rect.bottom - rect.top) / height);
  const cairo_matrix_t placement{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  cairo_matrix_t both{};
  // Cairo applies the first factor first: into rect, then through the placement.
  cairo_matrix_multiply(&both, &fill, &placement);
  return MoveUserSpace(cr, both);
}

}  // namespace host::io
