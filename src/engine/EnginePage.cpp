/*
 * Reads one loaded page through PDFium: its size and boxes, its text and text objects, the colours
 * of its objects, and a rendering into memory. Public reads that call PDFium take the engine lock
 * themselves and may call each other, as the lock nests. Text comes from a temporary text page,
 * opened and closed within a single call, while object handles belong to the page itself. Objects
 * are identified by their index in the page's object list, which ties text objects, origins and
 * styles together.
 */
#include "engine/EnginePage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <fpdf_edit.h>
#include <fpdf_transformpage.h>
#include <fpdf_tolva.h>

#include "engine/ObjectTexts.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumString.h"

namespace tolva {
namespace {

// PDFium gives edges, Rect takes a corner and a size: left 10 and right 30 become x 10 and width
// 20. The edges are widened to double before subtracting, so the size is not rounded to float.
Rect boundsOf(FPDF_PAGEOBJECT object)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top);
    return Rect(left, bottom, double(right) - double(left), double(top) - double(bottom));
}

// A NUL-terminated UTF-8 name read through PDFium's ask-for-length-then-fill convention.
template <typename Getter>
std::string readName(Getter get)
{
    return validUtf8(PDFiumString::bytes(get));
}

// The character origins of every text object of `page`, read from its text page; the text objects
// listed without origins when there is no text page. Lock held.
OriginSnapshot originsOf(FPDF_PAGE page, FPDF_TEXTPAGE textPage)
{
    OriginSnapshot snapshot;
    // Maps an object to its slot in the snapshot, which is not its page index: with an image at 0
    // and a text at 1, the text has slot 0 and carries index 1.
    std::unordered_map<FPDF_PAGEOBJECT, size_t> entryOf;
    const int count = FPDFPage_CountObjects(page);
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page, i);
        if (object && FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_TEXT) {
            entryOf[object] = snapshot.size();
            snapshot.push_back({i, {}});
        }
    }
    if (!textPage)
        return snapshot;
    const int chars = FPDFText_CountChars(textPage);
    for (int c = 0; c < chars; ++c) {
        // Generated spaces and line breaks are the text page's own and belong to no object.
        if (FPDFText_IsGenerated(textPage, c) != 0)
            continue;
        // The map holds just the text objects listed directly on the page, so a character drawn by
        // an object nested in a form is not found and is left out.
        const auto it = entryOf.find(FPDFText_GetTextObject(textPage, c));
        if (it == entryOf.end())
            continue;
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage, c, &x, &y);
        snapshot[it->second].origins.push_back({x, y});
    }
    return snapshot;
}

}  // namespace

EnginePage::EnginePage(std::shared_ptr<EngineDocument> document, FPDF_PAGE handle, int index)
    : document_(std::move(document)), handle_(handle), index_(index)
{
}

// The inner block ends the lock before the members are destroyed. The page is closed inside it,
// while document_ still keeps its document open.
EnginePage::~EnginePage()
{
    {
        EngineLock lock;
        FPDF_ClosePage(handle_);
    }
    // document_ is dropped after the lock is released and may close the document in turn.
}

Size EnginePage::size() const
{
    EngineLock lock;
    return {FPDF_GetPageWidthF(handle_), FPDF_GetPageHeightF(handle_)};
}

// Tries the crop box, then the media box, and falls back to a box at the origin with the page's
// size when PDFium reports neither.
Rect EnginePage::visibleBox() const
{
    EngineLock lock;  // normally already held by the caller; the lock nests
    float left = 0, bottom = 0, right = 0, top = 0;
    if (FPDFPage_GetCropBox(handle_, &left, &bottom, &right, &top) ||
        FPDFPage_GetMediaBox(handle_, &left, &bottom, &right, &top)) {
        return Rect::fromEdges(left, bottom, right, top);
    }
    const Size s = size();
    return Rect(0, 0, s.width, s.height);
}

int EnginePage::objectCount() const
{
    EngineLock lock;
    return FPDFPage_CountObjects(handle_);
}

std::string EnginePage::text() const
{
    EngineLock lock;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(handle_);
    if (!textPage)
        return {};
    std::string result;
    const int n = FPDFText_CountChars(textPage);
    if (n >= 1) {
        // One unit more than the characters, for the terminator. The count written includes it: 5
        // plain characters need 6 units, 6 are reported, and 5 are converted. The max keeps a
        // report of 0 from turning into a huge length.
        std::u16string buffer(static_cast<size_t>(n) + 1, u'\0');
        const int written = FPDFText_GetText(textPage, 0, n, reinterpret_cast<unsigned short*>(buffer.data()));
        result = utf8FromUtf16(buffer.data(), static_cast<size_t>(std::max(written - 1, 0)));
    }
    FPDFText_ClosePage(textPage);
    return result;
}

std::string EnginePage::fontBaseName(FPDF_FONT font)
{
    if (!font)
        return {};
    return readName([font](char* b, size_t n) { return FPDFFont_GetBaseFontName(font, b, n); });
}

// Combines what the text page gave for an object (text, advanceEnd, innerTab) with what PDFium
// tells of the object itself. The caller holds the lock.
TextObject EnginePage::readTextObject(FPDF_PAGEOBJECT object, ObjectText text, int objectIndex)
{
    TextObject t;
    t.objectIndex = objectIndex;
    t.text = std::move(text.text);
    t.advanceEnd = text.advanceEnd;
    t.innerTab = text.innerTab;
    t.bounds = boundsOf(object);

    FS_MATRIX m{};
    FPDFPageObj_GetMatrix(object, &m);
    t.matrix = {m.a, m.b, m.c, m.d, m.e, m.f};
    float fontSize = 0;
    FPDFTextObj_GetFontSize(object, &fontSize);
    t.fontSize = fontSize;

    // Stays 0 for an object without a font, which is then not italic.
    int angle = 0;
    if (FPDF_FONT font = FPDFTextObj_GetFont(object)) {
        t.fontName = fontBaseName(font);
        t.familyName = readName([font](char* b, size_t n) { return FPDFFont_GetFamilyName(font, b, n); });
        FPDFFont_GetItalicAngle(font, &angle);
        // PDFium answers -1 on failure, so a plain truth test would count a failure as embedded.
        t.isEmbedded = FPDFFont_GetIsEmbedded(font) == 1;
        t.weight = TextObject::weightFromNameAndFlags(t.fontName, FPDFFont_GetFlags(font), FPDFFont_GetWeight(font));
    } else {
        t.weight = 400;
    }

    unsigned int r = 0, g = 0, b = 0, a = 255;
    if (FPDFPageObj_GetFillColor(object, &r, &g, &b, &a))
        t.fillColor = {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
    else
        t.fillColor = RGBA::black();

    t.renderMode = FPDFTextObj_GetTextRenderMode(object);
    t.isItalic = angle != 0;
    return t;
}

std::vector<TextObject> EnginePage::textObjects() const
{
    OriginSnapshot unused;
    return textObjects(unused);
}

// Fills origins and the result in one pass over a single text page. Both list the page's text
// objects in page order, so entry k of one matches entry k of the other. Without a text page the
// result is empty, while origins still lists the objects, with no points.
std::vector<TextObject> EnginePage::textObjects(OriginSnapshot& origins) const
{
    EngineLock lock;
    std::vector<TextObject> result;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(handle_);
    origins = originsOf(handle_, textPage);
    if (!textPage)
        return result;
    // The texts are copied out before the text page closes. Their keys are page objects, which
    // outlive it.
    std::unordered_map<FPDF_PAGEOBJECT, ObjectText> texts = objectTexts(textPage);
    FPDFText_ClosePage(textPage);
    const int count = FPDFPage_CountObjects(handle_);
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(handle_, i);
        if (!object || FPDFPageObj_GetType(object) != FPDF_PAGEOBJ_TEXT)
            continue;
        const auto text = texts.find(object);
        // A text object without characters on the text page still gets an entry, with a default
        // ObjectText, which keeps the result in step with origins.
        result.push_back(readTextObject(object, text != texts.end() ? std::move(text->second) : ObjectText(), i));
    }
    return result;
}

// Pixel sizes are rounded after scaling: a page of 612 x 792 at scale 2 gives 1224 x 1584 pixels,
// with rows of 4896 bytes. None when the size is unusable or too large, or PDFium makes no bitmap.
std::optional<EngineImage> EnginePage::render(double scale) const
{
    EngineLock lock;
    const double w = std::round(double(FPDF_GetPageWidthF(handle_)) * scale);
    const double h = std::round(double(FPDF_GetPageHeightF(handle_)) * scale);
    // A hostile page box must not exhaust memory or overflow: the size is checked in double first.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0)
        return std::nullopt;
    if (w > kMaxRenderSide || h > kMaxRenderSide || w * h > double(kMaxRenderPixels))
        return std::nullopt;
    // PDFium draws straight into the image's own pixels, opaque white to begin with: no copy of
    // them, and nothing of PDFium's to release should allocating them fail.
    EngineImage image;
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.bytesPerRow = image.width * 4;
    image.pixels.assign(static_cast<size_t>(image.bytesPerRow) * static_cast<size_t>(image.height), 0xFF);
    FPDF_BITMAP bitmap =
        FPDFBitmap_CreateEx(image.width, image.height, FPDFBitmap_BGRA, image.pixels.data(), image.bytesPerRow);
    if (!bitmap)
        return std::nullopt;
    FPDF_RenderPageBitmap(bitmap, handle_, 0, 0, image.width, image.height, 0, FPDF_ANNOT | FPDF_LCD_TEXT);
    // Frees just PDFium's wrapper; the pixels were supplied from outside and stay with the image.
    FPDFBitmap_Destroy(bitmap);
    return image;
}

// None when there is no object at the index. A fill or stroke painted with a pattern has no single
// colour, so it is left unset rather than given a misleading one.
std::optional<ObjectStyle> EnginePage::objectStyle(int index) const
{
    EngineLock lock;
    FPDF_PAGEOBJECT object = FPDFPage_GetObject(handle_, index);
    if (!object)
        return std::nullopt;
    ObjectStyle style;
    style.bounds = boundsOf(object);

    FPDF_DOCUMENT doc = document_->handle();
    // PDFium is asked to render the patterns merely to learn whether there are any. The bitmaps
    // belong to the caller, so the answers are noted before both are destroyed.
    FPDF_BITMAP fillPattern = FPDFPageObj_GetRenderedFillPattern(doc, object);
    FPDF_BITMAP strokePattern = FPDFPageObj_GetRenderedStrokePattern(doc, object);
    const bool fillIsPattern = fillPattern != nullptr;
    const bool strokeIsPattern = strokePattern != nullptr;
    if (fillPattern)
        FPDFBitmap_Destroy(fillPattern);
    if (strokePattern)
        FPDFBitmap_Destroy(strokePattern);

    style.type = FPDFPageObj_GetType(object);
    unsigned int r = 0, g = 0, b = 0, a = 0;
    if (!fillIsPattern && FPDFPageObj_GetFillColor(object, &r, &g, &b, &a))
        style.fill = RGBA{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
    r = g = b = a = 0;
    if (!strokeIsPattern && FPDFPageObj_GetStrokeColor(object, &r, &g, &b, &a))
        style.stroke = RGBA{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
    return style;
}

// Slot i describes object i; an object that cannot be read keeps an empty slot, so later ones do
// not shift.
std::vector<std::optional<ObjectStyle>> EnginePage::objectStyles() const
{
    EngineLock lock;
    std::vector<std::optional<ObjectStyle>> styles;
    const int count = FPDFPage_CountObjects(handle_);
    // PDFium reports a failed count as -1, which would become an enormous size here.
    styles.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        styles.push_back(objectStyle(i));
    return styles;
}

// Gives the same snapshot as textObjects, without reading texts and fonts. originsOf accepts a
// null text page, so only the closing needs a check.
OriginSnapshot EnginePage::characterOrigins() const
{
    EngineLock lock;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(handle_);
    OriginSnapshot snapshot = originsOf(handle_, textPage);
    if (textPage)
        FPDFText_ClosePage(textPage);
    return snapshot;
}

}  // namespace tolva
