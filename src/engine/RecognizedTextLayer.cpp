#include "engine/RecognizedTextLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <fpdf_edit.h>

#include "engine/FontService.h"
#include "engine/LineLayout.h"
#include "engine/PageTransaction.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// The share of a line's box height that becomes its font size, and where its baseline sits.
constexpr double kSizeOfHeight = 0.86;
constexpr double kBaselineOfHeight = 0.2;
// More characters than this on a page is real text, not a scan's stray marks.
constexpr size_t kMostScanCharacters = 19;
// Invisible text: neither filled nor stroked.
constexpr int kInvisibleRenderMode = 3;

// The installed font for a line Helvetica cannot show: the configuration's sans-serif face, or the
// face that shows the line's characters best.
FPDF_FONT systemFontFor(EngineDocument& document, std::string_view text, double size)
{
    FontService& fonts = FontService::shared();
    const std::optional<Font> base = fonts.preferred("sans-serif", size);
    if (!base)
        return nullptr;
    return document.loadFont(fonts.fallback(*base, utf32FromUtf8(text)));
}

FPDF_FONT standardFont(EngineDocument& document)
{
    auto& loaded = document.loadedFonts();
    if (const auto it = loaded.find(kRecognizedTextStandardFontKey); it != loaded.end())
        return it->second;
    FPDF_FONT font = FPDFText_LoadStandardFont(document.handle(), "Helvetica");
    if (font)
        loaded.emplace(kRecognizedTextStandardFontKey, font);
    return font;
}

// The text matrix of a line: stretched to its box's width, turned by its angle, its baseline
// kBaselineOfHeight of the box's height above the box's bottom edge (measured across the line),
// all in the page's space, whose visible box starts at `origin`.
Matrix lineMatrix(const RecognizedLine& line, double stretch, Point origin)
{
    const double lift = kBaselineOfHeight * line.bounds.height();
    const double x = origin.x + line.bounds.minX() - lift * std::sin(line.angle);
    const double y = origin.y + line.bounds.minY() + lift * std::cos(line.angle);
    return Matrix::scaling(stretch, 1)
        .concatenated(Matrix::rotation(line.angle))
        .concatenated(Matrix::translation(x, y));
}

}  // namespace

const std::set<char32_t>& winAnsiExtras()
{
    static const std::set<char32_t> extras{
        0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
        0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178,
    };
    return extras;
}

bool needsSystemFont(std::string_view text)
{
    const std::u32string scalars = utf32FromUtf8(text);
    return std::any_of(scalars.begin(), scalars.end(),
                       [](char32_t c) { return c > 0xFF && !winAnsiExtras().contains(c); });
}

int addRecognizedText(EngineDocument& document, const std::vector<RecognizedLine>& lines, int pageIndex)
{
    // Text already on the page (a heading over a scan, say) must not move when the page is rewritten.
    PageTransaction transaction(document, pageIndex);
    PageEdit& edit = transaction.objects();
    FPDF_FONT helvetica = standardFont(document);
    const Rect box = transaction.page().visibleBox();

    int written = 0;
    for (const RecognizedLine& line : lines) {
        const std::string_view text = Unicode::trimmingWhitespacesAndNewlines(line.text);
        if (text.empty() || !line.bounds.isFinite() || line.bounds.isNull() || !(line.bounds.width() > 1) ||
            !(line.bounds.height() > 1) || !std::isfinite(line.angle))
            continue;
        const double size = kSizeOfHeight * line.bounds.height();
        FPDF_FONT font = needsSystemFont(text) ? systemFontFor(document, text, size) : helvetica;
        if (!font)
            continue;
        FPDF_PAGEOBJECT object = edit.createText(document.handle(), font, size);
        if (!object)
            continue;
        if (!PageEdit::setText(object, text)) {
            edit.discard(object);
            continue;
        }
        const double width = LineLayout::pieceWidth(text, font, size);
        const double stretch = width > 0 ? line.bounds.width() / width : 1;
        PageEdit::setLook(object, RGBA::black(), kInvisibleRenderMode,
                          lineMatrix(line, stretch, {box.minX(), box.minY()}));
        if (edit.insert(object))
            ++written;
    }
    if (written == 0)
        return 0;
    transaction.commit();
    return written;
}

bool pageLooksScanned(EngineDocument& document, int pageIndex)
{
    EngineLock lock;
    const std::shared_ptr<EnginePage> page = document.page(pageIndex);
    const std::string text = page->text();
    if (Unicode::graphemeCount(Unicode::trimmingWhitespacesAndNewlines(text)) > kMostScanCharacters)
        return false;
    const int count = FPDFPage_CountObjects(page->handle());
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), i);
        if (object && FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_IMAGE)
            return true;
    }
    return false;
}

double RecognitionImage::rowAngle() const
{
    switch (rotation) {
    case 90:
        return std::numbers::pi / 2;
    case 180:
        return std::numbers::pi;
    case 270:
        return -std::numbers::pi / 2;
    default:
        return 0;
    }
}

std::optional<RecognitionImage> renderForRecognition(const EnginePage& page, double dpi, int maxSide, int turn)
{
    EngineLock lock;
    FPDF_PAGE handle = page.handle();
    // The page's own rotation is set aside while it is drawn (its size is then the unturned one);
    // the drawing turns it as asked instead.
    const int quarters = ((turn / 90) % 4 + 4) % 4;
    const int rotation = FPDFPage_GetRotation(handle);
    if (rotation != 0)
        FPDFPage_SetRotation(handle, 0);
    const double width = FPDF_GetPageWidthF(handle);
    const double height = FPDF_GetPageHeightF(handle);
    const auto restore = [&] {
        if (rotation != 0)
            FPDFPage_SetRotation(handle, rotation);
    };
    double scale = dpi / 72.0;
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) || !(scale > 0) ||
        maxSide < 1) {
        restore();
        return std::nullopt;
    }
    scale = std::min(scale, double(maxSide) / std::max(width, height));
    const bool sideways = quarters % 2 == 1;
    const double shownWidth = sideways ? height : width;
    const double shownHeight = sideways ? width : height;
    const int w = std::max(1, static_cast<int>(std::lround(shownWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(shownHeight * scale)));

    RecognitionImage result;
    result.image = PixelImage{w, h, 1, std::vector<uint8_t>(size_t(w) * size_t(h), 0xFF)};
    result.scaleX = w / shownWidth;
    result.scaleY = h / shownHeight;
    result.pageSize = {width, height};
    result.rotation = quarters * 90;
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(w, h, FPDFBitmap_Gray, result.image.pixels.data(), w);
    if (!bitmap) {
        restore();
        return std::nullopt;
    }
    FPDF_RenderPageBitmap(bitmap, handle, 0, 0, w, h, quarters, FPDF_ANNOT);
    FPDFBitmap_Destroy(bitmap);
    restore();
    return result;
}

}  // namespace tolva
