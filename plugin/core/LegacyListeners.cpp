/*
 * Thin adapters run as table operations: painting passes on one extracted parameter and returns
 * the plug-in's answer unchanged, while both lists are percent-encoded.
 */
#include "LegacyListeners.h"

#include "LegacyXml.h"

ai::UnicodeString ApplyPaint(TolvUtilsPlugin& plugin, const ai::UnicodeString& data) {
  return plugin.applyPaint(getPara(data, "payload"));
}

ai::UnicodeString GetCurrentSymbolList(TolvUtilsPlugin& plugin, const ai::UnicodeString&) {
  return encodeUTF8(plugin.getSymbolList());
}

ai::UnicodeString GetArtStyleList(TolvUtilsPlugin& plugin, const ai::UnicodeString&) {
  return encodeUTF8(plugin.getArtStyleList());
}
