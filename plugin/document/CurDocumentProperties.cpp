/*
 * Gathers four facts about the current document when an object is constructed and turns them into
 * JSON on request. The constructor asks the host once and WriteJson only reads the stored fields,
 * so a later change to the document doesn't show in the object.
 */
#include "CurDocumentProperties.h"

#include <nlohmann/json.hpp>

#include "AIDocument.h"
#include "styles/DictionaryRefGuard.h"
#include "styles/PFieldColor.h"

namespace {

// The document's raster effect resolution: "dpi." of the dictionary under "AI Auto Rasterize".
std::optional<int32_t> ReadRasterEffectResolution() {
  AIDictionaryRef documentDictionary = nullptr;
  if (sAIDocument->GetDictionary(&documentDictionary) != kNoErr) return std::nullopt;
  const DictionaryRefGuard document(documentDictionary);
  AIDictionaryRef rasterDictionary = nullptr;
  if (sAIDictionary->GetDictEntry(document.Get(), DictionaryKey("AI Auto Rasterize"), &rasterDictionary) != kNoErr)
    return std::nullopt;
  const DictionaryRefGuard raster(rasterDictionary);
  int32_t dpi = 0;
  if (sAIDictionary->GetIntegerEntry(raster.Get(), DictionaryKey("dpi."), &dpi) != kNoErr) return std::nullopt;
  return dpi;
}

}  // namespace

CurDocumentProperties::CurDocumentProperties() {
  AIDocumentHandle document = nullptr;
  if (sAIDocument->GetDocument(&document) != kNoErr || document == nullptr) return;
  double scale = 0;
  // A scale of 0 counts as unanswered, so the field stays unset.
  if (sAIDocument->GetDocumentScale(&scale) == kNoErr && scale != 0) scaleFactor_ = scale;
  colorSpace_ = GetCurDocumentColorSpace();
  bool modified = false;
  // Saved means only that the host reports no unsaved changes.
  if (sAIDocument->GetDocumentModified(&modified) == kNoErr) isSaved_ = !modified;
  rasterEffectResolution_ = ReadRasterEffectResolution();
}

nlohmann::json CurDocumentProperties::WriteJson() const {
  // The record starts as null and becomes an object at the first key written.
  nlohmann::json record;
  if (scaleFactor_) record["scaleFactor"] = *scaleFactor_;
  if (colorSpace_) record["colorSpace"] = *colorSpace_;
  if (isSaved_) record["isSaved"] = *isSaved_;
  if (rasterEffectResolution_) record["rasterEffectResolution"] = *rasterEffectResolution_;
  return record;
}
