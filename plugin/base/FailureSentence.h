// The error sentences of a request that fails, and which one an exception earns.
#pragma once

#include "RequestRefusal.h"

inline constexpr const char* kCantReadRequest = "Can't read the request";
inline constexpr const char* kCantCompleteRequest = "Can't complete the request";

// Inside a catch block: the sentence for the exception being handled.
const char* FailureSentence();

// For a request refused whole (RequestRefusal.h): takes back what it changed before the refusal
// (the changes since its application context began), so that the documents stay as they were,
// and answers the refusal's sentence.
const char* TakeBackRefusal(const RequestRefusal& refusal);
// The same for GeometryOutOfRange: answers kGeometryOutOfRange.
const char* TakeBackGeometryRefusal();

// Inside the catch block around a whole request: FailureSentence, after TakeBackRefusal for a
// request refused whole.
const char* RequestFailureSentence();
