#pragma once

#include <memory>

#include <QAbstractButton>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "canvas/CanvasSymbols.h"

namespace tolva {

class SessionClock;
class ToolHint;

// The pieces the floating bars over the canvas (markup, sign) are made of.

// One tool of a bar: its symbol, in the accent colour on a tinted rounded rectangle while it is the
// chosen one (checked), faintly backed under the pointer. Checkable, so that assistive technology
// announces the chosen one as selected; it never takes the keyboard focus from the canvas.
class BarToolButton : public QAbstractButton {
public:
    BarToolButton(CanvasSymbol symbol, QSize size, double symbolSide, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CanvasSymbol symbol_;
    double symbolSide_;
};

// The thin upright line between groups of a bar, with `padding` on either side.
class BarDivider : public QWidget {
public:
    BarDivider(int height, int padding, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The hint under a bar: a ToolHint that lies in the bar's parent as the bar's sibling (so that
// clicks on it reach the canvas below), centred under the bar with its bottom edge `offset` below
// the bar's, shown and hidden with the bar, and taken along when the bar moves to another parent.
// It goes with the bar.
class BarHint : public QObject {
public:
    BarHint(QWidget* bar, std::shared_ptr<SessionClock> clock, int offset);
    ~BarHint() override;

    ToolHint* hint() const;
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* bar_;
    QPointer<ToolHint> hint_;
    int offset_;
};

// The colour with its alpha multiplied by `alpha`.
QColor faded(QColor color, double alpha);

}  // namespace tolva
