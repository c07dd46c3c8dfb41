/*
 * Turns a symbol into a drawing: the enum value picks a file name, source() reads that SVG from
 * the Qt resources, and paintSource() puts the colour into its text and renders it. paint() and
 * pixmap() both end there, and the SVG is read and parsed anew at each call. When the file cannot
 * be opened the text is empty, and nothing is drawn.
 */
#include "canvas/CanvasSymbols.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tolva::canvasSymbols {
namespace {

const char* fileName(CanvasSymbol symbol)
{
    switch (symbol) {
    case CanvasSymbol::highlighter: return "highlighter.svg";
    case CanvasSymbol::underline: return "underline.svg";
    case CanvasSymbol::strikethrough: return "strikethrough.svg";
    case CanvasSymbol::scribble: return "scribble.svg";
    case CanvasSymbol::noteText: return "note-text.svg";
    case CanvasSymbol::textFormat: return "textformat.svg";
    case CanvasSymbol::rectangle: return "rectangle.svg";
    case CanvasSymbol::circle: return "circle.svg";
    case CanvasSymbol::lineDiagonal: return "line-diagonal.svg";
    case CanvasSymbol::lineWeight: return "lineweight.svg";
    case CanvasSymbol::signature: return "signature.svg";
    case CanvasSymbol::characterTextbox: return "character-textbox.svg";
    case CanvasSymbol::calendar: return "calendar.svg";
    case CanvasSymbol::checkmark: return "checkmark.svg";
    case CanvasSymbol::xmark: return "xmark.svg";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn about a
    // symbol left out above.
    return "";
}

}  // namespace

QByteArray source(CanvasSymbol symbol)
{
    QFile file(QStringLiteral(":/canvas/symbols/") + QLatin1String(fileName(symbol)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void paint(QPainter& painter, CanvasSymbol symbol, const QRectF& rect, const QColor& color)
{
    paintSource(painter, source(symbol), rect, color);
}

void paintSource(QPainter& painter, QByteArray svg, const QRectF& rect, const QColor& color)
{
    // One colour per drawing: the stroke takes it opaque and the painter the alpha, which SVG's
    // colour syntax has no room for.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return;
    painter.save();
    // Multiplied into the caller's opacity: 0.5 with a colour alpha of 0.6 draws at 0.3.
    painter.setOpacity(painter.opacity() * color.alphaF());
    renderer.render(&painter, rect);
    painter.restore();
}

QPixmap pixmap(CanvasSymbol symbol, const QSize& size, const QColor& color, qreal devicePixelRatio)
{
    // Allocated in device pixels but painted in points: 24 x 24 at ratio 2 holds 48 x 48 pixels.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, symbol, QRectF(QPointF(0, 0), QSizeF(size)), color);
    return picture;
}

}  // namespace tolva::canvasSymbols
