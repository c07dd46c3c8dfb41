#pragma once

// Tests of widgets call this first: it makes the one QApplication of the test program (on the
// offscreen platform that CTest sets, or on the X server of xvfb-run) and keeps it for the rest of
// the run.

#include <QApplication>

namespace tolva::test {

inline QApplication& widgetApplication()
{
    static int argc = 1;
    static char name[] = "tolva-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: objects in static storage may still use it at exit.
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
                                   ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}

}  // namespace tolva::test
