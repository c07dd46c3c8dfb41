/*
 * Turns a drawn, typed or pictured signature into the bytes of a one-page PDF, and cleans
 * photographed ones. Strokes and typed names follow the same path: build outlines, take their
 * bounds, add a margin, and shift the drawing so that the page starts at the origin. An empty byte
 * array means there was nothing to draw or the page could not be made. Photos are read, turned
 * into ink on a transparent ground and cropped, with no value when that fails.
 */
#include "signatures/SignatureRendering.h"

#include <algorithm>
#include <cmath>

#include <QGlyphRun>
#include <QImageReader>
#include <QRawFont>
#include <QTextLayout>

#include "pdf/PDFAppearance.h"
#include "pdf/PDFPageDrawing.h"
#include "signatures/SignatureFonts.h"

namespace tolva::signatureRendering {
namespace {

// The box of a path's drawn geometry (curve extremes, not control points), without the line width;
// the null rectangle for an empty path. A straight line keeps its zero height.
Rect geometryBounds(const QPainterPath& path)
{
    if (path.elementCount() == 0)
        return Rect::null();
    const QRectF box = path.boundingRect();
    return Rect(box.x(), box.y(), box.width(), box.height());
}

Rect grown(const Rect& rect, double margin)
{
    return Rect(rect.minX() - margin, rect.minY() - margin, rect.width() + 2 * margin, rect.height() + 2 * margin);
}

// Signatures are drawn at full strength, whatever alpha the caller's ink carries.
QColor opaque(QColor ink)
{
    ink.setAlphaF(1);
    return ink;
}

}  // namespace

void drawStrokes(PDFAppearance& page, const QColor& ink, const std::vector<QPainterPath>& paths, const Rect& rect)
{
    for (const QPainterPath& path : paths)
        page.stroke(path.translated(-rect.minX(), -rect.minY()), opaque(ink), signatureStrokes::lineWidth, true);
}

QByteArray pdfDataStrokes(const SignatureStrokes& strokes, const QColor& ink)
{
    std::vector<QPainterPath> paths;
    Rect united = Rect::null();
    for (const SignatureStroke& stroke : strokes) {
        if (stroke.empty())
            continue;
        paths.push_back(signatureStrokes::smoothPath(stroke));
        united = united.united(geometryBounds(paths.back()));
    }
    if (united.isNull())
        return {};
    // The bounds leave out the line width, so without the margin the outer strokes would be cut at
    // the page edge. It also gives a straight line, whose box has no height, a page with some.
    const Rect page = grown(united, strokeMargin);
    const auto data = PDFPageDrawing::onePageData(page.size, [&](PDFAppearance& drawing) {
        drawStrokes(drawing, ink, paths, page);
    });
    return data.value_or(QByteArray());
}

QPainterPath typedNameOutline(const QString& name, const QString& postScriptName)
{
    QPainterPath outline;
    // Neighbouring script letters often overlap; the odd-even rule would leave holes where they
    // cross.
    outline.setFillRule(Qt::WindingFill);
    if (name.isEmpty())
        return outline;
    QTextLayout layout(name, signatureFonts::font(postScriptName, typedNameSize));
    QTextOption option;
    // Only one line is created below, so a wrapped name would lose the rest of its text.
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return outline;
    }
    line.setLeadingIncluded(false);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // The line sits at y 0, so its baseline lies at the ascent. Subtracting this from the glyph
    // positions puts the baseline at 0.
    const double baseline = line.ascent();
    // Each run's glyphs come from the run's own face, so a fallback face's glyphs keep their shapes.
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QPainterPath glyph = font.pathForGlyph(glyphs[i]);
            // Spaces have no outline, but the gap remains because the layout has already
            // positioned the glyphs after them.
            if (glyph.isEmpty())
                continue;
            // Qt's glyphs hang down from the baseline; the page's y goes up.
            const QPointF at(positions[i].x(), positions[i].y() - baseline);
            QTransform place;
            // QTransform applies the later call first: the glyph is moved, then flipped. With at =
            // (30, 0), a glyph point (5, -12), 12 above the baseline, lands at (35, 12).
            place.scale(1, -1);
            place.translate(at.x(), at.y());
            outline.addPath(place.map(glyph));
        }
    }
    return outline;
}

QByteArray pdfDataTypedName(const QString& name, const QString& postScriptName, const QColor& ink)
{
    const QPainterPath outline = typedNameOutline(name, postScriptName);
    const Rect bounds = geometryBounds(outline);
    // Nothing drew (only spaces, or glyphs without outlines): no signature to save.
    if (bounds.isNull() || bounds.isEmpty())
        return {};
    const Rect page = grown(bounds, typedNameMargin);
    const auto data = PDFPageDrawing::onePageData(page.size, [&](PDFAppearance& drawing) {
        drawing.fill(outline.translated(-page.minX(), -page.minY()), opaque(ink));
    });
    return data.value_or(QByteArray());
}

QByteArray pdfDataImage(const QImage& image)
{
    if (image.isNull())
        return {};
    const double width = image.width();
    const double height = image.height();
    // Only shrinks: a picture twice as wide as the limit gets scale 0.5, a narrower one keeps one
    // unit per pixel. The page size changes, while the image is handed over with its full pixels.
    const double scale = width <= 1 ? 1 : std::min(imageWidthLimit / width, 1.0);
    const Size size{width * scale, height * scale};
    const auto data = PDFPageDrawing::onePageData(size, [&](PDFAppearance& drawing) {
        drawing.drawImage(image, Rect(0, 0, size.width, size.height));
    });
    return data.value_or(QByteArray());
}

// Makes paper transparent and keeps ink, with opacity rising as a pixel gets darker than the paper
// threshold, then crops to the ink. Gives no value for a null picture or when no ink box is found.
std::optional<QImage> cleanedSignature(const QImage& photo)
{
    if (photo.isNull())
        return std::nullopt;
    // This format is not premultiplied, so the colours can be read and written independently of
    // alpha.
    const QImage source = photo.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    QImage output(w, h, QImage::Format_ARGB32);
    if (output.isNull() || h == 0)
        return std::nullopt;
    // Starts inverted, so the first ink pixel sets all four edges; with no ink, minX stays at w
    // and the check after the loop refuses the picture.
    int minX = w, minY = h, maxX = 0, maxY = 0;
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A transparent pixel shows the paper: blend onto white.
            const double alpha = qAlpha(in[x]) / 255.0;
            // Half-transparent black, alpha 128, comes out at about 0.5, and a fully transparent
            // pixel at 1, which is white.
            const double r = (qRed(in[x]) / 255.0) * alpha + (1 - alpha);
            const double g = (qGreen(in[x]) / 255.0) * alpha + (1 - alpha);
            const double b = (qBlue(in[x]) / 255.0) * alpha + (1 - alpha);
            const double luminance = redWeight * r + greenWeight * g + blueWeight * b;
            const double a = std::clamp((paperThreshold - luminance) * inkGain, 0.0, 1.0);
            // Fainter pixels keep their slight opacity in the output but do not widen the crop, so
            // specks of paper shading leave it alone.
            if (a > inkThreshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            const auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            out[x] = qRgba(channel(darkening * r), channel(darkening * g), channel(darkening * b), channel(a));
        }
    }
    // Equal edges count as nothing too: ink only one pixel wide or high is refused.
    if (minX >= maxX || minY >= maxY)
        return std::nullopt;
    // Both edges are inclusive, hence the 1: ink in columns 10 to 19 is 10 wide.
    return output.copy(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

std::optional<QImage> loadSignatureImage(const QString& filePath)
{
    QImageReader reader(filePath);
    // Qt's own limit (256 MB) made explicit: a larger picture is refused as unreadable rather than
    // decoded at full size, twice over for the clean-up.
    reader.setAllocationLimit(256);
    // Applies the orientation stored in the file, so a photo taken with a turned camera comes out
    // upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return cleanedSignature(image);
}

}  // namespace tolva::signatureRendering
