#include "io/PdfFinishing.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <stdexcept>

namespace host::io {
namespace {

QPDFObjectHandle Box(const AIRealRect& rect) {
  QPDFObjectHandle box = QPDFObjectHandle::newArray();
  for (double value : {rect.left, rect.bottom, rect.right, rect.top}) box.appendItem(QPDFObjectHandle::newReal(value, 4));
  return box;
}

void AddMetadata(QPDF& pdf, const std::string& xmp) {
  if (xmp.empty()) return;
  QPDFObjectHandle stream = pdf.newStream(xmp);
  stream.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
  stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
  pdf.getRoot().replaceKey("/Metadata", stream);
}

qpdf_r3_print_e PrintingOf(Printing printing) {
  switch (printing) {
    case Printing::Low: return qpdf_r3p_low;
    case Printing::None: return qpdf_r3p_none;
    default: return qpdf_r3p_full;
  }
}

// Without a permissions password the user password also opens the file with every right.
void Encrypt(QPDFWriter& writer, const std::string& version, const PdfSecurity& security) {
  if (security.userPassword.empty() && security.permissionsPassword.empty()) return;
  const std::string owner = security.permissionsPassword.empty() ? security.userPassword : security.permissionsPassword;
  const char* user = security.userPassword.c_str();
  const Changes& changes = security.changes;
  if (version == "1.3") {
    writer.setR2EncryptionParametersInsecure(user, owner.c_str(), security.printing != Printing::None, changes.other,
                                             security.copying, changes.annotate);
  } else if (version == "1.4" || version == "1.5") {
    writer.setR3EncryptionParametersInsecure(user, owner.c_str(), true, security.copying, changes.assemble,
                                             changes.annotate, changes.formFilling, changes.other,
                                             PrintingOf(security.printing));
  } else {
    // The metadata stays readable, so that catalogues can index a protected file.
    writer.setR4EncryptionParametersInsecure(user, owner.c_str(), true, security.copying, changes.assemble,
                                             changes.annotate, changes.formFilling, changes.other,
                                             PrintingOf(security.printing), false, true);
  }
}

}  // namespace

std::string FinishPdf(const std::string& drawn, const PdfFinish& finish) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("drawn.pdf", drawn.data(), drawn.size());
    const std::vector<QPDFObjectHandle>& pages = pdf.getAllPages();
    for (size_t i = 0; i < pages.size() && i < finish.trimBoxes.size(); ++i) {
      QPDFObjectHandle page = pages[i];
      page.replaceKey("/TrimBox", Box(finish.trimBoxes[i]));
    }
    AddMetadata(pdf, finish.xmp);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.forcePDFVersion(finish.version);
    Encrypt(writer, finish.version, finish.security);
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(written->getBuffer()), written->getSize()};
  } catch (const std::exception& fault) {
    throw std::runtime_error(std::string("can't finish the PDF: ") + fault.what());
  }
}

}  // namespace host::io
