#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace tolva {

// The symbols of the window's toolbar and page indicator: line drawings on the canvas's 24-point
// grid, drawn by the canvas's symbol painter in the colour asked for, so that the window and the
// floating bars over the canvas speak one visual language in the light and the dark look.
enum class WindowSymbol {
    book,
    highlighter,
    textCursor,
    signature,
    grid,
    redact,
    zoomOut,
    zoomIn,
    sidebarRight,
    chevronUp,
    chevronDown,
    textFormatAlt,
    // The settings, welcome and help windows'.
    gearshape,
    handRaised,
    sparkles,
    wandAndStars,
    folder,
    docBadgePlus,
    keyboard,
    // The sidebar's panes, page commands and empty states, and the organizer's bar.
    pagesList,
    listIndent,
    bubbles,
    rotateLeft,
    rotateRight,
    docOnDoc,
    share,
    trash,
    ellipsis,
    gridSmall,
    magnifyingGlass,
};

namespace windowSymbols {

// The SVG text of the symbol; empty when it is missing.
QByteArray source(WindowSymbol symbol);
void paint(QPainter& painter, WindowSymbol symbol, const QRectF& rect, const QColor& color);
// The symbol as an icon of `size` points in the colour, sharp on screens of any pixel ratio.
QIcon icon(WindowSymbol symbol, const QColor& color, int size = 24);

}  // namespace windowSymbols
}  // namespace tolva
