/*
 * Paints a translucent fill and a thin edge, chosen by whether the palette is dark; the widget and
 * the capsule painter both end in paintRoundedRect().
 */
#include "canvas/GlassCapsule.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "canvas/CanvasColors.h"

namespace tolva {

void glassMaterial::paintCapsule(QPainter& painter, const QRectF& rect, const QPalette& palette)
{
    paintRoundedRect(painter, rect, std::min(rect.height(), rect.width()) / 2, palette);
}

void glassMaterial::paintRoundedRect(QPainter& painter, const QRectF& rect, double radius, const QPalette& palette)
{
    const bool dark = canvasColors::isDark(palette);
    QColor fill = dark ? QColor(44, 44, 48) : QColor(252, 252, 253);
    fill.setAlphaF(dark ? 0.86f : 0.84f);
    QColor edge = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    edge.setAlphaF(dark ? 0.16f : 0.13f);

    // Half the pen's width on each side keeps the whole edge inside the rectangle.
    const QRectF shape = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // The cap follows the inset shape: a capsule 200 by 40 arrives with radius 20 and is drawn 39
    // high with 19.5.
    radius = std::min(radius, std::min(shape.height(), shape.width()) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, radius, radius);
    painter.restore();
}

GlassCapsule::GlassCapsule(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void GlassCapsule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    glassMaterial::paintCapsule(painter, rect(), palette());
}

}  // namespace tolva
