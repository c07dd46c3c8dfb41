/*
 * Stands in for the real view by turning each request into a change of public fields; it draws
 * nothing and passes nothing on. A test sets the fields it needs, lets the session run and reads
 * them afterwards. Only selection and page flow back to the session, through currentSelection and
 * currentPage. Nothing resets the counters, so compare them with an earlier reading when a test
 * has several steps.
 */
#pragma once

// A page view for session tests: counts the session's requests, holds a text selection and a
// current page, and remembers where it was sent.

#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "engine/Geometry.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFSelection.h"
#include "session/SessionCanvas.h"

namespace tolva::test {

class FakeCanvas final : public QObject, public SessionCanvas {
public:
    void workModeDidChange() override { ++workModeChanges; }
    void invalidateCursorRects() override { ++cursorInvalidations; }
    // One call raises one counter: forced calls are not included in revalidations.
    void revalidateSelectedAnnotation(bool force) override { ++(force ? forcedRevalidations : revalidations); }
    void setNeedsDisplay() override { ++displays; }
    void refreshRedactionMarks() override { ++markRefreshes; }
    void updateSelectionOutline() override { ++outlineUpdates; }
    std::optional<PDFSelection> currentSelection() const override { return selection; }
    // Counts even when nothing was selected. Passing an empty optional to setCurrentSelection also
    // drops the selection but is not counted here.
    void clearSelection() override
    {
        selection.reset();
        ++selectionClears;
    }
    void setCurrentSelection(const std::optional<PDFSelection>& s, bool animate) override
    {
        selection = s;
        selectionAnimated = animate;
    }
    void setHighlightedSelections(std::vector<PDFSelection> selections) override
    {
        highlights = std::move(selections);
        ++highlightChanges;
    }

    std::shared_ptr<PDFPage> currentPage() const override { return page; }
    // The only move that raises pageRequests; the three below change the page without counting.
    void goToPage(const std::shared_ptr<PDFPage>& p) override
    {
        page = p;
        ++pageRequests;
    }
    void goToRect(const Rect& rect, const std::shared_ptr<PDFPage>& p) override
    {
        page = p;
        shownRect = rect;
    }
    void goToDestination(const PDFDestination& destination) override
    {
        page = destination.page();
        shownDestination = destination;
    }
    // An empty selection has no first range to take a page from, so the page stays as it was,
    // though the request is still recorded.
    void goToSelection(const PDFSelection& s) override
    {
        if (!s.isEmpty())
            page = s.ranges().front().page;
        shownSelection = s;
    }
    void layoutDocumentView() override { ++layouts; }
    void setAutoScales(bool scales) override { autoScales = scales; }
    void setScaleFactor(double scale) override { scaleFactor = scale; }

    std::optional<PDFSelection> selection;
    bool selectionAnimated = false;
    std::vector<PDFSelection> highlights;
    int highlightChanges = 0;
    std::shared_ptr<PDFPage> page;
    int pageRequests = 0;
    // Each of these three is empty until its first request and then keeps the latest one; a later
    // move of another kind does not clear it.
    std::optional<Rect> shownRect;
    std::optional<PDFDestination> shownDestination;
    std::optional<PDFSelection> shownSelection;
    int layouts = 0;
    // Independent of scaleFactor: setting a scale leaves this as it was.
    bool autoScales = true;
    double scaleFactor = 1;
    int workModeChanges = 0;
    int cursorInvalidations = 0;
    int revalidations = 0;
    int forcedRevalidations = 0;
    int displays = 0;
    int markRefreshes = 0;
    int outlineUpdates = 0;
    int selectionClears = 0;
};

}  // namespace tolva::test
