#pragma once

// What the PDF framework's tests and benchmarks share: bytes between the fixtures' byte vectors and
// Qt's QByteArray, documents opened from fixtures, and saved bytes read back by plain PDFium, as an
// independent reader would. Header-only, so that the engine's tests need no Qt.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QByteArray>

#include <fpdfview.h>

#include "pdf/PDFDocument.h"
#include "pdfium/EngineLock.h"

namespace tolva::test {

inline QByteArray qbytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

inline std::span<const uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

// The document of a fixture; none when the bytes are no PDF.
inline std::shared_ptr<PDFDocument> openDocument(const std::vector<uint8_t>& bytes)
{
    return PDFDocument::fromData(qbytes(bytes));
}

// Saved bytes opened by plain PDFium, with their first page, both closed with the object (also when
// a check fails half-way). Holds the engine lock meanwhile.
class PdfiumFile {
public:
    explicit PdfiumFile(const QByteArray& bytes) : bytes_(bytes)
    {
        document_ = FPDF_LoadMemDocument64(bytes_.constData(), size_t(bytes_.size()), nullptr);
        firstPage_ = document_ ? FPDF_LoadPage(document_, 0) : nullptr;
    }
    ~PdfiumFile()
    {
        if (firstPage_)
            FPDF_ClosePage(firstPage_);
        if (document_)
            FPDF_CloseDocument(document_);
    }
    PdfiumFile(const PdfiumFile&) = delete;
    PdfiumFile& operator=(const PdfiumFile&) = delete;

    FPDF_DOCUMENT document() const { return document_; }
    // None when the file has no page or PDFium cannot read it.
    FPDF_PAGE firstPage() const { return firstPage_; }

private:
    EngineLock lock_;
    QByteArray bytes_;  // PDFium reads from them as long as the document is open
    FPDF_DOCUMENT document_ = nullptr;
    FPDF_PAGE firstPage_ = nullptr;
};

}  // namespace tolva::test
