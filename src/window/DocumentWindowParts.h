#pragma once

#include <functional>

#include <QMainWindow>
#include <QPointer>

#include "engine/RedactionReport.h"
#include "session/DocumentSession.h"
#include "session/UndoManager.h"

class QMenu;

namespace tolva {

// What the application needs of one document window: the window itself, which owns the rest; the
// session it shows; the undo manager that knows whether the document has unsaved changes; and the
// views the window offers for the menus to act on. A command whose view the window does not offer
// is disabled rather than pretending to work.
struct DocumentWindowParts {
    QPointer<QMainWindow> window;
    QPointer<DocumentSession> session;
    QPointer<UndoManager> undoManager;

    // Puts the keyboard focus into the window's search field (Find, Ctrl+F); none: no field.
    std::function<void()> focusSearch;
    // The sheets and columns that the commands open by setting the session's flags.
    bool hasOCRSheet = false;
    bool hasCompressSheet = false;
    bool hasInspector = false;
    bool hasAskPanel = false;
    // Starts a comparison with another file; none: no comparison view.
    std::function<void(DocumentSession&)> startComparison;
    // Applies the redaction marks waiting in the window and shows the report; none: they are
    // applied without a report.
    std::function<RedactionReport()> applyRedactions;
    // Shows the sidebar column when it is hidden and hides it when it shows; none: no sidebar.
    std::function<void()> toggleSidebar;
    // Whether the sidebar column is on screen.
    std::function<bool()> isSidebarShown;
    // Fills the Pages menu with the page commands for the page at the index; none: the menu stays
    // empty.
    std::function<void(QMenu& menu, DocumentSession& session, int pageIndex)> pageCommands;
};

}  // namespace tolva
