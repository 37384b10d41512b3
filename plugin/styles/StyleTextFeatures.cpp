/*
 * Walks a graphic style's paint fields in order and turns the first usable fill and the first
 * usable stroke into text features, stopping once it has both.
 */
#include "StyleTextFeatures.h"

namespace {

void TakeFill(const PField& field, TextFeatures& features) {
  features.fillColor = field.color;
  if (field.overprint) features.overprintFill = field.overprint;
}

void TakeStroke(const PField& field, TextFeatures& features) {
  features.strokeColor = field.color;
  if (field.overprint) features.overprintStroke = field.overprint;
  if (!field.pFieldStrokeSet) return;
  // A stroke of no colour paints nothing: its width would switch a black outline on.
  if (field.pFieldStroke.width && field.color.colorSpace != "None") features.strokeWidth = field.pFieldStroke.width;
  if (field.pFieldStroke.lineJoin) features.strokeJoin = field.pFieldStroke.lineJoin;
}

}  // namespace

TextFeatures TextFeaturesOfStyle(const GStyle& style) {
  TextFeatures features;
  bool fillTaken = false;
  bool strokeTaken = false;
  for (const PField& field : style.paintFields) {
    if (fillTaken && strokeTaken) break;
    if ((field.modeSet && field.mode == "remove") || !field.colorSet) continue;
    // A field that doesn't tell its kind counts as a fill, while a stroke has to say so. With a
    // red fill, a blue fill and a stroke, red and the stroke are taken; blue fits neither branch.
    if (!fillTaken && (field.isFill || !field.isFillSet)) {
      TakeFill(field, features);
      fillTaken = true;
    } else if (!strokeTaken && field.isFillSet && !field.isFill) {
      TakeStroke(field, features);
      strokeTaken = true;
    }
  }
  return features;
}
