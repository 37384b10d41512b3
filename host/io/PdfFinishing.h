// What qpdf adds to a PDF that cairo drew: trim boxes, the document's XMP packet as the catalog's
// metadata stream, the file's version and its passwords and permissions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AITypes.h"
#include "io/AtomicFile.h"

namespace host::io {

enum class Printing { Full, Low, None };

// The changes a permissions password still allows.
struct Changes {
  bool assemble = true;     // insert, delete and rotate pages
  bool formFilling = true;  // fill in form fields and sign
  bool annotate = true;     // comment
  bool other = true;        // any other change
};

struct PdfSecurity {
  std::string userPassword;         // empty: the file opens without one
  std::string permissionsPassword;  // empty: nothing is restricted
  Printing printing = Printing::Full;
  Changes changes;
  bool copying = true;
};

struct PdfFinish {
  std::string version = "1.6";  // "1.3" .. "1.7"
  // Each page's media box, exact where the drawn page was grown to whole points.
  std::vector<AIRealRect> mediaBoxes;
  // Each page's trim box, in the page's own space (origin at the media box's lower left).
  std::vector<AIRealRect> trimBoxes;
  std::string xmp;  // empty: no metadata stream
  PdfSecurity security;
};

// Writes the finished file. Passwords need at least version 1.3 encryption: RC4 40-bit for 1.3,
// RC4 128-bit for 1.4 and 1.5 (all those versions can read), AES 128-bit from 1.6 on. Throws
// std::runtime_error when qpdf can't read or write the file.
void FinishPdf(const std::string& drawn, const PdfFinish& finish, AtomicFile& file);

}  // namespace host::io
