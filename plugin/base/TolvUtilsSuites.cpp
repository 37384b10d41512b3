// The host suites the plug-in uses: acquired by the framework at start-up, in this order, and
// released at shut-down. Every row is required.
#include "AIATETextUtil.h"
#include "AIActionManager.h"
#include "AIArray.h"
#include "AIArt.h"
#include "AIArtConverter.h"
#include "AIArtSet.h"
#include "AIArtStyle.h"
#include "AIArtStyleParser.h"
#include "AIArtboard.h"
#include "AIArtboardRange.h"
#include "AIBeautifulStrokes.h"
#include "AICloudDocument.h"
#include "AIColor.h"
#include "AIColorConversion.h"
#include "AICustomColor.h"
#include "AIDictionary.h"
#include "AIDictionaryIterator.h"
#include "AIDocument.h"
#include "AIDocumentList.h"
#include "AIEntry.h"
#include "AIEnvelope.h"
#include "AIExpand.h"
#include "AIFolders.h"
#include "AIFont.h"
#include "AIGroup.h"
#include "AIHardSoft.h"
#include "AIIntertwine.h"
#include "AIIsolationMode.h"
#include "AILayer.h"
#include "AILiveEffect.h"
#include "AIMatchingArt.h"
#include "AIMdMemory.h"
#include "AIPaintStyle.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "AIPathfinder.h"
#include "AIPattern.h"
#include "AIPlaced.h"
#include "AIPreference.h"
#include "AIRaster.h"
#include "AIRasterExport.h"
#include "AIRasterize.h"
#include "AIRealMath.h"
#include "AIShapeConstruction.h"
#include "AISwatchLibraries.h"
#include "AISwatchList.h"
#include "AISymbol.h"
#include "AITag.h"
#include "AITextFrame.h"
#include "AITimer.h"
#include "AITransformArt.h"
#include "AIUITheme.h"
#include "AIUUID.h"
#include "AIUndo.h"
#include "ASUserInteraction.h"
#include "ATEText.h"
#include "ATETextLines.h"
#include "ATETextRuns.h"
#include "SuiteIds.h"
#include "Suites.h"

// Suites without calls of the plug-in yet are held untyped.
const void* sAIFileFormat = nullptr;
// In these definitions const belongs to the suite and not to the pointer: code cannot alter the
// function table it reads, while the pointer stays writable. Both table macro and framework depend
// on that. Written as a const pointer, the global would have internal linkage by default and the
// cast in TOLV_SUITE would no longer compile, because reinterpret_cast cannot drop const.
const AIMatchingArtSuite* sAIMatchingArt = nullptr;
const AIMdMemorySuite* sAIMdMemory = nullptr;
// The null initialiser is a constant, so this pointer is null before any constructor of a global
// object runs. Such a constructor must not call through it, since the table that fills it is
// handled only at start-up. Code that can run before then has to test for null first.
const AIDictionarySuite* sAIDictionary = nullptr;
// Acquired on its own, although its iterators come from sAIDictionary: one suite starts the walk
// and this one steps through it. Code that walks a dictionary needs both pointers filled.
const AIDictionaryIteratorSuite* sAIDictionaryIterator = nullptr;
const AIPreferenceSuite* sAIPreference = nullptr;
const AILayerSuite* sAILayer = nullptr;
const AITimerSuite* sAITimer = nullptr;
// An untyped global is acquired just like a typed one; void only means that a call through it does
// not compile. To start using such a suite, include its header, change the type here and in each
// extern declaration, and check that the version in its id is the one the header's struct
// describes. The row in the table can stay as it is.
const void* sAIRuntime = nullptr;
const AIUndoSuite* sAIUndo = nullptr;
// Not to be confused with sATETextFrame, which is a different suite with a different function
// table. Their names differ in one prefix, and the cast in TOLV_SUITE would accept either global
// in either row, so a swap would compile and show up only when a call goes through the wrong
// table.
const AITextFrameSuite* sAITextFrame = nullptr;
const AIFontSuite* sAIFont = nullptr;
const void* sAIDataFilter = nullptr;
const void* sAIStringFormatUtils = nullptr;
// The id of this one has a longer name than the global: its row uses kAIUserInterfaceThemeSuite.
// Searching the table for the global finds the row; searching for an id built from the global's
// name does not.
const AIUIThemeSuite* sAIUITheme = nullptr;
// The prefixes of the globals vary (AI, SP, AS, ATE), but they carry no meaning for the loading:
// these suites share one table and one row form, and only the name and version in the id decide
// what is asked for.
const void* sSPBlocks = nullptr;
const void* sAIUnicodeString = nullptr;
const AIDocumentSuite* sAIDocument = nullptr;
const AIArtSuite* sAIArt = nullptr;
const AIArtSetSuite* sAIArtSet = nullptr;
const AITagSuite* sAITag = nullptr;
const AIPathSuite* sAIPath = nullptr;
const AIPathStyleSuite* sAIPathStyle = nullptr;
const AIPaintStyleSuite* sAIPaintStyle = nullptr;
const AISwatchListSuite* sAISwatchList = nullptr;
const AIATEPaintSuite* sAIATEPaint = nullptr;
const void* sAIMenu = nullptr;
const AIArtStyleSuite* sAIArtStyle = nullptr;
const AIActionManagerSuite* sAIActionManager = nullptr;
const AISymbolSuite* sAISymbol = nullptr;
const AILiveEffectSuite* sAILiveEffect = nullptr;
// One suite for the host's arrays, whatever they hold. The sATEArray globals further down are
// something else: there each element type has a suite of its own, so this pointer cannot stand in
// for them.
const AIArraySuite* sAIArray = nullptr;
const AIBeautifulStrokesSuite* sAIBeautifulStrokes = nullptr;
const AIArtStyleParserSuite* sAIArtStyleParser = nullptr;
const AIIsolationModeSuite* sAIIsolationMode = nullptr;
const AIPatternSuite* sAIPattern = nullptr;
const AIUUIDSuite* sAIUUID = nullptr;
const AIRealMathSuite* sAIRealMath = nullptr;
const AITransformArtSuite* sAITransformArt = nullptr;
const AIHardSoftSuite* sAIHardSoft = nullptr;
const AIPlacedSuite* sAIPlaced = nullptr;
const ASUserInteractionSuite* sASUserInteraction = nullptr;
const AIDocumentListSuite* sAIDocumentList = nullptr;
// Dictionaries and arrays of the host hand their values over as entries, so code that reads
// through sAIDictionary or sAIArray usually needs this suite as well, to turn an entry into a
// plain value.
const AIEntrySuite* sAIEntry = nullptr;
const AIFoldersSuite* sAIFolders = nullptr;
const void* sAISwatchGroup = nullptr;
const AISwatchLibrariesSuite* sAISwatchLibraries = nullptr;
const AICustomColorSuite* sAICustomColor = nullptr;
const void* sAIBlendStyle = nullptr;
const void* sAIDocumentView = nullptr;
const AIEnvelopeSuite* sAIEnvelope = nullptr;
const AIShapeConstructionSuite* sAIShapeConstruction = nullptr;
const AIPathfinderSuite* sAIPathfinder = nullptr;
const void* sAIPluginGroup = nullptr;
const AIGroupSuite* sAIGroup = nullptr;
const AIArtboardSuite* sAIArtboard = nullptr;
const void* sAIAssertion = nullptr;
const AIColorSuite* sAIColor = nullptr;
const AIATETextUtilSuite* sAIATETextUtil = nullptr;
const AIExpandSuite* sAIExpand = nullptr;
// Three raster suites follow one another here under similar names: sAIRasterExport, sAIRasterize
// and sAIRaster. Each has its own struct and its own row, so check all three when one of the pairs
// is edited.
const AIRasterExportSuite* sAIRasterExport = nullptr;
const AIRasterizeSuite* sAIRasterize = nullptr;
const AIRasterSuite* sAIRaster = nullptr;
const void* sAICountedObject = nullptr;
const void* sAIImageOptimization = nullptr;
const AICloudDocumentSuite* sAICloudDocument = nullptr;
const AIArtboardRangeSuite* sAIArtboardRange = nullptr;
const AIColorConversionSuite* sAIColorConversion = nullptr;
const AIIntertwineSuite* sAIIntertwine = nullptr;
const AIArtConverterSuite* sAIArtConverter = nullptr;
// From here to sATEArrayComposerEngine come the suites of the text engine. It offers a separate
// suite for each of its classes, including the iterators and the arrays of each element type,
// which is why this part of the list is so long. Few of them are typed.
const ATEApplicationPaintSuite* sATEApplicationPaint = nullptr;
const void* sATECompFont = nullptr;
const void* sATECompFontClass = nullptr;
const void* sATECompFontClassSet = nullptr;
const void* sATECompFontComponent = nullptr;
const void* sATECompFontSet = nullptr;
const void* sATEGlyphRun = nullptr;
const void* sATEGlyphRunsIterator = nullptr;
const void* sATEListStyle = nullptr;
const void* sATEListStyleSet = nullptr;
const void* sATEMojiKumi = nullptr;
const void* sATEMojiKumiSet = nullptr;
// The text engine's own frame suite, filled from kATETextFrameSuite. Frame art on the page is
// handled through sAITextFrame instead.
const ATETextFrameSuite* sATETextFrame = nullptr;
const void* sATETextFramesIterator = nullptr;
const void* sATETextLine = nullptr;
// Filled from kATETextLinesIteratorSuite, so the struct behind this pointer has to describe the
// iterator over lines. The untyped sATETextLine above is the suite for a single line and has its
// own row.
const ATETextLinesSuite* sATETextLines = nullptr;
const void* sATETextResources = nullptr;
const void* sATEApplicationTextResources = nullptr;
const ATEDocumentTextResourcesSuite* sATEDocumentTextResources = nullptr;
const void* sATEVersionInfo = nullptr;
// The array suites differ by element type alone, and each has a separate id. An array reference of
// one element type must go to the suite of that same type; while the globals are untyped, the
// compiler cannot tell them apart.
const void* sATEArrayApplicationPaintRef = nullptr;
const void* sATEArrayReal = nullptr;
const void* sATEArrayBool = nullptr;
const void* sATEArrayInteger = nullptr;
const void* sATEArrayLineCapType = nullptr;
const void* sATEArrayFigureStyle = nullptr;
const void* sATEArrayLineJoinType = nullptr;
const void* sATEArrayWariChuJustification = nullptr;
const void* sATEArrayStyleRunAlignment = nullptr;
const void* sATEArrayAutoKernType = nullptr;
const void* sATEArrayBaselineDirection = nullptr;
const void* sATEArrayLanguage = nullptr;
const void* sATEArrayFontCapsOption = nullptr;
const void* sATEArrayFontBaselineOption = nullptr;
const void* sATEArrayFontOpenTypePositionOption = nullptr;
const void* sATEArrayUnderlinePosition = nullptr;
const void* sATEArrayStrikethroughPosition = nullptr;
const void* sATEArrayParagraphJustification = nullptr;
// The doubled word is intended: this is a different suite from sATEArrayReal, with the id
// kATEArrayArrayRealSuite. Removing one "Array" would collide with the global of that name above.
const void* sATEArrayArrayReal = nullptr;
const void* sATEArrayBurasagariType = nullptr;
const void* sATEArrayPreferredKinsokuOrder = nullptr;
const void* sATEArrayKinsokuRef = nullptr;
const void* sATEArrayListStyleRef = nullptr;
const void* sATEArrayListStyleSetRef = nullptr;
const void* sATEArrayMojiKumiRef = nullptr;
const void* sATEArrayMojiKumiSetRef = nullptr;
const void* sATEArrayTabStopsRef = nullptr;
const void* sATEArrayLeadingType = nullptr;
const void* sATEArrayFontRef = nullptr;
const void* sATEArrayGlyphID = nullptr;
const void* sATEArrayRealPoint = nullptr;
const void* sATEArrayRealMatrix = nullptr;
const void* sATEArrayParagraphDirection = nullptr;
const void* sATEArrayJustificationMethod = nullptr;
const void* sATEArrayKashidaWidth = nullptr;
const void* sATEArrayKashidas = nullptr;
const void* sATEArrayDirOverride = nullptr;
const void* sATEArrayDigitSet = nullptr;
const void* sATEArrayDiacVPos = nullptr;
const ATECharFeaturesSuite* sATECharFeatures = nullptr;
const void* sATECharInspector = nullptr;
// Single style, set of styles and iterator are three suites, and their globals differ only in an
// ending: sATECharStyle, sATECharStyles, sATECharStylesIterator. The paragraph styles, tab stops,
// glyphs and text ranges follow the same pattern, so compare the whole name when editing a row.
const void* sATECharStyle = nullptr;
const void* sATECharStyles = nullptr;
const void* sATECharStylesIterator = nullptr;
const void* sATEFind = nullptr;
const void* sATEFont = nullptr;
const void* sATEGlyph = nullptr;
const void* sATEGlyphs = nullptr;
const void* sATEGlyphsIterator = nullptr;
const void* sATEKinsoku = nullptr;
const void* sATEKinsokuSet = nullptr;
const ATEParaFeaturesSuite* sATEParaFeatures = nullptr;
const void* sATEParagraph = nullptr;
const void* sATEParagraphsIterator = nullptr;
const void* sATEParaInspector = nullptr;
const void* sATEParaStyle = nullptr;
const void* sATEParaStyles = nullptr;
const void* sATEParaStylesIterator = nullptr;
const void* sATESpell = nullptr;
const void* sATEStories = nullptr;
const ATEStorySuite* sATEStory = nullptr;
const void* sATETabStop = nullptr;
const void* sATETabStops = nullptr;
const void* sATETabStopsIterator = nullptr;
const ATETextRangeSuite* sATETextRange = nullptr;
const void* sATETextRanges = nullptr;
const void* sATETextRangesIterator = nullptr;
// Filled from kATETextRunsIteratorSuite: as with sATETextLines, the global has the shorter name
// and the id says that the suite is an iterator.
const ATETextRunsSuite* sATETextRuns = nullptr;
const void* sATEWordsIterator = nullptr;
// This array suite and the next one stand apart from the other arrays because their rows are the
// last two of gImportSuites. The place of a definition has no effect on loading; only the place of
// the row does.
const void* sATEArrayLine = nullptr;
const void* sATEArrayComposerEngine = nullptr;
// The one global here that gImportSuites does not fill. Its row is in gPostStartupSuites, so it
// can still be null when the others are already set.
const void* sAICSXSExtension = nullptr;

// Builds one row: the suite's name, its version and the address of the global that receives it.
// TOLV_SUITE(kAIUndoSuite, sAIUndo) gives the name and version of kAIUndoSuite and &sAIUndo as a
// const void**. The cast is needed because a pointer to a typed suite pointer does not convert to
// const void** by itself. It also silences the type check, so nothing but the reader confirms that
// id and global belong together. The id is expanded twice and should be a plain object.
#define TOLV_SUITE(id, global) \
  { (id).name, (id).version, reinterpret_cast<const void**>(&(global)) }

// The framework finds this array by its name and reads rows until the one with a null name; no
// count is kept. New rows therefore go above that last row, since anything below it would not be
// reached, and without it the walk would run past the array. A new suite needs its id, a global
// and a row here. Because a row is a demand on the host, adding one can narrow the range of hosts
// the plug-in starts in.
ImportSuite gImportSuites[] = {
    TOLV_SUITE(kAIFileFormatSuite, sAIFileFormat),
    TOLV_SUITE(kAIMatchingArtSuite, sAIMatchingArt),
    TOLV_SUITE(kAIMdMemorySuite, sAIMdMemory),
    TOLV_SUITE(kAIDictionarySuite, sAIDictionary),
    TOLV_SUITE(kAIDictionaryIteratorSuite, sAIDictionaryIterator),
    TOLV_SUITE(kAIPreferenceSuite, sAIPreference),
    TOLV_SUITE(kAILayerSuite, sAILayer),
    TOLV_SUITE(kAITimerSuite, sAITimer),
    TOLV_SUITE(kAIRuntimeSuite, sAIRuntime),
    TOLV_SUITE(kAIUndoSuite, sAIUndo),
    TOLV_SUITE(kAITextFrameSuite, sAITextFrame),
    TOLV_SUITE(kAIFontSuite, sAIFont),
    TOLV_SUITE(kAIDataFilterSuite, sAIDataFilter),
    TOLV_SUITE(kAIStringFormatUtilsSuite, sAIStringFormatUtils),
    TOLV_SUITE(kAIUserInterfaceThemeSuite, sAIUITheme),
    TOLV_SUITE(kSPBlocksSuite, sSPBlocks),
    TOLV_SUITE(kAIUnicodeStringSuite, sAIUnicodeString),
    TOLV_SUITE(kAIStringFormatUtilsSuite, sAIStringFormatUtils),
    TOLV_SUITE(kAIDocumentSuite, sAIDocument),
    TOLV_SUITE(kAIArtSuite, sAIArt),
    TOLV_SUITE(kAIArtSetSuite, sAIArtSet),
    TOLV_SUITE(kAITagSuite, sAITag),
    TOLV_SUITE(kAIPathSuite, sAIPath),
    TOLV_SUITE(kAIPathStyleSuite, sAIPathStyle),
    TOLV_SUITE(kAIPaintStyleSuite, sAIPaintStyle),
    TOLV_SUITE(kAISwatchListSuite, sAISwatchList),
    TOLV_SUITE(kAIATEPaintSuite, sAIATEPaint),
    TOLV_SUITE(kAIMenuSuite, sAIMenu),
    TOLV_SUITE(kAIArtStyleSuite, sAIArtStyle),
    TOLV_SUITE(kAIActionManagerSuite, sAIActionManager),
    TOLV_SUITE(kAISymbolSuite, sAISymbol),
    TOLV_SUITE(kAILiveEffectSuite, sAILiveEffect),
    TOLV_SUITE(kAIArraySuite, sAIArray),
    TOLV_SUITE(kAIBeautifulStrokesSuite, sAIBeautifulStrokes),
    TOLV_SUITE(kAIArtStyleParserSuite, sAIArtStyleParser),
    TOLV_SUITE(kAIIsolationModeSuite, sAIIsolationMode),
    TOLV_SUITE(kAIPatternSuite, sAIPattern),
    TOLV_SUITE(kAIUUIDSuite, sAIUUID),
    TOLV_SUITE(kAIRealMathSuite, sAIRealMath),
    TOLV_SUITE(kAITransformArtSuite, sAITransformArt),
    TOLV_SUITE(kAIHardSoftSuite, sAIHardSoft),
    TOLV_SUITE(kAIPlacedSuite, sAIPlaced),
    TOLV_SUITE(kASUserInteractionSuite, sASUserInteraction),
    TOLV_SUITE(kAIDocumentListSuite, sAIDocumentList),
    TOLV_SUITE(kAIEntrySuite, sAIEntry),
    TOLV_SUITE(kAIFoldersSuite, sAIFolders),
    TOLV_SUITE(kAISwatchGroupSuite, sAISwatchGroup),
    TOLV_SUITE(kAISwatchLibrariesSuite, sAISwatchLibraries),
    TOLV_SUITE(kAICustomColorSuite, sAICustomColor),
    TOLV_SUITE(kAIBlendStyleSuite, sAIBlendStyle),
    TOLV_SUITE(kAIDocumentViewSuite, sAIDocumentView),
    TOLV_SUITE(kAIEnvelopeSuite, sAIEnvelope),
    TOLV_SUITE(kAIShapeConstructionSuite, sAIShapeConstruction),
    TOLV_SUITE(kAIPathfinderSuite, sAIPathfinder),
    TOLV_SUITE(kAIPluginGroupSuite, sAIPluginGroup),
    TOLV_SUITE(kAIGroupSuite, sAIGroup),
    TOLV_SUITE(kAIArtboardSuite, sAIArtboard),
    TOLV_SUITE(kAIAssertionSuite, sAIAssertion),
    TOLV_SUITE(kAIColorSuite, sAIColor),
    TOLV_SUITE(kAIATETextUtilSuite, sAIATETextUtil),
    TOLV_SUITE(kAIExpandSuite, sAIExpand),
    TOLV_SUITE(kAIRasterExportSuite, sAIRasterExport),
    TOLV_SUITE(kAIRasterizeSuite, sAIRasterize),
    TOLV_SUITE(kAIRasterSuite, sAIRaster),
    TOLV_SUITE(kAICountedObjectSuite, sAICountedObject),
    TOLV_SUITE(kAIImageOptimizationSuite, sAIImageOptimization),
    TOLV_SUITE(kAICloudDocumentSuite, sAICloudDocument),
    TOLV_SUITE(kAIArtboardRangeSuite, sAIArtboardRange),
    TOLV_SUITE(kAIColorConversionSuite, sAIColorConversion),
    TOLV_SUITE(kAIIntertwineSuite, sAIIntertwine),
    TOLV_SUITE(kAIArtConverterSuite, sAIArtConverter),
    TOLV_SUITE(kATEApplicationPaintSuite, sATEApplicationPaint),
    TOLV_SUITE(kATECompFontSuite, sATECompFont),
    TOLV_SUITE(kATECompFontClassSuite, sATECompFontClass),
    TOLV_SUITE(kATECompFontClassSetSuite, sATECompFontClassSet),
    TOLV_SUITE(kATECompFontComponentSuite, sATECompFontComponent),
    TOLV_SUITE(kATECompFontSetSuite, sATECompFontSet),
    TOLV_SUITE(kATEGlyphRunSuite, sATEGlyphRun),
    TOLV_SUITE(kATEGlyphRunsIteratorSuite, sATEGlyphRunsIterator),
    TOLV_SUITE(kATEListStyleSuite, sATEListStyle),
    TOLV_SUITE(kATEListStyleSetSuite, sATEListStyleSet),
    TOLV_SUITE(kATEMojiKumiSuite, sATEMojiKumi),
    TOLV_SUITE(kATEMojiKumiSetSuite, sATEMojiKumiSet),
    TOLV_SUITE(kATETextFrameSuite, sATETextFrame),
    TOLV_SUITE(kATETextFramesIteratorSuite, sATETextFramesIterator),
    TOLV_SUITE(kATETextLineSuite, sATETextLine),
    TOLV_SUITE(kATETextLinesIteratorSuite, sATETextLines),
    TOLV_SUITE(kATETextResourcesSuite, sATETextResources),
    TOLV_SUITE(kATEApplicationTextResourcesSuite, sATEApplicationTextResources),
    TOLV_SUITE(kATEDocumentTextResourcesSuite, sATEDocumentTextResources),
    TOLV_SUITE(kATEVersionInfoSuite, sATEVersionInfo),
    TOLV_SUITE(kATEArrayApplicationPaintRefSuite, sATEArrayApplicationPaintRef),
    TOLV_SUITE(kATEArrayRealSuite, sATEArrayReal),
    TOLV_SUITE(kATEArrayBoolSuite, sATEArrayBool),
    TOLV_SUITE(kATEArrayIntegerSuite, sATEArrayInteger),
    TOLV_SUITE(kATEArrayLineCapTypeSuite, sATEArrayLineCapType),
    TOLV_SUITE(kATEArrayFigureStyleSuite, sATEArrayFigureStyle),
    TOLV_SUITE(kATEArrayLineJoinTypeSuite, sATEArrayLineJoinType),
    TOLV_SUITE(kATEArrayWariChuJustificationSuite, sATEArrayWariChuJustification),
    TOLV_SUITE(kATEArrayStyleRunAlignmentSuite, sATEArrayStyleRunAlignment),
    TOLV_SUITE(kATEArrayAutoKernTypeSuite, sATEArrayAutoKernType),
    TOLV_SUITE(kATEArrayBaselineDirectionSuite, sATEArrayBaselineDirection),
    TOLV_SUITE(kATEArrayLanguageSuite, sATEArrayLanguage),
    TOLV_SUITE(kATEArrayFontCapsOptionSuite, sATEArrayFontCapsOption),
    TOLV_SUITE(kATEArrayFontBaselineOptionSuite, sATEArrayFontBaselineOption),
    TOLV_SUITE(kATEArrayFontOpenTypePositionOptionSuite, sATEArrayFontOpenTypePositionOption),
    TOLV_SUITE(kATEArrayUnderlinePositionSuite, sATEArrayUnderlinePosition),
    TOLV_SUITE(kATEArrayStrikethroughPositionSuite, sATEArrayStrikethroughPosition),
    TOLV_SUITE(kATEArrayParagraphJustificationSuite, sATEArrayParagraphJustification),
    TOLV_SUITE(kATEArrayArrayRealSuite, sATEArrayArrayReal),
    TOLV_SUITE(kATEArrayBurasagariTypeSuite, sATEArrayBurasagariType),
    TOLV_SUITE(kATEArrayPreferredKinsokuOrderSuite, sATEArrayPreferredKinsokuOrder),
    TOLV_SUITE(kATEArrayKinsokuRefSuite, sATEArrayKinsokuRef),
    TOLV_SUITE(kATEArrayListStyleRefSuite, sATEArrayListStyleRef),
    TOLV_SUITE(kATEArrayListStyleSetRefSuite, sATEArrayListStyleSetRef),
    TOLV_SUITE(kATEArrayMojiKumiRefSuite, sATEArrayMojiKumiRef),
    TOLV_SUITE(kATEArrayMojiKumiSetRefSuite, sATEArrayMojiKumiSetRef),
    TOLV_SUITE(kATEArrayTabStopsRefSuite, sATEArrayTabStopsRef),
    TOLV_SUITE(kATEArrayLeadingTypeSuite, sATEArrayLeadingType),
    TOLV_SUITE(kATEArrayFontRefSuite, sATEArrayFontRef),
    TOLV_SUITE(kATEArrayGlyphIDSuite, sATEArrayGlyphID),
    TOLV_SUITE(kATEArrayRealPointSuite, sATEArrayRealPoint),
    TOLV_SUITE(kATEArrayRealMatrixSuite, sATEArrayRealMatrix),
    TOLV_SUITE(kATEArrayParagraphDirectionSuite, sATEArrayParagraphDirection),
    TOLV_SUITE(kATEArrayJustificationMethodSuite, sATEArrayJustificationMethod),
    TOLV_SUITE(kATEArrayKashidaWidthSuite, sATEArrayKashidaWidth),
    TOLV_SUITE(kATEArrayKashidasSuite, sATEArrayKashidas),
    TOLV_SUITE(kATEArrayDirOverrideSuite, sATEArrayDirOverride),
    TOLV_SUITE(kATEArrayDigitSetSuite, sATEArrayDigitSet),
    TOLV_SUITE(kATEArrayDiacVPosSuite, sATEArrayDiacVPos),
    TOLV_SUITE(kATECharFeaturesSuite, sATECharFeatures),
    TOLV_SUITE(kATECharInspectorSuite, sATECharInspector),
    TOLV_SUITE(kATECharStyleSuite, sATECharStyle),
    TOLV_SUITE(kATECharStylesSuite, sATECharStyles),
    TOLV_SUITE(kATECharStylesIteratorSuite, sATECharStylesIterator),
    TOLV_SUITE(kATEFindSuite, sATEFind),
    TOLV_SUITE(kATEFontSuite, sATEFont),
    TOLV_SUITE(kATEGlyphSuite, sATEGlyph),
    TOLV_SUITE(kATEGlyphsSuite, sATEGlyphs),
    TOLV_SUITE(kATEGlyphsIteratorSuite, sATEGlyphsIterator),
    TOLV_SUITE(kATEKinsokuSuite, sATEKinsoku),
    TOLV_SUITE(kATEKinsokuSetSuite, sATEKinsokuSet),
    TOLV_SUITE(kATEParaFeaturesSuite, sATEParaFeatures),
    TOLV_SUITE(kATEParagraphSuite, sATEParagraph),
    TOLV_SUITE(kATEParagraphsIteratorSuite, sATEParagraphsIterator),
    TOLV_SUITE(kATEParaInspectorSuite, sATEParaInspector),
    TOLV_SUITE(kATEParaStyleSuite, sATEParaStyle),
    TOLV_SUITE(kATEParaStylesSuite, sATEParaStyles),
    TOLV_SUITE(kATEParaStylesIteratorSuite, sATEParaStylesIterator),
    TOLV_SUITE(kATESpellSuite, sATESpell),
    TOLV_SUITE(kATEStoriesSuite, sATEStories),
    TOLV_SUITE(kATEStorySuite, sATEStory),
    TOLV_SUITE(kATETabStopSuite, sATETabStop),
    TOLV_SUITE(kATETabStopsSuite, sATETabStops),
    TOLV_SUITE(kATETabStopsIteratorSuite, sATETabStopsIterator),
    TOLV_SUITE(kATETextRangeSuite, sATETextRange),
    TOLV_SUITE(kATETextRangesSuite, sATETextRanges),
    TOLV_SUITE(kATETextRangesIteratorSuite, sATETextRangesIterator),
    TOLV_SUITE(kATETextRunsIteratorSuite, sATETextRuns),
    TOLV_SUITE(kATEWordsIteratorSuite, sATEWordsIterator),
    TOLV_SUITE(kATEArrayLineSuite, sATEArrayLine),
    TOLV_SUITE(kATEArrayComposerEngineSuite, sATEArrayComposerEngine),
    {nullptr, 0, nullptr},
};

// A second table of the same form, with its own null row. A walk over gImportSuites stops at that
// table's end and does not come here, so this one takes a pass of its own. Moving the row to the
// other table would change when sAICSXSExtension is asked for. Further tables must stand above the
// #undef, after which the row macro is gone.
ImportSuite gPostStartupSuites[] = {
    TOLV_SUITE(kAICSXSExtensionSuite, sAICSXSExtension),
    {nullptr, 0, nullptr},
};

#undef TOLV_SUITE
