#pragma once

#include <memory>

#include <QPointF>

#include "engine/Geometry.h"

namespace tolva {

class PDFPage;

// Edit mode's part of the canvas pointer: the page view hands edit mode's pointer events to its
// in-place paragraph editing (ParagraphEditing), after nothing else took them; tests put another in
// its place (TolvaPDFView::setParagraphPointer). It keeps its own press: a press on a paragraph waits for the release,
// which opens the paragraph when the pointer went no further than 3 points and moves it otherwise;
// a press beside every paragraph starts new text; a press while an editor is open only ends that
// editor. A press it does not take goes to the page view's own pointer (text selection).
//
// Main thread only.
class ParagraphPointer {
public:
    virtual ~ParagraphPointer() = default;

    // The pointer moved with no button down (the paragraph under it is outlined).
    virtual void updateParagraphHover(const QPointF& viewPoint) = 0;
    // A press at the page point of the page under the pointer; true when taken.
    virtual bool mousePressed(const std::shared_ptr<PDFPage>& page, const Point& pagePoint) = 0;
    // The pointer moved with the button down; false when no press of its own is under way.
    virtual bool mouseDragged(const QPointF& viewPoint) = 0;
    // The release; false when no press of its own was under way.
    virtual bool mouseReleased() = 0;
};

}  // namespace tolva
