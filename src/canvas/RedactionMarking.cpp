/*
 * Turns presses and drags on a page into changes of the session's RedactionModel, and draws that
 * model's marks as child widgets of the document view. A press either removes a mark or, with the
 * area tool, starts a drag; moves resize the rubber band and the release adds the mark. Marks and
 * the drag's start are kept in page space and converted to view units only for display.
 */
#include "canvas/RedactionMarking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/TolvaPDFView.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionModel.h"
#include "session/DocumentSession.h"

namespace tolva {

bool RedactionMarking::isAreaToolActive() const
{
    const DocumentSession* session = view_.session();
    return session && session->mode() == WorkMode::redact &&
           view_.session()->controller<RedactionModel>().tool() == RedactionModel::Tool::area;
}

void RedactionMarking::refreshMarks()
{
    QWidget* content = view_.documentView();
    if (!content)
        return;
    // The boxes are plain views: those there already are placed anew, the rest made or dropped.
    std::vector<RedactionMarkView*> boxes;
    // The rubber band has the boxes' class but is no mark. Hidden boxes await deletion and stay
    // children until then, so using one again would lose a mark from view.
    for (auto* box : content->findChildren<RedactionMarkView*>(Qt::FindDirectChildrenOnly))
        if (box != rubberBand_ && !box->isHidden())
            boxes.push_back(box);
    size_t used = 0;
    DocumentSession* session = view_.session();
    if (session && session->mode() == WorkMode::redact) {
        for (const auto& entry : session->controller<RedactionModel>().marks()) {
            for (const Rect& rect : entry.rects) {
                const QRectF shown = view_.convertRectFromPage(rect, *entry.page);
                if (shown.isNull())
                    continue;  // a page the view does not lay out (yet)
                RedactionMarkView* box = used < boxes.size() ? boxes[used] : new RedactionMarkView(content);
                ++used;
                // Rounded outwards to whole units, so the box covers all of the marked area.
                box->setGeometry(view_.convertRectToDocumentView(shown).toAlignedRect());
                box->show();
                // Later marks lie on top.
                box->raise();
            }
        }
    }
    for (size_t i = used; i < boxes.size(); ++i) {
        boxes[i]->hide();
        boxes[i]->deleteLater();
    }
    if (rubberBand_)
        rubberBand_->raise();
}

bool RedactionMarking::mouseDown(const std::shared_ptr<PDFPage>& page, const QPointF& viewPoint,
                                 const Point& pagePoint)
{
    DocumentSession* session = view_.session();
    if (!session || !page)
        return false;
    auto& model = session->controller<RedactionModel>();
    // The mark added last lies on top and goes first.
    const auto rects = model.rects(*page);
    // Tested before the tool is looked at, so a press on a mark removes it with either tool.
    for (auto rect = rects.rbegin(); rect != rects.rend(); ++rect) {
        if (rect->contains(pagePoint)) {
            model.removeMark({*rect}, page);
            return true;
        }
    }
    if (model.tool() == RedactionModel::Tool::text)
        return false;
    QWidget* content = view_.documentView();
    if (!content)
        return false;
    removeRubberBand();
    drag_ = Drag{page, pagePoint};
    rubberBand_ = new RedactionMarkView(content);
    rubberBand_->setGeometry(QRect(view_.convertPointToDocumentView(viewPoint).toPoint(), QSize(0, 0)));
    rubberBand_->show();
    rubberBand_->raise();
    return true;
}

// Needs a drag under way. Dragging may go any way: from (50, 80) to (20, 100) gives origin (20,
// 80), width 30, height 20.
Rect RedactionMarking::draggedRect(const QPointF& viewPoint) const
{
    const Point to = view_.convertPointToPage(viewPoint, *drag_->page);
    const Point from = drag_->start;
    return Rect(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y));
}

bool RedactionMarking::mouseDragged(const QPointF& viewPoint)
{
    if (!drag_ || !rubberBand_ || !view_.documentView())
        return false;
    const QRectF shown = view_.convertRectFromPage(draggedRect(viewPoint), *drag_->page);
    // A null rectangle leaves the band where it last was.
    if (!shown.isNull())
        rubberBand_->setGeometry(view_.convertRectToDocumentView(shown).toAlignedRect());
    rubberBand_->raise();
    return true;
}

bool RedactionMarking::mouseUp(const QPointF& viewPoint)
{
    if (!drag_)
        return false;
    // Rectangle and page are taken first, because cancelDrag clears the drag they come from.
    const Rect rect = draggedRect(viewPoint);
    const auto page = drag_->page;
    cancelDrag();
    DocumentSession* session = view_.session();
    // A plain click gives a 0 by 0 rectangle and adds nothing, yet the release still counts as
    // taken.
    if (session && rect.isFinite() && rect.width() > minimumExtent && rect.height() > minimumExtent)
        session->controller<RedactionModel>().addMarks({rect}, page);
    return true;
}

void RedactionMarking::cancelDrag()
{
    drag_.reset();
    removeRubberBand();
}

void RedactionMarking::removeRubberBand()
{
    if (rubberBand_) {
        // Hidden at once, since deletion waits for the event loop and refreshMarks must not take
        // the old band for a box.
        rubberBand_->hide();
        rubberBand_->deleteLater();
    }
    rubberBand_ = nullptr;
}

}  // namespace tolva
