/*
 * Converts between Foundation text or data and std::string.
 */
#pragma once
#import <Foundation/Foundation.h>

#include <string>

namespace zelvo {

// Invalid UTF-8 gives an empty string; an embedded NUL ends the text.
inline NSString* ToNSString(const std::string& text) { return [NSString stringWithUTF8String:text.c_str()] ?: @""; }

inline std::string FromNSString(NSString* text) {
  const char* bytes = text.UTF8String;
  return bytes != nullptr ? std::string(bytes) : std::string();
}

// Copies by length, so NUL bytes survive.
inline std::string BytesOf(NSData* data) {
  return data != nil ? std::string(static_cast<const char*>(data.bytes), data.length) : std::string();
}

}  // namespace zelvo
