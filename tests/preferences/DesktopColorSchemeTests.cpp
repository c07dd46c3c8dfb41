#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "preferences/DesktopColorScheme.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";

// The desktop portal's settings as a desktop's portal answers: the value of "color-scheme" in a
// variant inside the variant that Read returns.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    std::atomic<uint> scheme{1};

public slots:
    Q_SCRIPTABLE QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString("unknown"))));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme.load())));
    }
};

// A session bus of the test's own, with the fake portal on it, answering from a thread of its own
// (the code under test blocks the main thread while it asks).
class PrivateBus {
public:
    PrivateBus()
    {
        // Its socket lives in a folder of the test's own, gone with it.
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                      QString("--address=unix:dir=%1").arg(QString::fromStdString(dir_.path().string()))});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000))
            return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        thread_.start();
        portal_.moveToThread(&thread_);
        connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, "fake-portal"));
        connection_->registerService("org.freedesktop.portal.Desktop");
        connection_->registerObject(portalPath, &portal_, QDBusConnection::ExportScriptableSlots);
    }
    ~PrivateBus()
    {
        if (connection_) {
            connection_->unregisterObject(portalPath);
            QDBusConnection::disconnectFromBus("fake-portal");
        }
        thread_.quit();
        thread_.wait();
        daemon_.kill();
        daemon_.waitForFinished();
    }

    const QString& address() const { return address_; }
    FakePortal& portal() { return portal_; }
    void announce(uint scheme)
    {
        portal_.scheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme));
        connection_->send(signal);
    }

private:
    test::TempDir dir_;
    QProcess daemon_;
    QString address_;
    QThread thread_;
    FakePortal portal_;
    std::unique_ptr<QDBusConnection> connection_;
};

TEST(DesktopColorScheme, ReadsThePortalAndHearsItsChanges)
{
    if (!test::haveTool("dbus-daemon"))
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::guiApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    // This test runs in a process of its own: the session bus is not connected yet.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());

    EXPECT_EQ(desktopColorScheme(), DesktopColorScheme::dark);
    bus.portal().scheme = 2;
    EXPECT_EQ(desktopColorScheme(), DesktopColorScheme::light);
    bus.portal().scheme = 0;
    EXPECT_EQ(desktopColorScheme(), DesktopColorScheme::noPreference);

    int heard = 0;
    watchDesktopColorScheme([&] { ++heard; });
    bus.announce(1);
    QElapsedTimer waited;
    waited.start();
    while (heard == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(desktopColorScheme(), DesktopColorScheme::dark);
}

}  // namespace
}  // namespace tolva

#include "DesktopColorSchemeTests.moc"
