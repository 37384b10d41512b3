// A one-line description of a host dictionary, for looking into what the host keeps.
#pragma once

#include <string>

#include "AIDictionary.h"

// Each entry in the order of the host's dictionary iterator as its type name and key, and for
// integers, booleans, reals and texts " = " and its value; the entries separated by ", ". Empty
// for a null or empty dictionary, and from the first host step that fails on.
std::string DictionaryInfo(AIDictionaryRef dictionary);
