#include "engine/EngineDocument.h"

#include <algorithm>
#include <cmath>

#include <fpdf_edit.h>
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

}  // namespace

EngineDocument::EngineDocument(std::shared_ptr<PDFiumDocument> pdfium)
    : pdfium_(std::move(pdfium))
{
}

std::shared_ptr<EngineDocument> EngineDocument::open(std::span<const uint8_t> input,
                                                     const std::optional<std::string>& password)
{
    PDFiumDocument::OpenResult opened = PDFiumDocument::open(input, password);
    if (!opened.document) {
        switch (opened.failure.kind) {
        case PDFiumDocument::OpenFailure::Kind::passwordRequired:
            throw EngineError::passwordRequired();
        case PDFiumDocument::OpenFailure::Kind::badPassword:
            throw EngineError::badPassword();
        case PDFiumDocument::OpenFailure::Kind::damaged:
        case PDFiumDocument::OpenFailure::Kind::cannotOpen:
            break;
        }
        throw EngineError::cannotOpen(static_cast<long>(opened.failure.code));
    }
    return std::shared_ptr<EngineDocument>(new EngineDocument(std::move(opened.document)));
}

EngineDocument::~EngineDocument()
{
    EngineLock lock;
    for (auto& [name, font] : loadedFonts_)
        FPDFFont_Close(font);
    // The document itself closes after its fonts, with pdfium_, and frees its bytes after that.
}

int EngineDocument::pageCount() const
{
    EngineLock lock;
    return FPDF_GetPageCount(handle());
}

std::shared_ptr<EnginePage> EngineDocument::page(int index)
{
    EngineLock lock;
    if (index < 0 || index >= FPDF_GetPageCount(handle()))
        throw EngineError::pageOutOfRange(index);
    FPDF_PAGE page = FPDF_LoadPage(handle(), index);
    if (!page)
        throw EngineError::pageOutOfRange(index);
    return std::make_shared<EnginePage>(shared_from_this(), page, index);
}

std::vector<uint8_t> EngineDocument::data(SaveMode mode)
{
    std::optional<std::vector<uint8_t>> saved = pdfium_->save(saveFlags(mode));
    if (!saved)
        throw EngineError::saveFailed();
    return std::move(*saved);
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
    FPDF_BITMAP bitmap = FPDFImageObj_GetRenderedBitmap(handle(), nullptr, image);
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
