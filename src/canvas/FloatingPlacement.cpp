/*
 * Works out the position from both widgets' current sizes and applies it again from one event
 * filter installed on both.
 */
#include "canvas/FloatingPlacement.h"

#include <QEvent>
#include <QWidget>

namespace tolva {

FloatingPlacement::FloatingPlacement(QWidget* floating, QWidget* host, Edge edge, int padding)
    : QObject(floating), floating_(floating), host_(host), edge_(edge), padding_(padding)
{
    host->installEventFilter(this);
    floating->installEventFilter(this);
    place();
}

void FloatingPlacement::place()
{
    if (!floating_ || !host_)
        return;
    const QSize size = floating_->size();
    const int x = (host_->width() - size.width()) / 2;
    // At the bottom, a host 600 high, a view 40 high and a padding of 12 give y = 548.
    const int y = edge_ == Edge::top ? padding_ : host_->height() - padding_ - size.height();
    floating_->move(x, y);
    floating_->raise();
}

bool FloatingPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Moves are not watched, so place() moving the view does not call itself again.
    if ((watched == host_ && type == QEvent::Resize) ||
        (watched == floating_ && (type == QEvent::Resize || type == QEvent::Show)))
        place();
    return QObject::eventFilter(watched, event);
}

}  // namespace tolva
