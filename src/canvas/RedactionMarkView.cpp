/*
 * Paints a translucent red box from the widget's current size and palette alone: the fill, then
 * the hatching, then the edge on top.
 */
#include "canvas/RedactionMarkView.h"

#include <QPainter>
#include <QPainterPath>

#include "canvas/CanvasColors.h"

namespace tolva {
namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

}  // namespace

RedactionMarkView::RedactionMarkView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void RedactionMarkView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor red = canvasColors::systemRed(palette());
    const double w = width();
    const double h = height();
    painter.fillRect(rect(), withAlpha(red, fillAlpha));

    // Parallel lines rising to the right, cut off at the box's edges.
    painter.save();
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hatch;
    // Starting one full height left of the box fills its top left corner: at height 20 the first
    // line runs from (-20, 20) to (0, 0), the next from (-14, 20) to (6, 0).
    for (double x = -h; x < w; x += hatchSpacing) {
        hatch.moveTo(x, h);
        hatch.lineTo(x + h, 0);
    }
    painter.strokePath(hatch, QPen(withAlpha(red, hatchAlpha), 1));
    painter.restore();

    painter.setPen(QPen(withAlpha(red, edgeAlpha), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a unit inwards keeps the one-unit pen inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace tolva
