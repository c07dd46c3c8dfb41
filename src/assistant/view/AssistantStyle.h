#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace tolva {

// What the Ask panel and its message bubbles share of their look: their symbols (drawings on the
// canvas's 24-point grid, SVG files beside this one), the text styles and the colours of the light
// and the dark look.

enum class AssistantSymbol {
    sparkles,
    textAlignLeft,
    calendar,
    lightbulb,
    characterBubble,
    docTextMagnifyingGlass,
    // Filled: their cut-outs take the colour asked for them.
    stopCircleFill,
    arrowUpCircleFill,
};

namespace assistantStyle {

// Draws the symbol into the rectangle in `color`, the cut-outs of a filled one in `cutOut`.
void paint(QPainter& painter, AssistantSymbol symbol, const QRectF& rect, const QColor& color,
           const QColor& cutOut = Qt::white);

// Text styles from a widget's own font: a headline (bold), the callout and caption sizes below
// the body text, the larger title-3 size of the composer's buttons.
QFont headline(const QFont& base);
QFont callout(const QFont& base);
QFont caption(const QFont& base);
double title3Size(const QFont& base);

QColor accent(const QPalette& palette);
QColor primary(const QPalette& palette);
QColor secondary(const QPalette& palette);
QColor withAlpha(QColor color, double alpha);

}  // namespace assistantStyle

// One symbol at a fixed side, in the look's secondary or accent colour.
class AssistantSymbolView : public QWidget {
    Q_OBJECT

public:
    enum class Tint { secondary, accent };

    AssistantSymbolView(AssistantSymbol symbol, int side, Tint tint = Tint::secondary, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AssistantSymbol symbol_;
    Tint tint_;
};

// The small turning indicator of work under way.
class ProgressSpinner : public QWidget {
    Q_OBJECT

public:
    explicit ProgressSpinner(int side = 16, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int timer_ = 0;
    int step_ = 0;
    void timerEvent(QTimerEvent* event) override;
};

}  // namespace tolva
