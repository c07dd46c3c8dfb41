#pragma once

// What the page view's tests share: a shown view over a fixture, waiting until its pages are drawn,
// and pointer events sent where the window system would send them (the scrolled content widget).

#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>

#include "pdf/PDFDocument.h"
#include "pdf/view/PDFView.h"
#include "support/PdfTestHelpers.h"
#include "support/WidgetApplication.h"

namespace tolva::test {

// A view of the given size showing the document, shown (offscreen or on the test's X server).
inline std::unique_ptr<PDFView> shownView(const std::shared_ptr<PDFDocument>& document, QSize size = {800, 600})
{
    widgetApplication();
    auto view = std::make_unique<PDFView>();
    view->resize(size);
    view->setDocument(document);
    view->show();
    QCoreApplication::processEvents();
    return view;
}

// Lets the view draw until every visible page is sharp; false when that takes too long.
inline bool waitUntilSharp(PDFView& view, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!view.isRendering() && view.isSharp())
            return true;
        QThread::msleep(1);
    }
    return false;
}

// A pointer event at a view point, delivered to the widget under it as the window system does.
inline void sendMouse(PDFView& view, QEvent::Type type, const QPointF& viewPoint, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = view.documentView();
    const QPointF local = target->mapFrom(view.viewport(), viewPoint.toPoint()) + (viewPoint - viewPoint.toPoint());
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

inline void click(PDFView& view, const QPointF& viewPoint, bool asDoubleClick = false)
{
    sendMouse(view, asDoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, viewPoint, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, viewPoint, Qt::NoButton);
}

inline void drag(PDFView& view, const QPointF& from, const QPointF& to)
{
    sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// How many pixels of the rectangle are dark (text, say).
inline int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += qGray(image.pixel(x, y)) < 100;
    return count;
}

// How many pixels of the image's rectangle differ between two images.
inline int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

}  // namespace tolva::test
