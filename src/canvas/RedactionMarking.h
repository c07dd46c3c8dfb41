#pragma once

#include <memory>
#include <optional>

#include <QPointF>
#include <QPointer>

#include "canvas/RedactionMarkView.h"
#include "engine/Geometry.h"

namespace tolva {

class PDFPage;
class TolvaPDFView;

// The page view's part of redaction: the marks of the window's RedactionModel shown as hatched
// boxes in redact mode (none in other modes), a click on a box that removes its mark ("Unmark", the
// one added last first where marks overlap), and with the area tool a rubber band that marks the
// area it was dragged over when that is wider and taller than 3 points ("Mark for Redaction").
// Marking a text selection is the page view's own release (the model's `mark`).
//
// The boxes are plain views in the document view, placed anew on every layout, zoom and mode change
// and every change of the marks. Main thread only.
class RedactionMarking {
public:
    // An area being marked: the page where the drag started and the start there.
    struct Drag {
        std::shared_ptr<PDFPage> page;
        Point start;
    };

    // An area is marked when wider and taller than this (points).
    static constexpr double minimumExtent = 3;

    explicit RedactionMarking(TolvaPDFView& view) : view_(view) {}

    // The boxes anew; the rubber band of a drag under way stays.
    void refreshMarks();
    // A press in redact mode; false when it is left to text selection.
    bool mouseDown(const std::shared_ptr<PDFPage>& page, const QPointF& viewPoint, const Point& pagePoint);
    // False when no area drag is under way.
    bool mouseDragged(const QPointF& viewPoint);
    // Ends an area drag; false when none was under way.
    bool mouseUp(const QPointF& viewPoint);
    // Drops a drag under way without marking anything.
    void cancelDrag();
    // Whether a drag in redact mode marks an area.
    bool isAreaToolActive() const;

    const std::optional<Drag>& drag() const { return drag_; }
    RedactionMarkView* rubberBand() const { return rubberBand_; }

private:
    // The rectangle between the drag's start and the view point, in the drag page's space; not
    // clipped to the page.
    Rect draggedRect(const QPointF& viewPoint) const;
    void removeRubberBand();

    TolvaPDFView& view_;
    std::optional<Drag> drag_;
    QPointer<RedactionMarkView> rubberBand_;
};

}  // namespace tolva
