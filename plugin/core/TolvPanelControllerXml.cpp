// The panel controller's readers of the legacy XML-like form.
#include "LegacyXml.h"
#include "TolvPanelController.h"

ai::UnicodeString TolvPanelController::GetElement(const ai::UnicodeString& xml, std::string_view name) {
  return UnescapeXML(getParam(xml, name));
}

ai::UnicodeString TolvPanelController::UnescapeXML(const ai::UnicodeString& text) {
  constexpr std::u16string_view kEscapedAmpersand = u"&amp;";
  std::u16string units = text.as_UTF16();
  const size_t found = units.find(kEscapedAmpersand);
  // Keeps the escape's leading '&' and drops the rest.
  if (found != std::u16string::npos) units.erase(found + 1, kEscapedAmpersand.size() - 1);
  return ai::UnicodeString(units);
}
