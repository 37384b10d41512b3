// The error sentences of a request that fails, and which one an exception earns.
#pragma once

inline constexpr const char* kCantReadRequest = "Can't read the request";
inline constexpr const char* kCantCompleteRequest = "Can't complete the request";

// Inside a catch block: the sentence for the exception being handled.
const char* FailureSentence();
