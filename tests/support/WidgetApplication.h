#pragma once

// Tests of widgets call this first: it makes the one QApplication of the test program (on the
// offscreen platform that CTest sets, or on the X server of xvfb-run) and keeps it for the rest of
// the run.

#include <QApplication>

#include "support/GuiApplication.h"

namespace tolva::test {

inline QApplication& widgetApplication()
{
    return testApplication<QApplication>();
}

}  // namespace tolva::test
