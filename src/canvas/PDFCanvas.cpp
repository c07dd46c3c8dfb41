/*
 * Carries documents from the session to the page view, and page, zoom and scroll changes back
 * through the view's signals. updateView takes the session's current PDF and leaves the swap to
 * showDocument. Session and view are both held in QPointers that turn null when the object dies,
 * so the handlers test them before use.
 */
#include "canvas/PDFCanvas.h"

#include <algorithm>

#include <QTimer>
#include <QWidget>

#include "canvas/TolvaPDFView.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"

namespace tolva {

PDFCanvas::PDFCanvas(DocumentSession& session, QWidget* parent) : session_(&session)
{
    auto* view = new TolvaPDFView(parent);
    view_ = view;
    setParent(view);
    view->setSession(&session);
    view->setDocument(session.file()->pdf());
    session.setCanvas(view);
    // After the window is laid out: a zoom that fits the page needs the view's real size.
    QTimer::singleShot(0, view, [view] { view->applyViewPreferences(); });
    connect(view, &PDFView::pageChanged, this, &PDFCanvas::pageChanged);
    connect(view, &PDFView::scaleChanged, this, &PDFCanvas::scaleChanged);
    QTimer::singleShot(0, this, &PDFCanvas::observeScrolling);
}

PDFCanvas::~PDFCanvas() = default;

void PDFCanvas::observeScrolling()
{
    if (view_)
        connect(view_, &PDFView::scrolled, this, &PDFCanvas::scrolled);
}

void PDFCanvas::updateView()
{
    if (session_)
        showDocument(session_->file()->pdf());
}

void PDFCanvas::showDocument(const std::shared_ptr<PDFDocument>& document)
{
    if (!view_ || view_->document() == document)
        return;
    // Position and zoom are read before setDocument, because the page's index can only be looked
    // up in the outgoing document.
    const auto& old = view_->document();
    const auto page = view_->currentPage();
    const int index = old && page ? std::max(old->indexOf(*page), 0) : 0;
    const double scale = view_->scaleFactor();
    const bool autoScales = view_->autoScales();

    view_->setDocument(document);
    view_->setAutoScales(autoScales);
    if (!autoScales)
        view_->setScaleFactor(scale);
    // The index is clamped to the new length: from index 9, a 5-page document opens at min(9, 4) =
    // 4.
    if (document && document->pageCount() > 0)
        view_->goToPage(document->page(std::min(index, document->pageCount() - 1)));
}

void PDFCanvas::pageChanged()
{
    if (!session_ || !view_ || !view_->document())
        return;
    const auto page = view_->currentPage();
    if (!page)
        return;
    const int index = view_->document()->indexOf(*page);
    // A page the document doesn't hold leaves the session's last index standing.
    if (index != PDFDocument::notFound)
        session_->setCurrentPageIndex(index);
}

void PDFCanvas::scrolled()
{
    // Only the change of the counter matters; it carries no scroll position.
    if (session_)
        session_->setIndicatorPing(session_->indicatorPing() + 1);
}

void PDFCanvas::scaleChanged()
{
    if (!view_)
        return;
    // Without a session only this step is skipped; the view's overlays still follow the zoom.
    if (session_)
        session_->setScale(view_->scaleFactor());
    view_->updateSelectionOutline();
    view_->refreshRedactionMarks();
    // An open editor never stays across a zoom: it is committed, as a click elsewhere would.
    view_->endParagraphEdit(true);
    view_->removeHoverOutline();
}

}  // namespace tolva
