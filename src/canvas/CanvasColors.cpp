/*
 * Derives the canvas's colours from the palette passed in and keeps no state; each choice between
 * a light and a dark value rests on isDark().
 */
#include "canvas/CanvasColors.h"

namespace tolva::canvasColors {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor accent(const QPalette& palette)
{
    // The active group is named outright, so the colour stays the same while the window is
    // inactive.
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QColor primary(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::WindowText);
}

QColor secondary(const QPalette& palette)
{
    QColor color = primary(palette);
    color.setAlphaF(isDark(palette) ? 0.6f : 0.55f);
    return color;
}

QColor systemRed(const QPalette& palette)
{
    return isDark(palette) ? QColor(255, 69, 58) : QColor(255, 59, 48);
}

QColor canvasBackground(const QPalette& palette)
{
    return isDark(palette) ? QColor::fromRgbF(0.105f, 0.108f, 0.118f) : QColor::fromRgbF(0.925f, 0.928f, 0.936f);
}

}  // namespace tolva::canvasColors
