#include "window/CanvasActions.h"

#include <QMetaObject>
#include <QObject>

#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"

namespace tolva {

void sendCanvasAction(DocumentSession& session, const char* action)
{
    // The canvas is the page view, a QObject whose actions are slots: sent by name, as a menu sends
    // an action to whichever view answers it.
    if (auto* canvas = dynamic_cast<QObject*>(session.canvas()))
        QMetaObject::invokeMethod(canvas, action, Qt::DirectConnection);
}

void zoomCanvasToFit(DocumentSession& session)
{
    if (SessionCanvas* canvas = session.canvas())
        canvas->setAutoScales(true);
}

}  // namespace tolva
