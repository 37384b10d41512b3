// The export's source document closed and opened again after the run, so that the user gets it
// back as a fresh document.
#pragma once

#include <cstdint>
#include <string>

// Closes the current document without saving it. The close is repeated while the host still
// holds the document, a few times at most; false when there is no document, a close fails, or
// the document is still there after the last try.
bool CloseCurrentDocument();
// Opens the file without dialogs or warnings: a path ending in ".aic" from the cloud storage,
// any other from disk as RGB (colour model 1) or CMYK (any other model). True when the host
// opened a document.
bool OpenIllustratorFile(const std::string& path, int16_t colorModel);
