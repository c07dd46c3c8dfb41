/*
 * Paints one symbol at whatever size the caller's rectangle allows. The symbol sits centred in the
 * largest square that fits, and strokes and glyphs are fractions of that square's side, so they
 * scale together. The outlined symbol is finished first and returns early; the others share a
 * filled disc and white pen, and the switch adds the glyph. Both ways out restore the painter, so
 * the caller's pen, brush and render hints survive.
 */
#include "tools/view/CompareSymbols.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

namespace tolva {

void paintCompareSymbol(QPainter& painter, CompareSymbol symbol, const QRectF& rect, const QColor& color)
{
    // The shorter side decides: a 40 by 20 rectangle gives a square of 20, starting 10 in from the
    // left.
    const double side = std::min(rect.width(), rect.height());
    const QRectF box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    const QPointF c = box.center();
    const double r = side / 2;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (symbol == CompareSymbol::identical) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, std::max(1.0, side / 16), Qt::SolidLine, Qt::RoundCap));
        // The inset is half the pen's width of side / 16, because a stroke straddles its outline.
        painter.drawEllipse(box.adjusted(side / 32, side / 32, -side / 32, -side / 32));
        const double w = r * 0.45;
        const double gap = r * 0.16;
        painter.setPen(QPen(color, std::max(1.0, side / 12), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x() - w, c.y() - gap), QPointF(c.x() + w, c.y() - gap));
        painter.drawLine(QPointF(c.x() - w, c.y() + gap), QPointF(c.x() + w, c.y() + gap));
        painter.restore();
        return;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(box);
    QPen glyph(Qt::white, std::max(1.2, side * 0.11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(glyph);
    painter.setBrush(Qt::NoBrush);
    const double arm = r * 0.48;
    switch (symbol) {
    case CompareSymbol::added:
        painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
        painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
        break;
    case CompareSymbol::removed:
        painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
        break;
    case CompareSymbol::changed: {
        // An arrow to the left above one to the right.
        const double dy = r * 0.24;
        const double head = r * 0.2;
        QPainterPath path;
        path.moveTo(c.x() + arm, c.y() - dy);
        path.lineTo(c.x() - arm, c.y() - dy);
        // Starting a new subpath keeps the head apart from the shaft, and the round join falls on
        // the tip.
        path.moveTo(c.x() - arm + head, c.y() - dy - head);
        path.lineTo(c.x() - arm, c.y() - dy);
        path.lineTo(c.x() - arm + head, c.y() - dy + head);
        path.moveTo(c.x() - arm, c.y() + dy);
        path.lineTo(c.x() + arm, c.y() + dy);
        path.moveTo(c.x() + arm - head, c.y() + dy - head);
        path.lineTo(c.x() + arm, c.y() + dy);
        path.lineTo(c.x() + arm - head, c.y() + dy + head);
        painter.drawPath(path);
        break;
    }
    case CompareSymbol::identical:
        break;
    }
    painter.restore();
}

}  // namespace tolva
