/*
 * Plays two starts of the program within one process: a listening RunningInstance on a socket in
 * the fixture's directory, and short-lived ones on the same path that send to it. What arrives
 * comes out of the received signal as a list of strings; the first test feeds it to
 * TolvaApp::open, the second just counts and reads it. Sending reports false until someone
 * listens, so listen() has to come first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include "window/AppFixture.h"
#include "window/RunningInstance.h"

namespace tolva {
namespace {

using test::AppFixture;

TEST(RunningInstance, ALaterStartHandsItsFilesToTheRunningOneWhichFocusesTheirWindows)
{
    AppFixture app;
    const QString socket = app.path("tolva.socket");
    RunningInstance running(socket);
    // No Tolva runs yet: this one becomes it.
    EXPECT_FALSE(RunningInstance(socket).sendToRunning({QStringLiteral("x.pdf")}));
    ASSERT_TRUE(running.listen());
    QObject::connect(&running, &RunningInstance::received, app.app.get(), &TolvaApp::open);

    const QString file = app.writePdf("Report.pdf", 2);
    QMainWindow* window = app.open(file);
    QMainWindow* other = app.controller().newDocument();
    // Another window is made active first, or the last check would pass without the hand-over
    // doing anything.
    QApplication::setActiveWindow(other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));

    // The later start runs in its own folder: relative paths go over as absolute ones.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(app.dir.path().string()));
    QSignalSpy received(&running, &RunningInstance::received);
    const bool handedOver = RunningInstance(socket).sendToRunning({QStringLiteral("Report.pdf")});
    // Put back before the assertion, so that a failure doesn't leave later tests running in this
    // folder.
    QDir::setCurrent(before);
    ASSERT_TRUE(handedOver);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.front().front().toStringList(), QStringList{file});
    EXPECT_EQ(app.controller().windows().size(), 2u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(RunningInstance, ASocketLeftBehindIsTakenOverAndGarbageIsDropped)
{
    AppFixture app;
    const QString socket = app.path("tolva.socket");
    // What a Tolva that was killed leaves: a socket file nobody answers on.
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(RunningInstance(socket).sendToRunning({}));
    RunningInstance running(socket);
    ASSERT_TRUE(running.listen());

    QSignalSpy received(&running, &RunningInstance::received);
    // One isn't JSON at all, the other is valid JSON of the wrong shape.
    for (const QByteArray& garbage : {QByteArray("not json"), QByteArray("{\"a\":1}")}) {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(1000));
        client.write(garbage);
        client.waitForBytesWritten(1000);
        client.disconnectFromServer();
    }
    // No signal marks something dropped, so a fixed wait gives it time to arrive wrongly.
    QTest::qWait(200);
    EXPECT_EQ(received.count(), 0);
    // Still listening for the real thing.
    EXPECT_TRUE(RunningInstance(socket).sendToRunning({QStringLiteral("--new")}));
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.front().front().toStringList(), QStringList{QStringLiteral("--new")});
}

}  // namespace
}  // namespace tolva
