#include "suites/SaveACopyAction.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "io/AtomicFile.h"
#include "io/NativeFormat.h"
#include "io/VectorFiles.h"
#include "runtime/Application.h"

namespace host {
namespace {

// The value under the key when it has the type; else nothing.
std::optional<ActionParameter> Typed(const std::vector<ActionParameter>& parameters, const char (&key)[5],
                                     ActionValueType type) {
  const ActionParameter* found = FindActionParameter(parameters, ActionKey(key));
  if (found == nullptr || found->type != type) return std::nullopt;
  return *found;
}

std::string TextOf(const std::vector<ActionParameter>& parameters, const char (&key)[5], ActionValueType type) {
  const auto found = Typed(parameters, key, type);
  return found ? found->text : "";
}

bool FlagOf(const std::vector<ActionParameter>& parameters, const char (&key)[5], bool fallback) {
  const auto found = Typed(parameters, key, ActionValueType::Boolean);
  return found ? found->number != 0 : fallback;
}

// A bleed must be a finite length of at least 0: a trim box can't lie outside its page.
std::optional<double> BleedOf(const std::vector<ActionParameter>& parameters, const char (&key)[5]) {
  const auto found = Typed(parameters, key, ActionValueType::Real);
  if (!found) return 0.0;
  if (!std::isfinite(found->real) || found->real < 0) return std::nullopt;
  return found->real;
}

// The compatibility numbers 19 to 23 are the versions 1.3 to 1.7; none given is 1.6.
std::optional<std::string> VersionOf(const std::vector<ActionParameter>& parameters) {
  const auto found = Typed(parameters, "comp", ActionValueType::Enum);
  const int32_t compatibility = found ? found->number : 22;
  if (compatibility < 19 || compatibility > 23) return std::nullopt;
  return "1." + std::to_string(compatibility - 16);
}

// Permission numbers of both compatibility cases: printing 1 none, 2 low, 3 high (old: 4 none,
// 5 high); changes 1 none, 2 pages, 3 forms, 4 comments and forms, 5 all but extracting (old:
// 6 none, 7 comments and forms, 8 page layout and forms, 9 all but extracting).
io::Printing PrintingOf(const std::vector<ActionParameter>& parameters) {
  const auto found = Typed(parameters, "pmpr", ActionValueType::Enum);
  if (!found) return io::Printing::Full;
  switch (found->number) {
    case 1:
    case 4: return io::Printing::None;
    case 2: return io::Printing::Low;
    default: return io::Printing::Full;
  }
}

io::Changes ChangesOf(const std::vector<ActionParameter>& parameters) {
  const auto found = Typed(parameters, "pmch", ActionValueType::Enum);
  if (!found) return {};
  switch (found->number) {
    case 1:
    case 6: return {false, false, false, false};
    case 2: return {true, false, false, false};
    case 3: return {false, true, false, false};
    case 4:
    case 7: return {false, true, true, false};
    case 8: return {true, true, false, true};
    default: return {false, true, true, true};
  }
}

io::PdfSecurity SecurityOf(const std::vector<ActionParameter>& parameters) {
  io::PdfSecurity security;
  if (FlagOf(parameters, "usrq", false)) security.userPassword = TextOf(parameters, "usps", ActionValueType::Unicode);
  if (!FlagOf(parameters, "msrq", false)) return security;
  security.permissionsPassword = TextOf(parameters, "msps", ActionValueType::Unicode);
  security.printing = PrintingOf(parameters);
  security.changes = ChangesOf(parameters);
  security.copying = FlagOf(parameters, "ebcp", true);
  return security;
}

std::optional<std::string> PdfBytes(const DocumentObject& document, const std::vector<ActionParameter>& parameters) {
  const auto top = BleedOf(parameters, "btop");
  const auto bottom = BleedOf(parameters, "bbtm");
  const auto left = BleedOf(parameters, "blft");
  const auto right = BleedOf(parameters, "brht");
  const auto version = VersionOf(parameters);
  if (!top || !bottom || !left || !right || !version) return std::nullopt;
  io::PdfFinish finish;
  finish.version = *version;
  finish.xmp = document.xmp;
  finish.security = SecurityOf(parameters);
  return io::PdfFile(document, {*top, *bottom, *left, *right}, finish, App().colors);
}

// The file's bytes in the named format; nothing for a format the host doesn't know or a bad value.
std::optional<std::string> FileBytes(const DocumentObject& document, const std::string& format,
                                     const std::vector<ActionParameter>& parameters) {
  if (format == "PDF File Format") return PdfBytes(document, parameters);
  if (format == "Adobe Illustrator EPSF") return io::EpsFile(document, App().colors);
  if (format == "svg file format") return io::SvgFile(document, App().colors);
  if (format == "Adobe Illustrator Any Format Writer") return io::WriteDocument(document);
  return std::nullopt;
}

}  // namespace

AIErr PlaySaveACopy(const std::vector<ActionParameter>& parameters) {
  const DocumentObject* document = App().documents.Current();
  if (document == nullptr) return kNoDocumentErr;
  const std::string path = TextOf(parameters, "name", ActionValueType::Unicode);
  if (path.empty()) return kBadParameterErr;
  try {
    const std::optional<std::string> bytes =
        FileBytes(*document, TextOf(parameters, "frmt", ActionValueType::String), parameters);
    if (!bytes) return kBadParameterErr;
    io::WriteFileAtomically(path, *bytes);
  } catch (const std::runtime_error&) {
    return kActionWriteErr;
  }
  return kNoErr;
}

}  // namespace host
