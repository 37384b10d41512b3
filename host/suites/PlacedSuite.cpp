// "AI Placed Suite": placing files (PlacedFiles.h) and the place options of placed and raster art.
#include <stdexcept>

#include "AIPlaced.h"
#include "HostSuites.h"
#include "ModelHandles.h"
#include "PlacedFiles.h"
#include "WholeChange.h"
#include "model/Edit.h"
#include "model/PaintOrder.h"
#include "runtime/SuiteRegistry.h"

namespace host {
namespace {

constexpr const char* kPlacedSuiteName = kAIPlacedSuite.name;

// The object a replace request names, when it may be replaced.
AIErr ArtToReplace(AIArtHandle handle, ArtObject*& art) {
  // The art is handed back even when a later check fails, so callers must look at the error first.
  art = LiveArt(handle);
  if (art == nullptr) return kInvalidHandleErr;
  // These are the same two kinds for which PlaceOptionsOf has options, which ReplaceByFile needs.
  if (art->kind != ArtKind::Placed && art->kind != ArtKind::Raster) return kBadParameterErr;
  // Hidden art is answered like locked art.
  if (!IsEditable(*art) || (art->flags & kArtHidden) != 0) return kArtLockedErr;
  return kNoErr;
}

// Checks the request and reads the file before touching the document, then makes the art as one
// change.
AIErr ExecutePlaceRequest(AIPlaceRequestData* request) {
  if (AIErr err = Fault(kPlacedSuiteName, "ExecutePlaceRequest")) return err;
  if (request == nullptr || request->file == nullptr) return kBadParameterErr;
  if (request->mode != kPlaceNewArt && request->mode != kPlaceReplaceArt) return kBadParameterErr;
  // A current document is required even for a replacement, although that one works in the document
  // of the replaced art.
  DocumentObject* document = CurrentDocument();
  if (document == nullptr) return kNoDocumentErr;
  ArtObject* replaced = nullptr;
  if (request->mode == kPlaceReplaceArt)
    if (AIErr err = ArtToReplace(request->artToReplace, replaced)) return err;
  PlacedFile file;
  try {
    // Reading stays outside the change below, so an unknown kind or unreadable file is answered
    // before any art exists.
    file = ReadPlacedFile(request->file->GetFullPath().as_UTF8());
  } catch (const std::runtime_error&) {
    return kBadParameterErr;
  }
  ArtObject* made = nullptr;
  // Building takes several steps that can fail midway, such as the groups and mask of a page,
  // hence the wrapper.
  const AIErr err = WholeOrNothing([&] {
    return replaced != nullptr ? ReplaceByFile(*replaced, file, request->link, &made)
                               : PlaceNewFile(*document, file, request->link, &made);
  });
  if (err) return err;
  // The request receives its handle only on success; on an error `placedArt` keeps what the caller
  // had in it.
  request->placedArt = Handed(made);
  return kNoErr;
}

// Stores the options without moving or scaling the art; the method and alignment count when
// ReplaceByFile next fits a file into its frame.
AIErr SetPlaceOptions(AIArtHandle handle, ai::PlaceMethod method, ai::PlaceAlignment alignment, bool clip) {
  if (AIErr err = Fault(kPlacedSuiteName, "SetPlaceOptions")) return err;
  ArtObject* art = LiveArt(handle);
  if (art == nullptr) return kInvalidHandleErr;
  PlaceOptions* options = PlaceOptionsOf(*art);
  if (options == nullptr) return kBadParameterErr;
  if (!IsEditable(*art)) return kArtLockedErr;
  // All three values are replaced in one recorded step on the art's document.
  Set(art->document, *options, PlaceOptions{method, alignment, clip});
  return kNoErr;
}

// Locked art can be queried too, as nothing is changed. The outputs are written only after all
// checks have passed.
AIErr GetPlaceOptions(AIArtHandle handle, ai::PlaceMethod* method, ai::PlaceAlignment* alignment, bool* clip) {
  if (AIErr err = Fault(kPlacedSuiteName, "GetPlaceOptions")) return err;
  ArtObject* art = LiveArt(handle);
  if (art == nullptr) return kInvalidHandleErr;
  const PlaceOptions* options = PlaceOptionsOf(*art);
  if (options == nullptr || method == nullptr || alignment == nullptr || clip == nullptr) return kBadParameterErr;
  *method = static_cast<ai::PlaceMethod>(options->method);
  *alignment = static_cast<ai::PlaceAlignment>(options->alignment);
  *clip = options->clip;
  return kNoErr;
}

// The entries are matched by position, so their order must follow the members of AIPlacedSuite.
const AIPlacedSuite kPlacedSuite = {ExecutePlaceRequest, SetPlaceOptions, GetPlaceOptions};

}  // namespace

// The registry gets the table's address, which stays valid because the table has static storage.
void RegisterPlacedSuites(SuiteRegistry& registry) { registry.Register(kAIPlacedSuite, &kPlacedSuite); }

}  // namespace host
