#include "engine/ImageRecompression.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fpdf_edit.h>
#include <fpdf_tolva.h>

#include "engine/EnginePage.h"
#include "engine/JpegEncoding.h"
#include "engine/PageTransaction.h"
#include "engine/PixelImage.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// The most pixels an image is drawn with to test it for transparency.
constexpr double kTransparencyTestPixels = 16'000'000;

}  // namespace

namespace ImageRecompression {

Size shownSize(const Matrix& m)
{
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

std::optional<std::pair<int, int>> targetPixelSize(int width, int height, Size shown, bool isJpeg,
                                                   const CompressionSettings& settings)
{
    if (width <= 0 || height <= 0 || !std::isfinite(shown.width) || !std::isfinite(shown.height))
        return std::nullopt;
    if (shown.width <= kMinShownSize || shown.height <= kMinShownSize)
        return std::nullopt;
    const double pixels = double(width) * double(height);
    if (pixels <= kSmallImagePixels)
        return std::nullopt;
    const double dpi = std::max(width * 72.0 / shown.width, height * 72.0 / shown.height);
    const bool isOversized = dpi > kResolutionSlack * settings.maxDPI;
    if (!isOversized && (pixels <= kLargeImagePixels || isJpeg))
        return std::nullopt;
    const double scale = std::min(settings.maxDPI / dpi, 1.0);
    if (!(scale > 0))
        return std::nullopt;
    const auto side = [scale](int n) { return static_cast<int>(std::max(1L, std::lround(n * scale))); };
    return std::pair{side(width), side(height)};
}

}  // namespace ImageRecompression

namespace {

enum class Outcome { recompressed, unchanged, skippedTransparent, alreadyRecompressed };

// The JPEGs this run stored, by length and hash. PDFium shares one image between the pages that
// draw it: once one page's copy was replaced, the others show the new data too, but their content
// still names the old image, which would then stay in the file beside the new one.
class StoredJpegs {
public:
    void add(const std::vector<uint8_t>& jpeg) { stored_.emplace(jpeg.size(), hash(jpeg)); }
    bool contains(FPDF_PAGEOBJECT image) const
    {
        if (stored_.empty())
            return false;
        const unsigned long length = FPDFImageObj_GetImageDataRaw(image, nullptr, 0);
        const auto range = stored_.equal_range(length);
        if (range.first == range.second)
            return false;
        std::vector<uint8_t> data(length);
        if (FPDFImageObj_GetImageDataRaw(image, data.data(), length) != length)
            return false;
        const uint64_t h = hash(data);
        return std::any_of(range.first, range.second, [h](const auto& entry) { return entry.second == h; });
    }

private:
    static uint64_t hash(const std::vector<uint8_t>& bytes)
    {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (uint8_t b : bytes)
            h = (h ^ b) * 1099511628211ull;
        return h;
    }
    std::multimap<size_t, uint64_t> stored_;
};

// PDFium's block reader over a JPEG held in memory.
struct JpegSource {
    const std::vector<uint8_t>& data;

    static int getBlock(void* param, unsigned long position, unsigned char* buffer, unsigned long size)
    {
        const auto* source = static_cast<const JpegSource*>(param);
        if (!source || !buffer)
            return 0;
        const size_t length = source->data.size();
        if (position > length || size > length - position)
            return 0;
        std::memcpy(buffer, source->data.data() + position, size);
        return 1;
    }
};

std::vector<std::string> filterNames(FPDF_PAGEOBJECT image)
{
    std::vector<std::string> names;
    const int count = FPDFImageObj_GetImageFilterCount(image);
    for (int i = 0; i < count; ++i) {
        const unsigned long n = FPDFImageObj_GetImageFilter(image, i, nullptr, 0);
        if (n < 2) {
            names.emplace_back();
            continue;
        }
        std::string buffer(n, '\0');
        FPDFImageObj_GetImageFilter(image, i, buffer.data(), n);
        buffer.resize(std::strlen(buffer.c_str()));
        names.push_back(validUtf8(buffer));
    }
    return names;
}

// The pixels of a PDFium bitmap in one of the layouts we know (gray, BGR, BGRx, BGRA with its
// alpha ignored); none for any other. A colour bitmap whose every pixel is neutral comes back gray,
// so that a gray image stored as RGB (an indexed or ICC-based gray, say) stays gray and shrinks more.
std::optional<PixelImage> pixelsOf(FPDF_BITMAP bitmap)
{
    const int width = FPDFBitmap_GetWidth(bitmap);
    const int height = FPDFBitmap_GetHeight(bitmap);
    const int stride = FPDFBitmap_GetStride(bitmap);
    const auto* buffer = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap));
    const int format = FPDFBitmap_GetFormat(bitmap);
    int bytesPerPixel = 0;
    switch (format) {
    case FPDFBitmap_Gray: bytesPerPixel = 1; break;
    case FPDFBitmap_BGR: bytesPerPixel = 3; break;
    case FPDFBitmap_BGRx:
    case FPDFBitmap_BGRA: bytesPerPixel = 4; break;
    default: return std::nullopt;
    }
    if (!buffer || width <= 0 || height <= 0 || stride < width * bytesPerPixel)
        return std::nullopt;

    if (bytesPerPixel == 1) {
        PixelImage gray{width, height, 1, std::vector<uint8_t>(size_t(width) * size_t(height))};
        for (int y = 0; y < height; ++y)
            std::memcpy(gray.row(y), buffer + size_t(y) * stride, size_t(width));
        return gray;
    }
    PixelImage rgb{width, height, 3, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    bool isNeutral = true;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = buffer + size_t(y) * stride;
        uint8_t* out = rgb.row(y);
        for (int x = 0; x < width; ++x, in += bytesPerPixel, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            isNeutral = isNeutral && in[0] == in[1] && in[1] == in[2];
        }
    }
    if (!isNeutral)
        return rgb;
    PixelImage gray{width, height, 1, std::vector<uint8_t>(size_t(width) * size_t(height))};
    for (size_t i = 0; i < gray.pixels.size(); ++i)
        gray.pixels[i] = rgb.pixels[i * 3];
    return gray;
}

// The image's pixels as a JPEG for the target size; none when they cannot be read or encoded. The
// pixels are read under the lock; with `mayLetGo` the lock is let go while they are scaled and
// encoded, which is most of the time an image takes and touches nothing of PDFium.
std::optional<std::vector<uint8_t>> jpegFor(FPDF_PAGEOBJECT image, std::pair<int, int> target, double quality,
                                            bool mayLetGo)
{
    EngineLock::assertHeld();
    FPDF_BITMAP bitmap = FPDFImageObj_GetBitmap(image);
    if (!bitmap)
        return std::nullopt;
    std::optional<PixelImage> pixels = pixelsOf(bitmap);
    FPDFBitmap_Destroy(bitmap);
    if (!pixels)
        return std::nullopt;
    std::optional<EngineUnlock> letGo;
    if (mayLetGo)
        letGo.emplace();
    if (target.first < pixels->width || target.second < pixels->height) {
        PixelImage scaled = downscaleByArea(*pixels, std::min(target.first, pixels->width),
                                            std::min(target.second, pixels->height));
        if (!scaled.isValid())
            return std::nullopt;
        *pixels = std::move(scaled);
    }
    return encodeJpeg(*pixels, quality);
}

Outcome recompressImage(EngineDocument& document, FPDF_PAGE page, FPDF_PAGEOBJECT image,
                        const CompressionSettings& settings, StoredJpegs& stored, bool mayLetGo)
{
    unsigned int width = 0, height = 0;
    if (!FPDFImageObj_GetImagePixelSize(image, &width, &height) || width == 0 || height == 0 ||
        width > unsigned(INT32_MAX) || height > unsigned(INT32_MAX))
        return Outcome::unchanged;
    FS_MATRIX m{};
    if (!FPDFPageObj_GetMatrix(image, &m))
        return Outcome::unchanged;
    const Size shown = ImageRecompression::shownSize({m.a, m.b, m.c, m.d, m.e, m.f});
    bool isJpeg = false;
    for (const std::string& name : filterNames(image))
        isJpeg = isJpeg || name == "DCTDecode";
    // Decided from the pixel size, the matrix and the filters alone, without decoding anything.
    const auto target = ImageRecompression::targetPixelSize(int(width), int(height), shown, isJpeg, settings);
    if (!target) {
        if (isJpeg && stored.contains(image)) {
            // Turned by the identity the object counts as changed (setting its own matrix again
            // would not), so the page's content is written anew and names the image's new data.
            const FS_MATRIX identity{1, 0, 0, 1, 0, 0};
            FPDFPageObj_TransformF(image, &identity);
            return Outcome::alreadyRecompressed;
        }
        return Outcome::unchanged;
    }
    if (ImageRecompression::hasTransparency(document, image))
        return Outcome::skippedTransparent;

    const std::optional<std::vector<uint8_t>> jpeg = jpegFor(image, *target, settings.quality, mayLetGo);
    if (!jpeg || jpeg->empty())
        return Outcome::unchanged;
    const unsigned long storedLength = FPDFImageObj_GetImageDataRaw(image, nullptr, 0);
    if (storedLength > 0 && jpeg->size() >= storedLength)
        return Outcome::unchanged;

    JpegSource source{*jpeg};
    FPDF_FILEACCESS access{};
    access.m_FileLen = static_cast<unsigned long>(jpeg->size());
    access.m_GetBlock = &JpegSource::getBlock;
    access.m_Param = &source;
    FPDF_PAGE pages[] = {page};
    if (!FPDFImageObj_LoadJpegFileInline(pages, 1, image, &access))
        return Outcome::unchanged;
    // The new image fills the unit square like the old one: the same matrix keeps its place and size.
    FPDFPageObj_SetMatrix(image, &m);
    stored.add(*jpeg);
    return Outcome::recompressed;
}

}  // namespace

bool ImageRecompression::hasTransparency(EngineDocument& document, FPDF_PAGEOBJECT image)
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
    FPDF_BITMAP bitmap = FPDFImageObj_GetRenderedBitmap(document.handle(), nullptr, image);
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

const char* CompressionCancelled::what() const noexcept
{
    return "The recompression was cancelled.";
}

CompressionReport compressImages(EngineDocument& document, const CompressionSettings& settings,
                                 const CompressionProgress& progress, const CompressionCancelCheck& isCancelled)
{
    // A caller that holds the lock keeps it for the whole run. Otherwise it is held page by page,
    // and let go while each image is scaled and encoded, so that a long run of a document of the
    // caller's own does not keep the page views (or anything else) from PDFium.
    const bool mayLetGo = !EngineLock::isHeld();
    const auto stopWhenCancelled = [&isCancelled] {
        if (isCancelled && isCancelled())
            throw CompressionCancelled();
    };
    CompressionReport report;
    const int count = document.pageCount();
    // Rewriting a page makes PDFium look at every page of the document, and a page it cannot load
    // would stop it hard: such a page fails the run here, before anything changed.
    for (int p = 0; p < count; ++p) {
        stopWhenCancelled();
        document.page(p);
    }

    StoredJpegs stored;
    for (int p = 0; p < count; ++p) {
        stopWhenCancelled();
        if (progress)
            progress(p, count);
        PageTransaction edit(document, p);
        const EnginePage& page = edit.page();
        bool isChanged = false;
        const int objects = FPDFPage_CountObjects(page.handle());
        for (int i = 0; i < objects; ++i) {
            FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), i);
            if (!object || FPDFPageObj_GetType(object) != FPDF_PAGEOBJ_IMAGE)
                continue;
            // The changes of this page so far roll back with the transaction.
            stopWhenCancelled();
            ++report.imagesSeen;
            switch (recompressImage(document, page.handle(), object, settings, stored, mayLetGo)) {
            case Outcome::recompressed:
                ++report.imagesRecompressed;
                isChanged = true;
                break;
            case Outcome::alreadyRecompressed: isChanged = true; break;
            case Outcome::skippedTransparent: ++report.imagesSkippedTransparent; break;
            case Outcome::unchanged: break;
            }
        }
        if (isChanged)
            edit.commit();
    }
    if (progress)
        progress(count, count);
    return report;
}

}  // namespace tolva
