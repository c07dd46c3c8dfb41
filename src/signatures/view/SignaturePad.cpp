/*
 * Records strokes drawn with the left button and paints them in the current ink. A press starts a
 * stroke, moves extend it, and the release emits the whole set. Points are stored with y running
 * up from the bottom edge, so input is flipped when recorded and the painter is flipped to match.
 */
#include "signatures/view/SignaturePad.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolva {

SignaturePad::SignaturePad(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::CrossCursor);
    setAccessibleName(tr("Signature pad"));
}

void SignaturePad::setInk(const QColor& ink)
{
    if (ink == ink_)
        return;
    ink_ = ink;
    update();
}

void SignaturePad::clear()
{
    // No signal is sent, so an owner with its own copy must empty that too.
    if (strokes_.empty())
        return;
    strokes_.clear();
    update();
}

QPointF SignaturePad::padPoint(const QPointF& widgetPoint) const
{
    // At a height of 220, a widget y of 20 is stored as 200.
    return {widgetPoint.x(), height() - widgetPoint.y()};
}

QPointF SignaturePad::widgetPoint(const QPointF& padPoint) const
{
    return {padPoint.x(), height() - padPoint.y()};
}

void SignaturePad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    isDrawing_ = true;
    strokes_.push_back({padPoint(event->position())});
    update();
}

void SignaturePad::mouseMoveEvent(QMouseEvent* event)
{
    // clear() may empty the strokes during a drag, and back() needs one to exist.
    if (!isDrawing_ || strokes_.empty())
        return;
    const QPointF point = padPoint(event->position());
    if (!signatureStrokes::recordsPoint(strokes_.back(), point))
        return;
    strokes_.back().push_back(point);
    update();
}

void SignaturePad::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isDrawing_)
        return;
    isDrawing_ = false;
    emit strokesChanged(strokes_);
}

void SignaturePad::drawStrokes(QPainter& painter, const SignatureStrokes& strokes, const QColor& ink)
{
    QPen pen(ink, signatureStrokes::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const SignatureStroke& stroke : strokes)
        painter.drawPath(signatureStrokes::smoothPath(stroke));
}

void SignaturePad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pad's space: y up from the bottom edge.
    painter.translate(0, height());
    // The shift must come before the flip, so that a stored y of 0 lands on the bottom edge.
    painter.scale(1, -1);
    drawStrokes(painter, strokes_, ink_);
}

}  // namespace tolva
