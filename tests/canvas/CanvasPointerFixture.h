#pragma once

// Pointer gestures on the canvas, given in page space: presses, drags and releases sent where the
// window system sends them, with the undo manager's event group closed after each gesture, as the
// event loop closes it after each user event.

#include <memory>

#include <QKeyEvent>
#include <QTest>

#include "canvas/CanvasFixture.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "pdf/view/ViewTesting.h"

namespace tolva::test {

// A pointer event at a view point, straight to the viewport (no rounding on the way).
inline void sendToViewport(PDFView& view, QEvent::Type type, const QPointF& viewPoint, Qt::MouseButtons buttons)
{
    QWidget* target = view.viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, viewPoint, target->mapToGlobal(viewPoint), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct Pointer {
    CanvasFixture& f;
    std::shared_ptr<PDFPage> page;

    TolvaPDFView& view() const { return *f.view; }
    QPointF at(const Point& p) const { return view().convertPointFromPage(p, *page); }

    void press(const Point& p, bool doubleClick = false) const
    {
        sendToViewport(view(), doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at(p), Qt::LeftButton);
    }
    void moveTo(const Point& p) const { sendToViewport(view(), QEvent::MouseMove, at(p), Qt::LeftButton); }
    void release(const Point& p) const
    {
        sendToViewport(view(), QEvent::MouseButtonRelease, at(p), Qt::NoButton);
        f.undo.closeEventGroup();
    }
    void click(const Point& p) const
    {
        press(p);
        release(p);
    }
    // Press, two drags (halfway and at the end), release.
    void drag(const Point& from, const Point& to) const
    {
        press(from);
        moveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
        moveTo(to);
        release(to);
    }
    // Views points, for gestures that are not about page points.
    void dragView(const QPointF& from, const QPointF& to) const
    {
        sendToViewport(view(), QEvent::MouseButtonPress, from, Qt::LeftButton);
        sendToViewport(view(), QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        sendToViewport(view(), QEvent::MouseMove, to, Qt::LeftButton);
        sendToViewport(view(), QEvent::MouseButtonRelease, to, Qt::NoButton);
        f.undo.closeEventGroup();
    }
    void key(int key) const
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view(), &event);
        f.undo.closeEventGroup();
    }
};

inline std::shared_ptr<PDFAnnotation> annotationOn(const std::shared_ptr<PDFPage>& page, const Rect& bounds,
                                                   const char* type)
{
    auto annotation = PDFAnnotation::create(bounds, QString::fromLatin1(type));
    page->addAnnotation(annotation);
    return annotation;
}

inline std::vector<std::shared_ptr<PDFAnnotation>> annotationsOfType(const PDFPage& page, const char* type)
{
    std::vector<std::shared_ptr<PDFAnnotation>> found;
    for (const auto& annotation : page.annotations())
        if (annotation->type() == QLatin1String(type))
            found.push_back(annotation);
    return found;
}

// The document saved and read again.
inline std::shared_ptr<PDFDocument> reread(const PDFDocument& pdf)
{
    const auto saved = pdf.savedData();
    return saved ? PDFDocument::fromData(saved->bytes) : nullptr;
}

}  // namespace tolva::test
