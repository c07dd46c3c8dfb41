/*
 * Reads the desktop's colour scheme from the settings portal over the session bus and reports
 * later changes. The reading is one blocking call whose reply is unwrapped to a number and mapped
 * to the enumeration; failures along the way end as noPreference. The watching uses a small
 * QObject that filters the portal's signal and runs a callback, which is not given the new value
 * and has to ask again.
 */
#include "preferences/DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

namespace tolva {
namespace {

constexpr const char* portalService = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* appearanceNamespace = "org.freedesktop.appearance";
constexpr const char* colorSchemeKey = "color-scheme";
// The portal answers at once when it runs; a desktop without one must not hold up the start.
constexpr int portalTimeoutMs = 400;

DesktopColorScheme fromPortalValue(QVariant value)
{
    // Read wraps the value in one variant more than the setting has.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    // A value that is no number counts as no preference, as do 0 and numbers above 2.
    if (!ok)
        return DesktopColorScheme::noPreference;
    switch (scheme) {
    case 1:
        return DesktopColorScheme::dark;
    case 2:
        return DesktopColorScheme::light;
    default:
        return DesktopColorScheme::noPreference;
    }
}

// Receives the portal's SettingChanged signal.
class Watcher : public QObject {
    Q_OBJECT

public:
    explicit Watcher(std::function<void()> changed) : changed_(std::move(changed)) {}

public slots:
    void settingChanged(const QDBusMessage& message)
    {
        const auto arguments = message.arguments();
        // The signal covers all of the portal's settings, so namespace and key are both compared;
        // the size test comes first because the arguments are indexed.
        if (arguments.size() >= 2 && arguments[0].toString() == QLatin1String(appearanceNamespace) &&
            arguments[1].toString() == QLatin1String(colorSchemeKey))
            changed_();
    }

private:
    std::function<void()> changed_;
};

}  // namespace

DesktopColorScheme desktopColorScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return DesktopColorScheme::noPreference;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    call << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    // Blocks the caller for up to portalTimeoutMs; running out of time yields an error message,
    // which the type test below catches.
    const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return DesktopColorScheme::noPreference;
    return fromPortalValue(reply.arguments().constFirst());
}

void watchDesktopColorScheme(std::function<void()> changed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Lives as long as the process: the appearance may change at any time.
    auto* watcher = new Watcher(std::move(changed));
    // The slot is looked up by its text at run time, so a change to its name or parameter must be
    // repeated here.
    bus.connect(portalService, portalPath, settingsInterface, "SettingChanged", watcher,
                SLOT(settingChanged(QDBusMessage)));
}

}  // namespace tolva

#include "DesktopColorScheme.moc"
