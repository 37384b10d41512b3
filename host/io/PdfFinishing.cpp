/*
 * Rewrites a drawn PDF in memory through one qpdf session and hands the result to an AtomicFile,
 * leaving Commit to the caller. FinishPdf reads the PDF, sets page boxes and metadata, then sets
 * up the write with its version and encryption. Several qpdf calls return no status, so their
 * errors wait in the session until Check turns them into an exception.
 */
#include "io/PdfFinishing.h"

#include <qpdf/qpdf-c.h>

#include <stdexcept>

namespace host::io {
namespace {

// One qpdf session, cleaned up on every path.
class QpdfSession {
 public:
  QpdfSession() : qpdf_(qpdf_init()) { qpdf_set_suppress_warnings(qpdf_, QPDF_TRUE); }
  ~QpdfSession() { qpdf_cleanup(&qpdf_); }
  QpdfSession(const QpdfSession&) = delete;
  QpdfSession& operator=(const QpdfSession&) = delete;

  qpdf_data get() const { return qpdf_; }

  // Throws with qpdf's message when its last call failed.
  void Check(int code) const {
    // A result with only the warning bit passes. The stored error is looked at too, so
    // Check(QPDF_SUCCESS) catches failures of earlier calls that returned no code.
    if ((code & QPDF_ERRORS) == 0 && qpdf_has_error(qpdf_) == QPDF_FALSE) return;
    const qpdf_error error = qpdf_get_error(qpdf_);
    throw std::runtime_error(std::string("can't finish the PDF: ") +
                             (error == nullptr ? "qpdf failed" : qpdf_get_error_full_text(qpdf_, error)));
  }

 private:
  qpdf_data qpdf_;
};

qpdf_oh Box(qpdf_data qpdf, const AIRealRect& rect) {
  const qpdf_oh box = qpdf_oh_new_array(qpdf);
  for (double value : {rect.left, rect.bottom, rect.right, rect.top})
    qpdf_oh_append_item(qpdf, box, qpdf_oh_new_real_from_double(qpdf, value, 4));
  return box;
}

void AddMetadata(qpdf_data qpdf, const std::string& xmp) {
  if (xmp.empty()) return;
  const qpdf_oh stream = qpdf_oh_new_stream(qpdf);
  // The two nulls stand for filter and decode parameters: the packet is given as plain bytes.
  qpdf_oh_replace_stream_data(qpdf, stream, reinterpret_cast<const unsigned char*>(xmp.data()), xmp.size(),
                              qpdf_oh_new_null(qpdf), qpdf_oh_new_null(qpdf));
  const qpdf_oh dictionary = qpdf_oh_get_dict(qpdf, stream);
  qpdf_oh_replace_key(qpdf, dictionary, "/Type", qpdf_oh_new_name(qpdf, "/Metadata"));
  qpdf_oh_replace_key(qpdf, dictionary, "/Subtype", qpdf_oh_new_name(qpdf, "/XML"));
  qpdf_oh_replace_key(qpdf, qpdf_get_root(qpdf), "/Metadata", stream);
}

qpdf_r3_print_e PrintingOf(Printing printing) {
  switch (printing) {
    case Printing::Low: return qpdf_r3p_low;
    case Printing::None: return qpdf_r3p_none;
    default: return qpdf_r3p_full;
  }
}

// Without a permissions password the user password also opens the file with every right.
void Encrypt(qpdf_data qpdf, const std::string& version, const PdfSecurity& security) {
  if (security.userPassword.empty() && security.permissionsPassword.empty()) return;
  const std::string owner = security.permissionsPassword.empty() ? security.userPassword : security.permissionsPassword;
  const char* user = security.userPassword.c_str();
  const Changes& changes = security.changes;
  // Encryption for 1.3 has a single printing flag, so Low counts as allowed, and it has no
  // separate flags for assembling or form filling.
  if (version == "1.3") {
    qpdf_set_r2_encryption_parameters_insecure(qpdf, user, owner.c_str(), security.printing != Printing::None,
                                               changes.other, security.copying, changes.annotate);
  } else if (version == "1.4" || version == "1.5") {
    qpdf_set_r3_encryption_parameters_insecure(qpdf, user, owner.c_str(), QPDF_TRUE, security.copying, changes.assemble,
                                               changes.annotate, changes.formFilling, changes.other,
                                               PrintingOf(security.printing));
  } else {
    // The metadata stays readable, so that catalogues can index a protected file.
    qpdf_set_r4_encryption_parameters_insecure(qpdf, user, owner.c_str(), QPDF_TRUE, security.copying, changes.assemble,
                                               changes.annotate, changes.formFilling, changes.other,
                                               PrintingOf(security.printing), QPDF_FALSE, QPDF_TRUE);
  }
}

}  // namespace

void FinishPdf(const std::string& drawn, const PdfFinish& finish, AtomicFile& file) {
  QpdfSession session;
  qpdf_data qpdf = session.get();
  session.Check(qpdf_read_memory(qpdf, "drawn.pdf", drawn.data(), drawn.size(), nullptr));
  const int pages = qpdf_get_num_pages(qpdf);
  // Must come before the loops: a failed count is negative, and cast to size_t it would no longer
  // bound them.
  session.Check(QPDF_SUCCESS);
  // Pages without a box in the list keep the drawn one, and surplus boxes are ignored: with 3
  // pages and 2 boxes, only pages 0 and 1 change.
  for (size_t i = 0; i < static_cast<size_t>(pages) && i < finish.mediaBoxes.size(); ++i)
    qpdf_oh_replace_key(qpdf, qpdf_get_page_n(qpdf, i), "/MediaBox", Box(qpdf, finish.mediaBoxes[i]));
  for (size_t i = 0; i < static_cast<size_t>(pages) && i < finish.trimBoxes.size(); ++i)
    qpdf_oh_replace_key(qpdf, qpdf_get_page_n(qpdf, i), "/TrimBox", Box(qpdf, finish.trimBoxes[i]));
  AddMetadata(qpdf, finish.xmp);
  session.Check(QPDF_SUCCESS);
  // Version and encryption are settings of the write, so they come after this call and before
  // qpdf_write.
  session.Check(qpdf_init_write_memory(qpdf));
  qpdf_force_pdf_version(qpdf, finish.version.c_str());
  Encrypt(qpdf, finish.version, finish.security);
  session.Check(qpdf_write(qpdf));
  // The buffer belongs to the session, which is cleaned up on return, so its bytes are handed over
  // here.
  file.Write({reinterpret_cast<const char*>(qpdf_get_buffer(qpdf)), qpdf_get_buffer_length(qpdf)});
}

}  // namespace host::io
