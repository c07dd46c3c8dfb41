#include "pdf/PDFiumDocument.h"

#include <fpdf_edit.h>
#include <fpdf_save.h>

#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// PDFium's write record with the buffer of this save behind it.
struct ByteWriter {
    FPDF_FILEWRITE base;
    QByteArray* out;
    bool failed = false;

    static int writeBlock(FPDF_FILEWRITE* record, const void* data, unsigned long size)
    {
        auto* self = reinterpret_cast<ByteWriter*>(record);
        if (size == 0)
            return 1;
        if (!data || self->failed)
            return 0;
        // No exception may unwind through PDFium.
        try {
            self->out->append(static_cast<const char*>(data), qsizetype(size));
        } catch (...) {
            self->failed = true;
            return 0;
        }
        return 1;
    }
};

// Whether the bytes carry a PDF header where PDFium looks for one.
bool hasPdfHeader(const QByteArray& bytes)
{
    const qsizetype at = bytes.left(1024 + 4).indexOf("%PDF");
    return at >= 0;
}

}  // namespace

PDFiumDocument::PDFiumDocument(FPDF_DOCUMENT handle, QByteArray bytes, std::optional<QByteArray> password)
    : handle_(handle), bytes_(std::move(bytes)), password_(std::move(password))
{
}

std::shared_ptr<PDFiumDocument> PDFiumDocument::createEmpty()
{
    EngineLock lock;
    FPDF_DOCUMENT handle = FPDF_CreateNewDocument();
    if (!handle)
        return nullptr;
    return std::shared_ptr<PDFiumDocument>(new PDFiumDocument(handle, {}, std::nullopt));
}

std::shared_ptr<PDFiumDocument> PDFiumDocument::open(const QByteArray& input,
                                                     const std::optional<QByteArray>& password, Failure* failure)
{
    // A private, never-written copy: the pointer PDFium keeps stays valid whatever the caller does.
    QByteArray bytes(input.constData(), input.size());
    if (bytes.isEmpty()) {
        if (failure)
            *failure = Failure::notPDF;
        return nullptr;
    }
    FPDF_DOCUMENT handle = nullptr;
    unsigned long error = 0;
    {
        EngineLock lock;
        handle = FPDF_LoadMemDocument64(bytes.constData(), size_t(bytes.size()),
                                        password ? password->constData() : nullptr);
        // The last error is process-wide: read it in the same hold of the lock.
        if (!handle)
            error = FPDF_GetLastError();
    }
    if (!handle) {
        if (failure) {
            if (error == FPDF_ERR_PASSWORD)
                *failure = password ? Failure::badPassword : Failure::passwordRequired;
            else if (error == FPDF_ERR_FORMAT && hasPdfHeader(bytes))
                *failure = Failure::damaged;
            else
                *failure = Failure::notPDF;
        }
        return nullptr;
    }
    return std::shared_ptr<PDFiumDocument>(new PDFiumDocument(handle, std::move(bytes), password));
}

PDFiumDocument::~PDFiumDocument()
{
    EngineLock lock;
    FPDF_CloseDocument(handle_);
    // bytes_ goes after the document that reads from it.
}

std::optional<QByteArray> PDFiumDocument::save(FPDF_DOCUMENT document, int flags)
{
    EngineLock lock;
    QByteArray out;
    ByteWriter writer{{1, &ByteWriter::writeBlock}, &out};
    if (!FPDF_SaveAsCopy(document, &writer.base, flags) || writer.failed)
        return std::nullopt;
    return out;
}

}  // namespace tolva
