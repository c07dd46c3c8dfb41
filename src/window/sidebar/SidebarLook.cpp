/*
 * Gives the sidebar's lists one look and draws the placeholder for an empty one. `apply` sets up a
 * view, while the font, colour and selection helpers work only from the font or palette passed in
 * and keep no state. The placeholder leaves its two texts to a layout and paints its symbol by
 * hand above wherever the title lands.
 */
#include "window/sidebar/SidebarLook.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"

namespace tolva {
namespace {

constexpr double emptySymbolSide = 34;
constexpr int emptyMargin = 16;
constexpr double selectionRadius = 6;

}  // namespace

namespace sidebarLook {

void apply(QAbstractItemView& view)
{
    view.setFrameShape(QFrame::NoFrame);
    view.setAttribute(Qt::WA_MacShowFocusRect, false);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column's background shows through, in the light and the dark look alike.
    view.viewport()->setBackgroundRole(QPalette::Window);
    view.setBackgroundRole(QPalette::Window);
}

QFont captionFont(const QFont& base)
{
    QFont font = base;
    // A font sized in pixels reports a point size of -1, so 9 stands in and the caption comes out
    // at 8. The floor of 7 holds up small fonts: a base of 7.5 gives 7, not 6.5.
    const double size = base.pointSizeF() > 0 ? base.pointSizeF() : 9;
    font.setPointSizeF(std::max(7.0, size - 1));
    return font;
}

QColor tertiary(const QPalette& palette)
{
    QColor color = canvasColors::primary(palette);
    color.setAlphaF(canvasColors::isDark(palette) ? 0.4f : 0.35f);
    return color;
}

void paintRowSelection(QPainter& painter, const QRectF& rect, const QPalette& palette, bool focused)
{
    QColor fill = canvasColors::accent(palette);
    if (!focused) {
        fill = canvasColors::primary(palette);
        fill.setAlphaF(0.12f);
    } else {
        fill.setAlphaF(canvasColors::isDark(palette) ? 0.45f : 0.28f);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(6, 1, -6, -1), selectionRadius, selectionRadius);
    painter.restore();
}

}  // namespace sidebarLook

EmptyState::EmptyState(WindowSymbol symbol, const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(emptyMargin, emptyMargin, emptyMargin, emptyMargin);
    layout->setSpacing(6);
    layout->addStretch(1);
    // An empty strip of 34 + 10 = 44 holds the symbol's place, as the symbol is no widget.
    // paintEvent measures the same 44 up from the title, so the two must change together.
    layout->addSpacing(int(emptySymbolSide) + 10);
    // Titles may hold what the user typed: plain text, never markup.
    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(font().pointSizeF() + 2);
    title_->setFont(bold);
    description_ = new QLabel(description, this);
    description_->setTextFormat(Qt::PlainText);
    description_->setAlignment(Qt::AlignHCenter);
    description_->setWordWrap(true);
    QPalette dim = description_->palette();
    dim.setColor(QPalette::WindowText, canvasColors::secondary(palette()));
    description_->setPalette(dim);
    layout->addWidget(title_);
    layout->addWidget(description_);
    layout->addStretch(1);
}

QString EmptyState::title() const
{
    return title_->text();
}

void EmptyState::setTitle(const QString& title)
{
    title_->setText(title);
}

QString EmptyState::description() const
{
    return description_->text();
}

void EmptyState::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a width of 190 and a title at y = 200, the symbol spans x 78 to 112 and y 156 to 190.
    const QRectF area((width() - emptySymbolSide) / 2, title_->y() - emptySymbolSide - 10, emptySymbolSide,
                      emptySymbolSide);
    windowSymbols::paint(painter, symbol_, area, canvasColors::secondary(palette()));
}

}  // namespace tolva
