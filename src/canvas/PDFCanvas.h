#pragma once

#include <memory>

#include <QObject>
#include <QPointer>

#include "canvas/TolvaPDFView.h"
#include "session/DocumentSession.h"

class QWidget;

namespace tolva {

class PDFDocument;

// The bridge between a window's session and its editing canvas: makes the page view once, hands it
// the session and the document, registers it as the session's canvas, and mirrors into the session
// what the view changes by itself: the current page, the zoom and every scroll (which wakes the page
// indicator). A zoom change also re-places the overlays and commits an open paragraph editor.
//
// The bridge lives as long as its view (it is the view's child) and holds the session weakly: a
// session that ends first leaves the view showing its document and nothing more.
//
// Main thread only.
class PDFCanvas : public QObject {
    Q_OBJECT

public:
    // Makes the page view as a child of `parent`. The opening layout and zoom are applied, and
    // scrolling is mirrored, from the next turn of the event loop on, once the window is laid out.
    PDFCanvas(DocumentSession& session, QWidget* parent = nullptr);
    ~PDFCanvas() override;

    TolvaPDFView* view() const { return view_; }
    DocumentSession* session() const { return session_; }

    // Shows the session's document, when the view shows another one.
    void updateView();
    // Shows the document, keeping the page (the last one when it has fewer pages) and a fixed zoom
    // or auto-scaling as they were. The very document shown already changes nothing.
    void showDocument(const std::shared_ptr<PDFDocument>& document);

private:
    void pageChanged();
    void scrolled();
    void scaleChanged();
    void observeScrolling();

    QPointer<DocumentSession> session_;
    QPointer<TolvaPDFView> view_;
};

}  // namespace tolva
