#pragma once

namespace tolva {

class TolvaPDFView;

// What the canvas asks of the redaction feature, which registers one with the page view
// (TolvaPDFView::setRedactionOverlay): its marks drawn over the pages and whether its area tool is
// chosen. Without one, redact mode shows no marks and keeps the page view's own pointer.
class RedactionOverlay {
public:
    virtual ~RedactionOverlay() = default;
    // Puts the mark views in the view's document view anew: one per marked rectangle in redact
    // mode, none in any other mode. Called on every layout, mode change and zoom change.
    virtual void refreshMarks(TolvaPDFView& view) = 0;
    // Whether a drag marks an area (the pointer is then a crosshair in redact mode).
    virtual bool isAreaToolActive() const = 0;
};

}  // namespace tolva
