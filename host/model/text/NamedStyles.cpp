#include "NamedStyles.h"

#include <algorithm>

#include "model/Document.h"
#include "model/Edit.h"

namespace host {
namespace {

template <typename Style>
const Style* FindIn(const std::vector<Style>& styles, const std::u16string& name) {
  auto found = std::find_if(styles.begin(), styles.end(), [&](const Style& style) { return style.name == name; });
  return found != styles.end() ? &*found : nullptr;
}

template <typename Style, typename Features>
void DefineIn(DocumentObject& document, std::vector<Style> TextStyles::*list, const std::u16string& name,
              const Features& features) {
  TextStyles styles = document.textStyles;
  std::vector<Style>& named = styles.*list;
  auto found = std::find_if(named.begin(), named.end(), [&](const Style& style) { return style.name == name; });
  if (found != named.end()) {
    found->features = features;
  } else {
    named.push_back({name, features});
  }
  Set(&document, document.textStyles, std::move(styles));
}

}  // namespace

const NamedCharStyle* FindCharStyle(const TextStyles& styles, const std::u16string& name) {
  return FindIn(styles.characterStyles, name);
}

const NamedParaStyle* FindParaStyle(const TextStyles& styles, const std::u16string& name) {
  return FindIn(styles.paragraphStyles, name);
}

void DefineCharStyle(DocumentObject& document, const std::u16string& name, const CharFeatures& features) {
  DefineIn(document, &TextStyles::characterStyles, name, features);
}

void DefineParaStyle(DocumentObject& document, const std::u16string& name, const ParaFeatures& features) {
  DefineIn(document, &TextStyles::paragraphStyles, name, features);
}

}  // namespace host
