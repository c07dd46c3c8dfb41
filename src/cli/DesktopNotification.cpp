#include "cli/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace tolva::cli::DesktopNotification {
namespace {

// Long enough for a busy desktop; the result is written already, so nothing waits on it but exit.
constexpr int kReplyTimeoutMs = 5000;

// Urgency levels of desktop notifications (0 low, 1 normal, 2 critical).
constexpr uchar kNormal = 1;
constexpr uchar kCritical = 2;

QDBusMessage message(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

bool readsMarkup(QDBusConnection& bus)
{
    const QDBusMessage reply = bus.call(message(QStringLiteral("GetCapabilities")), QDBus::Block, kReplyTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
}

}  // namespace

bool show(const QString& summary, const QString& body, bool isFailure)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = message(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(isFailure ? kCritical : kNormal));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("tolva"));
    // The body is plain text: where the service reads markup, a file name with "<" or "&" must not
    // be taken for it.
    QString text = body;
    if (readsMarkup(bus))
        text = text.toHtmlEscaped();
    call << QStringLiteral("Tolva") << uint(0) << QStringLiteral("application-pdf") << summary << text << QStringList()
         << hints << int(-1);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReplyTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace tolva::cli::DesktopNotification
