#pragma once

namespace tolva {

class DocumentSession;

// Sends one of the page view's own actions ("zoomIn", "zoomOut", "goToPreviousPage",
// "goToNextPage", "copy", "selectAll") to the session's canvas, as a menu item or a toolbar button
// does; nothing while the session has no canvas. Main thread only.
void sendCanvasAction(DocumentSession& session, const char* action);
// Turns the canvas's automatic scaling on; nothing while there is no canvas.
void zoomCanvasToFit(DocumentSession& session);

}  // namespace tolva
