/*
 * Turns requests to fill, stroke, write text, place an image or place a whole page into PDFium
 * page objects, collected in the order they are drawn. Paths become path objects element by
 * element. Text is broken into lines, then each line into runs: characters of the WinAnsi set
 * become text objects in a standard font, other characters become filled glyph outlines from
 * installed fonts. The collected objects belong to the drawing until they are taken out, and those
 * not taken are destroyed with it. The engine lock must be held from construction on, since the
 * later calls reach PDFium without asserting it again.
 */
#include "pdf/PDFAppearance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <fpdf_edit.h>
#include <fpdf_tolva_annot.h>

#include "engine/FontService.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"

namespace tolva {
namespace {

// Characters that the standard fonts' WinAnsiEncoding can show.
bool isWinAnsi(char32_t c)
{
    // In these two ranges the encoding's code equals the Unicode value, so a range test is enough.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return true;
    // The characters WinAnsi places between 0x80 and 0x9F, listed by their Unicode values because
    // those differ from their codes.
    static constexpr char32_t extra[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                         0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                         0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(extra), std::end(extra), c) != std::end(extra);
}

// The standard PDF font nearest to a font: the family decides between the sans, serif and monospaced
// faces, the weight and style between their four variants.
std::string standardFontName(const QFont& font)
{
    const QString family = font.family().toLower();
    const bool bold = font.bold();
    const bool italic = font.italic();
    const bool mono = family.contains(u"courier") || family.contains(u"mono") || font.fixedPitch();
    // "sans" is ruled out first because a family such as "sans-serif" also contains "serif" and
    // would otherwise get the Times face.
    const bool serif = !family.contains(u"sans") &&
                       (family.contains(u"times") || family.contains(u"serif") || family.contains(u"roman") ||
                        family.contains(u"georgia") || family.contains(u"cambria") || family.contains(u"caladea"));
    if (mono)
        return bold ? (italic ? "Courier-BoldOblique" : "Courier-Bold") : (italic ? "Courier-Oblique" : "Courier");
    if (serif)
        return bold ? (italic ? "Times-BoldItalic" : "Times-Bold") : (italic ? "Times-Italic" : "Times-Roman");
    return bold ? (italic ? "Helvetica-BoldOblique" : "Helvetica-Bold") : (italic ? "Helvetica-Oblique" : "Helvetica");
}

double pointSize(const QFont& font)
{
    // A QFont holds either a point size or a pixel size, and the unset one reads as -1. A pixel
    // size is used as points one to one, and 12 stands in when neither is positive.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : (font.pixelSize() > 0 ? font.pixelSize() : 12);
    return std::clamp(size, 0.5, 1000.0);
}

// Decodes surrogate pairs, so that one element is one code point; measuring, line breaking and
// glyph lookup all work on single elements.
std::u32string scalars(const QString& text)
{
    std::u32string out;
    const auto units = text.toUcs4();
    out.reserve(size_t(units.size()));
    for (const uint c : units)
        out.push_back(char32_t(c));
    return out;
}

// An installed font that draws characters the standard fonts cannot show, as glyph outlines.
class OutlineFace {
public:
    explicit OutlineFace(Font font) : font_(std::move(font)) {}

    bool hasGlyph(char32_t c) const { return FontService::shared().hasGlyph(font_, c); }

    // The glyph's outline at `size` with its origin at (x, y), y upwards, added to `path` when there
    // is one; its advance.
    double glyph(char32_t c, double size, double x, double y, QPainterPath* path) const
    {
        // Without an outline nothing is added and the pen does not move.
        const auto outline = FontService::shared().glyphOutline(font_, c, size);
        if (!outline)
            return 0;
        if (path) {
            using Step = FontService::GlyphOutline::Step;
            size_t k = 0;
            // The points lie in one flat list in step order, and k runs on across steps: a move or
            // line takes one point, a quadratic curve two, a cubic three. A step that took the
            // wrong number would shift every point after it.
            const auto next = [&] {
                const Point& p = outline->points[k++];
                return QPointF(x + p.x, y + p.y);
            };
            for (const Step step : outline->steps) {
                switch (step) {
                case Step::moveTo:
                    // Contours carry no closing step of their own, so the one before is closed
                    // when the next begins, and the last after the loop.
                    path->closeSubpath();
                    path->moveTo(next());
                    break;
                case Step::lineTo:
                    path->lineTo(next());
                    break;
                case Step::quadTo: {
                    // Control points are read into locals first, because C++ leaves the evaluation
                    // order of call arguments open and two calls of next() in one list could swap
                    // the points.
                    const QPointF control = next();
                    path->quadTo(control, next());
                    break;
                }
                case Step::cubicTo: {
                    const QPointF c1 = next();
                    const QPointF c2 = next();
                    path->cubicTo(c1, c2, next());
                    break;
                }
                }
            }
            path->closeSubpath();
        }
        return outline->advance;
    }

private:
    Font font_;
};

// Copies a path into a new PDFium path object that the caller owns. Null for a path without
// elements or when PDFium makes no object. The fill rule is not carried over; the caller sets the
// draw mode.
FPDF_PAGEOBJECT newPath(const QPainterPath& path)
{
    FPDF_PAGEOBJECT object = nullptr;
    QPointF start;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!object) {
            // PDFium takes the starting point at creation, so the first element is used up here
            // and needs no separate move.
            object = FPDFPageObj_CreateNewPath(float(e.x), float(e.y));
            if (!object)
                return nullptr;
            start = QPointF(e.x, e.y);
            continue;
        }
        switch (e.type) {
        case QPainterPath::MoveToElement:
            FPDFPath_MoveTo(object, float(e.x), float(e.y));
            start = QPointF(e.x, e.y);
            break;
        case QPainterPath::LineToElement: {
            FPDFPath_LineTo(object, float(e.x), float(e.y));
            // A subpath that ends where it began is closed, so that its ends join.
            const bool lastOfSubpath = i + 1 == count || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
            // A rectangle from Qt, for instance, is one move and four lines, the last back to the
            // start. Without the close, a stroke would show two line caps at that corner in place
            // of a join.
            if (lastOfSubpath && QPointF(e.x, e.y) == start)
                FPDFPath_Close(object);
            break;
        }
        case QPainterPath::CurveToElement:
            // Qt stores a cubic as three elements: the first control point here, then the second
            // control point and the end point as data elements. All three are read at once and the
            // two data elements skipped; a curve missing its data is left out.
            if (i + 2 < path.elementCount()) {
                const auto c2 = path.elementAt(i + 1);
                const auto to = path.elementAt(i + 2);
                FPDFPath_BezierTo(object, float(e.x), float(e.y), float(c2.x), float(c2.y), float(to.x),
                                  float(to.y));
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return object;
}

unsigned int channel(double value)
{
    // Maps 0 to 1 onto 0 to 255, rounding to nearest: 0.5 gives 127.5, which becomes 128. Values
    // outside the range are clamped.
    return unsigned(std::clamp(std::lround(value * 255), 0L, 255L));
}

}  // namespace

// The fonts of one run of drawText: the standard font (loaded into the document once per
// appearance) and, on first need, installed faces for the characters it cannot show, one face for
// as many of them as it has.
struct PDFAppearance::Fonts {
    FPDF_FONT standard = nullptr;
    double size = 12;
    QFont font;
    std::vector<std::unique_ptr<OutlineFace>> faces;
    std::map<char32_t, OutlineFace*> faceOf;

    Fonts(FPDF_DOCUMENT document, const QFont& f) : size(pointSize(f)), font(f)
    {
        // May stay null when loading fails; the measuring methods then fall back on estimates from
        // the size.
        standard = FPDFText_LoadStandardFont(document, standardFontName(f).c_str());
    }
    ~Fonts()
    {
        if (standard)
            FPDFFont_Close(standard);
    }

    // The face that draws `c`: one opened already that has it, else the font service's choice for
    // it near the text box's family. Null when nothing installed has it.
    OutlineFace* outlineFor(char32_t c)
    {
        // A null entry counts as an answer too, so a character no face has is searched for only
        // once.
        if (auto it = faceOf.find(c); it != faceOf.end())
            return it->second;
        OutlineFace* chosen = nullptr;
        // Faces already open are tried first, in the order they were opened, so that neighbouring
        // characters tend to share one face.
        for (const auto& face : faces) {
            if (face->hasGlyph(c)) {
                chosen = face.get();
                break;
            }
        }
        if (!chosen) {
            FontService& service = FontService::shared();
            auto base = service.preferred(font.family().toStdString(), size);
            if (!base)
                base = service.preferred("sans-serif", size);
            if (base) {
                auto face = std::make_unique<OutlineFace>(service.fallback(*base, std::u32string(1, c)));
                // The fallback face is checked again before it is kept, since the service's choice
                // need not contain the character.
                if (face->hasGlyph(c)) {
                    // The raw pointer stays valid as the vector grows, because the vector moves
                    // the unique_ptr and not the face it owns.
                    chosen = face.get();
                    faces.push_back(std::move(face));
                }
            }
        }
        faceOf[c] = chosen;
        return chosen;
    }

    // The width by which the pen moves after `c`. Line breaking and drawing must agree on it, so
    // drawText uses the same half-size estimate for a character without a face: 6 at size 12.
    double advance(char32_t c)
    {
        if (isWinAnsi(c)) {
            float width = 0;
            if (standard && FPDFFont_GetGlyphWidth(standard, uint32_t(c), float(size), &width))
                return width;
            return size * 0.5;
        }
        if (OutlineFace* face = outlineFor(c))
            return face->glyph(c, size, 0, 0, nullptr);
        return size * 0.5;
    }

    double ascent()
    {
        float value = 0;
        if (standard && FPDFFont_GetAscent(standard, float(size), &value) && value > 0)
            return value;
        // At size 12 this estimate puts the baseline 9 below the top.
        return size * 0.75;
    }
};

// The page objects drawn so far, owned until they are handed over.
struct PDFAppearance::Drawing {
    FPDF_DOCUMENT document = nullptr;
    std::vector<FPDF_PAGEOBJECT> objects;

    ~Drawing()
    {
        // Only objects nobody has taken are still listed here; those handed over belong to the
        // taker.
        for (FPDF_PAGEOBJECT object : objects)
            FPDFPageObj_Destroy(object);
    }
    // Takes ownership. A null object is ignored, so callers may pass a failed creation straight
    // in.
    void add(FPDF_PAGEOBJECT object)
    {
        if (object)
            objects.push_back(object);
    }
};

PDFAppearance::PDFAppearance(const PDFiumDocument& document, Size size)
    : drawing_(std::make_unique<Drawing>()),
      size_{std::max(size.width, 0.0), std::max(size.height, 0.0)}
{
    EngineLock::assertHeld();
    drawing_->document = document.handle();
}

PDFAppearance::~PDFAppearance() = default;

FPDF_DOCUMENT PDFiumAccess::document(const PDFAppearance& appearance)
{
    return appearance.drawing_->document;
}

void PDFiumAccess::add(PDFAppearance& appearance, FPDF_PAGEOBJECT object)
{
    appearance.drawing_->add(object);
}

std::vector<FPDF_PAGEOBJECT> PDFiumAccess::take(PDFAppearance& appearance)
{
    // Leaves the list empty, so that the destructor does not destroy what the caller now owns.
    // Drawing may go on afterwards into the fresh list.
    return std::exchange(appearance.drawing_->objects, {});
}

void PDFAppearance::fill(const QPainterPath& path, const QColor& color, Blend blend)
{
    // Alpha 0 is the clear colour, meaning no paint, so no object is written for it.
    if (path.isEmpty() || !color.isValid() || color.alpha() == 0)
        return;
    FPDF_PAGEOBJECT object = newPath(path);
    if (!object)
        return;
    FPDFPageObj_SetFillColor(object, channel(color.redF()), channel(color.greenF()), channel(color.blueF()),
                             channel(color.alphaF()));
    // Nonzero winding applies whatever fill rule the path itself has: overlapping contours of the
    // same direction stay filled.
    FPDFPath_SetDrawMode(object, FPDF_FILLMODE_WINDING, false);
    // Multiplying darkens what lies beneath instead of covering it, so that text under the fill
    // stays readable.
    if (blend == Blend::multiply)
        FPDFPageObj_SetBlendMode(object, "Multiply");
    drawing_->add(object);
}

void PDFAppearance::stroke(const QPainterPath& path, const QColor& color, double lineWidth, bool round)
{
    // Written as a negated comparison so that a width that is not a number is refused as well.
    if (path.isEmpty() || !color.isValid() || color.alpha() == 0 || !(lineWidth > 0))
        return;
    FPDF_PAGEOBJECT object = newPath(path);
    if (!object)
        return;
    FPDFPageObj_SetStrokeColor(object, channel(color.redF()), channel(color.greenF()), channel(color.blueF()),
                               channel(color.alphaF()));
    FPDFPageObj_SetStrokeWidth(object, float(lineWidth));
    if (round) {
        FPDFPageObj_SetLineCap(object, FPDF_LINECAP_ROUND);
        FPDFPageObj_SetLineJoin(object, FPDF_LINEJOIN_ROUND);
    }
    FPDFPath_SetDrawMode(object, FPDF_FILLMODE_NONE, true);
    drawing_->add(object);
}

// Measures the text as a single line: no wrapping, and line feeds get no special treatment. The
// fonts are set up anew at each call.
double PDFAppearance::textWidth(const QString& text, const QFont& font)
{
    Fonts fonts(drawing_->document, font);
    const std::u32string chars = scalars(text);
    double width = 0;
    for (const char32_t c : chars)
        width += fonts.advance(c);
    return width;
}

double PDFAppearance::ascent(const QFont& font)
{
    Fonts fonts(drawing_->document, font);
    return fonts.ascent();
}

void PDFAppearance::drawText(const QString& text, const QFont& font, const QColor& color, const Rect& box)
{
    if (text.isEmpty() || !color.isValid() || color.alpha() == 0 || box.isNull())
        return;
    Fonts fonts(drawing_->document, font);
    const std::u32string chars = scalars(text);
    const double size = fonts.size;
    const double lineHeight = size * 1.2;
    // At least one character size wide: at size 12, a box 5 wide still breaks lines at 12.
    const double maxWidth = std::max(box.width(), size);

    // Lines: paragraphs at line feeds, broken greedily at spaces, a word longer than the line
    // broken between characters.
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    // Adds at least one line even for an empty paragraph, so blank lines keep their height: "a",
    // two line feeds and "b" give three lines.
    auto flushParagraph = [&] {
        std::u32string line;
        double lineWidth = 0;
        size_t i = 0;
        while (i < paragraph.size()) {
            // A word runs up to and including its next space, and that space counts toward the
            // fit. Further spaces in a row each become a word of their own, so none is lost.
            size_t end = i;
            while (end < paragraph.size() && paragraph[end] != U' ')
                ++end;
            if (end < paragraph.size())
                ++end;  // the space goes with its word
            std::u32string word = paragraph.substr(i, end - i);
            double wordWidth = 0;
            for (const char32_t c : word)
                wordWidth += fonts.advance(c);
            // With a limit of 100, a line at 70 and a word of 40, the line is finished and the
            // word starts the next one. The check for an empty line prevents a blank line before a
            // first word that is too wide.
            if (lineWidth + wordWidth > maxWidth && !line.empty()) {
                lines.push_back(line);
                line.clear();
                lineWidth = 0;
            }
            // The last piece of a split word stays in the open line, so the next word can follow
            // it. A single character wider than the limit still gets placed, because an empty line
            // is not broken.
            if (wordWidth > maxWidth) {
                for (const char32_t c : word) {
                    const double w = fonts.advance(c);
                    if (lineWidth + w > maxWidth && !line.empty()) {
                        lines.push_back(line);
                        line.clear();
                        lineWidth = 0;
                    }
                    line.push_back(c);
                    lineWidth += w;
                }
            } else {
                line += word;
                lineWidth += wordWidth;
            }
            i = end;
        }
        lines.push_back(line);
        paragraph.clear();
    };
    for (char32_t c : chars) {
        // Carriage returns are dropped below, so a CR LF pair makes one break, not two.
        if (c == U'\n' || c == 0x2029 || c == 0x2028) {
            flushParagraph();
        } else if (c == U'\r') {
            continue;
        } else {
            paragraph.push_back(c == U'\t' ? U' ' : c);
        }
    }
    // The last paragraph has no separator after it and is still waiting here.
    flushParagraph();

    const unsigned int r = channel(color.redF()), g = channel(color.greenF()), b = channel(color.blueF()),
                       a = channel(color.alphaF());
    // y grows upwards, so the first baseline lies one ascent below the top edge and later ones go
    // down. With the top at 100, ascent 9 and size 12, they are 91, 76.6 and so on. The bottom
    // edge is not consulted.
    double baseline = box.maxY() - fonts.ascent();
    for (const std::u32string& line : lines) {
        double x = box.minX();
        size_t i = 0;
        while (i < line.size()) {
            // A run is the longest stretch of characters of one kind, as each kind is drawn by a
            // different route.
            const bool standard = isWinAnsi(line[i]);
            size_t end = i;
            while (end < line.size() && isWinAnsi(line[end]) == standard)
                ++end;
            const std::u32string run = line.substr(i, end - i);
            if (standard) {
                // The WinAnsi characters all lie below 0x10000, so each fits one UTF-16 unit.
                // PDFium reads the string up to the terminating zero.
                std::u16string units;
                for (const char32_t c : run)
                    units.push_back(char16_t(c));
                units.push_back(0);
                if (fonts.standard) {
                    if (FPDF_PAGEOBJECT object = FPDFPageObj_CreateTextObj(drawing_->document, fonts.standard,
                                                                           float(size))) {
                        FPDFText_SetText(object, reinterpret_cast<FPDF_WIDESTRING>(units.data()));
                        FPDFPageObj_SetFillColor(object, r, g, b, a);
                        // A new text object sits at the origin; this moves it to the pen position.
                        FPDFPageObj_Transform(object, 1, 0, 0, 1, x, baseline);
                        drawing_->add(object);
                    }
                }
                // The pen moves even when no text object was made, so later runs keep their
                // places.
                for (const char32_t c : run)
                    x += fonts.advance(c);
            } else {
                QPainterPath glyphs;
                glyphs.setFillRule(Qt::WindingFill);
                for (const char32_t c : run) {
                    if (OutlineFace* face = fonts.outlineFor(c))
                        x += face->glyph(c, size, x, baseline, &glyphs);
                    else
                        x += size * 0.5;
                }
                // The whole run becomes one path object; a run without any outlines leaves the
                // path empty and adds nothing.
                fill(glyphs, color);
            }
            i = end;
        }
        baseline -= lineHeight;
    }
}

bool PDFAppearance::drawImage(const QImage& image, const Rect& into)
{
    if (image.isNull() || into.isEmpty() || !into.isFinite())
        return false;
    // PDFium's BGRA is Qt's ARGB32 on a little-endian machine; it wants the colours unpremultiplied.
    const bool hasAlpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The bitmap borrows the pixels of the converted image instead of copying them, so that image
    // must outlive it; it does, as the bitmap is destroyed a few lines on. The stride is passed
    // because Qt may pad its rows.
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(pixels.width(), pixels.height(), hasAlpha ? FPDFBitmap_BGRA : FPDFBitmap_BGRx,
                                             const_cast<uchar*>(pixels.constBits()), int(pixels.bytesPerLine()));
    if (!bitmap)
        return false;
    FPDF_PAGEOBJECT object = FPDFPageObj_NewImageObj(drawing_->document);
    const bool isSet = object && FPDFImageObj_SetBitmap(nullptr, 0, object, bitmap);
    FPDFBitmap_Destroy(bitmap);
    // The object has not joined the drawing yet, so on failure it must be destroyed here.
    if (!isSet) {
        if (object)
            FPDFPageObj_Destroy(object);
        return false;
    }
    // An image fills the unit square, its first row at the top.
    FPDFImageObj_SetMatrix(object, into.width(), 0, 0, into.height(), into.minX(), into.minY());
    drawing_->add(object);
    return true;
}

bool PDFAppearance::drawPage(const PDFPage& page, const Rect& into)
{
    const Rect media = page.bounds(PDFPage::Box::media);
    FPDF_PAGE handle = PDFiumAccess::handle(page);
    // An empty media box is refused before it becomes a divisor in the scales below.
    if (!handle || media.isEmpty() || into.isNull())
        return false;
    FPDF_PAGEOBJECT object = FPDFTolva_NewFormObjectFromPage(drawing_->document, handle);
    if (!object)
        return false;
    // The axes scale separately, so the page fills the target even if its proportions change. A
    // media box at (10, 20) of 100 by 200 put into 50 by 50 at (5, 5) gets scales 0.5 and 0.25 and
    // offsets 5 - 5 = 0 on both axes; its corner (110, 220) lands on (55, 55).
    const double sx = into.width() / media.width();
    const double sy = into.height() / media.height();
    FPDFPageObj_Transform(object, sx, 0, 0, sy, into.minX() - media.minX() * sx, into.minY() - media.minY() * sy);
    drawing_->add(object);
    return true;
}

}  // namespace tolva
