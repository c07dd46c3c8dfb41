#pragma once

#include <QPainter>
#include <QPalette>
#include <QRectF>

#include "canvas/CanvasColors.h"
#include "canvas/GlassCapsule.h"

namespace tolva::statusMaterial {

// The glass of the views at the bottom of the canvas that are read while they float over page text
// (the message, the page indicator): the canvas's glass over an underlay of the window colour, so
// that the page's own text does not show through theirs. Nothing is blurred behind them, as a
// desktop compositor would, so the glass alone lets black text on white paper read through.
inline void paint(QPainter& painter, const QRectF& rect, double radius, const QPalette& palette)
{
    QColor underlay = palette.color(QPalette::Window);
    underlay.setAlphaF(canvasColors::isDark(palette) ? 0.5f : 0.9f);
    const QRectF shape = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = std::min(radius, std::min(shape.width(), shape.height()) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(underlay);
    painter.drawRoundedRect(shape, r, r);
    painter.restore();
    glassMaterial::paintRoundedRect(painter, rect, radius, palette);
}

}  // namespace tolva::statusMaterial
