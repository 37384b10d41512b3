// Names and versions of every suite the host serves.
#pragma once

#include <cstdint>

// The key under which a suite is asked for: name and version are passed together to AcquireSuite
// and again to ReleaseSuite. It is an aggregate, so each id below is built from braces, text first
// and number second. Copying an id, as the table at the end does, copies a pointer and a number
// but no text.
struct SuiteId {
  // Points at a string literal, so nothing has to free it. Compare names by their text, because
  // equal literals in two separately built modules need not share an address.
  const char* name;
  // Belongs to its own name only. Platform.cpp, for example, acquires "Platform Services Suite"
  // with 1 and releases it with the same pair.
  int32_t version;
};

// The inline keyword gives each id one definition across all files that include this header, and
// constexpr lets the table at the end take its value at compile time. That table repeats the order
// of these declarations, so a new suite needs a line in both places.
inline constexpr SuiteId kAIFileFormatSuite{"AI File Format Suite", 1};
inline constexpr SuiteId kAIMatchingArtSuite{"AI Matching Art Suite", 1};
// MdMemory is one word in the text. Spacing differs from id to id, so take the text from the
// constant instead of rebuilding it from the constant's name.
inline constexpr SuiteId kAIMdMemorySuite{"AI MdMemory Suite", 1};
inline constexpr SuiteId kAIDictionarySuite{"AI Dictionary Suite", 1};
// The iterator has an id of its own and is acquired apart from the dictionary suite.
inline constexpr SuiteId kAIDictionaryIteratorSuite{"AI Dictionary Iterator Suite", 1};
inline constexpr SuiteId kAIPreferenceSuite{"AI Preference Suite", 1};
inline constexpr SuiteId kAILayerSuite{"AI Layer Suite", 1};
// The first id whose version is not 1. Callers should pass the version field and not a typed
// number, since neighbouring ids differ.
inline constexpr SuiteId kAITimerSuite{"AI Timer Suite", 1005};
inline constexpr SuiteId kAIRuntimeSuite{"AI Runtime Suite", 1};
inline constexpr SuiteId kAIUndoSuite{"AI Undo Suite", 1012};
// Not the same as kATETextFrameSuite further down, which is "ATE TextFrame Suite" with 101:
// prefix, spacing and version all differ.
inline constexpr SuiteId kAITextFrameSuite{"AI Text Frame Suite", 1};
// kATEFontSuite also has version 1, so only the prefix in the text tells the two font ids apart.
inline constexpr SuiteId kAIFontSuite{"AI Font Suite", 1};
inline constexpr SuiteId kAIDataFilterSuite{"AI Data Filter Suite", 1};
inline constexpr SuiteId kAIStringFormatUtilsSuite{"AI String Format Utils Suite", 1};
inline constexpr SuiteId kAIUserInterfaceThemeSuite{"AI User Interface Theme Suite", 1002};
// The SP prefix is part of the text, as in kSPPluginsSuite near the end, which has version 4 where
// this one has 2.
inline constexpr SuiteId kSPBlocksSuite{"SP Blocks Suite", 2};
inline constexpr SuiteId kAIUnicodeStringSuite{"AI Unicode String Suite", 1};
// Shares 1021 with the art suite on the next line although the two are separate suites; a version
// identifies nothing without its name.
inline constexpr SuiteId kAIDocumentSuite{"AI Document Suite", 1021};
inline constexpr SuiteId kAIArtSuite{"AI Art Suite", 1021};
inline constexpr SuiteId kAIArtSetSuite{"AI Art Set Suite", 1};
inline constexpr SuiteId kAITagSuite{"AI Tag Suite", 1};
inline constexpr SuiteId kAIPathSuite{"AI Path Suite", 1};
// Path Style, Paint Style and Art Style differ by one word. All ids have the same type, so a
// mix-up compiles and only shows when the suite is acquired or used.
inline constexpr SuiteId kAIPathStyleSuite{"AI Path Style Suite", 1};
inline constexpr SuiteId kAIPaintStyleSuite{"AI Paint Style Suite", 1};
// Swatch Group and Swatch Libraries are further ids of their own, declared later in the list.
inline constexpr SuiteId kAISwatchListSuite{"AI Swatch List Suite", 1};
// The text joins the letters as AIATE, while kAIATETextUtilSuite writes "AI ATE" with a space.
inline constexpr SuiteId kAIATEPaintSuite{"AIATE Paint Suite", 1};
inline constexpr SuiteId kAIMenuSuite{"AI Menu Suite", 1};
inline constexpr SuiteId kAIArtStyleSuite{"AI Art Style Suite", 1};
inline constexpr SuiteId kAIActionManagerSuite{"AI Action Manager Suite", 1};
inline constexpr SuiteId kAISymbolSuite{"AI Symbol Suite", 1};
inline constexpr SuiteId kAILiveEffectSuite{"AI Live Effect Suite", 1};
// Unrelated in name to the array ids further down, whose texts start with "ATE Array" followed by
// an element name.
inline constexpr SuiteId kAIArraySuite{"AI Array Suite", 1};
inline constexpr SuiteId kAIBeautifulStrokesSuite{"AI Beautiful Strokes Suite", 1};
inline constexpr SuiteId kAIArtStyleParserSuite{"AI Art Style Parser Suite", 1};
// The only text in the list that does not end in the word Suite, although the constant's name
// does. Adding the word would ask for a different name.
inline constexpr SuiteId kAIIsolationModeSuite{"AI Isolation Mode", 1};
inline constexpr SuiteId kAIPatternSuite{"AI Pattern Suite", 1};
inline constexpr SuiteId kAIUUIDSuite{"AI UUID Suite", 1};
inline constexpr SuiteId kAIRealMathSuite{"AI Real Math Suite", 1};
inline constexpr SuiteId kAITransformArtSuite{"AI Transform Art Suite", 1};
inline constexpr SuiteId kAIHardSoftSuite{"AI Hard Soft Suite", 1};
inline constexpr SuiteId kAIPlacedSuite{"AI Placed Suite", 1};
// Here the prefix is AS, in the constant and in the text, and the version is 4.
inline constexpr SuiteId kASUserInteractionSuite{"AS User Interaction Suite", 4};
// This id and kAIDocumentViewSuite have version 1, not the 1021 of kAIDocumentSuite.
inline constexpr SuiteId kAIDocumentListSuite{"AI Document List Suite", 1};
inline constexpr SuiteId kAIEntrySuite{"AI Entry Suite", 1};
inline constexpr SuiteId kAISwatchGroupSuite{"AI Swatch Group Suite", 1};
inline constexpr SuiteId kAISwatchLibrariesSuite{"AI Swatch Libraries Suite", 1};
// Custom Color, Color and Color Conversion are three ids spread over the list, all with version 1,
// so the full text has to be checked.
inline constexpr SuiteId kAICustomColorSuite{"AI Custom Color Suite", 1};
inline constexpr SuiteId kAIBlendStyleSuite{"AI Blend Style Suite", 1};
inline constexpr SuiteId kAIDocumentViewSuite{"AI Document View Suite", 1};
inline constexpr SuiteId kAIEnvelopeSuite{"AI Envelope Suite", 1};
inline constexpr SuiteId kAIShapeConstructionSuite{"AI Shape Construction Suite", 1};
inline constexpr SuiteId kAIPathfinderSuite{"AI Pathfinder Suite", 1};
inline constexpr SuiteId kAIPluginGroupSuite{"AI Plugin Group Suite", 1};
inline constexpr SuiteId kAIGroupSuite{"AI Group Suite", 1};
inline constexpr SuiteId kAIArtboardSuite{"AI Artboard Suite", 1};
inline constexpr SuiteId kAIAssertionSuite{"AI Assertion Suite", 1};
inline constexpr SuiteId kAIColorSuite{"AI Color Suite", 1};
inline constexpr SuiteId kAIATETextUtilSuite{"AI ATE Text Util Suite", 1};
inline constexpr SuiteId kAIExpandSuite{"AI Expand Suite", 1};
// Raster Export, Rasterize and Raster are three separate suites whose texts begin with the same
// letters.
inline constexpr SuiteId kAIRasterExportSuite{"AI Raster Export Suite", 1};
inline constexpr SuiteId kAIRasterizeSuite{"AI Rasterize Suite", 1};
inline constexpr SuiteId kAIRasterSuite{"AI Raster Suite", 1};
inline constexpr SuiteId kAICountedObjectSuite{"AI Counted Object Suite", 1};
inline constexpr SuiteId kAIImageOptimizationSuite{"AI Image Optimization Suite", 1};
inline constexpr SuiteId kAICloudDocumentSuite{"AI Cloud Document Suite", 1};
// Separate from kAIArtboardSuite, which ArtboardList.cpp depends on; acquiring one does not fill
// the pointer of the other.
inline constexpr SuiteId kAIArtboardRangeSuite{"AI Artboard Range Suite", 1};
inline constexpr SuiteId kAIColorConversionSuite{"AI Color Conversion Suite", 1};
inline constexpr SuiteId kAIIntertwineSuite{"AI Intertwine Suite", 1};
inline constexpr SuiteId kAIArtConverterSuite{"AI Art Converter Suite", 1};
// From here to kATEArrayComposerEngineSuite the ids have the ATE prefix. Their texts join the
// words after it, as in ApplicationPaint, where an AI text such as "AI Live Effect Suite" puts
// spaces.
inline constexpr SuiteId kATEApplicationPaintSuite{"ATE ApplicationPaint Suite", 1};
// Five ids begin with CompFont. CompFontSet and CompFontClassSet are easily confused, as are
// CompFontClass and CompFontComponent.
inline constexpr SuiteId kATECompFontSuite{"ATE CompFont Suite", 1};
inline constexpr SuiteId kATECompFontClassSuite{"ATE CompFontClass Suite", 1};
inline constexpr SuiteId kATECompFontClassSetSuite{"ATE CompFontClassSet Suite", 1};
inline constexpr SuiteId kATECompFontComponentSuite{"ATE CompFontComponent Suite", 1};
inline constexpr SuiteId kATECompFontSetSuite{"ATE CompFontSet Suite", 1};
// Version 2, while the iterator on the next line has 1: an iterator id does not take over the
// number of the id it is named after.
inline constexpr SuiteId kATEGlyphRunSuite{"ATE GlyphRun Suite", 2};
inline constexpr SuiteId kATEGlyphRunsIteratorSuite{"ATE GlyphRunsIterator Suite", 1};
// ListStyle, MojiKumi and Kinsoku each come as two ids, one plain and one with Set appended.
inline constexpr SuiteId kATEListStyleSuite{"ATE ListStyle Suite", 1};
inline constexpr SuiteId kATEListStyleSetSuite{"ATE ListStyleSet Suite", 1};
inline constexpr SuiteId kATEMojiKumiSuite{"ATE MojiKumi Suite", 1};
inline constexpr SuiteId kATEMojiKumiSetSuite{"ATE MojiKumiSet Suite", 1};
// 101 here against 1 for the iterator that follows.
inline constexpr SuiteId kATETextFrameSuite{"ATE TextFrame Suite", 101};
inline constexpr SuiteId kATETextFramesIteratorSuite{"ATE TextFramesIterator Suite", 1};
inline constexpr SuiteId kATETextLineSuite{"ATE TextLine Suite", 2};
inline constexpr SuiteId kATETextLinesIteratorSuite{"ATE TextLinesIterator Suite", 1};
// Three ids end in TextResources and each has its own version: 1 for the plain one, 2 for
// Application and 102 for Document.
inline constexpr SuiteId kATETextResourcesSuite{"ATE TextResources Suite", 1};
inline constexpr SuiteId kATEApplicationTextResourcesSuite{"ATE ApplicationTextResources Suite", 2};
inline constexpr SuiteId kATEDocumentTextResourcesSuite{"ATE DocumentTextResources Suite", 102};
inline constexpr SuiteId kATEVersionInfoSuite{"ATE VersionInfo Suite", 1};
// Start of the array ids, whose texts read "ATE Array", an element name, then Suite. They run
// without a gap to kATEArrayDiacVPosSuite, and two more stand near the end of the ATE ids. All of
// them have version 1, so the element name alone tells them apart.
inline constexpr SuiteId kATEArrayApplicationPaintRefSuite{"ATE ArrayApplicationPaintRef Suite", 1};
// A search for Real finds four array ids: ArrayReal, ArrayArrayReal, ArrayRealPoint and
// ArrayRealMatrix.
inline constexpr SuiteId kATEArrayRealSuite{"ATE ArrayReal Suite", 1};
inline constexpr SuiteId kATEArrayBoolSuite{"ATE ArrayBool Suite", 1};
inline constexpr SuiteId kATEArrayIntegerSuite{"ATE ArrayInteger Suite", 1};
inline constexpr SuiteId kATEArrayLineCapTypeSuite{"ATE ArrayLineCapType Suite", 1};
inline constexpr SuiteId kATEArrayFigureStyleSuite{"ATE ArrayFigureStyle Suite", 1};
inline constexpr SuiteId kATEArrayLineJoinTypeSuite{"ATE ArrayLineJoinType Suite", 1};
inline constexpr SuiteId kATEArrayWariChuJustificationSuite{"ATE ArrayWariChuJustification Suite", 1};
inline constexpr SuiteId kATEArrayStyleRunAlignmentSuite{"ATE ArrayStyleRunAlignment Suite", 1};
inline constexpr SuiteId kATEArrayAutoKernTypeSuite{"ATE ArrayAutoKernType Suite", 1};
inline constexpr SuiteId kATEArrayBaselineDirectionSuite{"ATE ArrayBaselineDirection Suite", 1};
inline constexpr SuiteId kATEArrayLanguageSuite{"ATE ArrayLanguage Suite", 1};
inline constexpr SuiteId kATEArrayFontCapsOptionSuite{"ATE ArrayFontCapsOption Suite", 1};
inline constexpr SuiteId kATEArrayFontBaselineOptionSuite{"ATE ArrayFontBaselineOption Suite", 1};
inline constexpr SuiteId kATEArrayFontOpenTypePositionOptionSuite{"ATE ArrayFontOpenTypePositionOption Suite", 1};
inline constexpr SuiteId kATEArrayUnderlinePositionSuite{"ATE ArrayUnderlinePosition Suite", 1};
inline constexpr SuiteId kATEArrayStrikethroughPositionSuite{"ATE ArrayStrikethroughPosition Suite", 1};
// Three array ids contain the word Justification: this one, ArrayWariChuJustification and
// ArrayJustificationMethod.
inline constexpr SuiteId kATEArrayParagraphJustificationSuite{"ATE ArrayParagraphJustification Suite", 1};
// The doubled word is intended to be there in both constant and text; with a single Array it would
// be the id of ArrayReal.
inline constexpr SuiteId kATEArrayArrayRealSuite{"ATE ArrayArrayReal Suite", 1};
inline constexpr SuiteId kATEArrayBurasagariTypeSuite{"ATE ArrayBurasagariType Suite", 1};
inline constexpr SuiteId kATEArrayPreferredKinsokuOrderSuite{"ATE ArrayPreferredKinsokuOrder Suite", 1};
// From here to ArrayTabStopsRef the element name ends in Ref, which is part of the text and cannot
// be dropped.
inline constexpr SuiteId kATEArrayKinsokuRefSuite{"ATE ArrayKinsokuRef Suite", 1};
inline constexpr SuiteId kATEArrayListStyleRefSuite{"ATE ArrayListStyleRef Suite", 1};
inline constexpr SuiteId kATEArrayListStyleSetRefSuite{"ATE ArrayListStyleSetRef Suite", 1};
inline constexpr SuiteId kATEArrayMojiKumiRefSuite{"ATE ArrayMojiKumiRef Suite", 1};
inline constexpr SuiteId kATEArrayMojiKumiSetRefSuite{"ATE ArrayMojiKumiSetRef Suite", 1};
inline constexpr SuiteId kATEArrayTabStopsRefSuite{"ATE ArrayTabStopsRef Suite", 1};
inline constexpr SuiteId kATEArrayLeadingTypeSuite{"ATE ArrayLeadingType Suite", 1};
inline constexpr SuiteId kATEArrayFontRefSuite{"ATE ArrayFontRef Suite", 1};
inline constexpr SuiteId kATEArrayGlyphIDSuite{"ATE ArrayGlyphID Suite", 1};
inline constexpr SuiteId kATEArrayRealPointSuite{"ATE ArrayRealPoint Suite", 1};
inline constexpr SuiteId kATEArrayRealMatrixSuite{"ATE ArrayRealMatrix Suite", 1};
inline constexpr SuiteId kATEArrayParagraphDirectionSuite{"ATE ArrayParagraphDirection Suite", 1};
inline constexpr SuiteId kATEArrayJustificationMethodSuite{"ATE ArrayJustificationMethod Suite", 1};
inline constexpr SuiteId kATEArrayKashidaWidthSuite{"ATE ArrayKashidaWidth Suite", 1};
inline constexpr SuiteId kATEArrayKashidasSuite{"ATE ArrayKashidas Suite", 1};
inline constexpr SuiteId kATEArrayDirOverrideSuite{"ATE ArrayDirOverride Suite", 1};
inline constexpr SuiteId kATEArrayDigitSetSuite{"ATE ArrayDigitSet Suite", 1};
inline constexpr SuiteId kATEArrayDiacVPosSuite{"ATE ArrayDiacVPos Suite", 1};
// The ids without Array resume. CharFeatures and CharInspector have 102, as do ParaFeatures and
// ParaInspector, while the CharStyle and ParaStyle ids have 1.
inline constexpr SuiteId kATECharFeaturesSuite{"ATE CharFeatures Suite", 102};
inline constexpr SuiteId kATECharInspectorSuite{"ATE CharInspector Suite", 102};
// Singular, plural and iterator are three ids that differ only in their ending. Glyph, ParaStyle,
// TabStop and TextRange follow the same pattern.
inline constexpr SuiteId kATECharStyleSuite{"ATE CharStyle Suite", 1};
inline constexpr SuiteId kATECharStylesSuite{"ATE CharStyles Suite", 1};
inline constexpr SuiteId kATECharStylesIteratorSuite{"ATE CharStylesIterator Suite", 1};
// 101, not the 102 of kATESpellSuite or of the features and inspector ids.
inline constexpr SuiteId kATEFindSuite{"ATE Find Suite", 101};
inline constexpr SuiteId kATEFontSuite{"ATE Font Suite", 1};
inline constexpr SuiteId kATEGlyphSuite{"ATE Glyph Suite", 1};
inline constexpr SuiteId kATEGlyphsSuite{"ATE Glyphs Suite", 1};
inline constexpr SuiteId kATEGlyphsIteratorSuite{"ATE GlyphsIterator Suite", 1};
inline constexpr SuiteId kATEKinsokuSuite{"ATE Kinsoku Suite", 1};
inline constexpr SuiteId kATEKinsokuSetSuite{"ATE KinsokuSet Suite", 1};
inline constexpr SuiteId kATEParaFeaturesSuite{"ATE ParaFeatures Suite", 102};
inline constexpr SuiteId kATEParagraphSuite{"ATE Paragraph Suite", 1};
inline constexpr SuiteId kATEParagraphsIteratorSuite{"ATE ParagraphsIterator Suite", 1};
inline constexpr SuiteId kATEParaInspectorSuite{"ATE ParaInspector Suite", 102};
inline constexpr SuiteId kATEParaStyleSuite{"ATE ParaStyle Suite", 1};
inline constexpr SuiteId kATEParaStylesSuite{"ATE ParaStyles Suite", 1};
inline constexpr SuiteId kATEParaStylesIteratorSuite{"ATE ParaStylesIterator Suite", 1};
inline constexpr SuiteId kATESpellSuite{"ATE Spell Suite", 102};
inline constexpr SuiteId kATEStoriesSuite{"ATE Stories Suite", 1};
inline constexpr SuiteId kATEStorySuite{"ATE Story Suite", 1};
inline constexpr SuiteId kATETabStopSuite{"ATE TabStop Suite", 1};
inline constexpr SuiteId kATETabStopsSuite{"ATE TabStops Suite", 1};
inline constexpr SuiteId kATETabStopsIteratorSuite{"ATE TabStopsIterator Suite", 1};
// The singular and the plural range ids have version 2, their iterator has 1.
inline constexpr SuiteId kATETextRangeSuite{"ATE TextRange Suite", 2};
inline constexpr SuiteId kATETextRangesSuite{"ATE TextRanges Suite", 2};
inline constexpr SuiteId kATETextRangesIteratorSuite{"ATE TextRangesIterator Suite", 1};
inline constexpr SuiteId kATETextRunsIteratorSuite{"ATE TextRunsIterator Suite", 1};
inline constexpr SuiteId kATEWordsIteratorSuite{"ATE WordsIterator Suite", 1};
// This array id and the next stand apart from the array group above, and the table at the end
// keeps them in this place too. Moving an entry in that table changes the order of registration;
// moving only the constant does not.
inline constexpr SuiteId kATEArrayLineSuite{"ATE ArrayLine Suite", 1};
inline constexpr SuiteId kATEArrayComposerEngineSuite{"ATE ArrayComposerEngine Suite", 1};
// HtmlUIController does not go through this suite: it binds the panel library by symbol name with
// FindLibrarySymbol.
inline constexpr SuiteId kAICSXSExtensionSuite{"AI CSXS Extension Suite", 1004};
// This id and those of the application context, plug-ins, file path and user suites make up the
// framework's own table in Plugin.cpp. StartupPlugin gives up when that table cannot be acquired,
// so a changed text or number here affects the start of every plug-in built on the framework.
inline constexpr SuiteId kAINotifierSuite{"AI Notifier Suite", 4};
// The text says Context where the constant says AppContext.
inline constexpr SuiteId kAIAppContextSuite{"AI Context Suite", 1};
inline constexpr SuiteId kSPPluginsSuite{"SP Plugins Suite", 4};
// Absent from the framework's table: Platform.cpp acquires it whenever a service is asked for, so
// a refusal shows as a failed answer and not as a failed start-up.
inline constexpr SuiteId kPlatformServicesSuite{"Platform Services Suite", 1};
// Start-up fills sAIFilePath under this id. While that pointer is null, making a FilePath from
// text or asking for its name throws, and Exists answers false.
inline constexpr SuiteId kAIFilePathSuite{"AI File Path Suite", 1};
inline constexpr SuiteId kAIUserSuite{"AI User Suite", 1};
// The table below reads these constants in its initializer, so an id has to be declared above it.
inline constexpr SuiteId kAIFoldersSuite{"AI Folders Suite", 1};

// Every suite of the host, in the order it registers them.
inline constexpr SuiteId kAllHostSuites[] = {
    kAIFileFormatSuite,
    kAIMatchingArtSuite,
    kAIMdMemorySuite,
    kAIDictionarySuite,
    kAIDictionaryIteratorSuite,
    kAIPreferenceSuite,
    kAILayerSuite,
    kAITimerSuite,
    kAIRuntimeSuite,
    kAIUndoSuite,
    kAITextFrameSuite,
    kAIFontSuite,
    kAIDataFilterSuite,
    kAIStringFormatUtilsSuite,
    kAIUserInterfaceThemeSuite,
    kSPBlocksSuite,
    kAIUnicodeStringSuite,
    kAIDocumentSuite,
    kAIArtSuite,
    kAIArtSetSuite,
    kAITagSuite,
    kAIPathSuite,
    kAIPathStyleSuite,
    kAIPaintStyleSuite,
    kAISwatchListSuite,
    kAIATEPaintSuite,
    kAIMenuSuite,
    kAIArtStyleSuite,
    kAIActionManagerSuite,
    kAISymbolSuite,
    kAILiveEffectSuite,
    kAIArraySuite,
    kAIBeautifulStrokesSuite,
    kAIArtStyleParserSuite,
    kAIIsolationModeSuite,
    kAIPatternSuite,
    kAIUUIDSuite,
    kAIRealMathSuite,
    kAITransformArtSuite,
    kAIHardSoftSuite,
    kAIPlacedSuite,
    kASUserInteractionSuite,
    kAIDocumentListSuite,
    kAIEntrySuite,
    kAISwatchGroupSuite,
    kAISwatchLibrariesSuite,
    kAICustomColorSuite,
    kAIBlendStyleSuite,
    kAIDocumentViewSuite,
    kAIEnvelopeSuite,
    kAIShapeConstructionSuite,
    kAIPathfinderSuite,
    kAIPluginGroupSuite,
    kAIGroupSuite,
    kAIArtboardSuite,
    kAIAssertionSuite,
    kAIColorSuite,
    kAIATETextUtilSuite,
    kAIExpandSuite,
    kAIRasterExportSuite,
    kAIRasterizeSuite,
    kAIRasterSuite,
    kAICountedObjectSuite,
    kAIImageOptimizationSuite,
    kAICloudDocumentSuite,
    kAIArtboardRangeSuite,
    kAIColorConversionSuite,
    kAIIntertwineSuite,
    kAIArtConverterSuite,
    kATEApplicationPaintSuite,
    kATECompFontSuite,
    kATECompFontClassSuite,
    kATECompFontClassSetSuite,
    kATECompFontComponentSuite,
    kATECompFontSetSuite,
    kATEGlyphRunSuite,
    kATEGlyphRunsIteratorSuite,
    kATEListStyleSuite,
    kATEListStyleSetSuite,
    kATEMojiKumiSuite,
    kATEMojiKumiSetSuite,
    kATETextFrameSuite,
    kATETextFramesIteratorSuite,
    kATETextLineSuite,
    kATETextLinesIteratorSuite,
    kATETextResourcesSuite,
    kATEApplicationTextResourcesSuite,
    kATEDocumentTextResourcesSuite,
    kATEVersionInfoSuite,
    kATEArrayApplicationPaintRefSuite,
    kATEArrayRealSuite,
    kATEArrayBoolSuite,
    kATEArrayIntegerSuite,
    kATEArrayLineCapTypeSuite,
    kATEArrayFigureStyleSuite,
    kATEArrayLineJoinTypeSuite,
    kATEArrayWariChuJustificationSuite,
    kATEArrayStyleRunAlignmentSuite,
    kATEArrayAutoKernTypeSuite,
    kATEArrayBaselineDirectionSuite,
    kATEArrayLanguageSuite,
    kATEArrayFontCapsOptionSuite,
    kATEArrayFontBaselineOptionSuite,
    kATEArrayFontOpenTypePositionOptionSuite,
    kATEArrayUnderlinePositionSuite,
    kATEArrayStrikethroughPositionSuite,
    kATEArrayParagraphJustificationSuite,
    kATEArrayArrayRealSuite,
    kATEArrayBurasagariTypeSuite,
    kATEArrayPreferredKinsokuOrderSuite,
    kATEArrayKinsokuRefSuite,
    kATEArrayListStyleRefSuite,
    kATEArrayListStyleSetRefSuite,
    kATEArrayMojiKumiRefSuite,
    kATEArrayMojiKumiSetRefSuite,
    kATEArrayTabStopsRefSuite,
    kATEArrayLeadingTypeSuite,
    kATEArrayFontRefSuite,
    kATEArrayGlyphIDSuite,
    kATEArrayRealPointSuite,
    kATEArrayRealMatrixSuite,
    kATEArrayParagraphDirectionSuite,
    kATEArrayJustificationMethodSuite,
    kATEArrayKashidaWidthSuite,
    kATEArrayKashidasSuite,
    kATEArrayDirOverrideSuite,
    kATEArrayDigitSetSuite,
    kATEArrayDiacVPosSuite,
    kATECharFeaturesSuite,
    kATECharInspectorSuite,
    kATECharStyleSuite,
    kATECharStylesSuite,
    kATECharStylesIteratorSuite,
    kATEFindSuite,
    kATEFontSuite,
    kATEGlyphSuite,
    kATEGlyphsSuite,
    kATEGlyphsIteratorSuite,
    kATEKinsokuSuite,
    kATEKinsokuSetSuite,
    kATEParaFeaturesSuite,
    kATEParagraphSuite,
    kATEParagraphsIteratorSuite,
    kATEParaInspectorSuite,
    kATEParaStyleSuite,
    kATEParaStylesSuite,
    kATEParaStylesIteratorSuite,
    kATESpellSuite,
    kATEStoriesSuite,
    kATEStorySuite,
    kATETabStopSuite,
    kATETabStopsSuite,
    kATETabStopsIteratorSuite,
    kATETextRangeSuite,
    kATETextRangesSuite,
    kATETextRangesIteratorSuite,
    kATETextRunsIteratorSuite,
    kATEWordsIteratorSuite,
    kATEArrayLineSuite,
    kATEArrayComposerEngineSuite,
    kAICSXSExtensionSuite,
    kAINotifierSuite,
    kAIAppContextSuite,
    kSPPluginsSuite,
    kPlatformServicesSuite,
    kAIFilePathSuite,
    kAIUserSuite,
    kAIFoldersSuite,
};
