/*
 * Draws a fixed-size button by hand in two layers taken from one palette colour, a translucent
 * rounded backdrop and then the symbol over it.
 */
#include "window/SymbolButton.h"

#include <QPainter>

#include "canvas/CanvasColors.h"

namespace tolva {
namespace {

constexpr double backdropRadius = 6;

}  // namespace

SymbolButton::SymbolButton(WindowSymbol symbol, const QString& title, QSize size, double symbolSide, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), size_(size), symbolSide_(symbolSide)
{
    setText(title);
    setAccessibleName(title);
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    // Qt repaints on pointer enter and leave with this attribute, which the underMouse() test in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = canvasColors::primary(palette());
    if (isEnabled() && (underMouse() || isDown())) {
        QColor backdrop = color;
        backdrop.setAlphaF(isDown() ? 0.14f : 0.07f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(backdrop);
        painter.drawRoundedRect(QRectF(rect()), backdropRadius, backdropRadius);
    }
    color.setAlphaF(isEnabled() ? 0.8f : 0.28f);
    // Centred in floating point, so half pixels are kept: width 29 with side 16 starts at x 6.5.
    const QRectF area((width() - symbolSide_) / 2, (height() - symbolSide_) / 2, symbolSide_, symbolSide_);
    windowSymbols::paint(painter, symbol_, area, color);
}

}  // namespace tolva
