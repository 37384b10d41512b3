// Moving documents between disk and the host: naming the current document's file, opening
// without dialogs, writing and closing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "AITypes.h"
#include "ASUserInteraction.h"

// The writer every save names; it writes the host's own format.
inline constexpr const char* kAnyFormatWriter = "Adobe Illustrator Any Format Writer";

// Keeps the host from showing dialogs while it lives, then gives the user the level back that
// was in force before (full interaction when it couldn't be read).
class InteractionOff {
 public:
  InteractionOff();
  ~InteractionOff();
  InteractionOff(const InteractionOff&) = delete;
  InteractionOff& operator=(const InteractionOff&) = delete;

 private:
  ASInteractionAllowed previous_ = kASInteractWithAll;
};

// Runs the host's open call with the open warnings switched off and no interaction; both are put
// back before the call's result is returned.
AIErr OpenWithoutWarnings(const std::function<AIErr()>& open);

// Opens the cloud document at the path inside the cloud storage (without "/cloud-content/"), as
// OpenWithoutWarnings does; `document` is the opened one.
AIErr OpenCloudDocumentQuietly(const std::string& cloudPath, AIDocumentHandle& document);

// The current document's file (for a cloud document its path in the cloud storage, without
// "/cloud-content/") and colour model (-1 until read). False without a document, for a document
// never saved, a file that is gone, cloud information that isn't usable, or when the colour model
// can't be read (the path is written all the same).
bool GetCurDocSpecs(std::string& path, int16_t& colorModel);

// The current document's own file on disk. False without a document, for a cloud document
// (whose storage path names no local file), a document never saved and a file that is gone.
bool GetCurDocLocalFile(std::string& path);

// The host's colour model named by "RGB"/"rgb" or "CMYK"/"cmyk"; nothing for any other word.
std::optional<int16_t> ColorModelOfWord(const std::string& word);

// Closes the open document with the file (empty: the current one), after saving it in place when
// `save`; `filePath` becomes its file's full path. False when there is no such document or a step
// fails; a document the host still holds after its close calls counts as not closed.
bool CloseCurrentDocument(const std::string& path, std::string& filePath, bool save);

// Closes the document, asking again (three calls at most) while the host still holds it; false
// when the host refuses or still holds it after the last call.
bool CloseDocumentHandle(AIDocumentHandle document);

// Writes the current document to the file, dialogs off.
AIErr WriteDocumentQuietly(const std::string& path);
