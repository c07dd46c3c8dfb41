/*
 * Paints a rounded rectangle in the accent colour, a faint fill under a stronger edge, over
 * whatever lies behind the widget.
 */
#include "canvas/HoverOutlineView.h"

#include <QPainter>

#include "canvas/CanvasColors.h"

namespace tolva {

HoverOutlineView::HoverOutlineView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void HoverOutlineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = canvasColors::accent(palette());
    QColor stroke = fill;
    fill.setAlphaF(0.07f);
    stroke.setAlphaF(0.55f);
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(fill);
    // The pen reaches 0.5 outwards from its path, so an inset of 0.75 keeps the edge from being
    // clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}

}  // namespace tolva
