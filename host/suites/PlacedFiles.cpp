/*
 * Turns a file on disk into document art in two steps. ReadPlacedFile picks a kind by extension
 * and loads the bytes with a size or a text. PlaceNewFile or ReplaceByFile then builds a placed
 * object, a clipped page or a point text from that, without reading the disk again. The builders
 * return at the first error and leave behind what they had already made, so callers run them
 * inside WholeOrNothing, as the placed suite does.
 */
#include "PlacedFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "io/ValueReaders.h"
#include "model/ArtEditing.h"
#include "model/Bounds.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "model/text/StoryEdits.h"

namespace host {
namespace {

using SizeReader = io::PlacedSize (*)(std::string_view);

// Ties an extension to the way its file is measured and built. Extensions are compared exactly
// with a lowered one, so a new entry must be in lower case and without the dot.
struct KnownKind {
  const char* extension;
  PlacedFile::Kind kind;
  SizeReader size;  // null for text
};

constexpr KnownKind kKnownKinds[] = {
    {"png", PlacedFile::Kind::Image, io::ReadPngSize},
    {"jpg", PlacedFile::Kind::Image, io::ReadJpegSize},
    {"jpeg", PlacedFile::Kind::Image, io::ReadJpegSize},
    {"jpe", PlacedFile::Kind::Image, io::ReadJpegSize},
    {"tif", PlacedFile::Kind::Image, io::ReadTiffSize},
    {"tiff", PlacedFile::Kind::Image, io::ReadTiffSize},
    {"gif", PlacedFile::Kind::Image, io::ReadGifSize},
    {"svg", PlacedFile::Kind::Image, io::ReadSvgSize},
    {"svgz", PlacedFile::Kind::Image, io::ReadSvgSize},
    {"eps", PlacedFile::Kind::Image, io::ReadEpsSize},
    {"epsf", PlacedFile::Kind::Image, io::ReadEpsSize},
    {"pdf", PlacedFile::Kind::Page, io::ReadPdfSize},
    {"ai", PlacedFile::Kind::Page, io::ReadNativeDocumentSize},
    {"ait", PlacedFile::Kind::Page, io::ReadNativeDocumentSize},
    {"txt", PlacedFile::Kind::Text, nullptr},
};

std::string LowerAsciiExtension(const std::string& path) {
  // The path library returns the extension with its dot, which is erased to match the table. A
  // name without an extension gives an empty string, which matches no entry.
  std::string extension = std::filesystem::path(path).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // a UTF-8 name can be.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Line feeds, carriage returns and the pairs of both become carriage returns.
std::u16string WithCarriageReturns(const std::u16string& text) {
  std::u16string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    // Skipping the return of a pair lets its line feed be turned below, so "a\r\nb" gives one
    // break, while "a\n\nb" keeps two.
    if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
    result.push_back(text[at] == u'\n' ? u'\r' : text[at]);
  }
  return result;
}

AIRealPoint ArtboardCentre(const DocumentObject& document) {
  // With no valid active artboard the origin serves as the centre, so placing still works.
  if (document.activeArtboard < 0 || static_cast<size_t>(document.activeArtboard) >= document.artboards.size())
    return {0, 0};
  const AIRealRect& rect = document.artboards[static_cast<size_t>(document.activeArtboard)].rect;
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Vertical coordinates grow upwards, so the top is the larger one: centre (100, 100) with 40 by 20
// gives left 80, top 110, right 120, bottom 90.
AIRealRect CentredRect(AIRealPoint centre, double width, double height) {
  return {centre.h - width / 2, centre.v + height / 2, centre.h + width / 2, centre.v - height / 2};
}

AIErr NewPlacedArt(DocumentObject& document, const PlacedFile& file, bool link, const AIRealRect& rect,
                   PlaceOptions options, int16_t paintOrder, ArtObject* prep, ArtObject** made) {
  if (AIErr err = NewArt(document, ArtKind::Placed, paintOrder, prep, made)) return err;
  // Linked art keeps only the path and a null bytes pointer; embedded art shares the bytes already
  // read.
  PlacedContent content{file.path, {rect, AIRealMatrix{}}, link ? nullptr : file.bytes, options};
  // The swap leaves the former content in the lambda, so running the same step a second time puts
  // it back.
  Apply(&document,
        [&field = (*made)->As<PlacedContent>(), other = std::move(content)]() mutable { std::swap(field, other); });
  return kNoErr;
}

// A group holding one clip group: the page's rectangle as the mask, over the placed art.
AIErr NewWrappedPage(DocumentObject& document, const PlacedFile& file, bool link, const AIRealRect& rect,
                     PlaceOptions options, int16_t paintOrder, ArtObject* prep, ArtObject** made) {
  ArtObject* wrapper = nullptr;
  ArtObject* clipGroup = nullptr;
  ArtObject* placed = nullptr;
  ArtObject* mask = nullptr;
  if (AIErr err = NewArt(document, ArtKind::Group, paintOrder, prep, &wrapper)) return err;
  if (AIErr err = NewArt(document, ArtKind::Group, kPlaceInsideOnTop, wrapper, &clipGroup)) return err;
  if (AIErr err = NewPlacedArt(document, file, link, rect, options, kPlaceInsideOnTop, clipGroup, &placed)) return err;
  // The mask is made after the placed art and also goes on top, which puts it above the art it
  // clips.
  if (AIErr err = NewArt(document, ArtKind::Path, kPlaceInsideOnTop, clipGroup, &mask)) return err;
  PathContent& path = mask->As<PathContent>();
  Set(&document, path.segments, io::RectSegments(rect));
  Set(&document, path.closed, true);
  // Clipping is marked in two places, the flag on the path and `clipped` on its group; keep both
  // in step.
  SetFlags(*mask, mask->flags | kArtIsClipMask);
  Set(&document, clipGroup->As<GroupContent>().clipped, true);
  *made = wrapper;
  return kNoErr;
}

AIErr NewPointText(DocumentObject& document, const PlacedFile& file, AIRealPoint anchor, ArtObject** made) {
  if (AIErr err = NewArt(document, ArtKind::Text, kPlaceAboveAll, nullptr, made)) return err;
  TextContent& text = (*made)->As<TextContent>();
  Set(&document, text.anchor, anchor);
  ReplaceStoryText(*text.story, 0, 0, file.text);
  return kNoErr;
}

// How much one axis must grow to fill the frame. A file without extent on that axis keeps a factor
// of 1 instead of dividing by zero.
double AxisRatio(double frameExtent, double extent) { return extent == 0 ? 1 : std::fabs(frameExtent / extent); }

// The file's rectangle in the frame: scaled by the method, then lined up by the alignment.
AIRealRect RectInFrame(const AIRealRect& frame, const io::PlacedSize& size, const PlaceOptions& options) {
  const double sx = AxisRatio(frame.right - frame.left, size.width);
  const double sy = AxisRatio(frame.top - frame.bottom, size.height);
  double width = size.width, height = size.height;
  // For a frame of 200 by 100 and a file of 100 by 100 the ratios are 2 and 1: method 1 covers the
  // frame with 200 by 200, method 2 fits inside it with 100 by 100, method 3 stretches to 200 by
  // 100, and other values keep the file's own size.
  switch (options.method) {
    case 1: width *= std::max(sx, sy), height *= std::max(sx, sy); break;
    case 2: width *= std::min(sx, sy), height *= std::min(sx, sy); break;
    case 3: width *= sx, height *= sy; break;
    default: break;
  }
  // Alignments count down the columns: 5 is column 1, row 2, the middle of the bottom edge. Values
  // outside 0 to 8 centre the file.
  const bool known = options.alignment >= 0 && options.alignment <= 8;
  const int column = known ? options.alignment / 3 : 1;
  const int row = known ? options.alignment % 3 : 1;
  const double left = column == 0   ? frame.left
                      : column == 2 ? frame.right - width
                                    : (frame.left + frame.right - width) / 2;
  // The top is the frame's bottom plus the height for the last row. Centred, a height of 200 in a
  // frame from 100 down to 0 starts at 150 and overhangs both edges equally.
  const double top = row == 0 ? frame.top : row == 2 ? frame.bottom + height : (frame.top + frame.bottom + height) / 2;
  return {left, top, left + width, top - height};
}

}  // namespace

// The pointer leads into the art's own content, so it must not be used after the art is disposed
// of.
PlaceOptions* PlaceOptionsOf(ArtObject& art) {
  if (art.kind == ArtKind::Placed) return &art.As<PlacedContent>().options;
  if (art.kind == ArtKind::Raster) return &art.As<RasterContent>().options;
  return nullptr;
}

PlacedFile ReadPlacedFile(const std::string& path) {
  const std::string extension = LowerAsciiExtension(path);
  const auto known = std::find_if(std::begin(kKnownKinds), std::end(kKnownKinds),
                                  [&](const KnownKind& kind) { return extension == kind.extension; });
  if (known == std::end(kKnownKinds)) throw std::runtime_error("the host can't place files of this kind: " + path);
  PlacedFile file{known->kind, path, io::ReadPlacedFileBytes(path), {}, {}};
  // Text has no size reader, so the kind has to be tested before `size` is called.
  if (file.kind == PlacedFile::Kind::Text) file.text = WithCarriageReturns(io::ReadPlacedText(*file.bytes));
  else file.size = known->size(*file.bytes);
  return file;
}

AIErr PlaceNewFile(DocumentObject& document, const PlacedFile& file, bool link, ArtObject** made) {
  const AIRealPoint centre = ArtboardCentre(document);
  // Text is anchored at the centre point and ignores `link`, since its characters go into the
  // story.
  if (file.kind == PlacedFile::Kind::Text) return NewPointText(document, file, centre, made);
  const AIRealRect rect = CentredRect(centre, file.size.width, file.size.height);
  if (file.kind == PlacedFile::Kind::Page)
    return NewWrappedPage(document, file, link, rect, {}, kPlaceAboveAll, nullptr, made);
  return NewPlacedArt(document, file, link, rect, {}, kPlaceAboveAll, nullptr, made);
}

AIErr ReplaceByFile(ArtObject& replaced, const PlacedFile& file, bool link, ArtObject** made) {
  const PlaceOptions* options = PlaceOptionsOf(replaced);
  // Text is refused because it has no size to fit into the frame.
  if (options == nullptr || file.kind == PlacedFile::Kind::Text) return kBadParameterErr;
  const std::optional<AIRealRect> frame = ArtBounds(replaced, AIRealMatrix{}, BoundsKind::Geometric);
  if (!frame) return kBadParameterErr;
  DocumentObject& document = *replaced.document;
  const AIRealRect rect = RectInFrame(*frame, file.size, *options);
  const AIErr err = file.kind == PlacedFile::Kind::Page
                        ? NewWrappedPage(document, file, link, rect, *options, kPlaceAbove, &replaced, made)
                        : NewPlacedArt(document, file, link, rect, *options, kPlaceAbove, &replaced, made);
  if (err) return err;
  // The old art goes last: until then it supplies the options, the frame and the position in the
  // paint order.
  return DisposeArt(replaced);
}

}  // namespace host
