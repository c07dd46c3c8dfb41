/*
 * Shows a short message that slides and fades in, and takes it away again when the text is
 * emptied. setText() records the wanted state in shown_ and starts one animation towards it; each
 * animation value goes through applyProgress(), which places the widget relative to the point from
 * placeAt().
 */
#include "window/TransientMessage.h"

#include <cmath>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "window/FadeSlide.h"
#include "window/StatusMaterial.h"

namespace tolva {

TransientMessage::TransientMessage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    // Clicks on a message go to the pages under it; it only tells.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(paddingX, paddingY, paddingX, paddingY);
    column->setSizeConstraint(QLayout::SetFixedSize);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setMaximumWidth(maximumWidth - 2 * paddingX);
    column->addWidget(label_);

    transition_.setDuration(transitionMilliseconds);
    transition_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&transition_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyProgress(value.toDouble()); });
    // The animation finishes in both directions; the widget is hidden only after the way out.
    connect(&transition_, &QVariantAnimation::finished, this, [this] {
        if (!shown_)
            hide();
    });
    QWidget::setVisible(false);
}

QString TransientMessage::text() const
{
    // On its way out the label still holds its words, so that they fade with the message, but the
    // text already counts as empty.
    return shown_ ? label_->text() : QString();
}

void TransientMessage::setText(const QString& text)
{
    if (text.isEmpty()) {
        if (!shown_)
            return;
        shown_ = false;
    } else {
        // The longest line decides the width, up to the most the message may take.
        label_->setText(text);
        const int widest = maximumWidth - 2 * paddingX;
        const QRect needed = label_->fontMetrics().boundingRect(QRect(0, 0, widest, 10000),
                                                                Qt::AlignCenter | Qt::TextWordWrap, text);
        label_->setFixedWidth(std::min(needed.width() + 2, widest));
        adjustSize();
        if (shown_)
            return;
        shown_ = true;
        QWidget::setVisible(true);
        raise();
    }
    // Starting from the present progress lets a message reversed halfway, say at 0.4, turn round
    // there without a jump.
    transition_.stop();
    transition_.setStartValue(progress_);
    transition_.setEndValue(shown_ ? 1.0 : 0.0);
    transition_.start();
}

void TransientMessage::placeAt(const QPoint& shownTopLeft)
{
    shownTopLeft_ = shownTopLeft;
    applyProgress(progress_);
}

void TransientMessage::applyProgress(double progress)
{
    progress_ = progress;
    showPartly(*this, progress, shownTopLeft_, slideDistance);
}

void TransientMessage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    statusMaterial::paint(painter, rect(), cornerRadius, palette());
}

}  // namespace tolva
