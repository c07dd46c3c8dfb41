#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "pdf/PDFSelection.h"

namespace tolva {

class PDFDestination;
class PDFPage;

// What the session asks of its window's page view. The page view implements it and registers itself
// with `DocumentSession::setCanvas`; the session holds it weakly and skips every request while there
// is none.
class SessionCanvas {
public:
    virtual ~SessionCanvas() = default;

    // The work mode changed: redraw the redaction marks, commit an open paragraph edit and an open
    // text box, drop the hover outline, the annotation selection and an unfinished drawing, and
    // clear the text selection unless the new mode is read, markup or redact.
    virtual void workModeDidChange() = 0;
    // The pointer shape follows the tool or the armed placement; nothing while the view is in no
    // window.
    virtual void invalidateCursorRects() = 0;
    // Keeps the selected annotation while it is still on a page of the document (and refreshes its
    // outline); otherwise, or always with `force`, removes an inline editor open on it without
    // committing it and deselects it.
    virtual void revalidateSelectedAnnotation(bool force) = 0;
    // Something drawn on the pages changed.
    virtual void setNeedsDisplay() = 0;
    // The redaction marks changed (or the mode that shows them): the overlay follows them. A view
    // without an overlay of its own just draws again.
    virtual void refreshRedactionMarks() { setNeedsDisplay(); }
    // The selected annotation moved or changed size.
    virtual void updateSelectionOutline() = 0;
    // The text selection; none when nothing is selected.
    virtual std::optional<PDFSelection> currentSelection() const = 0;
    virtual void clearSelection() = 0;
    // Makes the selection the text selection; with `animate` the change is shown as it happens.
    virtual void setCurrentSelection(const std::optional<PDFSelection>& selection, bool animate) = 0;
    // Selections shown in their own colour under the text selection (the search hits).
    virtual void setHighlightedSelections(std::vector<PDFSelection> selections) = 0;

    // -- Pages and places -------------------------------------------------------------------------

    // The page the view shows; none before it shows one.
    virtual std::shared_ptr<PDFPage> currentPage() const = 0;
    virtual void goToPage(const std::shared_ptr<PDFPage>& page) = 0;
    // Scrolls the least that shows the rectangle (page space) of the page.
    virtual void goToRect(const Rect& rect, const std::shared_ptr<PDFPage>& page) = 0;
    virtual void goToDestination(const PDFDestination& destination) = 0;
    virtual void goToSelection(const PDFSelection& selection) = 0;
    // Page sizes changed (a page turned): the pages are laid out again.
    virtual void layoutDocumentView() = 0;

    // -- Zoom -------------------------------------------------------------------------------------

    virtual void setAutoScales(bool autoScales) = 0;
    // Points to pixels at 100 %: 1.
    virtual void setScaleFactor(double scale) = 0;
};

}  // namespace tolva
