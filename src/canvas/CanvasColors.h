#pragma once

#include <QColor>
#include <QPalette>

namespace tolva {

// The few colours the canvas and its floating views take from the application's palette, so that
// the light and the dark look both come out right.
namespace canvasColors {

// Whether the palette is a dark one.
bool isDark(const QPalette& palette);
// The accent: chosen tools, outlines, the insertion point.
QColor accent(const QPalette& palette);
// Text and symbols, and a dimmer one for secondary text.
QColor primary(const QPalette& palette);
QColor secondary(const QPalette& palette);
// The system's red (redaction marks), a little lighter in the dark look.
QColor systemRed(const QPalette& palette);
// Behind the pages.
QColor canvasBackground(const QPalette& palette);

}  // namespace canvasColors
}  // namespace tolva
