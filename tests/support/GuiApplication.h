#pragma once

// Tests that need Qt's GUI services (fonts, palettes, timers) call this first: it makes the one
// QGuiApplication of the test program (on the offscreen platform that CTest sets) and keeps it for
// the rest of the run. Tests of widgets call widgetApplication (WidgetApplication.h) instead.

#include <QGuiApplication>

namespace tolva::test {

// The test program's one application of the kind `App`, made on first use.
template <class App>
App& testApplication()
{
    static int argc = 1;
    static char name[] = "tolva-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: objects in static storage may still use it at exit.
    static App* app = qobject_cast<App*>(QCoreApplication::instance()) ? qobject_cast<App*>(QCoreApplication::instance())
                                                                       : new App(argc, argv);
    return *app;
}

inline QGuiApplication& guiApplication()
{
    return testApplication<QGuiApplication>();
}

}  // namespace tolva::test
