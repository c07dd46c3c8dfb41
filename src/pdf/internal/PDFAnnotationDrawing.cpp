/*
 * Draws an annotation's look into a PDFAppearance, in coordinates whose origin is the lower left
 * corner and whose y grows upwards. draw() compares the type string and hands over to one helper
 * per family of kinds, or strokes ink and line paths itself. The helpers read geometry, colours
 * and text from the annotation and only add fills, strokes and text to the appearance. What is
 * drawn later lies on top, so the order of calls within a helper matters.
 */
#include "pdf/internal/PDFAnnotationDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QPainterPath>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFAppearance.h"

namespace tolva::PDFAnnotationDrawing {
namespace {

QPointF lerp(const QPointF& a, const QPointF& b, double t)
{
    return a + (b - a) * t;
}

// The words of a stamp name as they are shown: "NotApproved" -> "NOT APPROVED".
QString stampLabel(const QString& name)
{
    QString label;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Only a step from lower to upper case starts a new word, so a run of capitals stays
        // together: "ForABCUse" becomes "FOR ABCUSE".
        if (i > 0 && name[i].isUpper() && name[i - 1].isLower())
            label += u' ';
        label += name[i];
    }
    return label.toUpper();
}

// The quadrilaterals of text markup as (upper left, upper right, lower left, lower right); the
// bounds when there are none.
std::vector<std::array<QPointF, 4>> quadrilaterals(const PDFAnnotation& annotation, const Size& size)
{
    std::vector<std::array<QPointF, 4>> result;
    const auto points = annotation.quadrilateralPoints();
    // Points are taken in fours and an incomplete group at the end is dropped: six points give one
    // quadrilateral.
    for (size_t i = 0; i + 3 < points.size(); i += 4) {
        result.push_back({QPointF(points[i].x, points[i].y), QPointF(points[i + 1].x, points[i + 1].y),
                          QPointF(points[i + 2].x, points[i + 2].y), QPointF(points[i + 3].x, points[i + 3].y)});
    }
    if (result.empty())
        result.push_back(
            {QPointF(0, size.height), QPointF(size.width, size.height), QPointF(0, 0), QPointF(size.width, 0)});
    return result;
}

void drawHighlight(const PDFAnnotation& annotation, PDFAppearance& appearance)
{
    QPainterPath area;
    for (const auto& q : quadrilaterals(annotation, appearance.size())) {
        // The points are stored row by row, so the outline visits them as 0, 1, 3, 2; in stored
        // order the edges would cross and fill a bow tie.
        area.moveTo(q[0]);
        area.lineTo(q[1]);
        area.lineTo(q[3]);
        area.lineTo(q[2]);
        area.closeSubpath();
    }
    // Multiply lets the dark text under the colour show through; a normal fill would cover it.
    appearance.fill(area, annotation.color(), PDFAppearance::Blend::multiply);
}

// An underline just below the text's baseline, a strike-out across its middle.
void drawTextLine(const PDFAnnotation& annotation, PDFAppearance& appearance, bool isUnderline)
{
    const QColor c = annotation.color();
    for (const auto& q : quadrilaterals(annotation, appearance.size())) {
        // The length of the left edge, not a difference in y, so text that runs at an angle gets
        // the right height as well.
        const double height = std::hypot(q[0].x() - q[2].x(), q[0].y() - q[2].y());
        const double thickness = std::max(0.5, height / 14);
        // The position is a fraction of the way from the lower to the upper edge. With a height of
        // 14 the thickness is 1 and an underline lies at (0.5 + 1.12) / 14, about 0.116. The cap
        // of 0.5 keeps the line of a very low quadrilateral from rising past the middle, and the
        // 1e-3 avoids a division by zero.
        const double at =
            isUnderline ? std::min(0.5, (thickness / 2 + height * 0.08) / std::max(height, 1e-3)) : 0.42;
        QPainterPath line;
        line.moveTo(lerp(q[2], q[0], at));
        line.lineTo(lerp(q[3], q[1], at));
        appearance.stroke(line, c, thickness);
    }
}

void drawShape(const PDFAnnotation& annotation, PDFAppearance& appearance, bool isSquare, double lineWidth)
{
    const Size size = appearance.size();
    // A stroke is centred on its path, so the shape is inset by half the line width to keep the
    // border inside the bounds. A size of 100 by 50 with a width of 4 gives a rectangle at (2, 2)
    // of 96 by 46. When the border leaves no room, nothing is drawn.
    const QRectF r(lineWidth / 2, lineWidth / 2, size.width - lineWidth, size.height - lineWidth);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QPainterPath shape;
    if (isSquare)
        shape.addRect(r);
    else
        shape.addEllipse(r);
    // The interior goes first, since it reaches to the middle of the border and would otherwise
    // cover the border's inner half.
    if (const auto interior = annotation.interiorColor())
        appearance.fill(shape, *interior);
    appearance.stroke(shape, annotation.color(), lineWidth);
}

// A note: a sheet with a folded corner (a speech bubble for a comment) and lines of text, in the
// note's colour.
void drawNote(const PDFAnnotation& annotation, PDFAppearance& appearance)
{
    const Size size = appearance.size();
    const double side = std::min(size.width, size.height);
    if (side <= 1)
        return;
    // The icon is laid out on a grid of 20 by 20 units in a square at the upper left of the
    // bounds. For a size of 20 by 30, y is 10 and u is 1, which leaves the lower 10 empty.
    const double x = 0, y = size.height - side, u = side / 20;
    QPainterPath sheet;
    if (annotation.iconType() == PDFAnnotation::IconType::comment) {
        sheet.addRoundedRect(QRectF(x + 1 * u, y + 5 * u, 18 * u, 13 * u), 2 * u, 2 * u);
        QPainterPath tail;
        // The tail begins at 5.5 units, half a unit above the bubble's lower edge, so the two
        // overlap and united() makes one outline without a seam between them.
        tail.moveTo(x + 5 * u, y + 5.5 * u);
        tail.lineTo(x + 4 * u, y + 1.5 * u);
        tail.lineTo(x + 9 * u, y + 5.5 * u);
        tail.closeSubpath();
        sheet = sheet.united(tail);
    } else {
        sheet.moveTo(x + 3 * u, y + 1 * u);
        sheet.lineTo(x + 17 * u, y + 1 * u);
        sheet.lineTo(x + 17 * u, y + 14 * u);
        sheet.lineTo(x + 12 * u, y + 19 * u);
        sheet.lineTo(x + 3 * u, y + 19 * u);
        sheet.closeSubpath();
    }
    QColor body = annotation.color();
    // A note with no colour or a fully transparent one would be an empty outline, so it gets a
    // yellow body.
    if (!body.isValid() || body.alpha() == 0)
        body = QColor::fromRgbF(1, 0.85f, 0.2f);
    appearance.fill(sheet, body);
    appearance.stroke(sheet, QColor::fromRgbF(0.25f, 0.25f, 0.25f), std::max(0.5, u * 0.8));
    QPainterPath lines;
    for (int i = 0; i < 3; ++i) {
        // The three lines lie at 13, 9.5 and 6 units, from top to bottom.
        const double ly = y + (13 - 3.5 * i) * u;
        lines.moveTo(x + 6 * u, ly);
        lines.lineTo(x + 14 * u, ly);
    }
    appearance.stroke(lines, QColor::fromRgbF(0.25f, 0.25f, 0.25f), std::max(0.5, u * 0.8));
}

// A text box: its background, a frame when it has a border, and its text inside.
void drawTextBox(const PDFAnnotation& annotation, PDFAppearance& appearance, std::optional<double> borderWidth)
{
    const Size size = appearance.size();
    const QRectF box(0, 0, size.width, size.height);
    QPainterPath background;
    background.addRect(box);
    // For a text box the annotation's colour is the background; the font colour serves both the
    // text and the frame.
    appearance.fill(background, annotation.color());
    const QColor textColor = annotation.fontColor().value_or(QColor(Qt::black));
    if (borderWidth && *borderWidth > 0) {
        QPainterPath frame;
        frame.addRect(box.adjusted(*borderWidth / 2, *borderWidth / 2, -*borderWidth / 2, -*borderWidth / 2));
        appearance.stroke(frame, textColor, *borderWidth);
    }
    const double inset = 2 + borderWidth.value_or(0);
    // The text is kept 2 units plus the border width from the left, right and top edges, but may
    // run down to the bottom. A box of 100 by 40 with a border of 1 gives an inset of 3 and a text
    // area of 94 by 37. The lower limits keep the area from turning negative in a tiny box.
    const Rect textBox(inset, 0, std::max(size.width - 2 * inset, 1.0), std::max(size.height - inset, 0.0));
    appearance.drawText(annotation.contents(), annotation.font().value_or(QFont(QStringLiteral("Helvetica"), 12)),
                        textColor, textBox);
}

// A stamp: a rounded frame and its name (else its contents) in bold capitals, as large as fits.
void drawStamp(const PDFAnnotation& annotation, PDFAppearance& appearance, std::optional<double> borderWidth)
{
    const Size size = appearance.size();
    QColor ink = annotation.color();
    if (!ink.isValid() || ink.alpha() == 0)
        ink = QColor::fromRgbF(0.75f, 0.1f, 0.1f);
    // The border is 2 unless given, and at most a quarter of the shorter side, so that a small
    // stamp is not all frame: a height of 6 limits it to 1.5.
    const double w = std::clamp(borderWidth.value_or(2.0), 0.0, std::min(size.width, size.height) / 4);
    const QRectF r(w / 2, w / 2, size.width - w, size.height - w);
    if (r.width() > 0 && r.height() > 0) {
        QPainterPath frame;
        frame.addRoundedRect(r, std::min(r.height() / 5, 6.0), std::min(r.height() / 5, 6.0));
        appearance.stroke(frame, ink, w);
    }
    QString label = stampLabel(annotation.stampName());
    if (label.isEmpty())
        label = annotation.contents();
    if (label.isEmpty())
        return;
    QFont bold(QStringLiteral("Helvetica"));
    bold.setBold(true);
    bold.setPointSizeF(1);
    // The label is measured at size 1 and the width scaled up, so one measurement yields the
    // fitting size. With a stamp of 110 by 30, a border of 2 and a unit width of 5, the width
    // allows (110 - 4 - 6) / 5 = 20 and the height 18, so the size is 18. Below 1 the frame stands
    // alone.
    const double unitWidth = appearance.textWidth(label, bold);
    const double fit = unitWidth > 0 ? (size.width - 2 * w - 6) / unitWidth : 0;
    const double fontSize = std::min(size.height * 0.6, fit);
    if (fontSize < 1)
        return;
    bold.setPointSizeF(fontSize);
    const double textWidth = unitWidth * fontSize;
    // Capitals centred: the baseline lies half a cap height (Helvetica Bold's is 0.718 em) below
    // the middle, and drawText puts it the font's ascent below the box's top.
    const double top = size.height / 2 - fontSize * 0.718 / 2 + appearance.ascent(bold);
    // The start is centred by the measured width, while the box is one font size wider, so the
    // label has slack on its right without being shifted. In the example above it starts at (110 -
    // 90) / 2 = 10.
    appearance.drawText(label, bold, ink, Rect((size.width - textWidth) / 2, 0, textWidth + fontSize, top));
}

}  // namespace

// Text boxes and stamps get the optional width itself, because a missing one means something else
// to each: no frame for a text box, a border of 2 for a stamp. The other stroked shapes fall back
// to 1. A type that matches no branch leaves the appearance untouched.
void draw(const PDFAnnotation& annotation, PDFAppearance& appearance)
{
    const QString t = annotation.type();
    const auto explicitWidth = annotation.borderLineWidth();
    const double lineWidth = explicitWidth.value_or(1.0);
    if (t == QLatin1String(PDFAnnotation::highlightType)) {
        drawHighlight(annotation, appearance);
    } else if (t == QLatin1String(PDFAnnotation::underlineType) || t == QLatin1String(PDFAnnotation::strikeOutType)) {
        drawTextLine(annotation, appearance, t == QLatin1String(PDFAnnotation::underlineType));
    } else if (t == QLatin1String(PDFAnnotation::inkType)) {
        for (const QPainterPath& path : annotation.paths())
            appearance.stroke(path, annotation.color(), lineWidth, true);
    } else if (t == QLatin1String(PDFAnnotation::squareType) || t == QLatin1String(PDFAnnotation::circleType)) {
        drawShape(annotation, appearance, t == QLatin1String(PDFAnnotation::squareType), lineWidth);
    } else if (t == QLatin1String(PDFAnnotation::lineType)) {
        const Point s = annotation.startPoint(), e = annotation.endPoint();
        QPainterPath line;
        line.moveTo(s.x, s.y);
        line.lineTo(e.x, e.y);
        appearance.stroke(line, annotation.color(), lineWidth, true);
    } else if (t == QLatin1String(PDFAnnotation::textType)) {
        drawNote(annotation, appearance);
    } else if (t == QLatin1String(PDFAnnotation::freeTextType)) {
        drawTextBox(annotation, appearance, explicitWidth);
    } else if (t == QLatin1String(PDFAnnotation::stampType)) {
        drawStamp(annotation, appearance, explicitWidth);
    }
}

}  // namespace tolva::PDFAnnotationDrawing
