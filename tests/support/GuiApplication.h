#pragma once

// Tests that need Qt's GUI services (fonts, palettes, timers) call this first: it makes the one
// QGuiApplication of the test program (on the offscreen platform that CTest sets) and keeps it for
// the rest of the run. Tests of widgets call widgetApplication (WidgetApplication.h) instead.

#include <QGuiApplication>
#include <QTranslator>

namespace tolva::test {

// The test program's one application of the kind `App`, made on first use.
template <class App>
App& testApplication()
{
    static int argc = 1;
    static char name[] = "tolva-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: objects in static storage may still use it at exit.
    static App* app = [] {
        if (auto* running = qobject_cast<App*>(QCoreApplication::instance()))
            return running;
        auto* made = new App(argc, argv);
        // English as the application speaks it: the sources' texts, with the plural forms of its
        // catalogue ("1 mark", "3 marks"), when the program carries the catalogues.
        auto* english = new QTranslator(made);
        if (english->load(QStringLiteral(":/i18n/tolva_en.qm")))
            QCoreApplication::installTranslator(english);
        return made;
    }();
    return *app;
}

inline QGuiApplication& guiApplication()
{
    return testApplication<QGuiApplication>();
}

}  // namespace tolva::test
