/*
 * Reads and edits one annotation that lives as an object in a PDF document and is addressed by its
 * object number. Reading takes the engine lock, finds the document through currentStore() and
 * parses the stored entry; change() wraps a write, then redraws the appearance and tells the page.
 * Points of lines, quadrilaterals and ink are stored in page space but handed out relative to the
 * bounds' minimum corner, so moving the bounds must move them too. Methods that hold the lock call
 * others that take it again, so the lock has to be recursive. Without a page, an annotation is
 * marked stale instead of being redrawn.
 */
#include "pdf/PDFAnnotation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QRegularExpression>

#include <fpdf_tolva_annot.h>
#include <fpdf_tolva_texts.h>

#include "pdf/PDFAppearance.h"
#include "pdf/PDFDate.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFAnnotationDrawing.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumString.h"

namespace tolva {
namespace {

// Coordinate arrays of (x, y) pairs in page space, moved with the bounds.
constexpr const char* kPointArrays[] = {"QuadPoints", "L", "Vertices", "CL"};

// Searched in both directions: iconType() goes from name to value, setIconType() from value to
// name.
constexpr std::array<std::pair<PDFAnnotation::IconType, const char*>, 7> kIconNames{{
    {PDFAnnotation::IconType::comment, "Comment"},
    {PDFAnnotation::IconType::key, "Key"},
    {PDFAnnotation::IconType::note, "Note"},
    {PDFAnnotation::IconType::help, "Help"},
    {PDFAnnotation::IconType::newParagraph, "NewParagraph"},
    {PDFAnnotation::IconType::paragraph, "Paragraph"},
    {PDFAnnotation::IconType::insert, "Insert"},
}};

// The conventional resource names of the standard fonts in a default appearance string.
constexpr std::array<std::pair<const char*, const char*>, 3> kFontResourceNames{{
    {"Helv", "Helvetica"},
    {"TiRo", "Times"},
    {"Cour", "Courier"},
}};

// The handle of an annotation's document; null for an annotation without one. Lock held.
FPDF_DOCUMENT handleOf(PDFiumDocument* store)
{
    return store ? store->handle() : nullptr;
}

bool isPdfName(const QString& name)
{
    // Accepts 1 to 127 printable ASCII characters without spaces or PDF delimiters, so toLatin1()
    // loses nothing on an accepted name. "Approved" passes, "Top Secret" fails on its space.
    if (name.isEmpty() || name.size() > 127)
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u >= 0x7F || QStringView(u"/#()<>[]{}%").contains(c))
            return false;
    }
    return true;
}

std::vector<float> readNumbers(FPDF_DOCUMENT doc, uint32_t number, const char* path)
{
    // The first call has no buffer and asks for the count alone; the second fills a vector of
    // exactly that size.
    const unsigned long count = FPDFTolva_GetAnnotNumbers(doc, number, path, nullptr, 0);
    std::vector<float> values(count);
    if (count)
        FPDFTolva_GetAnnotNumbers(doc, number, path, values.data(), count);
    return values;
}

void writeNumbers(FPDF_DOCUMENT doc, uint32_t number, const char* path, const std::vector<float>& values)
{
    FPDFTolva_SetAnnotNumbers(doc, number, path, values.data(), values.size());
}

QString readString(FPDF_DOCUMENT doc, uint32_t number, const char* path)
{
    return qstring(PDFiumString::utf16([&](auto buffer, unsigned long length) {
        return FPDFTolva_GetAnnotString(doc, number, path, buffer, length);
    }));
}

void writeString(FPDF_DOCUMENT doc, uint32_t number, const char* path, const QString& text)
{
    FPDFTolva_SetAnnotString(doc, number, path, reinterpret_cast<FPDF_WIDESTRING>(text.utf16()));
}

// A null string removes the entry, as readString answers a missing one.
void writeStringOrRemove(FPDF_DOCUMENT doc, uint32_t number, const char* path, const QString& text)
{
    if (text.isNull())
        FPDFTolva_RemoveAnnotValue(doc, number, path);
    else
        writeString(doc, number, path, text);
}

QByteArray readName(FPDF_DOCUMENT doc, uint32_t number, const char* path)
{
    return qbytes(PDFiumString::bytes(
        [&](auto buffer, unsigned long length) { return FPDFTolva_GetAnnotName(doc, number, path, buffer, length); }));
}

std::optional<double> readNumber(FPDF_DOCUMENT doc, uint32_t number, const char* path)
{
    float value = 0;
    // NaN and infinity count as missing, so callers can clamp the result or fall back without
    // checking it again.
    if (!FPDFTolva_GetAnnotNumber(doc, number, path, &value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The strokes of an ink annotation (/InkList, in page space), every point moved by `offset`.
std::vector<std::vector<Point>> readStrokes(FPDF_DOCUMENT doc, uint32_t number, const Point& offset)
{
    std::vector<std::vector<Point>> strokes;
    const unsigned long count = FPDFTolva_GetAnnotArrayCount(doc, number, "InkList");
    for (unsigned long s = 0; s < count; ++s) {
        const unsigned long n = FPDFTolva_GetAnnotNumbersAt(doc, number, "InkList", s, nullptr, 0);
        std::vector<float> values(n);
        if (n)
            FPDFTolva_GetAnnotNumbersAt(doc, number, "InkList", s, values.data(), n);
        std::vector<Point> stroke;
        // Takes values in pairs and drops an odd one at the end: five numbers give two points. A
        // stroke without a full pair stays in the list as an empty one, which keeps the positions
        // of the others.
        for (size_t i = 0; i + 1 < values.size(); i += 2)
            stroke.push_back({values[i] + offset.x, values[i + 1] + offset.y});
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

// Writes the strokes as the /InkList, every point moved by `offset` into page space.
void writeStrokes(FPDF_DOCUMENT doc, uint32_t number, const std::vector<std::vector<Point>>& strokes,
                  const Point& offset)
{
    std::vector<float> values;
    std::vector<unsigned long> counts;
    for (const auto& stroke : strokes) {
        for (const Point& p : stroke) {
            values.push_back(float(p.x + offset.x));
            values.push_back(float(p.y + offset.y));
        }
        // Counts are in numbers, not points: strokes of two and one points give six values and the
        // counts 4 and 2.
        counts.push_back(stroke.size() * 2);
    }
    FPDFTolva_SetAnnotNumberArrays(doc, number, "InkList", values.data(), counts.data(), counts.size());
}

QColor colorFromComponents(const std::vector<float>& c, double alpha)
{
    // Maps NaN and infinity to 0 before clamping, as clamping NaN would leave it NaN.
    auto unit = [](double v) { return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0); };
    alpha = unit(alpha);
    // The number of components picks the colour space: 1 is grey, 3 is RGB, 4 is CMYK. Any other
    // number, an empty array included, means no colour and gives transparent.
    switch (c.size()) {
    case 1:
        return QColor::fromRgbF(float(unit(c[0])), float(unit(c[0])), float(unit(c[0])), float(alpha));
    case 3:
        return QColor::fromRgbF(float(unit(c[0])), float(unit(c[1])), float(unit(c[2])), float(alpha));
    case 4: {
        // Black scales down what the inks leave: 0 1 1 0 gives (1, 0, 0), red, and 0 1 1 0.5 gives
        // (0.5, 0, 0).
        const double k = unit(c[3]);
        return QColor::fromRgbF(float((1 - unit(c[0])) * (1 - k)), float((1 - unit(c[1])) * (1 - k)),
                                float((1 - unit(c[2])) * (1 - k)), float(alpha));
    }
    default:
        return QColor(Qt::transparent);
    }
}

// The parts of a default appearance string that matter here: the font resource and size, and the
// non-stroking colour.
struct DefaultAppearance {
    QByteArray fontName;
    double fontSize = 0;
    bool hasFont = false;
    std::optional<QColor> color;
};

DefaultAppearance parseDefaultAppearance(const QString& da)
{
    // Reads the string as operands followed by their operator. "/Helv 12 Tf 0 g" sets the last
    // name to Helv, collects 12, takes both at Tf, then collects 0 and makes black at g. A later
    // font or colour operator replaces an earlier one.
    DefaultAppearance result;
    const QStringList tokens = da.simplified().split(u' ', Qt::SkipEmptyParts);
    std::vector<double> operands;
    QString lastName;
    for (const QString& token : tokens) {
        if (token.startsWith(u'/')) {
            lastName = token.mid(1);
            operands.clear();
            continue;
        }
        bool isNumber = false;
        const double value = token.toDouble(&isNumber);
        if (isNumber) {
            operands.push_back(value);
            continue;
        }
        // Counts are checked before the operands are used, so an operator with too few of them is
        // skipped. Surplus operands are ignored from the front, as the nearest ones belong to the
        // operator.
        if (token == u"Tf" && !operands.empty()) {
            result.hasFont = true;
            result.fontName = lastName.toLatin1();
            result.fontSize = operands.back();
        } else if (token == u"g" && operands.size() >= 1) {
            result.color = colorFromComponents({float(operands.back())}, 1);
        } else if (token == u"rg" && operands.size() >= 3) {
            const size_t n = operands.size();
            result.color = colorFromComponents({float(operands[n - 3]), float(operands[n - 2]), float(operands[n - 1])}, 1);
        } else if (token == u"k" && operands.size() >= 4) {
            const size_t n = operands.size();
            result.color = colorFromComponents(
                {float(operands[n - 4]), float(operands[n - 3]), float(operands[n - 2]), float(operands[n - 1])}, 1);
        }
        // An operator uses up its operands, unknown operators too; otherwise their numbers would
        // leak into the next one.
        operands.clear();
    }
    return result;
}

QString number(double value)
{
    // Fixed notation with four decimals, then trailing zeros go: 12.5 becomes "12.5000" and then
    // "12.5". The loop stops once the point is gone, so 100 does not shrink to 1. A tiny negative
    // value ends as "-0" and is written as "0".
    QString text = QString::number(value, 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString colorOperator(const QColor& color)
{
    return number(color.redF()) + u' ' + number(color.greenF()) + u' ' + number(color.blueF()) + QStringLiteral(" rg");
}

QByteArray fontResourceName(const QString& family)
{
    // The order of the tests matters. "DejaVu Sans Mono" must meet "mono" before "sans", and
    // "sans-serif" contains "serif", so the serif test first rules out "sans".
    const QString lower = family.toLower();
    if (lower.contains(u"courier") || lower.contains(u"mono"))
        return "Cour";
    if (!lower.contains(u"sans") && (lower.contains(u"times") || lower.contains(u"serif")))
        return "TiRo";
    if (lower.contains(u"helvetica") || lower.contains(u"arial") || lower.contains(u"sans") || lower.isEmpty())
        return "Helv";
    // Other families keep their own name without the characters a PDF name cannot hold plainly:
    // "My Font" becomes "MyFont". A family with nothing left, such as one written wholly in
    // non-Latin letters, falls back to Helv.
    QByteArray name;
    for (const QChar c : family) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringView(u"/#()<>[]{}%").contains(c))
            name += char(c.unicode());
    }
    return name.isEmpty() ? QByteArray("Helv") : name;
}

// The font family, size and style of a /DS default style string ("font: italic bold 14pt Helvetica").
struct DefaultStyle {
    QString family;
    double size = 0;
    bool bold = false;
    bool italic = false;
};

std::optional<DefaultStyle> parseDefaultStyle(const QString& ds)
{
    for (const QString& declaration : ds.split(u';', Qt::SkipEmptyParts)) {
        // Just the shorthand "font" counts; "font-family" or "color" is passed over, and so is a
        // shorthand without a size in points.
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0 || declaration.left(colon).trimmed().toLower() != u"font")
            continue;
        DefaultStyle style;
        const QString value = declaration.mid(colon + 1).trimmed();
        static const QRegularExpression sizePattern(QStringLiteral("([0-9.]+)\\s*pt"));
        const auto size = sizePattern.match(value);
        if (!size.hasMatch())
            continue;
        style.size = size.captured(1).toDouble();
        // The size splits the value: style words are looked for before it and the family is taken
        // after it, so a family with "Bold" in its name does not turn on bold.
        const QString before = value.left(size.capturedStart()).toLower();
        style.bold = before.contains(u"bold");
        style.italic = before.contains(u"italic") || before.contains(u"oblique");
        // For "14pt/16pt Arial, sans-serif" the rest is "/16pt Arial, sans-serif"; the line height
        // goes first, then everything after the first comma, which leaves "Arial".
        QString family = value.mid(size.capturedEnd()).trimmed();
        if (family.startsWith(u'/'))  // "14pt/16pt Family": a line height
            family = family.mid(family.indexOf(u' ') + 1).trimmed();
        family.remove(u'"');
        family.remove(u'\'');
        style.family = family.section(u',', 0, 0).trimmed();
        return style;
    }
    return std::nullopt;
}

QString defaultStyle(const QFont& font, const QColor& color)
{
    // Builds a form that parseDefaultStyle() reads back, such as: font: italic 14pt "Georgia";
    // color: #ff0000. Style words come before the size because the parser looks for them there.
    QString style = QStringLiteral("font: ");
    if (font.italic())
        style += QStringLiteral("italic ");
    if (font.bold())
        style += QStringLiteral("bold ");
    // Qt gives a point size of -1 for a font sized in pixels, so such a font is written as 12.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    style += number(size) + QStringLiteral("pt \"") + font.family() + QStringLiteral("\"; color: ") +
             color.name(QColor::HexRgb);
    return style;
}

// Writes the text font and colour: the default appearance string (/DA) with the standard font
// resource nearest to the family, and the default style (/DS), which keeps the family itself.
void writeFontAndColor(FPDF_DOCUMENT doc, uint32_t objectNumber, const QFont& font, const QColor& color)
{
    // Must use the same fallback as defaultStyle(), or the two entries would disagree on the size.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    const QString da = u'/' + QString::fromLatin1(fontResourceName(font.family())) + u' ' + number(size) +
                       QStringLiteral(" Tf ") + colorOperator(color);
    writeString(doc, objectNumber, "DA", da);
    writeString(doc, objectNumber, "DS", defaultStyle(font, color));
}

bool isDrawnType(const QString& type)
{
    // Annotations of these subtypes are redrawn even when they came with the document; see
    // drawsItsAppearance().
    static const QStringList types = {PDFAnnotation::highlightType, PDFAnnotation::underlineType,
                                      PDFAnnotation::strikeOutType, PDFAnnotation::inkType,
                                      PDFAnnotation::squareType,    PDFAnnotation::circleType,
                                      PDFAnnotation::lineType,      PDFAnnotation::textType,
                                      PDFAnnotation::freeTextType};
    return types.contains(type);
}

// The polylines that a path is written as: one per subpath, curves flattened.
std::vector<std::vector<Point>> strokesOf(const QPainterPath& path)
{
    std::vector<std::vector<Point>> strokes;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        std::vector<Point> stroke;
        for (const QPointF& p : polygon)
            stroke.push_back({p.x(), p.y()});
        if (!stroke.empty())
            strokes.push_back(std::move(stroke));
    }
    // Qt leaves out a subpath of a single point, so a path with nothing but a moveTo gives no
    // polygon. It is kept as a stroke of one point: moveTo(5, 5) yields one stroke holding (5, 5).
    if (strokes.empty() && path.elementCount() > 0) {
        const auto e = path.elementAt(0);
        strokes.push_back({{e.x, e.y}});
    }
    return strokes;
}

bool sameStroke(const std::vector<Point>& a, const std::vector<Point>& b)
{
    // Compares point by point, in order, so the same line drawn backwards is a different stroke.
    // The tolerance of 0.01 absorbs the rounding of coordinates stored as float and shifted by the
    // bounds.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].x - b[i].x) > 0.01 || std::abs(a[i].y - b[i].y) > 0.01)
            return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<PDFAnnotation> PDFAnnotation::create(const Rect& bounds, const QString& type)
{
    // Bad input is refused before any document is made. The test after construction catches the
    // engine's own failures, so callers get a usable annotation or null.
    if (!isPdfName(type) || !bounds.isFinite())
        return nullptr;
    std::shared_ptr<PDFAnnotation> annotation(new PDFAnnotation(bounds, type));
    return annotation->isValid() ? annotation : nullptr;
}

PDFAnnotation::PDFAnnotation(const Rect& bounds, const QString& type)
{
    if (!isPdfName(type) || !bounds.isFinite())
        return;
    // Taken before the document is created, as the engine calls below all need it.
    EngineLock lock;
    store_ = PDFiumDocument::createEmpty();
    if (!store_)
        return;
    // Object number 0 means failure. The store is dropped again, which makes isValid() false.
    objectNumber_ = FPDFTolva_NewAnnot(store_->handle(), type.toLatin1().constData());
    if (!objectNumber_) {
        store_.reset();
        return;
    }
    isMadeHere_ = true;
    isAppearanceStale_ = true;
    FPDF_DOCUMENT doc = store_->handle();
    // Standardized so that a rectangle given with negative width or height is still written as
    // minimum corner, then maximum corner.
    const Rect r = bounds.standardized();
    const float l = float(r.minX()), b = float(r.minY()), rt = float(r.maxX()), t = float(r.maxY());
    writeNumbers(doc, objectNumber_, "Rect", {l, b, rt, t});
    // The entries a reader requires of these subtypes, until the owner sets its own.
    if (type == QLatin1String(lineType))
        writeNumbers(doc, objectNumber_, "L", {l, b, l, b});
    else if (type == QLatin1String(inkType))
        FPDFTolva_SetAnnotNumberArrays(doc, objectNumber_, "InkList", nullptr, nullptr, 0);
    else if (type == QLatin1String(highlightType) || type == QLatin1String(underlineType) ||
             type == QLatin1String(strikeOutType))
        writeNumbers(doc, objectNumber_, "QuadPoints", {l, t, rt, t, l, b, rt, b});
}

// Binds to an object already in the document and writes nothing. The page is held weakly, so the
// annotation does not keep it alive.
PDFAnnotation::PDFAnnotation(Bound, std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber,
                             const std::shared_ptr<PDFPage>& page)
    : store_(std::move(store)), objectNumber_(objectNumber), page_(page)
{
}

// The store is released by hand because members are destroyed after the body, when the local lock
// is already gone.
PDFAnnotation::~PDFAnnotation()
{
    EngineLock lock;
    // The document may close with the last annotation that held it.
    store_.reset();
}

bool PDFAnnotation::isValid() const
{
    return store_ && objectNumber_;
}

uint32_t PDFAnnotation::objectNumber() const
{
    EngineLock lock;
    return objectNumber_;
}

PDFiumDocument* PDFAnnotation::currentStore() const
{
    // Returns the document the annotation belongs to now. While the page lives, its store replaces
    // the remembered one, so an annotation added to a page or moved with it follows along. Once
    // the page is gone the last store stays in use. The caller must hold the lock, and should ask
    // again after anything that could change the page.
    EngineLock::assertHeld();
    if (auto page = page_.lock())
        store_ = PDFiumAccess::store(*page);
    return store_.get();
}

std::shared_ptr<PDFPage> PDFAnnotation::page() const
{
    EngineLock lock;
    return page_.lock();
}

QString PDFAnnotation::type() const
{
    EngineLock lock;
    return QString::fromLatin1(readName(handleOf(currentStore()), objectNumber_, "Subtype"));
}

bool PDFAnnotation::drawsItsAppearance() const
{
    // Annotations made here have no other source for their look. One that came with a document and
    // has a subtype outside the drawn list keeps the appearance it brought.
    return isMadeHere_ || isDrawnType(type());
}

// Common path of the setters: one lock spans the write, the redraw and the notice to the page, so
// no other thread sees a new value with an old picture. Without a document nothing is written and
// nobody is told. Write callbacks may call getters, which see the state before or between their
// own writes.
template <class Write>
void PDFAnnotation::change(Write&& write)
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    if (!doc)
        return;
    write(doc);
    didChange();
    // refreshAppearance() returns early for annotations it does not draw, so the page is told here
    // as well.
    if (const auto page = page_.lock())
        page->appearanceDidChange();
}

void PDFAnnotation::didChange()
{
    // Drawing needs a page. Without one the work is noted as due, and several edits in a row cost
    // no drawing.
    if (page_.lock())
        refreshAppearance();
    else
        isAppearanceStale_ = true;
}

Rect PDFAnnotation::bounds() const
{
    EngineLock lock;
    const auto r = readNumbers(handleOf(currentStore()), objectNumber_, "Rect");
    // A missing or malformed rectangle reads as an empty one at the origin, so relative points
    // then equal their page coordinates.
    if (r.size() != 4)
        return Rect(0, 0, 0, 0);
    const Rect rect = Rect::fromEdges(r[0], r[1], r[2], r[3]);
    return rect.isFinite() ? rect : Rect(0, 0, 0, 0);
}

// Moves the annotation's points along with its rectangle. Going from (10, 10) to (15, 10) adds 5
// to every stored x, so the points relative to the bounds keep their values. A resize does not
// scale them; they follow the minimum corner.
void PDFAnnotation::setBounds(const Rect& bounds)
{
    if (!bounds.isFinite())
        return;
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    if (!doc)
        return;
    // Read before the rectangle is overwritten, as both the shift and the test for a plain move
    // need the old one.
    const Rect old = this->bounds();
    const Rect r = bounds.standardized();
    shiftGeometry(r.minX() - old.minX(), r.minY() - old.minY());
    writeNumbers(doc, objectNumber_, "Rect", {float(r.minX()), float(r.minY()), float(r.maxX()), float(r.maxY())});
    if (const auto page = page_.lock())
        page->appearanceDidChange();
    // The appearance is drawn relative to the bounds and mapped onto them by every reader: a move
    // alone leaves it right (and a drag does not copy a stamp's picture at every step).
    const bool moveOnly = std::abs(r.width() - old.width()) < 1e-4 && std::abs(r.height() - old.height()) < 1e-4;
    // The shortcut needs an existing appearance stream; without one there is nothing to map onto
    // the new bounds, so it is drawn now.
    if (moveOnly && FPDFTolva_GetAnnotValueType(doc, objectNumber_, "AP/N") == FPDF_OBJECT_STREAM)
        return;
    didChange();
}

// Takes no lock itself: currentStore() asserts that the caller holds it.
void PDFAnnotation::shiftGeometry(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    for (const char* key : kPointArrays) {
        // Skips absent keys, so an annotation does not gain arrays that its subtype has no use
        // for.
        if (FPDFTolva_GetAnnotValueType(doc, objectNumber_, key) != FPDF_OBJECT_ARRAY)
            continue;
        auto values = readNumbers(doc, objectNumber_, key);
        for (size_t i = 0; i + 1 < values.size(); i += 2) {
            values[i] = float(values[i] + dx);
            values[i + 1] = float(values[i + 1] + dy);
        }
        writeNumbers(doc, objectNumber_, key, values);
    }
    // Ink is a list of arrays and needs its own path. The offset is added while reading, so the
    // points are already final and are written with offset zero.
    const auto strokes = readStrokes(doc, objectNumber_, {dx, dy});
    if (!strokes.empty())
        writeStrokes(doc, objectNumber_, strokes, {0, 0});
}

// A constant opacity in CA wins; without it the value is taken from the appearance, where
// refreshAppearance() records it; failing both, the annotation is opaque. The caller must hold the
// lock.
double PDFAnnotation::opacity() const
{
    FPDF_DOCUMENT doc = handleOf(currentStore());
    if (const auto constant = readNumber(doc, objectNumber_, "CA"))
        return std::clamp(*constant, 0.0, 1.0);
    float drawn = 1;
    if (FPDFTolva_GetAnnotAppearanceOpacity(doc, objectNumber_, &drawn) && std::isfinite(drawn))
        return std::clamp(double(drawn), 0.0, 1.0);
    return 1;
}

QColor PDFAnnotation::color() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    const double alpha = opacity();
    // An array decides the colour even when empty, which means transparent. The defaults below
    // apply just when the entry is missing: yellow for a highlight, none for a text box, black for
    // the rest.
    if (FPDFTolva_GetAnnotValueType(doc, objectNumber_, "C") == FPDF_OBJECT_ARRAY)
        return colorFromComponents(readNumbers(doc, objectNumber_, "C"), alpha);
    const QString t = type();
    if (t == QLatin1String(highlightType))
        return QColor::fromRgbF(1, 1, 0, float(std::clamp(alpha, 0.0, 1.0)));
    if (t == QLatin1String(freeTextType))
        return QColor(Qt::transparent);
    return QColor::fromRgbF(0, 0, 0, float(std::clamp(alpha, 0.0, 1.0)));
}

std::optional<QColor> PDFAnnotation::interiorColor() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    if (FPDFTolva_GetAnnotValueType(doc, objectNumber_, "IC") != FPDF_OBJECT_ARRAY)
        return std::nullopt;
    const auto components = readNumbers(doc, objectNumber_, "IC");
    if (components.empty())
        return std::nullopt;
    // An interior that would not be visible is reported as none: a component count that names no
    // colour space gives transparent, and so does an opacity of 0.
    const QColor interior = colorFromComponents(components, opacity());
    if (!interior.isValid() || interior.alpha() == 0)
        return std::nullopt;
    return interior;
}

void PDFAnnotation::setColor(const QColor& color)
{
    change([&](FPDF_DOCUMENT doc) {
        // No colour is written as an empty component list and not by removing C, because a
        // highlight without the entry would read as yellow. CA goes too, so an old opacity does
        // not linger.
        if (!color.isValid() || color.alpha() == 0) {
            writeNumbers(doc, objectNumber_, "C", {});
            FPDFTolva_RemoveAnnotValue(doc, objectNumber_, "CA");
        } else {
            // Converted first, as the stored components are RGB whatever model the colour was made
            // in. The alpha does not fit into C and goes to CA.
            const QColor rgb = color.toRgb();
            writeNumbers(doc, objectNumber_, "C", {float(rgb.redF()), float(rgb.greenF()), float(rgb.blueF())});
            FPDFTolva_SetAnnotNumber(doc, objectNumber_, "CA", float(rgb.alphaF()));
        }
    });
}

QString PDFAnnotation::contents() const
{
    EngineLock lock;
    return readString(handleOf(currentStore()), objectNumber_, "Contents");
}

void PDFAnnotation::setContents(const QString& contents)
{
    // A null string removes the entry, while an empty but non-null one is stored as empty text.
    // The same holds for the other text setters.
    change([&](FPDF_DOCUMENT doc) { writeStringOrRemove(doc, objectNumber_, "Contents", contents); });
}

QString PDFAnnotation::richContents() const
{
    EngineLock lock;
    return readString(handleOf(currentStore()), objectNumber_, "RC");
}

void PDFAnnotation::setRichContents(const QString& contents)
{
    change([&](FPDF_DOCUMENT doc) { writeStringOrRemove(doc, objectNumber_, "RC", contents); });
}

std::optional<PDFAnnotation::AttachedFile> PDFAnnotation::attachedFile() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    // Other subtypes give no file at all, as opposed to a file with empty content.
    if (!doc || type() != QLatin1String(fileAttachmentType))
        return std::nullopt;
    AttachedFile file;
    file.name = qstring(PDFiumString::utf16([&](auto buffer, unsigned long length) {
        return FPDFTolva_GetAnnotFileName(doc, objectNumber_, buffer, length);
    }));
    // Asks for the size, then for the bytes. If the second call does not deliver the announced
    // size, the content is emptied so that no half-filled buffer gets out; the name is still
    // returned.
    const unsigned long size = FPDFTolva_GetAnnotFileContent(doc, objectNumber_, nullptr, 0);
    file.content.resize(qsizetype(size));
    if (size && FPDFTolva_GetAnnotFileContent(doc, objectNumber_, file.content.data(), size) != size)
        file.content.clear();
    return file;
}

QString PDFAnnotation::subject() const
{
    EngineLock lock;
    return readString(handleOf(currentStore()), objectNumber_, "Subj");
}

void PDFAnnotation::setSubject(const QString& subject)
{
    change([&](FPDF_DOCUMENT doc) { writeStringOrRemove(doc, objectNumber_, "Subj", subject); });
}

std::optional<QFont> PDFAnnotation::font() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    // Merges two sources. The family comes from DS first, because DA may hold just the nearest
    // standard font; the size comes from DA first and from DS when DA has none or 0; bold and
    // italic exist in DS alone.
    const QString da = readString(doc, objectNumber_, "DA");
    const DefaultAppearance appearance = parseDefaultAppearance(da);
    const auto style = parseDefaultStyle(readString(doc, objectNumber_, "DS"));
    if (!appearance.hasFont && !style)
        return std::nullopt;
    QString family;
    double size = appearance.hasFont ? appearance.fontSize : 0;
    QFont font;
    if (style) {
        family = style->family;
        if (size <= 0)
            size = style->size;
        font.setBold(style->bold);
        font.setItalic(style->italic);
    }
    if (family.isEmpty()) {
        // Turns a conventional resource name into a family, Helv into Helvetica. An unlisted name
        // is used as the family unchanged.
        family = QString::fromLatin1(appearance.fontName);
        for (const auto& [resource, name] : kFontResourceNames) {
            if (appearance.fontName == resource)
                family = QString::fromLatin1(name);
        }
    }
    font.setFamily(family);
    // Size 0 in a default appearance means "fit"; read it as the usual size.
    font.setPointSizeF(size > 0 ? size : 12);
    return font;
}

void PDFAnnotation::setFont(const QFont& font)
{
    // DA and DS hold font and colour together, so changing one means reading the other back and
    // writing both. Without a stored colour the text becomes black.
    change([&](FPDF_DOCUMENT doc) {
        writeFontAndColor(doc, objectNumber_, font, fontColor().value_or(QColor(Qt::black)));
    });
}

std::optional<QColor> PDFAnnotation::fontColor() const
{
    EngineLock lock;
    const QString da = readString(handleOf(currentStore()), objectNumber_, "DA");
    // A missing DA gives no colour, whereas a DA without a colour operator gives black.
    if (da.isNull())
        return std::nullopt;
    return parseDefaultAppearance(da).color.value_or(QColor(Qt::black));
}

void PDFAnnotation::setFontColor(const QColor& color)
{
    // The counterpart of setFont(): the present font is read back and rewritten, or Helvetica 12
    // when there is none. An invalid colour is stored as black.
    change([&](FPDF_DOCUMENT doc) {
        writeFontAndColor(doc, objectNumber_, font().value_or(QFont(QStringLiteral("Helvetica"), 12)),
                          color.isValid() ? color.toRgb() : QColor(Qt::black));
    });
}

QString PDFAnnotation::userName() const
{
    EngineLock lock;
    return readString(handleOf(currentStore()), objectNumber_, "T");
}

void PDFAnnotation::setUserName(const QString& name)
{
    change([&](FPDF_DOCUMENT doc) { writeStringOrRemove(doc, objectNumber_, "T", name); });
}

std::optional<QDateTime> PDFAnnotation::modificationDate() const
{
    EngineLock lock;
    const QString text = readString(handleOf(currentStore()), objectNumber_, "M");
    if (text.isEmpty())
        return std::nullopt;
    return PDFDate::parse(text);
}

void PDFAnnotation::setModificationDate(const QDateTime& date)
{
    change([&](FPDF_DOCUMENT doc) {
        // An invalid date becomes a null string, which removes the entry.
        writeStringOrRemove(doc, objectNumber_, "M", date.isValid() ? PDFDate::format(date) : QString());
    });
}

std::vector<Point> PDFAnnotation::quadrilateralPoints() const
{
    EngineLock lock;
    // Stored points are in page space and are returned relative to the bounds: with the minimum
    // corner at (100, 200), a stored (110, 215) comes out as (10, 15).
    const Rect b = bounds();
    const auto values = readNumbers(handleOf(currentStore()), objectNumber_, "QuadPoints");
    std::vector<Point> points;
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        points.push_back({values[i] - b.minX(), values[i + 1] - b.minY()});
    return points;
}

void PDFAnnotation::setQuadrilateralPoints(const std::vector<Point>& points)
{
    change([&](FPDF_DOCUMENT doc) {
        // Adds back the corner that quadrilateralPoints() subtracts. The bounds must therefore be
        // set first; a later setBounds() carries the points along.
        const Rect b = bounds();
        std::vector<float> values;
        for (const Point& p : points) {
            values.push_back(float(p.x + b.minX()));
            values.push_back(float(p.y + b.minY()));
        }
        writeNumbers(doc, objectNumber_, "QuadPoints", values);
    });
}

std::optional<double> PDFAnnotation::borderLineWidth() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    // The border style's width wins over the older Border array, whose third number is the width.
    // Negative widths read as 0, and nothing is returned when neither entry gives a usable number.
    if (auto width = readNumber(doc, objectNumber_, "BS/W"))
        return std::max(*width, 0.0);
    const auto border = readNumbers(doc, objectNumber_, "Border");
    if (border.size() >= 3 && std::isfinite(border[2]))
        return std::max(double(border[2]), 0.0);
    return std::nullopt;
}

void PDFAnnotation::setBorderLineWidth(std::optional<double> width)
{
    change([&](FPDF_DOCUMENT doc) {
        // The old array goes in either case. Otherwise clearing the width would bring it back,
        // since borderLineWidth() falls back to it.
        FPDFTolva_RemoveAnnotValue(doc, objectNumber_, "Border");
        if (width && std::isfinite(*width)) {
            FPDFTolva_SetAnnotName(doc, objectNumber_, "BS/Type", "Border");
            FPDFTolva_SetAnnotNumber(doc, objectNumber_, "BS/W", float(std::max(*width, 0.0)));
            FPDFTolva_SetAnnotName(doc, objectNumber_, "BS/S", "S");
        } else {
            FPDFTolva_RemoveAnnotValue(doc, objectNumber_, "BS");
        }
    });
}

std::optional<PDFAnnotation::IconType> PDFAnnotation::iconType() const
{
    EngineLock lock;
    // Shares the Name entry with stampName(), so a stamp's name that is not in the table gives no
    // icon.
    const QByteArray name = readName(handleOf(currentStore()), objectNumber_, "Name");
    for (const auto& [icon, text] : kIconNames) {
        if (name == text)
            return icon;
    }
    return std::nullopt;
}

void PDFAnnotation::setIconType(IconType icon)
{
    change([&](FPDF_DOCUMENT doc) {
        for (const auto& [value, text] : kIconNames) {
            if (value == icon)
                FPDFTolva_SetAnnotName(doc, objectNumber_, "Name", text);
        }
    });
}

QString PDFAnnotation::stampName() const
{
    EngineLock lock;
    return QString::fromLatin1(readName(handleOf(currentStore()), objectNumber_, "Name"));
}

void PDFAnnotation::setStampName(const QString& name)
{
    change([&](FPDF_DOCUMENT doc) {
        // Three cases: a valid name is stored, an empty one removes the entry, and one that cannot
        // be a PDF name, such as "Top Secret", leaves the old value in place.
        if (isPdfName(name))
            FPDFTolva_SetAnnotName(doc, objectNumber_, "Name", name.toLatin1().constData());
        else if (name.isEmpty())
            FPDFTolva_RemoveAnnotValue(doc, objectNumber_, "Name");
    });
}

Point PDFAnnotation::startPoint() const
{
    EngineLock lock;
    const auto l = readNumbers(handleOf(currentStore()), objectNumber_, "L");
    // Fewer than four numbers do not make a line, so a default point is returned; endPoint() does
    // the same.
    if (l.size() < 4)
        return {};
    const Rect b = bounds();
    return {l[0] - b.minX(), l[1] - b.minY()};
}

Point PDFAnnotation::endPoint() const
{
    EngineLock lock;
    const auto l = readNumbers(handleOf(currentStore()), objectNumber_, "L");
    if (l.size() < 4)
        return {};
    const Rect b = bounds();
    return {l[2] - b.minX(), l[3] - b.minY()};
}

void PDFAnnotation::setStartPoint(const Point& point)
{
    // Held from reading the other end until both are written, so a change from another thread
    // cannot slip in between and be lost.
    EngineLock lock;
    setLine(point, endPoint());
}

void PDFAnnotation::setEndPoint(const Point& point)
{
    EngineLock lock;
    setLine(startPoint(), point);
}

void PDFAnnotation::setLine(const Point& start, const Point& end)
{
    change([&](FPDF_DOCUMENT doc) {
        // L holds both ends in one array, start first, so they are always written together and
        // moved from bounds space into page space.
        const Rect b = bounds();
        writeNumbers(doc, objectNumber_, "L",
                     {float(start.x + b.minX()), float(start.y + b.minY()), float(end.x + b.minX()),
                      float(end.y + b.minY())});
    });
}

std::vector<QPainterPath> PDFAnnotation::paths() const
{
    EngineLock lock;
    const Rect b = bounds();
    std::vector<QPainterPath> paths;
    // The negative offset turns page space into bounds space. Each stroke becomes a path of its
    // own, so a path added with two subpaths comes back as two paths.
    for (const auto& stroke : readStrokes(handleOf(currentStore()), objectNumber_, {-b.minX(), -b.minY()})) {
        QPainterPath path;
        for (size_t i = 0; i < stroke.size(); ++i) {
            if (i == 0)
                path.moveTo(stroke[i].x, stroke[i].y);
            else
                path.lineTo(stroke[i].x, stroke[i].y);
        }
        paths.push_back(path);
    }
    return paths;
}

void PDFAnnotation::addPath(const QPainterPath& path)
{
    change([&](FPDF_DOCUMENT doc) {
        const Rect b = bounds();
        // The engine writes the list as a whole, so present strokes are read, the new ones are
        // appended and all are written back. Reading subtracts the corner and writing adds it,
        // which brings the old strokes back to where they were.
        auto strokes = readStrokes(doc, objectNumber_, {-b.minX(), -b.minY()});
        for (auto& stroke : strokesOf(path))
            strokes.push_back(std::move(stroke));
        writeStrokes(doc, objectNumber_, strokes, {b.minX(), b.minY()});
    });
}

void PDFAnnotation::removePath(const QPainterPath& path)
{
    EngineLock lock;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    if (!doc)
        return;
    const Rect b = bounds();
    auto strokes = readStrokes(doc, objectNumber_, {-b.minX(), -b.minY()});
    // Flattened the same way as in addPath(), so a curved path compares equal to the polyline that
    // was stored for it.
    const auto removed = strokesOf(path);
    if (removed.empty() || removed.size() > strokes.size())
        return;
    // Looks for a run of neighbouring strokes, because a path with several subpaths was stored as
    // several strokes. With strokes A, B, C and a path made of B and C, the match is at 1 and A
    // remains. Just the first match is removed, so a duplicate stays; without a match nothing is
    // written.
    for (size_t at = 0; at + removed.size() <= strokes.size(); ++at) {
        bool match = true;
        for (size_t k = 0; k < removed.size() && match; ++k)
            match = sameStroke(strokes[at + k], removed[k]);
        if (!match)
            continue;
        strokes.erase(strokes.begin() + qsizetype(at), strokes.begin() + qsizetype(at + removed.size()));
        writeStrokes(doc, objectNumber_, strokes, {b.minX(), b.minY()});
        didChange();
        return;
    }
}

void PDFAnnotation::refreshAppearance()
{
    EngineLock lock;
    // Does nothing without a page or for an appearance that came with the document and is not
    // drawn here. The stale mark is then left as it was.
    if (!page_.lock() || !drawsItsAppearance())
        return;
    FPDF_DOCUMENT doc = handleOf(currentStore());
    if (!doc)
        return;
    // A text box's default appearance is required; readers that lay the text out anew use it.
    if (type() == QLatin1String(freeTextType) &&
        FPDFTolva_GetAnnotValueType(doc, objectNumber_, "DA") != FPDF_OBJECT_STRING)
        writeString(doc, objectNumber_, "DA", QStringLiteral("/Helv 12 Tf 0 g"));
    const Rect b = bounds();
    // Read before the appearance is replaced, because without a CA entry opacity() takes its value
    // from the old appearance.
    const double drawnOpacity = opacity();
    // The drawing gets the size of the bounds without their position, in line with the relative
    // points that the getters return. The finished objects are taken out of it and handed to the
    // engine with the same width and height.
    PDFAppearance appearance(*currentStore(), b.size);
    drawAppearance(appearance);
    auto objects = PDFiumAccess::take(appearance);
    FPDFTolva_SetAnnotAppearance(doc, objectNumber_, float(b.width()), float(b.height()), objects.data(),
                                 objects.size());
    // The appearance carries the opacity in its colours; a constant opacity beside it would be
    // applied a second time by readers that follow the format to the letter.
    FPDFTolva_SetAnnotAppearanceOpacity(doc, objectNumber_, float(drawnOpacity));
    isAppearanceStale_ = false;
    if (const auto page = page_.lock())
        page->appearanceDidChange();
}

void PDFAnnotation::drawAppearance(PDFAppearance& appearance) const
{
    // Drawing reads the annotation through a const reference, so it cannot call the setters, which
    // would start another refresh.
    PDFAnnotationDrawing::draw(*this, appearance);
}

}  // namespace tolva
