#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

class QLabel;
class QPainter;

namespace tolva {

// What the redaction bar, its popover and its sheets share of their look: their symbols (line and
// filled drawings on the canvas's 24-point grid, SVG files beside this one), the text styles, and
// the system colours of the look, light or dark.

enum class RedactionSymbol {
    textCursor,
    rectangleDashed,
    textMagnifyingGlass,
    // Filled: their cut-outs take the colour behind them.
    eyeSlashFill,
    checkmarkSealFill,
    exclamationTriangleFill,
};

namespace redactionStyle {

// Draws the symbol into the rectangle in `color`, the cut-outs of a filled one in `behind`.
void paint(QPainter& painter, RedactionSymbol symbol, const QRectF& rect, const QColor& color,
           const QColor& behind = QColor());

// The text styles, from the widget's own font: a headline (bold), the callout and caption sizes
// (below the text of the window), and the title of a sheet (larger, semibold).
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

}  // namespace redactionStyle

// One symbol at a fixed side, in a colour, its cut-outs in the window's colour.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(RedactionSymbol symbol, int side, QColor color, QWidget* parent = nullptr);

    RedactionSymbol symbol() const { return symbol_; }
    const QColor& color() const { return color_; }
    void set(RedactionSymbol symbol, QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RedactionSymbol symbol_;
    QColor color_;
};

}  // namespace tolva
