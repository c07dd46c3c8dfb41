#include "window/WindowSymbols.h"

#include <QFile>
#include <QPainter>

#include "canvas/CanvasSymbols.h"

namespace tolva::windowSymbols {
namespace {

QString resource(WindowSymbol symbol)
{
    switch (symbol) {
    case WindowSymbol::book: return QStringLiteral(":/window/symbols/book.svg");
    // The markup mode shows the very highlighter of the markup bar.
    case WindowSymbol::highlighter: return QStringLiteral(":/canvas/symbols/highlighter.svg");
    case WindowSymbol::textCursor: return QStringLiteral(":/window/symbols/text-cursor.svg");
    case WindowSymbol::signature: return QStringLiteral(":/window/symbols/signature.svg");
    case WindowSymbol::grid: return QStringLiteral(":/window/symbols/grid.svg");
    case WindowSymbol::redact: return QStringLiteral(":/window/symbols/redact.svg");
    case WindowSymbol::zoomOut: return QStringLiteral(":/window/symbols/zoom-out.svg");
    case WindowSymbol::zoomIn: return QStringLiteral(":/window/symbols/zoom-in.svg");
    case WindowSymbol::sidebarRight: return QStringLiteral(":/window/symbols/sidebar-right.svg");
    case WindowSymbol::chevronUp: return QStringLiteral(":/window/symbols/chevron-up.svg");
    case WindowSymbol::chevronDown: return QStringLiteral(":/window/symbols/chevron-down.svg");
    case WindowSymbol::textFormatAlt: return QStringLiteral(":/window/symbols/textformat-alt.svg");
    }
    return {};
}

}  // namespace

QByteArray source(WindowSymbol symbol)
{
    QFile file(resource(symbol));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void paint(QPainter& painter, WindowSymbol symbol, const QRectF& rect, const QColor& color)
{
    canvasSymbols::paintSource(painter, source(symbol), rect, color);
}

}  // namespace tolva::windowSymbols
