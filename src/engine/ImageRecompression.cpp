#include "engine/ImageRecompression.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fpdf_edit.h>
#include <fpdf_tolva.h>
#include <fpdf_tolva_redact.h>
#include <zlib.h>

#include "engine/EnginePage.h"
#include "engine/JpegEncoding.h"
#include "engine/PageTransaction.h"
#include "engine/PixelImage.h"
#include "engine/SavedFileUpdate.h"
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
                                                   const CompressionSettings& settings, bool isDeep)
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
    const bool isReduced = isDeep && settings.reducesDeepImages && !isJpeg;
    if (!isOversized && (pixels <= kLargeImagePixels || isJpeg) && !isReduced)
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
// The alpha of an image object as it draws, at its own pixel size (at most kTransparencyTestPixels),
// top row first; none when it cannot be drawn. The image is drawn alone with its mask, whatever kind
// that is, and its matrix is put back right after. Lock held.
std::optional<PixelImage> alphaOf(EngineDocument& document, FPDF_PAGEOBJECT image)
{
    // PDFium draws the image at the size it is shown, which would average a few transparent pixels
    // of a large image shown small into opaque ones: it is drawn at its own pixel size instead.
    FS_MATRIX shown{};
    unsigned int width = 0, height = 0;
    if (!FPDFPageObj_GetMatrix(image, &shown) || !FPDFImageObj_GetImagePixelSize(image, &width, &height) ||
        width == 0 || height == 0)
        return std::nullopt;
    const double pixels = double(width) * double(height);
    const double scale = pixels > kTransparencyTestPixels ? std::sqrt(kTransparencyTestPixels / pixels) : 1.0;
    const FS_MATRIX own{float(std::max(1.0, std::round(width * scale))), 0, 0,
                        float(std::max(1.0, std::round(height * scale))), 0, 0};
    FPDFPageObj_SetMatrix(image, &own);
    FPDF_BITMAP bitmap = FPDFImageObj_GetRenderedBitmap(document.handle(), nullptr, image);
    FPDFPageObj_SetMatrix(image, &shown);
    if (!bitmap)
        return std::nullopt;
    std::optional<PixelImage> alpha;
    const auto* buffer = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap));
    const int w = FPDFBitmap_GetWidth(bitmap);
    const int h = FPDFBitmap_GetHeight(bitmap);
    const int stride = FPDFBitmap_GetStride(bitmap);
    if (FPDFBitmap_GetFormat(bitmap) == FPDFBitmap_BGRA && buffer && w > 0 && h > 0 && stride >= w * 4) {
        alpha = PixelImage{w, h, 1, std::vector<uint8_t>(size_t(w) * size_t(h))};
        for (int y = 0; y < h; ++y) {
            const uint8_t* in = buffer + size_t(y) * size_t(stride);
            uint8_t* out = alpha->row(y);
            for (int x = 0; x < w; ++x)
                out[x] = in[x * 4 + 3];
        }
    }
    FPDFBitmap_Destroy(bitmap);
    return alpha;
}

bool isTransparent(const PixelImage& alpha)
{
    return std::ranges::any_of(alpha.pixels, [](uint8_t a) { return a < 250; });
}

// The image's own pixels, its mask left out; none when they cannot be read. Lock held.
std::optional<PixelImage> pixelsOfImage(FPDF_PAGEOBJECT image)
{
    EngineLock::assertHeld();
    FPDF_BITMAP bitmap = FPDFImageObj_GetBitmap(image);
    if (!bitmap)
        return std::nullopt;
    std::optional<PixelImage> pixels = pixelsOf(bitmap);
    FPDFBitmap_Destroy(bitmap);
    return pixels;
}

PixelImage scaledTo(PixelImage pixels, std::pair<int, int> target)
{
    if (target.first < pixels.width || target.second < pixels.height)
        return downscaleByArea(pixels, std::min(target.first, pixels.width), std::min(target.second, pixels.height));
    return pixels;
}

// The image's pixels as a JPEG for the target size; none when they cannot be read or encoded. The
// pixels are read under the lock; with `mayLetGo` the lock is let go while they are scaled and
// encoded, which is most of the time an image takes and touches nothing of PDFium.
std::optional<std::vector<uint8_t>> jpegFor(FPDF_PAGEOBJECT image, std::pair<int, int> target, double quality,
                                            bool mayLetGo)
{
    std::optional<PixelImage> pixels = pixelsOfImage(image);
    if (!pixels)
        return std::nullopt;
    std::optional<EngineUnlock> letGo;
    if (mayLetGo)
        letGo.emplace();
    const PixelImage scaled = scaledTo(std::move(*pixels), target);
    if (!scaled.isValid())
        return std::nullopt;
    return encodeJpeg(scaled, quality);
}

// The rows of a one-byte-a-pixel image as PNG's predictors write them (Predictor 15): each row its
// type byte and the differences of the predictor that makes the smallest sum, which is what lets
// Flate shrink a mask's smooth edges to a fraction.
std::vector<uint8_t> pngPredicted(const PixelImage& gray)
{
    const size_t w = size_t(gray.width);
    std::vector<uint8_t> out;
    out.reserve((w + 1) * size_t(gray.height));
    std::vector<uint8_t> zero(w, 0), candidate(w), best(w);
    for (int y = 0; y < gray.height; ++y) {
        const uint8_t* row = gray.row(y);
        const uint8_t* up = y > 0 ? gray.row(y - 1) : zero.data();
        uint64_t bestCost = UINT64_MAX;
        uint8_t bestType = 0;
        for (uint8_t type = 0; type < 5; ++type) {
            uint64_t cost = 0;
            for (size_t x = 0; x < w; ++x) {
                const int a = x > 0 ? row[x - 1] : 0, b = up[x], c = x > 0 ? up[x - 1] : 0;
                int predicted = 0;
                switch (type) {
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: {
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: break;
                }
                candidate[x] = uint8_t(row[x] - predicted);
                cost += uint64_t(std::abs(int(int8_t(candidate[x]))));
            }
            if (cost < bestCost) {
                bestCost = cost;
                bestType = type;
                best.swap(candidate);
            }
        }
        out.push_back(bestType);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

std::optional<std::vector<uint8_t>> deflated(const std::vector<uint8_t>& bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), uLong(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;
    out.resize(size);
    return out;
}

// A masked image's new form: a JPEG of its colours and its alpha (Flate-compressed, PNG-predicted),
// both on one grid.
struct MaskedImage {
    int width = 0, height = 0;
    bool isGray = false;
    std::vector<uint8_t> jpeg;
    std::vector<uint8_t> mask;
    bool isVetoed = false;  // another use of the image wants more of it than this form keeps
};

// The masked images of a run by the object number of their image, in the order first seen.
using MaskedImages = std::map<unsigned int, MaskedImage>;

// The new form of an image with transparency; none when it cannot be made or would not be smaller.
std::optional<MaskedImage> maskedImageFor(FPDF_PAGEOBJECT image, PixelImage alpha, std::pair<int, int> target,
                                          double quality, bool mayLetGo)
{
    std::optional<PixelImage> pixels = pixelsOfImage(image);
    if (!pixels)
        return std::nullopt;
    const unsigned long storedLength = FPDFImageObj_GetImageDataRaw(image, nullptr, 0);
    std::optional<EngineUnlock> letGo;
    if (mayLetGo)
        letGo.emplace();
    // Colours and mask on one grid: the smaller of the target and what each has.
    target = {std::min({target.first, pixels->width, alpha.width}),
              std::min({target.second, pixels->height, alpha.height})};
    const PixelImage colours = scaledTo(std::move(*pixels), target);
    const PixelImage mask = scaledTo(std::move(alpha), target);
    if (!colours.isValid() || !mask.isValid() || colours.width != mask.width || colours.height != mask.height)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> jpeg = encodeJpeg(colours, quality);
    std::optional<std::vector<uint8_t>> maskData = deflated(pngPredicted(mask));
    if (!jpeg || jpeg->empty() || !maskData)
        return std::nullopt;
    // Measured against the colours alone: the old mask goes too unless another image shares it.
    if (storedLength > 0 && jpeg->size() + maskData->size() >= storedLength)
        return std::nullopt;
    return MaskedImage{colours.width, colours.height, colours.channels == 1, std::move(*jpeg), std::move(*maskData)};
}

struct RunState {
    StoredJpegs stored;
    MaskedImages* masked = nullptr;  // none: images with transparency are skipped
    bool mayLetGo = false;
};

Outcome recompressImage(EngineDocument& document, FPDF_PAGE page, FPDF_PAGEOBJECT image,
                        const CompressionSettings& settings, RunState& run)
{
    unsigned int width = 0, height = 0;
    if (!FPDFImageObj_GetImagePixelSize(image, &width, &height) || width == 0 || height == 0 ||
        width > unsigned(INT32_MAX) || height > unsigned(INT32_MAX))
        return Outcome::unchanged;
    FS_MATRIX m{};
    if (!FPDFPageObj_GetMatrix(image, &m))
        return Outcome::unchanged;
    const Size shown = ImageRecompression::shownSize({m.a, m.b, m.c, m.d, m.e, m.f});
    bool isJpeg = false, isJpx = false;
    for (const std::string& name : filterNames(image)) {
        isJpeg = isJpeg || name == "DCTDecode";
        isJpx = isJpx || name == "JPXDecode";
    }
    // Decided from the pixel size, the matrix and the filters alone, without decoding anything; only
    // an image that would stay is asked whether it has 16 bits a component.
    auto target = ImageRecompression::targetPixelSize(int(width), int(height), shown, isJpeg, settings);
    if (!target && settings.reducesDeepImages && !isJpeg && !isJpx &&
        double(width) * double(height) > ImageRecompression::kSmallImagePixels &&
        ImageRecompression::hasSixteenBitComponents(image, page))
        target = ImageRecompression::targetPixelSize(int(width), int(height), shown, isJpeg, settings, true);

    // A masked image met before: its new form serves this use only when it keeps as much of it.
    const unsigned int objectNumber =
        run.masked && !run.masked->empty() ? FPDFTolva_PageObjGetXObjectNumber(image) : 0;
    if (objectNumber != 0) {
        if (const auto found = run.masked->find(objectNumber); found != run.masked->end()) {
            MaskedImage& form = found->second;
            if (!target || target->first > form.width || target->second > form.height)
                form.isVetoed = true;
            return Outcome::unchanged;
        }
    }

    if (!target) {
        // Shown here at its full resolution: a new form made for a use elsewhere would lose detail.
        if (run.masked && FPDFTolva_ImageObjHasMask(image)) {
            if (const unsigned int number = FPDFTolva_PageObjGetXObjectNumber(image))
                run.masked->try_emplace(number, MaskedImage{.isVetoed = true});
        }
        if (isJpeg && run.stored.contains(image)) {
            // Turned by the identity the object counts as changed (setting its own matrix again
            // would not), so the page's content is written anew and names the image's new data.
            const FS_MATRIX identity{1, 0, 0, 1, 0, 0};
            FPDFPageObj_TransformF(image, &identity);
            return Outcome::alreadyRecompressed;
        }
        return Outcome::unchanged;
    }

    if (FPDFTolva_ImageObjHasMask(image)) {
        std::optional<PixelImage> alpha = alphaOf(document, image);
        if (!alpha)
            return Outcome::skippedTransparent;
        if (isTransparent(*alpha)) {
            // A stencil (its colour comes from the page) or an inline image cannot be stored so.
            FPDF_IMAGEOBJ_METADATA meta{};
            const unsigned int number = run.masked ? FPDFTolva_PageObjGetXObjectNumber(image) : 0;
            if (number == 0 || !FPDFImageObj_GetImageMetadata(image, page, &meta) ||
                meta.colorspace == FPDF_COLORSPACE_UNKNOWN)
                return Outcome::skippedTransparent;
            std::optional<MaskedImage> form =
                maskedImageFor(image, std::move(*alpha), *target, settings.quality, run.mayLetGo);
            // One that cannot be made is not tried again at the image's other uses.
            run.masked->emplace(number, form ? std::move(*form) : MaskedImage{.isVetoed = true});
            // Counted once the run knows that no other use wants more of it.
            return Outcome::unchanged;
        }
        // Opaque all over: its mask changes nothing and goes with the old data.
    }

    const std::optional<std::vector<uint8_t>> jpeg = jpegFor(image, *target, settings.quality, run.mayLetGo);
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
    run.stored.add(*jpeg);
    return Outcome::recompressed;
}

CompressionReport runCompression(EngineDocument& document, const CompressionSettings& settings,
                                 const CompressionProgress& progress, const CompressionCancelCheck& isCancelled,
                                 MaskedImages* masked)
{
    // A caller that holds the lock keeps it for the whole run. Otherwise it is held page by page,
    // and let go while each image is scaled and encoded, so that a long run of a document of the
    // caller's own does not keep the page views (or anything else) from PDFium.
    RunState run;
    run.mayLetGo = !EngineLock::isHeld();
    run.masked = masked;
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
            switch (recompressImage(document, page.handle(), object, settings, run)) {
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
    if (masked) {
        std::erase_if(*masked, [](const auto& entry) { return entry.second.isVetoed; });
        report.imagesRecompressed += int(masked->size());
    }
    if (progress)
        progress(count, count);
    return report;
}

// --- What is written into the saved file ----------------------------------------------------------

std::string_view asView(const std::vector<uint8_t>& bytes)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The saved file with an update that puts each masked image's new form over its object and its
// mask in a new object; none when the file does not take an update.
std::optional<std::vector<uint8_t>> withMaskedImages(const std::vector<uint8_t>& saved, const MaskedImages& masked)
{
    const std::optional<SavedFile> file = SavedFile::read(saved);
    if (!file)
        return std::nullopt;
    std::map<unsigned int, std::string> bodies;
    unsigned int next = file->nextNumber();
    for (const auto& [number, form] : masked) {
        const unsigned int maskNumber = next++;
        const std::string size = " /Width " + std::to_string(form.width) + " /Height " + std::to_string(form.height);
        bodies[number] = streamBody("<< /Type /XObject /Subtype /Image" + size + " /ColorSpace " +
                                        (form.isGray ? "/DeviceGray" : "/DeviceRGB") +
                                        " /BitsPerComponent 8 /Filter /DCTDecode /SMask " +
                                        std::to_string(maskNumber) + " 0 R /Length " +
                                        std::to_string(form.jpeg.size()) + " >>",
                                    asView(form.jpeg));
        bodies[maskNumber] = streamBody("<< /Type /XObject /Subtype /Image" + size +
                                            " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode"
                                            " /DecodeParms << /Predictor 15 /Colors 1 /BitsPerComponent 8 /Columns " +
                                            std::to_string(form.width) + " >> /Length " +
                                            std::to_string(form.mask.size()) + " >>",
                                        asView(form.mask));
    }
    return file->withUpdate(bodies);
}

uint64_t hashOf(std::string_view bytes, uint64_t h = 1469598103934665603ull)
{
    for (char b : bytes)
        h = (h ^ uint8_t(b)) * 1099511628211ull;  // FNV-1a
    return h;
}

// The saved file with an update that stores identical images once: every reference to an image
// whose dictionary (less its length) and data equal another's is turned to that other, which then
// serves both (an image whose mask was such a copy can become one too). None when there are no
// such images or the file does not take an update.
std::optional<std::vector<uint8_t>> withIdenticalImagesOnce(const std::vector<uint8_t>& saved)
{
    const std::optional<SavedFile> file = SavedFile::read(saved);
    if (!file)
        return std::nullopt;
    const std::vector<unsigned int> numbers = file->objectNumbers();
    std::map<unsigned int, unsigned int> to;  // a copy -> the image kept
    for (int round = 0; round < 3; ++round) {
        std::multimap<uint64_t, std::pair<unsigned int, std::string>> kept;  // by hash: number, dictionary
        bool isMerged = false;
        for (unsigned int number : numbers) {
            if (to.contains(number))
                continue;
            const std::optional<SavedFile::Object> object = file->object(number);
            if (!object || !object->stream || object->stream->empty() ||
                entryText(object->value, "Subtype") != "/Image")
                continue;
            std::optional<std::string> dictionary = withLength(object->value, 0);
            if (!dictionary)
                continue;
            if (std::optional<std::string> turned = withReferencesTurned(*dictionary, to))
                dictionary = std::move(turned);
            const uint64_t h = hashOf(*object->stream, hashOf(*dictionary));
            const auto range = kept.equal_range(h);
            const auto same = std::find_if(range.first, range.second, [&](const auto& entry) {
                return entry.second.second == *dictionary && file->object(entry.second.first)->stream == object->stream;
            });
            if (same != range.second) {
                to[number] = same->second.first;
                isMerged = true;
            } else {
                kept.emplace(h, std::pair{number, std::move(*dictionary)});
            }
        }
        if (!isMerged)
            break;
    }
    if (to.empty())
        return std::nullopt;
    std::map<unsigned int, std::string> bodies;
    for (unsigned int number : numbers) {
        if (to.contains(number))
            continue;
        const std::optional<SavedFile::Object> object = file->object(number);
        if (!object)
            continue;
        std::optional<std::string> turned = withReferencesTurned(object->value, to);
        if (!turned)
            continue;
        if (!object->stream) {
            bodies[number] = std::move(*turned);
            continue;
        }
        const std::optional<std::string> dictionary = withLength(*turned, object->stream->size());
        if (!dictionary)
            return std::nullopt;
        bodies[number] = streamBody(*dictionary, *object->stream);
    }
    return file->withUpdate(bodies);
}

// `bytes` with an update read back and saved whole: the update's objects in place of the old, what
// nothing refers to any more left out. None when the result lacks a page of `pageCount`.
std::optional<std::vector<uint8_t>> savedAgain(const std::vector<uint8_t>& bytes, int pageCount)
{
    try {
        const auto update = EngineDocument::open(bytes);
        if (update->pageCount() == pageCount)
            return update->data(EngineDocument::SaveMode::full);
    } catch (const EngineError&) {
    }
    return std::nullopt;
}

}  // namespace

bool ImageRecompression::hasTransparency(EngineDocument& document, FPDF_PAGEOBJECT image)
{
    EngineLock lock;
    // Only a mask makes an image transparent; most images have none and need no drawing.
    if (!FPDFTolva_ImageObjHasMask(image))
        return false;
    const std::optional<PixelImage> alpha = alphaOf(document, image);
    return !alpha || isTransparent(*alpha);
}

bool ImageRecompression::hasSixteenBitComponents(FPDF_PAGEOBJECT image, FPDF_PAGE page)
{
    EngineLock::assertHeld();
    unsigned int width = 0, height = 0;
    FPDF_IMAGEOBJ_METADATA meta{};
    if (!FPDFImageObj_GetImagePixelSize(image, &width, &height) || width == 0 || height == 0 ||
        !FPDFImageObj_GetImageMetadata(image, page, &meta))
        return false;
    // Only colour spaces whose components are colours (not indices, not separations) have 16 bits.
    switch (meta.colorspace) {
    case FPDF_COLORSPACE_DEVICEGRAY:
    case FPDF_COLORSPACE_DEVICERGB:
    case FPDF_COLORSPACE_DEVICECMYK:
    case FPDF_COLORSPACE_CALGRAY:
    case FPDF_COLORSPACE_CALRGB:
    case FPDF_COLORSPACE_LAB:
    case FPDF_COLORSPACE_ICCBASED: break;
    default: return false;
    }
    // Two bytes a component of 1, 3 or 4 (an image of 8 bits has 1, 3 or 4 bytes a pixel).
    const unsigned long length = FPDFImageObj_GetImageDataDecoded(image, nullptr, 0);
    const unsigned long long pixels = (unsigned long long)width * height;
    if (length == 0 || length % pixels != 0)
        return false;
    const unsigned long long bytesPerPixel = length / pixels;
    return bytesPerPixel == 2 || bytesPerPixel == 6 || bytesPerPixel == 8;
}

const char* CompressionCancelled::what() const noexcept
{
    return "The recompression was cancelled.";
}

CompressionReport compressImages(EngineDocument& document, const CompressionSettings& settings,
                                 const CompressionProgress& progress, const CompressionCancelCheck& isCancelled)
{
    return runCompression(document, settings, progress, isCancelled, nullptr);
}

CompressedData compressedData(EngineDocument& document, const CompressionSettings& settings,
                              const CompressionProgress& progress, const CompressionCancelCheck& isCancelled)
{
    MaskedImages masked;
    CompressedData result;
    bool isEncrypted = false;
    {
        EngineLock lock;
        isEncrypted = FPDF_GetSecurityHandlerRevision(document.handle()) != -1;
    }
    result.report = runCompression(document, settings, progress, isCancelled, isEncrypted ? nullptr : &masked);
    if (isCancelled && isCancelled())
        throw CompressionCancelled();
    result.bytes = document.data(EngineDocument::SaveMode::full);
    if (!masked.empty()) {
        // A file that does not take the update keeps those images as they were.
        const std::optional<std::vector<uint8_t>> written = withMaskedImages(result.bytes, masked);
        std::optional<std::vector<uint8_t>> clean = written ? savedAgain(*written, document.pageCount()) : std::nullopt;
        if (clean)
            result.bytes = std::move(*clean);
        else
            result.report.imagesRecompressed -= int(masked.size());
    }
    if (const std::optional<std::vector<uint8_t>> once = withIdenticalImagesOnce(result.bytes)) {
        if (std::optional<std::vector<uint8_t>> clean = savedAgain(*once, document.pageCount()))
            result.bytes = std::move(*clean);
    }
    return result;
}

}  // namespace tolva
