#include "redaction/view/RedactionViewStyle.h"

#include <algorithm>

#include <QFile>
#include <QLabel>
#include <QPainter>

#include "canvas/CanvasColors.h"
#include "canvas/CanvasSymbols.h"

namespace tolva {
namespace redactionStyle {
namespace {

const char* fileName(RedactionSymbol symbol)
{
    switch (symbol) {
    case RedactionSymbol::textCursor:
        return "text-cursor.svg";
    case RedactionSymbol::rectangleDashed:
        return "rectangle-dashed.svg";
    case RedactionSymbol::textMagnifyingGlass:
        return "text-magnifyingglass.svg";
    case RedactionSymbol::eyeSlashFill:
        return "eye-slash-fill.svg";
    case RedactionSymbol::checkmarkSealFill:
        return "checkmark-seal-fill.svg";
    case RedactionSymbol::exclamationTriangleFill:
        return "exclamationmark-triangle-fill.svg";
    }
    return "";
}

QFont scaled(const QFont& base, double factor)
{
    QFont font = base;
    font.setPointSizeF(std::max(7.0, base.pointSizeF() * factor));
    return font;
}

}  // namespace

void paint(QPainter& painter, RedactionSymbol symbol, const QRectF& rect, const QColor& color, const QColor& behind)
{
    QFile file(QStringLiteral(":/redaction/symbols/") + QLatin1String(fileName(symbol)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray svg = file.readAll();
    const QColor knockout = behind.isValid() ? behind : QColor(Qt::white);
    svg.replace("knockoutColor", knockout.name(QColor::HexRgb).toLatin1());
    canvasSymbols::paintSource(painter, svg, rect, color);
}

QFont headline(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

// Against the platform's text of 13 points: the callout at 12, the third title at 15; the caption
// as small as the other floating views' hints.
QFont callout(const QFont& base)
{
    return scaled(base, 12.0 / 13.0);
}

QFont caption(const QFont& base)
{
    return scaled(base, 10.0 / 12.0);
}

QFont title3(const QFont& base)
{
    QFont font = scaled(base, 15.0 / 13.0);
    font.setWeight(QFont::DemiBold);
    return font;
}

QColor systemGreen(const QPalette& palette)
{
    return canvasColors::isDark(palette) ? QColor(48, 209, 88) : QColor(52, 199, 89);
}

QColor systemOrange(const QPalette& palette)
{
    return canvasColors::isDark(palette) ? QColor(255, 159, 10) : QColor(230, 126, 0);
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace redactionStyle

SymbolView::SymbolView(RedactionSymbol symbol, int side, QColor color, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol),
      color_(std::move(color))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::set(RedactionSymbol symbol, QColor color)
{
    symbol_ = symbol;
    color_ = std::move(color);
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    redactionStyle::paint(painter, symbol_, QRectF(rect()), color_, palette().color(QPalette::Window));
}

}  // namespace tolva
