#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace tolva {

// The canvas's own small set of line symbols (SVG files beside this one, drawn on a 24-point grid in
// one stroke colour), so that the bars look the same whatever icon theme the desktop has. Each is
// drawn in the colour it is asked for: the palette's text colour, or the accent for a chosen tool,
// in the light and in the dark look alike.
enum class CanvasSymbol {
    highlighter,
    underline,
    strikethrough,
    scribble,
    noteText,
    textFormat,
    rectangle,
    circle,
    lineDiagonal,
    lineWeight,
    // The sign bar's.
    signature,
    characterTextbox,
    calendar,
    checkmark,
    xmark,
};

namespace canvasSymbols {

// The SVG text of the symbol, its stroke colour still "currentColor"; empty when it is missing.
QByteArray source(CanvasSymbol symbol);
// Draws the symbol into the rectangle in the colour (its alpha too).
void paint(QPainter& painter, CanvasSymbol symbol, const QRectF& rect, const QColor& color);
// The same for SVG text drawn on the same terms (stroke "currentColor"): the window's own symbols.
void paintSource(QPainter& painter, QByteArray svg, const QRectF& rect, const QColor& color);
// The symbol as a picture of `size` points for a screen of the device pixel ratio.
QPixmap pixmap(CanvasSymbol symbol, const QSize& size, const QColor& color, qreal devicePixelRatio = 1);

}  // namespace canvasSymbols
}  // namespace tolva
