// What a file placed into a document becomes: reading it by its kind, and making the art.
#pragma once

#include <memory>
#include <string>

#include "io/PlacedFileSizes.h"
#include "model/Document.h"

namespace host {

struct PlacedFile {
  enum class Kind { Image, Page, Text };  // a Page (PDF, native document) comes wrapped in a clip group
  Kind kind = Kind::Image;
  std::string path;
  std::shared_ptr<const std::string> bytes;
  io::PlacedSize size;
  std::u16string text;  // of a text file, line ends turned into carriage returns
};

// Reads the file whole by the kind its extension names. Throws std::runtime_error for a kind the
// host does not place, or a file that is missing, too large or does not read.
PlacedFile ReadPlacedFile(const std::string& path);

// The place options of placed and raster art; null for other art.
PlaceOptions* PlaceOptionsOf(ArtObject& art);

// New art on top of the current layer, centred on the active artboard.
AIErr PlaceNewFile(DocumentObject& document, const PlacedFile& file, bool link, ArtObject** made);
// The file put into the frame of a placed or raster object by its place options; the new art
// takes the object's place and the object is disposed of.
AIErr ReplaceByFile(ArtObject& replaced, const PlacedFile& file, bool link, ArtObject** made);

}  // namespace host
