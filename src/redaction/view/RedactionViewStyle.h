#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace tolva {

// What the redaction bar, its popover and its sheets share of their look beyond the sheets' text
// styles and colours (canvas/SheetStyle.h): their symbols, line and filled drawings on the canvas's
// 24-point grid, SVG files beside this one.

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
