#include "pdfium/PDFiumDocument.h"

#include <algorithm>
#include <string_view>

#include <fpdf_edit.h>
#include <fpdf_tolva_doc.h>

#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// PDFium's write record with the writer of this save behind it; PDFium hands the record back to
// every WriteBlock call.
struct WriteRecord {
    FPDF_FILEWRITE base;
    DataWriter* writer;
};

// Whether the bytes carry a PDF header where PDFium looks for one.
bool hasPdfHeader(std::span<const uint8_t> bytes)
{
    static constexpr std::string_view kHeader = "%PDF";
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 1024 + 4));
    return text.find(kHeader) != std::string_view::npos;
}

}  // namespace

int DataWriter::writeBlock(FPDF_FILEWRITE* record, const void* bytes, unsigned long count)
{
    if (!record || !bytes)
        return count == 0 ? 1 : 0;
    auto* writer = reinterpret_cast<WriteRecord*>(record)->writer;
    if (!writer)
        return count == 0 ? 1 : 0;
    // No exception may unwind through PDFium: a failed allocation fails the save instead.
    try {
        const auto* p = static_cast<const uint8_t*>(bytes);
        writer->data.insert(writer->data.end(), p, p + count);
    } catch (...) {
        return 0;
    }
    return 1;
}

std::optional<std::vector<uint8_t>> saveDocument(FPDF_DOCUMENT document, SaveFlags flags, size_t sizeHint)
{
    EngineLock::assertHeld();
    DataWriter writer;
    writer.data.reserve(sizeHint);
    WriteRecord record{{1, &DataWriter::writeBlock}, &writer};
    if (!FPDF_SaveAsCopy(document, &record.base, flags.bits()))
        return std::nullopt;
    return std::move(writer.data);
}

PDFiumDocument::PDFiumDocument(FPDF_DOCUMENT handle, std::vector<uint8_t> bytes, std::optional<std::string> password)
    : handle_(handle),
      bytes_(std::move(bytes)),
      password_(std::move(password))
{}

PDFiumDocument::OpenResult PDFiumDocument::open(std::span<const uint8_t> input,
                                                const std::optional<std::string>& password)
{
    // PDFium reads from this private copy for as long as the document is open, whatever the caller
    // does with its bytes.
    return open(std::vector<uint8_t>(input.begin(), input.end()), password);
}

PDFiumDocument::OpenResult PDFiumDocument::open(std::vector<uint8_t>&& input,
                                                const std::optional<std::string>& password)
{
    std::vector<uint8_t> bytes = std::move(input);
    const size_t size = bytes.size();
    // Empty input still gets a byte, so that the pointer is valid; PDFium is asked to read none of it
    // and says what it makes of that.
    if (bytes.empty())
        bytes.push_back(0);

    EngineLock lock;
    FPDF_DOCUMENT handle = FPDF_LoadMemDocument64(bytes.data(), size, password ? password->c_str() : nullptr);
    if (!handle) {
        // The last error is process-wide: it is read in the same hold of the lock as the load.
        const unsigned long code = FPDF_GetLastError();
        OpenFailure failure{OpenFailure::Kind::cannotOpen, code};
        if (code == FPDF_ERR_PASSWORD)
            failure.kind = password ? OpenFailure::Kind::badPassword : OpenFailure::Kind::passwordRequired;
        else if (code == FPDF_ERR_FORMAT && hasPdfHeader({bytes.data(), size}))
            failure.kind = OpenFailure::Kind::damaged;
        return {nullptr, failure};
    }
    // PDFium takes the page count from /Count, while page lookups and edits walk /Kids; a damaged file
    // where the two disagree would have pages that cannot be loaded, or pages no count reaches.
    FPDFTolva_RepairPageTree(handle);
    return {std::shared_ptr<PDFiumDocument>(new PDFiumDocument(handle, std::move(bytes), password)), {}};
}

std::shared_ptr<PDFiumDocument> PDFiumDocument::createEmpty()
{
    EngineLock lock;
    FPDF_DOCUMENT handle = FPDF_CreateNewDocument();
    if (!handle)
        return nullptr;
    return std::shared_ptr<PDFiumDocument>(new PDFiumDocument(handle, {}, std::nullopt));
}

PDFiumDocument::~PDFiumDocument()
{
    {
        EngineLock lock;
        FPDF_CloseDocument(handle_);
    }
    // bytes_ is freed after the document that reads from it is closed.
}

std::optional<std::vector<uint8_t>> PDFiumDocument::save(SaveFlags flags, size_t sizeHint) const
{
    EngineLock lock;
    return saveDocument(handle_, flags, sizeHint);
}

bool PDFiumDocument::saveHolds(std::span<const uint8_t> bytes, int pageCount) const
{
    EngineLock lock;
    // Opened as any reader opens it, without our repair: the page count is the saved tree's own.
    FPDF_DOCUMENT copy = FPDF_LoadMemDocument64(bytes.data(), bytes.size(), password_ ? password_->c_str() : nullptr);
    if (!copy)
        return false;
    bool holds = FPDF_GetPageCount(copy) == pageCount;
    // Asked without parsing any content: a save must not get slower with the page count more than
    // it has to.
    for (int i = 0; holds && i < pageCount; ++i) {
        if (FPDFTolva_PageLoads(handle_, i) && !FPDFTolva_PageLoads(copy, i))
            holds = false;
    }
    // And as Tolva opens it, with the repair: a tree whose /Count claims pages that its /Kids no
    // longer list reads right above, but would come back shorter here.
    if (holds)
        holds = FPDFTolva_RepairPageTree(copy) == pageCount;
    FPDF_CloseDocument(copy);
    return holds;
}

}  // namespace tolva
