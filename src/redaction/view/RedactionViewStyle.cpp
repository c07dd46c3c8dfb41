/*
 * Paints small symbols from SVG resources, tinted and with their cut-outs filled to match the
 * background. The widget keeps only a symbol and a colour; each repaint hands them to the shared
 * paint function, which picks the resource, puts the cut-out colour into its source and leaves the
 * drawing to the canvas's symbol code.
 */
#include "redaction/view/RedactionViewStyle.h"

#include <QFile>
#include <QPainter>

#include "canvas/CanvasSymbols.h"

namespace tolva {
namespace redactionStyle {
namespace {

const char* fileName(RedactionSymbol symbol)
{
    switch (symbol) {
    case RedactionSymbol::textCursor:
        return "text-cursor.svg";
    case RedactionSymbol::rectangleDashed:
        return "rectangle-dashed.svg";
    case RedactionSymbol::textMagnifyingGlass:
        return "text-magnifyingglass.svg";
    case RedactionSymbol::eyeSlashFill:
        return "eye-slash-fill.svg";
    case RedactionSymbol::checkmarkSealFill:
        return "checkmark-seal-fill.svg";
    case RedactionSymbol::exclamationTriangleFill:
        return "exclamationmark-triangle-fill.svg";
    }
    return "";
}

}  // namespace

void paint(QPainter& painter, RedactionSymbol symbol, const QRectF& rect, const QColor& color, const QColor& behind)
{
    QFile file(QStringLiteral(":/redaction/symbols/") + QLatin1String(fileName(symbol)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray svg = file.readAll();
    const QColor knockout = behind.isValid() ? behind : QColor(Qt::white);
    // The SVG source is edited as text before it is drawn, so the word must stand in the file
    // exactly as here; white gives "#ffffff". HexRgb drops any alpha of `behind`.
    svg.replace("knockoutColor", knockout.name(QColor::HexRgb).toLatin1());
    canvasSymbols::paintSource(painter, svg, rect, color);
}

}  // namespace redactionStyle

SymbolView::SymbolView(RedactionSymbol symbol, int side, QColor color, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol),
      color_(std::move(color))
{
    setFixedSize(side, side);
    // Clicks go through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::set(RedactionSymbol symbol, QColor color)
{
    symbol_ = symbol;
    color_ = std::move(color);
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    redactionStyle::paint(painter, symbol_, QRectF(rect()), color_, palette().color(QPalette::Window));
}

}  // namespace tolva
