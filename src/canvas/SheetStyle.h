#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QLabel;

namespace tolva {

// What the sheets and floating views of the features share of their look: the text styles, taken
// from the widget's own font, and the system colours of the look, light or dark, beyond the
// canvas's own.
namespace sheetStyle {

// A headline (bold), the callout and caption sizes (below the text of the window), and the title
// of a sheet (larger, semibold).
QFont headline(const QFont& base);
QFont callout(const QFont& base);
QFont caption(const QFont& base);
QFont title3(const QFont& base);

// The look's green and orange (the canvas colours hold its red).
QColor systemGreen(const QPalette& palette);
QColor systemOrange(const QPalette& palette);

// A label's text in a colour of its own (the palette's window text role), so that it follows
// neither a style sheet nor a change of the look behind its back.
void setTextColor(QLabel* label, const QColor& color);

}  // namespace sheetStyle
}  // namespace tolva
