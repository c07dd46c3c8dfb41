/*
 * Paints a one-line caption in a capsule and fades it in and out. start() shows the hint and
 * schedules its hiding; it runs when the widget is shown and when a visible hint gets another
 * text. setShown() aims the fade at 1 or 0, each step of the fade stores opacity_ and asks for a
 * repaint, and paintEvent() draws with that opacity.
 */
#include "canvas/ToolHint.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

#include "canvas/CanvasColors.h"
#include "canvas/GlassCapsule.h"

namespace tolva {
namespace {

constexpr int paddingX = 10;
constexpr int paddingY = 4;

}  // namespace

ToolHint::ToolHint(std::shared_ptr<SessionClock> clock, QWidget* parent)
    : QWidget(parent), clock_(clock ? std::move(clock) : SessionClock::eventLoop())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A critically damped spring of about 0.4 s, as an ease-out of that length.
    fade_.setDuration(fadeMilliseconds);
    fade_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });
}

ToolHint::~ToolHint()
{
    if (hideTask_)
        hideTask_->cancel();
}

void ToolHint::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    updateGeometry();
    adjustSize();
    update();
    if (isVisible())
        start();
}

void ToolHint::start()
{
    // A hide still pending would cut the new time short: with a text changed after 3 seconds, the
    // hint would fade at 4 seconds instead of 7.
    if (hideTask_)
        hideTask_->cancel();
    setShown(true);
    hideTask_ = clock_->schedule(visibleTime, [hint = QPointer<ToolHint>(this)] {
        if (hint)
            hint->setShown(false);
    });
}

void ToolHint::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    fade_.stop();
    // The fade sets out from the opacity reached so far, so a change midway does not jump: hidden
    // again at 0.6, it runs from 0.6 to 0.
    fade_.setStartValue(opacity_);
    fade_.setEndValue(shown ? 1.0 : 0.0);
    fade_.start();
    emit shownChanged();
}

void ToolHint::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void ToolHint::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Gone from the screen: its time is up at once, and it fades in afresh when it comes back.
    if (hideTask_)
        hideTask_->cancel();
    hideTask_.reset();
    // This records the state and emits the signal, but it may also start a fade. The fade is
    // stopped before opacity_ is zeroed, or its next step would write over the zero.
    setShown(false);
    fade_.stop();
    opacity_ = 0;
}

void ToolHint::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        adjustSize();
    }
}

QFont ToolHint::captionFont() const
{
    // The caption size: a little below the text of the window.
    QFont caption = font();
    // A 12-point font gives 10 points; an 8-point one would give 6.7 and is held at 7.
    caption.setPointSizeF(std::max(7.0, caption.pointSizeF() * 10.0 / 12.0));
    return caption;
}

QSize ToolHint::sizeHint() const
{
    const QFontMetricsF metrics(captionFont());
    return QSize(int(std::ceil(metrics.horizontalAdvance(text_))) + 2 * paddingX,
                 int(std::ceil(metrics.height())) + 2 * paddingY);
}

void ToolHint::paintEvent(QPaintEvent*)
{
    if (opacity_ <= 0 || text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setOpacity(opacity_);
    glassMaterial::paintCapsule(painter, rect(), palette());
    painter.setFont(captionFont());
    painter.setPen(canvasColors::secondary(palette()));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace tolva
