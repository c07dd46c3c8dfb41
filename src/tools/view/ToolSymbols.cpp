/*
 * Draws a symbol by mapping its enum value to an SVG in the Qt resources, writing the cut-out
 * colour into the SVG text and passing the result to the canvas's symbol painter. ToolSymbolView
 * puts this behind a fixed-size widget that keeps a symbol and a colour and reads them at each
 * paint, so set has to request a repaint after changing them.
 */
#include "tools/view/ToolSymbols.h"

#include <QFile>
#include <QPainter>

#include "canvas/CanvasSymbols.h"

namespace tolva {
namespace {

const char* fileName(ToolSymbol symbol)
{
    switch (symbol) {
    case ToolSymbol::textViewfinder:
        return "text-viewfinder.svg";
    case ToolSymbol::docViewfinder:
        return "doc-viewfinder.svg";
    case ToolSymbol::arrowRight:
        return "arrow-right.svg";
    case ToolSymbol::circle:
        return "circle.svg";
    case ToolSymbol::xmark:
        return "xmark.svg";
    case ToolSymbol::checkmarkCircleFill:
        return "checkmark-circle-fill.svg";
    case ToolSymbol::exclamationTriangleFill:
        return "exclamationmark-triangle-fill.svg";
    case ToolSymbol::arrowsInwardCircleFill:
        return "arrow-inward-circle-fill.svg";
    case ToolSymbol::largeCircleFillCircle:
        return "largecircle-fill-circle.svg";
    }
    return "";
}

}  // namespace

void paintToolSymbol(QPainter& painter, ToolSymbol symbol, const QRectF& rect, const QColor& color,
                     const QColor& behind)
{
    QFile file(QStringLiteral(":/tools/symbols/") + QLatin1String(fileName(symbol)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray svg = file.readAll();
    // A default-constructed QColor is invalid, so a caller that passes no `behind` gets white
    // cut-outs. HexRgb writes white as #ffffff and drops any alpha.
    const QColor knockout = behind.isValid() ? behind : QColor(Qt::white);
    svg.replace("knockoutColor", knockout.name(QColor::HexRgb).toLatin1());
    canvasSymbols::paintSource(painter, svg, rect, color);
}

ToolSymbolView::ToolSymbolView(ToolSymbol symbol, int side, QColor color, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol),
      color_(std::move(color))
{
    setFixedSize(side, side);
    // Mouse events pass to the widget beneath, so a symbol laid over a clickable parent doesn't
    // swallow clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToolSymbolView::set(ToolSymbol symbol, QColor color)
{
    symbol_ = symbol;
    color_ = std::move(color);
    update();
}

void ToolSymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintToolSymbol(painter, symbol_, QRectF(rect()), color_, palette().color(QPalette::Window));
}

}  // namespace tolva
