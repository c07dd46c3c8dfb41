#pragma once

// A page view for session tests: counts the session's requests and holds a text selection.

#include <optional>

#include <QObject>

#include "pdf/PDFSelection.h"
#include "session/SessionCanvas.h"

namespace tolva::test {

class FakeCanvas final : public QObject, public SessionCanvas {
public:
    void workModeDidChange() override { ++workModeChanges; }
    void invalidateCursorRects() override { ++cursorInvalidations; }
    void revalidateSelectedAnnotation(bool force) override { ++(force ? forcedRevalidations : revalidations); }
    void setNeedsDisplay() override { ++displays; }
    void updateSelectionOutline() override { ++outlineUpdates; }
    std::optional<PDFSelection> currentSelection() const override { return selection; }
    void clearSelection() override
    {
        selection.reset();
        ++selectionClears;
    }

    std::optional<PDFSelection> selection;
    int workModeChanges = 0;
    int cursorInvalidations = 0;
    int revalidations = 0;
    int forcedRevalidations = 0;
    int displays = 0;
    int outlineUpdates = 0;
    int selectionClears = 0;
};

}  // namespace tolva::test
