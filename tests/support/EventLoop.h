#pragma once

// Tests of widgets and jobs wait for something the event loop brings about (a fade, a job's result
// handed back to the main thread) by running the loop until it has happened or time is up.

#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tolva::test {

// Runs the event loop until `done` holds (true) or `timeoutMs` has passed (false).
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace tolva::test
