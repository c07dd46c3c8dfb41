#pragma once

// A desktop notification (the freedesktop.org notification service on the session bus): how the
// file manager's actions, which have no terminal, tell the user how a run ended.

#include <QString>

namespace tolva::cli::DesktopNotification {

// Shows `body` under `summary`; a failure is shown as critical. False when no notification service
// answered (there is no session bus, or nothing serves it).
bool show(const QString& summary, const QString& body, bool isFailure);

}  // namespace tolva::cli::DesktopNotification
