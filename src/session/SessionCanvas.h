#pragma once

#include <optional>

#include "pdf/PDFSelection.h"

namespace tolva {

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
    // The selected annotation moved or changed size.
    virtual void updateSelectionOutline() = 0;
    // The text selection; none when nothing is selected.
    virtual std::optional<PDFSelection> currentSelection() const = 0;
    virtual void clearSelection() = 0;
};

}  // namespace tolva
