#include "canvas/SheetStyle.h"

#include <algorithm>

#include <QLabel>

#include "canvas/CanvasColors.h"

namespace tolva::sheetStyle {
namespace {

QFont scaled(const QFont& base, double factor)
{
    QFont font = base;
    font.setPointSizeF(std::max(7.0, base.pointSizeF() * factor));
    return font;
}

}  // namespace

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

}  // namespace tolva::sheetStyle
