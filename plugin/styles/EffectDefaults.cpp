/*
 * Looks up the complete starting record of an effect by its name in two JSON tables, one for
 * effects on the shape and one for effects on the painted result. Each table is parsed on first
 * use and kept until the program ends; callers get copies. The records have the form that the
 * Effect constructor reads: parameter values are texts under a type letter and the host's key, and
 * colours are members beside "parameters". Each record's "name" repeats its table key and must go
 * on doing so, because the lookup goes by the key while a merge takes the name from the member.
 */
#include "EffectDefaults.h"

namespace {

// The effects that act on the shape, before the paint fields.
constexpr const char* kPreEffectDefaults = R"({
	"Adobe Shape Effects": {"name": "Adobe Shape Effects", "visible": true, "parameters": {
		"I Shape": "0", "R AbsHeight": "36", "R AbsWidth": "36", "R Absolute": "0", "R CornerRadius": "2",
		"R RelHeight": "0", "R RelWidth": "0"}},
	"Adobe Punk and Bloat": {"name": "Adobe Punk and Bloat", "visible": true, "parameters": {"R d_factor": "0"}},
	"Adobe Roughen": {"name": "Adobe Roughen", "visible": true, "parameters": {
		"R absoluteness": "0", "R asiz": "5", "R dtal": "10", "R roundness": "0", "R size": "5"}},
	"Adobe Scribble and Tweak": {"name": "Adobe Scribble and Tweak", "visible": true, "parameters": {
		"B anch": "1", "B in": "1", "B out": "1", "R absoluteness": "0", "R ahor": "10", "R aver": "10",
		"R horz": "10", "R vert": "10"}},
	"Adobe Twirl": {"name": "Adobe Twirl", "visible": true, "parameters": {"R angle": "0"}},
	"Adobe Zigzag": {"name": "Adobe Zigzag", "visible": true, "parameters": {
		"R absoluteness": "0", "R amount": "4", "R relAmount": "4", "R ridges": "4", "R roundness": "0"}},
	"Adobe Offset Path": {"name": "Adobe Offset Path", "visible": true, "parameters": {
		"I jntp": "2", "R mlim": "4", "R ofst": "10"}},
	"Adobe Outline Type": {"name": "Adobe Outline Type", "visible": true},
	"Adobe Pathfinder": {"name": "Adobe Pathfinder", "visible": true, "parameters": {
		"B ConvertCustom": "1", "B ExtractUnpainted": "1", "B RemovePoints": "0", "B TrapConvertCustom": "0",
		"B TrapReverse": "0", "I Command": "0", "R Mix": "0.5", "R Precision": "10", "R TrapAspect": "1",
		"R TrapMaxTint": "1", "R TrapThickness": "0.25", "R TrapTint": "0.4", "R TrapTintTolerance": "0.05"}},
	"Adobe Round Corners": {"name": "Adobe Round Corners", "visible": true, "parameters": {"R radius": "10"}}
})";

// The effects that act on the painted result, after the paint fields. The colours name no
// swatch: completing an effect must never create or change one.
constexpr const char* kPostEffectDefaults = R"({
	"Adobe Trim Marks": {"name": "Adobe Trim Marks", "visible": true, "parameters": {"I styl": "0"}},
	"Adobe Transform": {"name": "Adobe Transform", "visible": true, "parameters": {
		"B randomize": "0", "B reflectX": "0", "B reflectY": "0", "B scaleLines": "1", "B transformObjects": "1",
		"B transformPatterns": "1", "I numCopies": "0", "I pinPoint": "4", "R moveH_Pts": "0", "R moveV_Pts": "0",
		"R rotate_Degrees": "0", "R rotate_Radians": "0", "R scaleH_Factor": "1", "R scaleH_Percent": "100",
		"R scaleV_Factor": "1", "R scaleV_Percent": "100"}},
	"Adobe Outline Stroke": {"name": "Adobe Outline Stroke", "visible": true},
	"Adobe Rasterize": {"name": "Adobe Rasterize", "visible": true, "parameters": {
		"B alis": "0", "B mask": "0", "I colr": "4", "I dpi.": "72", "I optn": "32", "R padd": "1"}},
	"Adobe Drop Shadow": {"name": "Adobe Drop Shadow", "visible": true, "parameters": {
		"B pair": "1", "B usePSLBlur": "1", "I Adobe Effect Expand Before Version": "16", "I blnd": "1",
		"I csrc": "1", "R blur": "5", "R dark": "100", "R horz": "7", "R opac": "0.75", "R vert": "7"},
		"FillColor sclr": {"colorSpace": "RGB", "channel_1": 0, "channel_2": 0, "channel_3": 0,
			"spot": false, "global": false}},
	"Adobe Fuzzy Mask": {"name": "Adobe Fuzzy Mask", "visible": true, "parameters": {"R Radius": "5"}},
	"Adobe Inner Glow": {"name": "Adobe Inner Glow", "visible": true, "parameters": {
		"I blnd": "2", "I gtyp": "1", "R blur": "5", "R opac": "0.75"},
		"FillColor gclr": {"colorSpace": "RGB", "channel_1": 255, "channel_2": 255, "channel_3": 255,
			"spot": false, "global": false}},
	"Adobe Outer Glow": {"name": "Adobe Outer Glow", "visible": true, "parameters": {
		"B usePSLBlur": "1", "I Adobe Effect Expand Before Version": "16", "I blnd": "2", "R blur": "5",
		"R opac": "0.75"},
		"FillColor sclr": {"colorSpace": "RGB", "channel_1": 0, "channel_2": 0, "channel_3": 0,
			"spot": false, "global": false}},
	"Adobe Scribble Fill": {"name": "Adobe Scribble Fill", "visible": true, "parameters": {
		"R Angle": "30", "R EdgeOverlap": "0", "R EdgeOverlapVariation": "5", "R ScribbleVariation": "0.01",
		"R Scribbliness": "0.05", "R Spacing": "5", "R SpacingVariation": "0.5", "R StrokeWidth": "3"}},
	"Adobe Deform": {"name": "Adobe Deform", "visible": true, "parameters": {
		"B Rotate": "0", "I DeformStyle": "1", "R DeformHoriz": "0", "R DeformValue": "0.5", "R DeformVert": "0"}},
	"Adobe PSL Gaussian Blur": {"name": "Adobe PSL Gaussian Blur", "visible": true, "parameters": {"R blur": "10"}}
})";

// Parsed once, on the first lookup; the texts are fixed and always parse.
const nlohmann::json& PreEffects() {
  // The compiler doesn't look inside the text, so a slip made while editing the table shows only
  // at run time, as a parse exception from the first lookup. The static is then still unset, and
  // the next lookup parses again.
  static const nlohmann::json effects = nlohmann::json::parse(kPreEffectDefaults);
  return effects;
}

const nlohmann::json& PostEffects() {
  static const nlohmann::json effects = nlohmann::json::parse(kPostEffectDefaults);
  // The reference stays valid until the program ends, which lets GetEffectDefaults hold plain
  // pointers to both tables.
  return effects;
}

}  // namespace

nlohmann::json GetEffectDefaults(const std::string& name) {
  // Building this list calls both functions, so the first lookup parses both tables even when the
  // name is in the first. The shape effects are searched first and would win if a name stood in
  // both; at present no name does.
  for (const nlohmann::json* defaults : {&PreEffects(), &PostEffects()}) {
    // A search that misses gives the end and adds nothing, so unknown names leave the shared
    // tables as they are.
    auto found = defaults->find(name);
    // The record is copied out here, so a caller may change it or move from it without altering
    // the defaults for later lookups.
    if (found != defaults->end()) return *found;
  }
  // ReadDefaults takes this empty object as the sign that there are no defaults. "adobe twirl"
  // ends up here, for example, because the table spells the name with capitals.
  return nlohmann::json::object();
}
