#pragma once

#include <QAbstractButton>

#include "window/WindowSymbols.h"

namespace tolva {

// A borderless button that shows one symbol in the palette's text colour (dimmed while disabled),
// with a faint rounded backdrop under the pointer and while pressed: the buttons of the toolbar
// and the page indicator. Its text is not drawn; it names the button for assistive technology.
// It never takes the keyboard focus from the canvas.
class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    SymbolButton(WindowSymbol symbol, const QString& title, QSize size, double symbolSide, QWidget* parent = nullptr);

    WindowSymbol symbol() const { return symbol_; }
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowSymbol symbol_;
    QSize size_;
    double symbolSide_;
};

}  // namespace tolva
