#pragma once

#include <memory>
#include <optional>

#include <QPainterPath>

#include "engine/Geometry.h"

namespace tolva {

class PDFAnnotation;
class PDFPage;
class TolvaPDFView;

// Drawing markup with the pointer in markup mode, from the press to the release. Ink, rectangles,
// ovals and lines are put on the page at the press and grow with the drags, so that they show while
// they are drawn; the release takes them off again and, when they are big enough, adds them for
// good as one "Add Annotation" step (a shape selected, a stroke not). Notes and text boxes are
// complete at the press and handed to the view (TolvaPDFView::addPlacedAnnotation). Colours and
// line widths are the session's ink and stroke width.
//
// Part of the page view, which it reaches for the session and the selection. Main thread only.
class MarkupDrawing {
public:
    // A note's square, centred on the press.
    static constexpr double noteSize = 20;
    // A new text box: its size, how far its top stands above the press, its letters.
    static constexpr double textBoxWidth = 180;
    static constexpr double textBoxHeight = 26;
    static constexpr double textBoxDrop = 22;
    static constexpr double textBoxFontSize = 14;
    // A rectangle, oval or line is kept when wider or taller than this, stroke margin included.
    static constexpr double minimumShapeExtent = 4;
    // An ink stroke is kept with this many path elements or more (the first move counts).
    static constexpr int minimumInkElements = 3;

    explicit MarkupDrawing(TolvaPDFView& view) : view_(view) {}

    // Starts what the session's tool draws at the page point (nothing for the text-markup tools).
    void begin(const std::shared_ptr<PDFPage>& page, const Point& point);
    // The pointer moved to the point of the drawing's page.
    void continueTo(const Point& point);
    // The release: keeps the drawing when big enough.
    void finish();
    // Drops an unfinished drawing from its page; nothing is registered.
    void cancel();

    // The page being drawn on; none between drawings.
    const std::shared_ptr<PDFPage>& page() const { return page_; }
    const std::shared_ptr<PDFAnnotation>& annotation() const { return annotation_; }
    Point start() const { return start_; }

private:
    std::shared_ptr<PDFAnnotation> makeNote(const Point& point) const;
    std::shared_ptr<PDFAnnotation> makeTextBox(const Point& point) const;
    void keepInk(const PDFAnnotation& drawn);

    TolvaPDFView& view_;
    std::shared_ptr<PDFPage> page_;
    Point start_;
    std::shared_ptr<PDFAnnotation> annotation_;
    std::optional<QPainterPath> inkPath_;  // page space
};

}  // namespace tolva
