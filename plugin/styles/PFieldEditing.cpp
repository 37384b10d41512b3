// Editing one paint field of a style parser in place: its paint, its kind and its live effects.
#include "EffectListEditing.h"
#include "PField.h"

namespace {

// Gives the new paint field copies of the old one's effects, in their order.
void CopyFieldEffects(AIParserPaintField from, AIParserPaintField to) {
  int32_t count = 0;
  if (sAIArtStyleParser->CountEffectsOfPaintField(from, &count) != kNoErr) return;
  // Each insertion goes to slot 0, in front of what is already there, so the walk runs from the
  // last effect to the first: for A, B, C it inserts C, then B, then A, and the new field reads A,
  // B, C. An effect that can't be read or copied is skipped and the rest keep their order.
  for (int32_t i = count - 1; i >= 0; --i) {
    AIParserLiveEffect effect = nullptr;
    if (sAIArtStyleParser->GetNthEffectOfPaintField(from, i, &effect) != kNoErr) continue;
    if (AIParserLiveEffect copy = CopyParserEffect(effect)) sAIArtStyleParser->InsertNthEffectOfPaintField(to, 0, copy);
  }
}

}  // namespace

// The list is normalized against the number of effects the field at this position has now. A
// negative position, no field there or a failed count all give 0.
PField PField::Normalize(int32_t position, AIStyleParser parser) const {
  PField normalized = *this;
  int32_t effectCount = 0;
  AIParserPaintField field = nullptr;
  if (position >= 0 && sAIArtStyleParser->GetNthPaintField(parser, position, &field) == kNoErr &&
      sAIArtStyleParser->CountEffectsOfPaintField(field, &effectCount) != kNoErr)
    effectCount = 0;
  normalized.pfEffects = NormalizeEffectsVector(pfEffects, effectCount);
  return normalized;
}

AIColor PField::EditedColor(const AIColor& current, bool isFillField) const {
  // A change that gives no colour key keeps the colour exactly, swatch and tint included.
  if (!partialColor.Present()) return current;
  const PFieldColor currentRecord(current);
  const std::optional<PFieldColor>& source = isFillField ? fillSourceColor : strokeSourceColor;
  PFieldColor result;
  AIColor made = current;
  bool mergedRecord = false;
  bool madeHostColor = false;
  partialColor.AddToPFieldColor(currentRecord, source.value_or(currentRecord), result, made, mergedRecord,
                                madeHostColor);
  if (!madeHostColor) return current;
  // Only a colour that asks for none removes the paint; one that couldn't be made keeps it.
  if (made.kind == kNoColorKind && mergedRecord && result.colorSpace != "None") return current;
  return made;
}

// False means that the position holds no field or that its fill or stroke can't be read; how the
// later writing steps go doesn't alter the result. A field that is neither fill nor stroke has
// only its effects edited.
bool PField::Edit(int32_t position, AIStyleParser parser, bool removeOtherEffects) const {
  AIParserPaintField field = nullptr;
  if (position < 0 || sAIArtStyleParser->GetNthPaintField(parser, position, &field) != kNoErr) return false;
  bool fill = false;
  bool stroke = false;
  sAIArtStyleParser->IsFill(field, &fill);
  sAIArtStyleParser->IsStroke(field, &stroke);
  if (!fill && !stroke) {
    AddEffects(field, removeOtherEffects);
    return true;
  }
  AIArtStylePaintData data = NewPaintData();
  bool currentEvenOdd = false;
  if (sAIArtStyleParser->GetEvenOdd(field, &currentEvenOdd) != kNoErr) currentEvenOdd = false;
  AIFillStyle fillStyle;
  AIStrokeStyle strokeStyle;
  if (fill ? sAIArtStyleParser->GetFill(field, &fillStyle, &data) != kNoErr
           : sAIArtStyleParser->GetStroke(field, &strokeStyle, &data) != kNoErr)
    return false;
  // Without isFillSet the field keeps its kind and is edited in place. The colour still comes from
  // the kind the field has now: a fill turned into a stroke carries its fill colour over, with the
  // partial change applied.
  const bool toFill = isFillSet ? isFill : fill;
  const AIColor color = EditedColor(fill ? fillStyle.color : strokeStyle.color, fill);
  const bool newOverprint = overprint.value_or(fill ? fillStyle.overprint : strokeStyle.overprint);
  const bool newEvenOdd = evenOdd.value_or(currentEvenOdd);

  if (fill == toFill) {
    if (fill) {
      fillStyle.color = color;
      fillStyle.overprint = newOverprint;
      sAIArtStyleParser->SetFill(field, &fillStyle, &data);
    } else {
      strokeStyle.color = color;
      strokeStyle.overprint = newOverprint;
      // Only the colour and overprint of strokeStyle count here; the edit reads the other stroke
      // settings from the field again and lays pFieldStroke over them.
      pFieldStroke.MakePFStrokeStyle(field, strokeStyle, true);
    }
    sAIArtStyleParser->SetPaintFieldVisible(field, visible);
    sAIArtStyleParser->SetEvenOdd(field, newEvenOdd);
    AddEffects(field, removeOtherEffects);
    BlendField(blend).AddToAIPaintField(field, false);
    return true;
  }

  AIParserPaintField converted = nullptr;
  // A change of kind builds a new field. It stays null when a step before its making fails, and
  // the old field is then left in place.
  if (toFill) {
    const AIFillStyle newFill{color, newOverprint};
    sAIArtStyleParser->NewPaintFieldFill(&newFill, &data, &converted);
  } else {
    AIStrokeStyle newStroke;
    newStroke.color = color;
    newStroke.overprint = newOverprint;
    pFieldStroke.MakePFStrokeStyle(converted, newStroke, false);
  }
  if (converted == nullptr || sAIArtStyleParser->InsertNthPaintField(parser, position, converted) != kNoErr)
    return true;
  // With position 2, the new field now stands at 2 and the old one at 3, hence the lookup at
  // position + 1 below. The effects are copied before the old field is removed, while they can
  // still be read.
  CopyFieldEffects(field, converted);
  AIParserPaintField old = nullptr;
  if (sAIArtStyleParser->GetNthPaintField(parser, position + 1, &old) == kNoErr)
    sAIArtStyleParser->RemovePaintField(parser, old, true);
  sAIArtStyleParser->SetPaintFieldVisible(converted, visible);
  sAIArtStyleParser->SetEvenOdd(converted, newEvenOdd);
  // Runs after the copying, so that removeOtherEffects also reaches the effects taken over from
  // the old field.
  AddEffects(converted, removeOtherEffects);
  BlendField(blend).AddToAIPaintField(converted, true);
  return true;
}

void PField::AddEffects(AIParserPaintField field, bool removeOtherEffects) const {
  ApplyEffectList(pfEffects, PaintFieldEffectSlots(field), removeOtherEffects);
}

bool PField::Add(int32_t position, AIStyleParser parser) const {
  AIParserPaintField made = nullptr;
  if (!MakeAIPaintField(made) || made == nullptr ||
      sAIArtStyleParser->InsertNthPaintField(parser, position, made) != kNoErr)
    return false;
  // Backwards for the same reason as in CopyFieldEffects: each effect is put at the front. One
  // that can't be made is left out without failing the call.
  for (auto effect = pfEffects.rbegin(); effect != pfEffects.rend(); ++effect) {
    AIParserLiveEffect hostEffect = nullptr;
    if (effect->MakeAIParserEffect(hostEffect)) sAIArtStyleParser->InsertNthEffectOfPaintField(made, 0, hostEffect);
  }
  return true;
}

bool PField::Remove(int32_t position, AIStyleParser parser) {
  AIParserPaintField field = nullptr;
  return sAIArtStyleParser->GetNthPaintField(parser, position, &field) == kNoErr &&
         sAIArtStyleParser->RemovePaintField(parser, field, true) == kNoErr;
}
