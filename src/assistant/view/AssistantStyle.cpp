/*
 * Supplies the symbols, fonts and palette colours the Ask widgets are drawn with, and two small
 * widgets that use them. A symbol goes from its enumerator to an SVG resource path, and its
 * cut-out colour is written into the source text before the canvas code paints it. Both widgets
 * look their colours up while painting, so they hold no colour that could go stale. The spinner
 * runs a timer only between its show and hide events, and each tick advances step_ for the next
 * paint.
 */
#include "assistant/view/AssistantStyle.h"

#include <QFile>
#include <QPainter>
#include <QTimerEvent>

#include "canvas/CanvasColors.h"
#include "canvas/CanvasSymbols.h"

namespace tolva {
namespace assistantStyle {
namespace {

QString resource(AssistantSymbol symbol)
{
    switch (symbol) {
    case AssistantSymbol::sparkles:
        return QStringLiteral(":/assistant/symbols/sparkles.svg");
    case AssistantSymbol::textAlignLeft:
        return QStringLiteral(":/assistant/symbols/text-alignleft.svg");
    case AssistantSymbol::calendar:
        return QStringLiteral(":/assistant/symbols/calendar.svg");
    case AssistantSymbol::lightbulb:
        return QStringLiteral(":/assistant/symbols/lightbulb.svg");
    case AssistantSymbol::characterBubble:
        return QStringLiteral(":/assistant/symbols/character-bubble.svg");
    case AssistantSymbol::docTextMagnifyingGlass:
        return QStringLiteral(":/assistant/symbols/doc-text-magnifyingglass.svg");
    case AssistantSymbol::stopCircleFill:
        return QStringLiteral(":/assistant/symbols/stop-circle-fill.svg");
    case AssistantSymbol::arrowUpCircleFill:
        return QStringLiteral(":/assistant/symbols/arrow-up-circle-fill.svg");
    }
    // Reached only by a value outside the enumerators; the empty path then fails to open in paint,
    // which draws nothing.
    return {};
}

}  // namespace

void paint(QPainter& painter, AssistantSymbol symbol, const QRectF& rect, const QColor& color, const QColor& cutOut)
{
    QFile file(resource(symbol));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray svg = file.readAll();
    // The cut-out colour has to be in the source before it is rendered. HexRgb writes #rrggbb, so
    // any alpha in cutOut is dropped.
    svg.replace("knockoutColor", cutOut.name(QColor::HexRgb).toLatin1());
    canvasSymbols::paintSource(painter, svg, rect, color);
}

QFont headline(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

QFont callout(const QFont& base)
{
    QFont font = base;
    // A 10-point base gives 9.3 points; the base has to be sized in points, not pixels.
    font.setPointSizeF(base.pointSizeF() * 0.93);
    return font;
}

QFont caption(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 0.85);
    return font;
}

double title3Size(const QFont& base)
{
    return base.pointSizeF() * 1.5;
}

QColor accent(const QPalette& palette)
{
    return canvasColors::accent(palette);
}

QColor primary(const QPalette& palette)
{
    return canvasColors::primary(palette);
}

QColor secondary(const QPalette& palette)
{
    return canvasColors::secondary(palette);
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

}  // namespace assistantStyle

AssistantSymbolView::AssistantSymbolView(AssistantSymbol symbol, int side, Tint tint, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol),
      tint_(tint)
{
    setFixedSize(side, side);
    // Clicks pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AssistantSymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    assistantStyle::paint(painter, symbol_, QRectF(rect()),
                          tint_ == Tint::accent ? assistantStyle::accent(palette())
                                                : assistantStyle::secondary(palette()));
}

ProgressSpinner::ProgressSpinner(int side, QWidget* parent) : QWidget(parent)
{
    setFixedSize(side, side);
    setAccessibleName(tr("In progress"));
}

void ProgressSpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event can arrive while the timer runs; a second timer would lose the first one's id,
    // and hideEvent could not stop it.
    if (!timer_)
        timer_ = startTimer(80);
}

void ProgressSpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (timer_)
        killTimer(timer_);
    // Zero means no timer, which lets the next show start one; step_ is kept, so the turn resumes
    // where it stopped.
    timer_ = 0;
}

void ProgressSpinner::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_)
        return QWidget::timerEvent(event);
    // Eight steps of 80 ms make one turn in 640 ms.
    step_ = (step_ + 1) % 8;
    update();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    // Eight spokes, the one at the current step darkest and the ones behind it fading.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // At side 16 the spokes run from 3.15 to 7 from the centre, leaving room for the round caps.
    const double outer = std::min(width(), height()) / 2.0 - 1;
    const double inner = outer * 0.45;
    const QColor ink = assistantStyle::primary(palette());
    for (int i = 0; i < 8; ++i) {
        // Steps since spoke i was the current one; adding 8 keeps it from going negative. At step
        // 0, spoke 0 has age 0 and alpha 0.85, while spoke 1 has age 7 and alpha 0.22.
        const int age = (step_ - i + 8) % 8;
        painter.setPen(QPen(assistantStyle::withAlpha(ink, 0.85 - age * 0.09), std::max(1.5, outer * 0.22),
                            Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 45.0);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        painter.restore();
    }
}

}  // namespace tolva
