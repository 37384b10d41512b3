// Asks fontconfig for what the stand-in's font list asks it for (a configuration, a pattern, an
// object set and the font list) and gives none of it back: a caller's leak, which the sanitizer
// tests' suppressions must still report.
#include <fontconfig/fontconfig.h>

int main() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* all = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
  const FcFontSet* set = FcFontList(config, all, objects);
  return set != nullptr && set->nfont > 0 ? 0 : 1;
}
