/*
 * Paints a bar's tool buttons and dividers and keeps a hint in step with its bar. Colours are read
 * from the palette at each paint, so none is stored. The hint is the bar's sibling, so Qt does not
 * move, show or raise it along with the bar; an event filter on the bar does, and place() works
 * out the position.
 */
#include "canvas/BarParts.h"

#include <QEvent>
#include <QPainter>

#include "canvas/CanvasColors.h"
#include "canvas/ToolHint.h"

namespace tolva {
namespace {

constexpr double chosenRadius = 8;
constexpr double chosenOpacity = 0.14;

}  // namespace

QColor faded(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

BarToolButton::BarToolButton(CanvasSymbol symbol, QSize size, double symbolSide, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), symbolSide_(symbolSide)
{
    setCheckable(true);
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void BarToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = canvasColors::accent(palette());
    const QColor primary = canvasColors::primary(palette());
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(accent, chosenOpacity));
        painter.drawRoundedRect(QRectF(rect()), chosenRadius, chosenRadius);
    } else if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(primary, isDown() ? 0.12 : 0.06));
        painter.drawRoundedRect(QRectF(rect()), chosenRadius, chosenRadius);
    }
    const QRectF symbolRect((width() - symbolSide_) / 2, (height() - symbolSide_) / 2, symbolSide_, symbolSide_);
    canvasSymbols::paint(painter, symbol_, symbolRect, isChecked() ? accent : primary);
}

BarDivider::BarDivider(int height, int padding, QWidget* parent) : QWidget(parent)
{
    // One unit for the line plus both paddings: padding 6 gives width 13, and the line is painted
    // at x = (13 - 1) / 2 = 6.
    setFixedSize(1 + 2 * padding, height);
}

void BarDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect((width() - 1) / 2, 0, 1, height()), faded(canvasColors::primary(palette()), 0.18));
}

BarHint::BarHint(QWidget* bar, std::shared_ptr<SessionClock> clock, int offset)
    : QObject(bar), bar_(bar), hint_(new ToolHint(std::move(clock), bar->parentWidget())), offset_(offset)
{
    hint_->setVisible(false);
    bar->installEventFilter(this);
}

BarHint::~BarHint()
{
    // The hint is a child of the bar's parent, not of this object, so it is deleted here; if that
    // parent went first, the QPointer is null and this does nothing.
    delete hint_.data();
}

ToolHint* BarHint::hint() const
{
    return hint_;
}

bool BarHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar_ || !hint_)
        return false;
    switch (event->type()) {
    case QEvent::ParentChange:
        // The hint goes along, to lie over the same canvas.
        hint_->setParent(bar_->parentWidget());
        // setParent() hides a widget, so the hint's visibility is taken from the bar again.
        hint_->setVisible(bar_->isVisible());
        place();
        break;
    case QEvent::Show:
        hint_->show();
        place();
        break;
    case QEvent::Hide:
        hint_->hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        place();
        break;
    default:
        break;
    }
    return false;
}

void BarHint::place()
{
    // Both geometries are in parent coordinates, so they only fit together under the same parent.
    if (!hint_ || hint_->parentWidget() != bar_->parentWidget())
        return;
    const QSize size = hint_->sizeHint();
    const QRect bar = bar_->geometry();
    // Bar at y 10, height 40, offset 30, hint height 24: the top is 56 and the bottom 80, 30 below
    // the bar's 50.
    hint_->setGeometry(bar.x() + (bar.width() - size.width()) / 2, bar.y() + bar.height() + offset_ - size.height(),
                       size.width(), size.height());
    // The ZOrderChange this causes goes to the hint, which is not filtered here, so it does not
    // call place() again.
    hint_->raise();
}

}  // namespace tolva
