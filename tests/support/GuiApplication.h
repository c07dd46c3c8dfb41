#pragma once

// Tests that need Qt's GUI services (fonts, palettes, timers) call this first: it makes the one
// QGuiApplication of the test program (on the offscreen platform that CTest sets) and keeps it for
// the rest of the run.

#include <QGuiApplication>

namespace tolva::test {

inline QGuiApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "tolva-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: objects in static storage may still use it at exit.
    static QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                      ? qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                      : new QGuiApplication(argc, argv);
    return *app;
}

}  // namespace tolva::test
