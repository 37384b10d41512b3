// The text features record: the one description of how text looks, thirty-one optional character
// and paragraph attributes named after their JSON keys, read from JSON and from the text engine
// and applied to it. Numbers pass to and from the engine unconverted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "PFieldColor.h"
#include "TextEngine.h"

// The host's number of each name is its index.
inline constexpr std::array<const char*, 3> kCharDirectionNames = {"default", "ltr", "rtl"};
inline constexpr std::array<const char*, 3> kBaselineOptionNames = {"none", "superScript", "subScript"};
inline constexpr std::array<const char*, 3> kStrokeJoinNames = {"miter", "round", "bevel"};
inline constexpr std::array<const char*, 4> kKerningTypeNames = {"noKerning", "metric", "optical", "metricRomanOnly"};
inline constexpr std::array<const char*, 7> kJustificationNames = {"left",      "right",      "center", "fullLeft",
                                                                   "fullRight", "fullCenter", "full"};
inline constexpr std::array<const char*, 3> kComposerEngineNames = {"LatinCJKComposer", "OptycaComposer", "Adornment"};
extern const std::array<const char*, 63> kLanguageNames;

struct TextFeatures {
  std::optional<double> fontSize;
  std::optional<std::string> fontName;
  std::optional<std::string> fontFamily;
  std::optional<std::string> fontStyle;
  std::optional<PFieldColor> fillColor;
  std::optional<PFieldColor> strokeColor;
  std::optional<bool> autoLeading;
  std::optional<double> leading;
  std::optional<std::string> charDirection;
  std::optional<std::string> baselineOption;
  std::optional<bool> strikethrough;
  std::optional<bool> underline;
  std::optional<double> strokeWidth;  // travels only beside a stroke colour that is not "None"
  std::optional<std::string> strokeJoin;
  std::optional<bool> overprintFill;
  std::optional<bool> overprintStroke;
  std::optional<int32_t> tracking;
  std::optional<std::string> kerningType;
  std::optional<double> baselineShift;
  std::optional<double> horizontalScale;
  std::optional<double> verticalScale;
  std::optional<double> rotation;
  std::optional<std::string> language;
  std::optional<std::string> justification;
  std::optional<double> firstLineIndent;
  std::optional<std::string> composerEngine;
  std::optional<bool> everyLineComposer;
  std::optional<bool> leftToRight;
  std::optional<bool> storyDirection;  // true: left to right; "ltr" or "rtl" in JSON
  std::optional<std::string> charStyle;
  std::optional<std::string> paraStyle;

  TextFeatures() = default;
  // Reads the JSON form. A wrongly typed key leaves its attribute unset; only the colour record's
  // reader throws. A value that is not an object gives the empty record.
  explicit TextFeatures(const nlohmann::json& json);
  // The record of the range's first character: its local features alone, or its effective ones
  // (named styles included); with its named styles and the story direction of the range's first
  // frame. Host failures leave attributes unset.
  TextFeatures(ATE::ITextRange& range, bool localOnly);
  // The record of a named style of the current document: a character style's character
  // attributes, or a paragraph style's paragraph attributes; empty when there is none.
  TextFeatures(const std::string& name, bool isCharStyle);

  void ReadCharFeatures(const ATE::ICharFeatures& features);
  void ReadParaFeatures(const ATE::IParaFeatures& features);

  // Whether every length and scale that is set (size, leading, stroke width, baseline shift,
  // indent, horizontal and vertical scale) lies within the geometry limit.
  bool MetricsWithinLimit() const;

  // Write the set attributes into the host's features; each attribute by itself, a failing host
  // call ending only its own. Metrics beyond the geometry limit throw GeometryOutOfRange first.
  // With setFont the font is written too; with withDefaultCharFeatures the character attributes
  // become the paragraph features' default character features (a failure of that step reaches the
  // caller).
  void SetCharFeatures(ATE::ICharFeatures& features, bool setFont) const;
  void SetParaFeatures(ATE::IParaFeatures& features, bool withDefaultCharFeatures) const;
  // Applies the record to the range: named styles, paragraph and character attributes, story
  // direction. False, with only the named styles applied, when the paragraphs can't be walked.
  bool SetTextFeatures(ATE::ITextRange& range) const;

  // Whether any attribute is set.
  bool Check() const;
  // The set attributes; JSON null when none is.
  nlohmann::json WriteJson() const;
};
