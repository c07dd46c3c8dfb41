#pragma once

#include <memory>
#include <optional>

#include <QByteArray>

#include <fpdfview.h>

namespace tolva {

// One PDFium document together with the bytes it reads from (PDFium reads lazily, so they live as
// long as the document) and the password that opened it. Pages share it: it closes, under the
// engine lock, after the last page that lives in it.
class PDFiumDocument {
public:
    // damaged: the bytes start like a PDF (PDFium looks for "%PDF" in the first 1024 bytes) but do
    // not open; notPDF: they are something else.
    enum class Failure { notPDF, damaged, passwordRequired, badPassword };

    // A new document without pages.
    static std::shared_ptr<PDFiumDocument> createEmpty();
    // Opens bytes; on failure returns null and says why in `failure`.
    static std::shared_ptr<PDFiumDocument> open(const QByteArray& bytes, const std::optional<QByteArray>& password,
                                                 Failure* failure);
    ~PDFiumDocument();

    PDFiumDocument(const PDFiumDocument&) = delete;
    PDFiumDocument& operator=(const PDFiumDocument&) = delete;

    FPDF_DOCUMENT handle() const { return handle_; }
    const std::optional<QByteArray>& password() const { return password_; }

    // The document saved with FPDF_SaveAsCopy and `flags`; none when PDFium fails.
    std::optional<QByteArray> save(int flags) const { return save(handle_, flags); }
    static std::optional<QByteArray> save(FPDF_DOCUMENT document, int flags);

private:
    PDFiumDocument(FPDF_DOCUMENT handle, QByteArray bytes, std::optional<QByteArray> password);

    FPDF_DOCUMENT handle_;
    QByteArray bytes_;
    std::optional<QByteArray> password_;
};

}  // namespace tolva
