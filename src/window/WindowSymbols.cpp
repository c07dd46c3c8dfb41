/*
 * Turns a symbol into pixels in two steps: the enumerator gives the path of an SVG file in the Qt
 * resources, and the file's text goes to the canvas's symbol painter with a rectangle and a
 * colour. A widget that paints itself can call paint(), while one that needs a QIcon calls icon(),
 * which runs the same paint() into pixmaps. Nothing is cached here, so the file is read again for
 * each drawing.
 */
#include "window/WindowSymbols.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include "canvas/CanvasSymbols.h"

namespace tolva::windowSymbols {
namespace {

QString resource(WindowSymbol symbol)
{
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // enumerator has no path here.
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
    case WindowSymbol::gearshape:
        return QStringLiteral(":/window/symbols/gearshape.svg");
    case WindowSymbol::handRaised:
        return QStringLiteral(":/window/symbols/hand-raised.svg");
    case WindowSymbol::sparkles:
        return QStringLiteral(":/window/symbols/sparkles.svg");
    case WindowSymbol::wandAndStars:
        return QStringLiteral(":/window/symbols/wand-and-stars.svg");
    case WindowSymbol::folder:
        return QStringLiteral(":/window/symbols/folder.svg");
    case WindowSymbol::docBadgePlus:
        return QStringLiteral(":/window/symbols/doc-badge-plus.svg");
    case WindowSymbol::keyboard:
        return QStringLiteral(":/window/symbols/keyboard.svg");
    case WindowSymbol::pagesList: return QStringLiteral(":/window/symbols/pages-list.svg");
    case WindowSymbol::listIndent: return QStringLiteral(":/window/symbols/list-indent.svg");
    case WindowSymbol::bubbles: return QStringLiteral(":/window/symbols/bubbles.svg");
    case WindowSymbol::rotateLeft: return QStringLiteral(":/window/symbols/rotate-left.svg");
    case WindowSymbol::rotateRight: return QStringLiteral(":/window/symbols/rotate-right.svg");
    case WindowSymbol::docOnDoc: return QStringLiteral(":/window/symbols/doc-on-doc.svg");
    case WindowSymbol::share: return QStringLiteral(":/window/symbols/share.svg");
    case WindowSymbol::trash: return QStringLiteral(":/window/symbols/trash.svg");
    case WindowSymbol::ellipsis: return QStringLiteral(":/window/symbols/ellipsis.svg");
    case WindowSymbol::gridSmall: return QStringLiteral(":/window/symbols/grid-small.svg");
    case WindowSymbol::magnifyingGlass: return QStringLiteral(":/window/symbols/magnifyingglass.svg");
    }
    // Reached with a value that names no enumerator; the null path cannot be opened, so source()
    // gives back an empty array.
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

QIcon icon(WindowSymbol symbol, const QColor& color, int size)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        // Room for both densities: a size of 24 gives pixmaps of 24 and 48 pixels a side, and the
        // device pixel ratio set next makes each of them 24 points for the painter, so one
        // rectangle serves both.
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap holds undefined pixels, which would show around the lines of the drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, symbol, QRectF(0, 0, size, size), color);
        // The painter must let go of the pixmap before the icon takes its copy.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace tolva::windowSymbols
