// The error sentences of a request that fails, and which one an exception earns.
#pragma once

inline constexpr const char* kCantReadRequest = "Can't read the request";
inline constexpr const char* kCantCompleteRequest = "Can't complete the request";

// Inside a catch block: the sentence for the exception being handled.
const char* FailureSentence();

// For a request refused with GeometryOutOfRange: takes back what it changed before the refusal
// (the changes since its application context began), so that the document stays as it was, and
// answers kGeometryOutOfRange.
const char* TakeBackGeometryRefusal();

// Inside the catch block around a whole request: FailureSentence, after TakeBackGeometryRefusal
// for a refusal of its geometry.
const char* RequestFailureSentence();
