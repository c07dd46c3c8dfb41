#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace tolva {

// The symbols of the Recognize Text and Reduce File Size sheets and the scan banner: line and
// filled drawings on the canvas's 24-point grid, SVG files beside this one.
enum class ToolSymbol {
    textViewfinder,
    docViewfinder,
    arrowRight,
    circle,
    xmark,
    // Filled: their cut-outs take the colour behind them.
    checkmarkCircleFill,
    exclamationTriangleFill,
    arrowsInwardCircleFill,
    largeCircleFillCircle,
};

// Draws the symbol into the rectangle in `color`, the cut-outs of a filled one in `behind`.
void paintToolSymbol(QPainter& painter, ToolSymbol symbol, const QRectF& rect, const QColor& color,
                     const QColor& behind = QColor());

// One symbol at a fixed side, in a colour, its cut-outs in the window's colour.
class ToolSymbolView : public QWidget {
    Q_OBJECT

public:
    ToolSymbolView(ToolSymbol symbol, int side, QColor color, QWidget* parent = nullptr);

    ToolSymbol symbol() const { return symbol_; }
    const QColor& color() const { return color_; }
    void set(ToolSymbol symbol, QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToolSymbol symbol_;
    QColor color_;
};

}  // namespace tolva
