// Finding an open document by its place in the host's document list or by its file.
#pragma once

#include <string>

#include "AITypes.h"

// The document at the index when 0 <= index < the number of open documents; otherwise the first
// open document, in list order, whose file's full path equals the path (as MakeAIFilePath finds
// it, or as given when no file exists under it). Null for an empty path or no match. Lets
// MakeAIFilePath's exceptions through.
AIDocumentHandle GetDocument(int index, const std::string& path);
