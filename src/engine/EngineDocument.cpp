#include "engine/EngineDocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include <fpdf_edit.h>
#include <fpdf_save.h>
#include <fpdf_text.h>
#include <fpdf_tolva.h>

#include "engine/EnginePage.h"
#include "engine/FontCharacters.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// The most pixels an image is drawn with to test it for transparency.
constexpr double kTransparencyTestPixels = 16'000'000;

// PDFium's write record with the writer of this save behind it; PDFium hands the record back to
// every WriteBlock call.
struct WriteRecord {
    FPDF_FILEWRITE base;
    DataWriter* writer;
};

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

EngineDocument::EngineDocument(FPDF_DOCUMENT handle, std::unique_ptr<uint8_t[]> bytes)
    : handle_(handle), bytes_(std::move(bytes))
{
}

std::shared_ptr<EngineDocument> EngineDocument::open(std::span<const uint8_t> input,
                                                     const std::optional<std::string>& password)
{
    // PDFium reads from this buffer for as long as the document is open. An empty input still gets
    // one byte so that the pointer is valid.
    auto buffer = std::make_unique<uint8_t[]>(input.empty() ? 1 : input.size());
    if (!input.empty())
        std::memcpy(buffer.get(), input.data(), input.size());

    FPDF_DOCUMENT handle = nullptr;
    unsigned long error = 0;
    {
        EngineLock lock;
        handle = FPDF_LoadMemDocument64(buffer.get(), input.size(), password ? password->c_str() : nullptr);
        // The last error is process-wide: read it before anyone else can load.
        if (!handle)
            error = FPDF_GetLastError();
    }
    if (!handle) {
        if (error == FPDF_ERR_PASSWORD)
            throw password ? EngineError::badPassword() : EngineError::passwordRequired();
        throw EngineError::cannotOpen(static_cast<long>(error));
    }
    return std::shared_ptr<EngineDocument>(new EngineDocument(handle, std::move(buffer)));
}

EngineDocument::~EngineDocument()
{
    {
        EngineLock lock;
        for (auto& [name, font] : loadedFonts_)
            FPDFFont_Close(font);
        FPDF_CloseDocument(handle_);
    }
    // bytes_ is freed after the document that reads from it is closed.
}

int EngineDocument::pageCount() const
{
    EngineLock lock;
    return FPDF_GetPageCount(handle_);
}

std::shared_ptr<EnginePage> EngineDocument::page(int index)
{
    EngineLock lock;
    if (index < 0 || index >= FPDF_GetPageCount(handle_))
        throw EngineError::pageOutOfRange(index);
    FPDF_PAGE page = FPDF_LoadPage(handle_, index);
    if (!page)
        throw EngineError::pageOutOfRange(index);
    return std::make_shared<EnginePage>(shared_from_this(), page, index);
}

std::vector<uint8_t> EngineDocument::data(SaveMode mode)
{
    EngineLock lock;
    DataWriter writer;
    auto record = std::make_unique<WriteRecord>();
    record->base.version = 1;
    record->base.WriteBlock = &DataWriter::writeBlock;
    record->writer = &writer;
    const FPDF_BOOL ok = FPDF_SaveAsCopy(handle_, &record->base, saveFlags(mode));
    record.reset();
    if (!ok)
        throw EngineError::saveFailed();
    return std::move(writer.data);
}

bool EngineDocument::imageHasTransparency(FPDF_PAGEOBJECT image) const
{
    EngineLock lock;
    // Only a mask makes an image transparent; most images have none and need no drawing.
    if (!FPDFTolva_ImageObjHasMask(image))
        return false;
    // PDFium draws the image at the size it is shown, which would average a few transparent pixels
    // of a large image shown small into opaque ones: it is drawn at its own pixel size instead (at
    // most kTransparencyTestPixels), and its matrix is put back right after.
    FS_MATRIX shown{};
    unsigned int width = 0, height = 0;
    if (!FPDFPageObj_GetMatrix(image, &shown) || !FPDFImageObj_GetImagePixelSize(image, &width, &height) ||
        width == 0 || height == 0)
        return true;
    const double pixels = double(width) * double(height);
    const double scale = pixels > kTransparencyTestPixels ? std::sqrt(kTransparencyTestPixels / pixels) : 1.0;
    const FS_MATRIX own{float(std::max(1.0, std::round(width * scale))), 0, 0,
                        float(std::max(1.0, std::round(height * scale))), 0, 0};
    FPDFPageObj_SetMatrix(image, &own);
    FPDF_BITMAP bitmap = FPDFImageObj_GetRenderedBitmap(handle_, nullptr, image);
    FPDFPageObj_SetMatrix(image, &shown);
    if (!bitmap)
        return true;
    bool transparent = false;
    const auto* buffer = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap));
    if (FPDFBitmap_GetFormat(bitmap) == FPDFBitmap_BGRA && buffer) {
        const int width = FPDFBitmap_GetWidth(bitmap);
        const int height = FPDFBitmap_GetHeight(bitmap);
        const int stride = FPDFBitmap_GetStride(bitmap);
        for (int y = 0; y < height && !transparent; ++y) {
            const uint8_t* row = buffer + static_cast<size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                if (row[x * 4 + 3] < 250) {
                    transparent = true;
                    break;
                }
            }
        }
    }
    FPDFBitmap_Destroy(bitmap);
    return transparent;
}

CharactersByFont EngineDocument::charactersByFont()
{
    // Page by page; a page that cannot be loaded is skipped, not the whole table lost.
    FontCharacterCache cache;
    return cache.table(*this, 0);
}

}  // namespace tolva
