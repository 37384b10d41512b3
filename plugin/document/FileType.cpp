/*
 * Sorts a file by looking its lower-cased extension up in three fixed lists, in the order vector,
 * raster, text; the first list that holds it decides.
 */
#include "FileType.h"

#include <array>
#include <string_view>

#include "Error.h"
#include "art/UnicodeText.h"

namespace {

constexpr std::array<std::string_view, 14> kVectorExtensions{"ai",  "ait",  "pdf", "dwg", "dxf", "cgm",  "cdr",
                                                             "eps", "epsf", "ps",  "emf", "svg", "svgz", "wmf"};
constexpr std::array<std::string_view, 25> kRasterExtensions{
    "gif", "jpg", "jpe", "jpeg", "jpf", "jpx", "jp2", "j2k", "j2c", "jpc", "pic", "pct", "pcx",
    "psd", "psb", "pdd", "pxr",  "png", "pns", "tga", "vda", "icb", "vst", "tif", "tiff"};
constexpr std::array<std::string_view, 4> kTextExtensions{"txt", "rtf", "doc", "docx"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& set, const std::string& extension) {
  // The match is exact, so entries must be lower case and without a dot: "JPG" is found only
  // because LowerCaseExtension has made it "jpg" first.
  for (std::string_view known : set)
    if (known == extension) return true;
  return false;
}

}  // namespace

std::string LowerCaseExtension(const ai::FilePath& file) {
  try {
    return HostLowerCase(file.GetFileExtension().as_UTF8());
  } catch (const ai::Error&) {
    // A host error ends here, so FileType sees it as a missing extension and gives its empty
    // answer.
    return "";
  }
}

std::string FileType(const ai::FilePath& file) {
  const std::string extension = LowerCaseExtension(file);
  if (extension.empty()) return "";
  if (Holds(kVectorExtensions, extension)) return "vector";
  if (Holds(kRasterExtensions, extension)) return "raster";
  if (Holds(kTextExtensions, extension)) return "text";
  return "";
}
