#pragma once

#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QPoint>
#include <QWidget>

// A capsule that fades and slides in and out below its place: at `shown` 1 it stands fully drawn at
// `shownTopLeft`; as `shown` falls to 0 it grows transparent and sinks up to `slideDistance` lower.
// Fully shown it carries no effect, so it draws as crisply (and as cheaply) as any widget.
inline void showPartly(QWidget& widget, double shown, const QPoint& shownTopLeft, int slideDistance)
{
    if (shown >= 1) {
        widget.setGraphicsEffect(nullptr);
    } else {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(&widget);
            widget.setGraphicsEffect(effect);
        }
        effect->setOpacity(shown);
    }
    widget.move(shownTopLeft + QPoint(0, int(std::lround(slideDistance * (1 - shown)))));
}
