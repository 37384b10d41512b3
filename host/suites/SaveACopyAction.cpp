#include "suites/SaveACopyAction.h"

#include <cmath>
#include <functional>
#include <iostream>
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

// Writes the file's bytes as they are made.
using FileWriter = std::function<void(io::AtomicFile&)>;

std::optional<FileWriter> PdfWriter(const DocumentObject& document, const std::vector<ActionParameter>& parameters) {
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
  const io::Bleeds bleeds{*top, *bottom, *left, *right};
  return
      [&document, bleeds, finish](io::AtomicFile& file) { io::PdfFile(document, bleeds, finish, App().colors, file); };
}

// The writer of the named format; nothing for a format the host doesn't know or a bad value.
std::optional<FileWriter> WriterFor(const DocumentObject& document, const std::string& format,
                                    const std::vector<ActionParameter>& parameters) {
  if (format == "PDF File Format") return PdfWriter(document, parameters);
  if (format == "Adobe Illustrator EPSF")
    return [&document](io::AtomicFile& file) { io::EpsFile(document, App().colors, file); };
  if (format == "svg file format")
    return [&document](io::AtomicFile& file) { io::SvgFile(document, App().colors, file); };
  if (format == "Adobe Illustrator Any Format Writer") {
    return [&document](io::AtomicFile& file) {
      io::WriteDocument(document, [&file](std::string_view text) { file.Write(text); });
    };
  }
  return std::nullopt;
}

}  // namespace

AIErr PlaySaveACopy(const std::vector<ActionParameter>& parameters) {
  const DocumentObject* document = App().documents.Current();
  if (document == nullptr) return kNoDocumentErr;
  const std::string path = TextOf(parameters, "name", ActionValueType::Unicode);
  if (path.empty()) return kBadParameterErr;
  try {
    const std::optional<FileWriter> writer =
        WriterFor(*document, TextOf(parameters, "frmt", ActionValueType::String), parameters);
    if (!writer) return kBadParameterErr;
    io::AtomicFile file(path);
    (*writer)(file);
    file.Commit();
  } catch (const std::runtime_error& error) {
    // The action answers only with a code: the reason goes to the log.
    std::cerr << "tolv-host: can't save a copy to " << path << ": " << error.what() << "\n";
    return kActionWriteErr;
  }
  return kNoErr;
}

}  // namespace host
