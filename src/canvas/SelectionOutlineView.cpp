/*
 * Paints a dashed frame and a resize handle over its corner, both worked out from the widget's
 * current size at each paint, so no position is stored.
 */
#include "canvas/SelectionOutlineView.h"

#include <QPainter>
#include <QPainterPath>

#include "canvas/CanvasColors.h"

namespace tolva {
namespace {

constexpr double lineWidth = 1.5;
constexpr double cornerRadius = 4;
// The dash pattern in points: 4 on, 3 off (Qt counts dashes in line widths).
constexpr double dashOn = 4;
constexpr double dashOff = 3;
constexpr double handleSize = 8;
// One more than the size: the circle ends 1 short of the widget's edges, room for the outer half
// of its pen (0.75).
constexpr double handleInset = 9;

}  // namespace

SelectionOutlineView::SelectionOutlineView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

QRectF SelectionOutlineView::handleRect() const
{
    return QRectF(width() - handleInset, height() - handleInset, handleSize, handleSize);
}

void SelectionOutlineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = canvasColors::accent(palette());

    QPen dashed(accent, lineWidth);
    dashed.setDashPattern({dashOn / lineWidth, dashOff / lineWidth});
    dashed.setDashOffset(0);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);

    // A solid pen replaces the dashed one; drawn last, the white fill hides the dashes that run
    // beneath the handle.
    painter.setPen(QPen(accent, lineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(handleRect());
}

}  // namespace tolva
