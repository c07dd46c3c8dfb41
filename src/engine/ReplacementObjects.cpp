#include "engine/ReplacementObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <fpdf_edit.h>
#include <fpdf_tolva.h>
#include <fpdf_tolva_redact.h>
#include <fpdf_transformpage.h>

#include "engine/ImageRecompression.h"
#include "engine/Unicode.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumText.h"

namespace tolva {

void BitmapDeleter::operator()(FPDF_BITMAP bitmap) const
{
    EngineLock lock;
    FPDFBitmap_Destroy(bitmap);
}

void PageObjectDeleter::operator()(FPDF_PAGEOBJECT object) const
{
    EngineLock lock;
    FPDFPageObj_Destroy(object);
}

namespace ReplacementObjects {
namespace {

// A pixel position as an int, refusing what is not finite or does not fit.
std::optional<int> pixel(double value)
{
    if (!std::isfinite(value) || value < double(std::numeric_limits<int>::min()) ||
        value > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<PixelSpan> clampedSpan(double left, double top, double right, double bottom, PixelSize size)
{
    const auto x0 = pixel(std::floor(left)), y0 = pixel(std::floor(top));
    const auto x1 = pixel(std::ceil(right)), y1 = pixel(std::ceil(bottom));
    if (!x0 || !y0 || !x1 || !y1)
        return std::nullopt;
    PixelSpan span{std::max(*x0, 0), std::max(*y0, 0), std::min(*x1, size.width), std::min(*y1, size.height)};
    if (span.left >= span.right || span.top >= span.bottom)
        return std::nullopt;
    return span;
}

}  // namespace

std::optional<PixelSize> renderPixelSize(const Rect& area, double scale)
{
    if (area.isNull() || !area.isFinite() || !std::isfinite(scale) || scale <= 0)
        return std::nullopt;
    const double width = std::ceil(area.width() * scale);
    const double height = std::ceil(area.height() * scale);
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 ||
        width * height > kMaxRenderPixels)
        return std::nullopt;
    return PixelSize{int(width), int(height)};
}

std::optional<PixelSpan> spanInRendering(const Rect& rect, const Rect& area, double scale, PixelSize size)
{
    const Rect r = rect.intersection(area);
    if (r.isNull() || !r.isFinite() || r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    return clampedSpan((r.minX() - area.minX()) * scale, (area.maxY() - r.maxY()) * scale,
                       (r.maxX() - area.minX()) * scale, (area.maxY() - r.minY()) * scale, size);
}

std::optional<PixelSpan> spanInImage(const Rect& mark, const Matrix& imageMatrix, PixelSize size)
{
    if (!imageMatrix.isInvertible() || !mark.isFinite())
        return std::nullopt;
    const Rect unit = imageMatrix.inverted().apply(mark).intersection(Rect(0, 0, 1, 1));
    if (unit.isNull() || !unit.isFinite() || unit.width() <= 0 || unit.height() <= 0)
        return std::nullopt;
    return clampedSpan(unit.minX() * size.width, (1 - unit.maxY()) * size.height, unit.maxX() * size.width,
                       (1 - unit.minY()) * size.height, size);
}

std::vector<PixelSpan> spansInImage(const Rect& mark, const Matrix& imageMatrix, PixelSize size)
{
    const std::optional<PixelSpan> bounding = spanInImage(mark, imageMatrix, size);
    if (!bounding)
        return {};
    const Matrix& m = imageMatrix;
    if ((m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0))
        return {*bounding};
    // The mark in the image's unit square is a parallelogram; a row of pixels is a band across the
    // square, and the pixels of the row that meet the mark are those whose columns meet the part of
    // the parallelogram inside the band.
    const Matrix inverse = m.inverted();
    const std::vector<Point> quad = {inverse.apply(Point{mark.minX(), mark.minY()}),
                                     inverse.apply(Point{mark.maxX(), mark.minY()}),
                                     inverse.apply(Point{mark.maxX(), mark.maxY()}),
                                     inverse.apply(Point{mark.minX(), mark.maxY()})};
    // The polygon cut to the part above (or below) the line y = `limit`.
    const auto cut = [](const std::vector<Point>& polygon, double limit, bool keepAbove) {
        std::vector<Point> out;
        const auto inside = [&](const Point& p) { return keepAbove ? p.y >= limit : p.y <= limit; };
        for (size_t k = 0; k < polygon.size(); ++k) {
            const Point& from = polygon[k];
            const Point& to = polygon[(k + 1) % polygon.size()];
            if (inside(from))
                out.push_back(from);
            if (inside(from) != inside(to)) {
                const double t = (limit - from.y) / (to.y - from.y);
                out.push_back({from.x + t * (to.x - from.x), limit});
            }
        }
        return out;
    };
    std::vector<PixelSpan> spans;
    for (int row = bounding->top; row < bounding->bottom; ++row) {
        const double top = 1 - double(row) / size.height, bottom = 1 - double(row + 1) / size.height;
        const std::vector<Point> part = cut(cut(quad, bottom, true), top, false);
        if (part.empty())
            continue;
        double left = part.front().x, right = part.front().x;
        for (const Point& p : part) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        if (!std::isfinite(left) || !std::isfinite(right)) {
            // Corners beyond reach of the numbers: the whole row, as black too much is safe.
            spans.push_back({bounding->left, row, bounding->right, row + 1});
            continue;
        }
        // In floating point first: a nearly flat matrix puts the corners far away.
        const int first = int(std::clamp(std::floor(left * size.width), double(bounding->left), double(bounding->right)));
        const int last = int(std::clamp(std::ceil(right * size.width), double(bounding->left), double(bounding->right)));
        if (first < last)
            spans.push_back({first, row, last, row + 1});
    }
    return spans;
}

double transparentImageScale(unsigned pixelWidth, double shownWidth)
{
    const double pixels = pixelWidth == 0 ? 1.0 : double(pixelWidth);
    const double width = std::isfinite(shownWidth) ? std::max(shownWidth, 1.0) : 1.0;
    return std::clamp(pixels / width, kMinImageScale, kMaxImageScale);
}

}  // namespace ReplacementObjects

namespace {

using namespace ReplacementObjects;

FS_MATRIX fsMatrix(const Matrix& m)
{
    return {float(m.a), float(m.b), float(m.c), float(m.d), float(m.e), float(m.f)};
}

std::optional<Matrix> matrixOf(FPDF_PAGEOBJECT object)
{
    FS_MATRIX m{};
    if (!FPDFPageObj_GetMatrix(object, &m))
        return std::nullopt;
    return Matrix{m.a, m.b, m.c, m.d, m.e, m.f};
}

Rect boundsOf(FPDF_PAGEOBJECT object)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
        return Rect::null();
    return Rect::fromEdges(left, bottom, right, top);
}

bool isPatternPainted(EngineDocument& document, FPDF_PAGEOBJECT object)
{
    bool isPattern = false;
    for (FPDF_BITMAP marker : {FPDFPageObj_GetRenderedFillPattern(document.handle(), object),
                               FPDFPageObj_GetRenderedStrokePattern(document.handle(), object)}) {
        if (marker) {
            isPattern = true;
            FPDFBitmap_Destroy(marker);
        }
    }
    return isPattern;
}

// The character the font is asked to write for a glyph, or 0 when it cannot write it. The text
// page reports a hyphen that ends a line as U+0002; the font wrote one of the hyphens.
char32_t writableCharacter(FPDF_FONT font, char32_t character)
{
    if (character == char32_t(PDFiumText::kLineEndHyphen)) {
        for (char32_t hyphen : {U'-', U'\u00AD', U'\u2010', U'\u2011'}) {
            if (FPDFTolva_FontCanEncode(font, hyphen))
                return hyphen;
        }
        return 0;
    }
    return FPDFTolva_FontCanEncode(font, character) ? character : 0;
}

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(char16_t(c));
    } else {
        c -= 0x10000;
        out.push_back(char16_t(0xD800 + (c >> 10)));
        out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    }
}

// Copies what makes text look as it does, beyond its font, size and matrix: its clip, opacity,
// blend and line state, colours and render mode.
void copyLook(FPDF_PAGEOBJECT from, FPDF_PAGEOBJECT to)
{
    FPDFTolva_PageObjCopyGraphicsState(from, to);
    unsigned int r = 0, g = 0, b = 0, a = 0;
    if (FPDFPageObj_GetFillColor(from, &r, &g, &b, &a))
        FPDFPageObj_SetFillColor(to, r, g, b, a);
    if (FPDFPageObj_GetStrokeColor(from, &r, &g, &b, &a))
        FPDFPageObj_SetStrokeColor(to, r, g, b, a);
    const FPDF_TEXT_RENDERMODE mode = FPDFTextObj_GetTextRenderMode(from);
    if (mode != FPDF_TEXTRENDERMODE_UNKNOWN)
        FPDFTextObj_SetTextRenderMode(to, mode);
}

// Scopes that change the page only for one rendering.
class UnrotatedPage {
public:
    explicit UnrotatedPage(FPDF_PAGE page) : page_(page), rotation_(FPDFPage_GetRotation(page))
    {
        if (rotation_ != 0)
            FPDFPage_SetRotation(page_, 0);
    }
    ~UnrotatedPage()
    {
        if (rotation_ != 0)
            FPDFPage_SetRotation(page_, rotation_);
    }
    UnrotatedPage(const UnrotatedPage&) = delete;
    UnrotatedPage& operator=(const UnrotatedPage&) = delete;

private:
    FPDF_PAGE page_;
    int rotation_;
};

// Every object of the page hidden but `shown`, and inside each of the groups around it (outermost
// first) every object but the next group or `shown`.
class OthersHidden {
public:
    OthersHidden(FPDF_PAGE page, std::span<const FPDF_PAGEOBJECT> groups, FPDF_PAGEOBJECT shown)
    {
        hideAllBut(FPDFPage_CountObjects(page), [&](int i) { return FPDFPage_GetObject(page, i); },
                   groups.empty() ? shown : groups.front());
        for (size_t level = 0; level < groups.size(); ++level) {
            FPDF_PAGEOBJECT group = groups[level];
            hideAllBut(FPDFFormObj_CountObjects(group),
                       [&](int i) { return FPDFFormObj_GetObject(group, static_cast<unsigned long>(i)); },
                       level + 1 < groups.size() ? groups[level + 1] : shown);
        }
    }
    ~OthersHidden()
    {
        for (FPDF_PAGEOBJECT object : hidden_)
            FPDFPageObj_SetIsActive(object, 1);
    }
    OthersHidden(const OthersHidden&) = delete;
    OthersHidden& operator=(const OthersHidden&) = delete;

private:
    template <typename ObjectAt>
    void hideAllBut(int count, ObjectAt objectAt, FPDF_PAGEOBJECT kept)
    {
        for (int i = 0; i < count; ++i) {
            FPDF_PAGEOBJECT object = objectAt(i);
            if (!object || object == kept)
                continue;
            FPDF_BOOL active = 1;
            if (!FPDFPageObj_GetIsActive(object, &active))
                active = 1;
            if (active && FPDFPageObj_SetIsActive(object, 0))
                hidden_.push_back(object);
        }
    }

    std::vector<FPDF_PAGEOBJECT> hidden_;
};

// Sets `bitmap` as the picture of a new image object placed over `area`; nothing on failure.
OwnedPageObject imageOver(EngineDocument& document, EnginePage& page, FPDF_BITMAP bitmap, const Matrix& placement)
{
    OwnedPageObject image(FPDFPageObj_NewImageObj(document.handle()));
    if (!image)
        return {};
    FPDF_PAGE pages[] = {page.handle()};
    if (!FPDFImageObj_SetBitmap(pages, 1, image.get(), bitmap))
        return {};
    const FS_MATRIX m = fsMatrix(placement);
    if (!FPDFPageObj_SetMatrix(image.get(), &m))
        return {};
    return image;
}

Matrix placementOver(const Rect& area)
{
    return {area.width(), 0, 0, area.height(), area.minX(), area.minY()};
}

// A placement in page space as the place's own space gives it.
Matrix placedIn(const Matrix& onPage, const ObjectPlace& place)
{
    return place.groups.empty() ? onPage : onPage.concatenated(place.toPage.inverted());
}

// Paints the spans black in an image's own pixels, whatever layout PDFium gave them (gray, BGR,
// BGRx, BGRA). False for a layout we do not know.
bool paintBlack(FPDF_BITMAP bitmap, const std::vector<PixelSpan>& spans)
{
    int bytesPerPixel = 0;
    switch (FPDFBitmap_GetFormat(bitmap)) {
    case FPDFBitmap_Gray: bytesPerPixel = 1; break;
    case FPDFBitmap_BGR: bytesPerPixel = 3; break;
    case FPDFBitmap_BGRx:
    case FPDFBitmap_BGRA: bytesPerPixel = 4; break;
    default: return false;
    }
    auto* buffer = static_cast<uint8_t*>(FPDFBitmap_GetBuffer(bitmap));
    const int stride = FPDFBitmap_GetStride(bitmap);
    if (!buffer || stride < FPDFBitmap_GetWidth(bitmap) * bytesPerPixel)
        return false;
    for (const PixelSpan& span : spans) {
        for (int y = span.top; y < span.bottom; ++y) {
            uint8_t* row = buffer + size_t(y) * size_t(stride);
            for (int x = span.left; x < span.right; ++x) {
                uint8_t* p = row + size_t(x) * size_t(bytesPerPixel);
                std::memset(p, 0, size_t(std::min(bytesPerPixel, 3)));
                if (bytesPerPixel == 4)
                    p[3] = 0xFF;
            }
        }
    }
    return true;
}

OwnedPageObject clearOpaqueImage(EngineDocument& document, EnginePage& page, FPDF_PAGEOBJECT image,
                                 std::span<const Rect> marks, const Matrix& toPage)
{
    const std::optional<Matrix> matrix = matrixOf(image);
    unsigned int width = 0, height = 0;
    if (!matrix || !FPDFImageObj_GetImagePixelSize(image, &width, &height) || width == 0 || height == 0 ||
        double(width) * double(height) > kMaxImagePixels)
        return {};
    OwnedBitmap bitmap(FPDFImageObj_GetBitmap(image));
    if (!bitmap)
        return {};
    const PixelSize size{FPDFBitmap_GetWidth(bitmap.get()), FPDFBitmap_GetHeight(bitmap.get())};
    if (size.width <= 0 || size.height <= 0)
        return {};
    std::vector<PixelSpan> spans;
    const Matrix onPage = matrix->concatenated(toPage);
    for (const Rect& mark : marks) {
        const std::vector<PixelSpan> under = spansInImage(mark, onPage, size);
        spans.insert(spans.end(), under.begin(), under.end());
    }
    if (!paintBlack(bitmap.get(), spans))
        return {};
    // The same pixels in the same place, cut and blended as before: a picture cropped by a clip
    // must not show what the clip hid.
    OwnedPageObject cleared = imageOver(document, page, bitmap.get(), *matrix);
    if (cleared)
        FPDFTolva_PageObjCopyGraphicsState(image, cleared.get());
    return cleared;
}

OwnedPageObject clearTransparentImage(EngineDocument& document, EnginePage& page, FPDF_PAGEOBJECT image,
                                      std::span<const Rect> marks, const Rect& bounds, const ObjectPlace& place)
{
    unsigned int width = 0, height = 0;
    FPDFImageObj_GetImagePixelSize(image, &width, &height);
    const double scale = transparentImageScale(width, bounds.width());
    OwnedBitmap bitmap = renderObjectAlone(page, image, bounds, scale, place.groups);
    if (!bitmap)
        return {};
    std::vector<Rect> inside;
    for (const Rect& mark : marks)
        inside.push_back(mark.intersection(bounds));
    clearRectsInBitmap(inside, bitmap.get(), bounds, scale, kOpaqueBlack);
    return imageOver(document, page, bitmap.get(), placedIn(placementOver(bounds), place));
}

}  // namespace

namespace {

// What a rebuilt object writes: its content (codes or UTF-16 text) and where each written
// character goes.
struct TextContent {
    std::vector<uint32_t> codes;
    std::u16string text;
    OriginList written;  // one origin per code or character written
    OriginList origins;  // one per character as the text page counts them
};

// The codes the run's characters came from. A code the text page read as several characters (a
// ligature) is written once. None when a character's code does not map to a character.
std::optional<TextContent> contentFromCodes(std::span<const Glyph> run)
{
    TextContent content;
    for (const Glyph& glyph : run) {
        if (!glyph.isMapped)
            return std::nullopt;
        content.origins.push_back(glyph.origin);
        const bool isSameCode = !content.codes.empty() && content.codes.back() == glyph.code &&
                                std::hypot(glyph.origin.x - content.written.back().x,
                                           glyph.origin.y - content.written.back().y) < 1e-3;
        if (isSameCode)
            continue;
        content.codes.push_back(glyph.code);
        content.written.push_back(glyph.origin);
    }
    return content;
}

// The run's characters through the font's encoding; none when the font cannot write one of them.
std::optional<TextContent> contentFromCharacters(FPDF_FONT font, std::span<const Glyph> run)
{
    TextContent content;
    for (const Glyph& glyph : run) {
        // Characters that share an origin came from one code (a ligature) whose code is unknown:
        // written one by one they would pile up.
        if (!content.written.empty() && std::hypot(glyph.origin.x - content.written.back().x,
                                                   glyph.origin.y - content.written.back().y) < 1e-3)
            return std::nullopt;
        const char32_t written = writableCharacter(font, glyph.character);
        if (written == 0) {
            // The gap of a space the font cannot write stays without it; any other character
            // sends the run to rasterisation.
            if (Unicode::isWhiteSpace(glyph.character))
                continue;
            return std::nullopt;
        }
        appendUtf16(content.text, written);
        content.written.push_back(glyph.origin);
    }
    content.origins = content.written;
    return content;
}

// Whether characters placed at `offsets` along the baseline of `matrix` land where they were: they
// do not when they were not on one baseline (vertical writing, characters set apart up or down),
// which positions along the line cannot say.
bool isOnBaseline(const Matrix& matrix, const std::vector<float>& offsets, const OriginList& origins)
{
    for (size_t k = 1; k < origins.size(); ++k) {
        const Point placed = matrix.apply(Point{offsets[k - 1], 0});
        if (!(std::hypot(placed.x - origins[k].x, placed.y - origins[k].y) <= kMaxGlyphShift))
            return false;
    }
    return true;
}

}  // namespace

std::optional<RebuiltText> rebuildTextObject(EngineDocument& document, FPDF_PAGEOBJECT textObject,
                                             std::span<const Glyph> pageRun, const ObjectPlace& place)
{
    EngineLock lock;
    FPDF_FONT font = FPDFTextObj_GetFont(textObject);
    if (!font || pageRun.empty() || isPatternPainted(document, textObject))
        return std::nullopt;
    // Inside a group the object's matrix is in the group's space, and so must the origins be.
    std::vector<Glyph> ownRun;
    if (!place.groups.empty()) {
        if (!place.toPage.isInvertible())
            return std::nullopt;
        const Matrix toOwn = place.toPage.inverted();
        for (Glyph glyph : pageRun) {
            glyph.origin = toOwn.apply(glyph.origin);
            ownRun.push_back(glyph);
        }
    }
    const std::span<const Glyph> run = place.groups.empty() ? pageRun : std::span<const Glyph>(ownRun);
    const bool hasCodes = std::ranges::all_of(run, [](const Glyph& g) { return g.code != Glyph::kNoCode; });
    std::optional<TextContent> content = hasCodes ? contentFromCodes(run) : contentFromCharacters(font, run);
    if (!content || content->written.empty())
        return std::nullopt;

    std::optional<Matrix> matrix = matrixOf(textObject);
    float size = 0;
    if (!matrix || !FPDFTextObj_GetFontSize(textObject, &size))
        return std::nullopt;
    // Positions are offsets from the first character, which sits at the object's origin: a run that
    // starts inside the old object starts its own object at its first glyph.
    matrix->e = content->written.front().x;
    matrix->f = content->written.front().y;
    std::optional<std::vector<float>> offsets;
    if (content->written.size() > 1) {
        offsets = LayoutRepair::positionOffsets(*matrix, content->written);
        if (!offsets || !isOnBaseline(*matrix, *offsets, content->written))
            return std::nullopt;
    } else if (!matrix->isFinite()) {
        return std::nullopt;
    }

    OwnedPageObject made(FPDFPageObj_CreateTextObj(document.handle(), font, size));
    if (!made)
        return std::nullopt;
    bool isSet = false;
    if (hasCodes) {
        isSet = FPDFText_SetCharcodes(made.get(), content->codes.data(), content->codes.size());
    } else {
        std::vector<unsigned short> units(content->text.begin(), content->text.end());
        units.push_back(0);
        isSet = FPDFText_SetText(made.get(), units.data());
    }
    if (!isSet)
        return std::nullopt;
    const FS_MATRIX m = fsMatrix(*matrix);
    FPDFPageObj_SetMatrix(made.get(), &m);
    copyLook(textObject, made.get());
    if (offsets && !FPDFText_SetPositions(made.get(), offsets->data(), offsets->size()))
        return std::nullopt;
    return RebuiltText{std::move(made), std::move(content->origins)};
}

OwnedPageObject rasterizeTextRun(EngineDocument& document, EnginePage& page, FPDF_PAGEOBJECT textObject,
                                 std::span<const Rect> runBoxes, std::span<const Rect> coveredBoxes,
                                 const ObjectPlace& place)
{
    EngineLock lock;
    Rect area = Rect::null();
    for (const Rect& box : runBoxes)
        area = area.united(box);
    area = area.insetBy(-kRunMargin, -kRunMargin);
    if (area.isNull() || !area.isFinite() || area.width() <= 0 || area.height() <= 0)
        return {};
    OwnedBitmap bitmap = renderObjectAlone(page, textObject, area, kTextScale, place.groups);
    if (!bitmap)
        return {};
    std::vector<Rect> cutOuts;
    for (const Rect& box : coveredBoxes)
        cutOuts.push_back(box.insetBy(-kCutOutGrowth, -kCutOutGrowth));
    clearRectsInBitmap(cutOuts, bitmap.get(), area, kTextScale, kTransparent);
    return imageOver(document, page, bitmap.get(), placedIn(placementOver(area), place));
}

OwnedPageObject clearImageUnderMarks(EngineDocument& document, EnginePage& page, FPDF_PAGEOBJECT image,
                                     std::span<const Rect> marks, const ObjectPlace& place)
{
    EngineLock lock;
    if (!place.groups.empty() && !place.toPage.isInvertible())
        return {};
    const Matrix toPage = place.groups.empty() ? Matrix::identity() : place.toPage;
    const Rect bounds = toPage.apply(boundsOf(image));
    if (!std::ranges::any_of(marks, [&](const Rect& mark) { return mark.intersects(bounds); }))
        return {};
    if (ImageRecompression::hasTransparency(document, image))
        return clearTransparentImage(document, page, image, marks, bounds, place);
    return clearOpaqueImage(document, page, image, marks, toPage);
}

OwnedBitmap renderObjectAlone(EnginePage& page, FPDF_PAGEOBJECT object, const Rect& area, double scale,
                              std::span<const FPDF_PAGEOBJECT> groups)
{
    EngineLock lock;
    const std::optional<PixelSize> size = renderPixelSize(area, scale);
    if (!size)
        return {};
    OwnedBitmap bitmap(FPDFBitmap_Create(size->width, size->height, 1));
    if (!bitmap)
        return {};
    FPDFBitmap_FillRect(bitmap.get(), 0, 0, size->width, size->height, kTransparent);

    const UnrotatedPage unrotated(page.handle());
    const OthersHidden hidden(page.handle(), groups, object);
    // Where PDFium puts the page's top-left corner (its crop box met with its media box): asked of
    // PDFium itself, so that the picture lands exactly where the page draws the object.
    double left = 0, top = 0;
    if (!FPDF_DeviceToPage(page.handle(), 0, 0, 1000, 1000, 0, 0, 0, &left, &top))
        return {};
    const FS_MATRIX matrix = fsMatrix({scale, 0, 0, scale, -(area.minX() - left) * scale, -(top - area.maxY()) * scale});
    const FS_RECTF clip{0, 0, float(size->width), float(size->height)};
    FPDF_RenderPageBitmapWithMatrix(bitmap.get(), page.handle(), &matrix, &clip, 0);
    return bitmap;
}

void clearRectsInBitmap(std::span<const Rect> rects, FPDF_BITMAP bitmap, const Rect& area, double scale,
                        uint32_t argb)
{
    EngineLock lock;
    const PixelSize size{FPDFBitmap_GetWidth(bitmap), FPDFBitmap_GetHeight(bitmap)};
    for (const Rect& rect : rects) {
        if (const auto span = spanInRendering(rect, area, scale, size))
            FPDFBitmap_FillRect(bitmap, span->left, span->top, span->right - span->left, span->bottom - span->top,
                                argb);
    }
}

}  // namespace tolva
