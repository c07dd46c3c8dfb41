#include "canvas/MarkupBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "canvas/BarParts.h"
#include "canvas/CanvasColors.h"
#include "canvas/GlassCapsule.h"

namespace tolva {
namespace {

constexpr QSize toolButtonSize(30, 28);
constexpr double toolSymbolSide = 18;
constexpr double chosenToolRadius = 8;
constexpr int swatchSide = 16;
constexpr int swatchPadding = 3;
constexpr int dividerHeight = 16;


// One ink: a filled circle with a faint edge, padded; a ring around the padded circle while it is
// the session's ink. The dynamic property "chosen" tells which one has the ring.
class InkSwatch : public QAbstractButton {
public:
    InkSwatch(InkColor ink, QWidget* parent) : QAbstractButton(parent), ink_(ink)
    {
        setFixedSize(swatchSide + 2 * swatchPadding, swatchSide + 2 * swatchPadding);
        setFocusPolicy(Qt::NoFocus);
        setProperty("chosen", false);
    }

    void setChosen(bool chosen)
    {
        if (property("chosen").toBool() == chosen)
            return;
        setProperty("chosen", chosen);
        update();
    }

protected:
    // Only the padded circle takes clicks.
    bool hitButton(const QPoint& pos) const override
    {
        return QLineF(QPointF(pos), QRectF(rect()).center()).length() <= width() / 2.0;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF dot(swatchPadding, swatchPadding, swatchSide, swatchSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(ink_));
        painter.drawEllipse(dot);
        painter.setBrush(Qt::NoBrush);
        // A faint edge: dark on a light bar; light on a dark one, where the black ink would vanish.
        const bool dark = canvasColors::isDark(palette());
        painter.setPen(QPen(dark ? QColor::fromRgbF(1, 1, 1, 0.3f) : QColor::fromRgbF(0, 0, 0, 0.12f), dark ? 1 : 0.5));
        painter.drawEllipse(dot.adjusted(0.25, 0.25, -0.25, -0.25));
        if (property("chosen").toBool()) {
            painter.setPen(QPen(faded(canvasColors::primary(palette()), 0.55), 1.5));
            painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

private:
    InkColor ink_;
};

// The width menu's button: the line-weight symbol, opening its menu at a press.
class WidthMenuButton : public QToolButton {
public:
    explicit WidthMenuButton(QWidget* parent) : QToolButton(parent)
    {
        setPopupMode(QToolButton::InstantPopup);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(toolButtonSize);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor primary = canvasColors::primary(palette());
        if (underMouse() || isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(primary, isDown() ? 0.12 : 0.06));
            painter.drawRoundedRect(QRectF(rect()), chosenToolRadius, chosenToolRadius);
        }
        const QRectF symbolRect((width() - toolSymbolSide) / 2, (height() - toolSymbolSide) / 2, toolSymbolSide,
                                toolSymbolSide);
        canvasSymbols::paint(painter, CanvasSymbol::lineWeight, symbolRect, primary);
    }
};

}  // namespace

MarkupBar::MarkupBar(DocumentSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    setAttribute(Qt::WA_NoSystemBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(makeToolGroup(), 0, Qt::AlignVCenter);
    row->addWidget(makeInkGroup(), 0, Qt::AlignVCenter);
    // Holds the width button's place while a text tool is chosen: the bar keeps its width, so that
    // centred over the page it moves no tool under the pointer when another tool is chosen.
    widthRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addItem(widthRoom_);
    inksWhileDrawing_ = inks_->sizeHint();
    tools_->installEventFilter(this);
    inks_->installEventFilter(this);

    hint_ = new BarHint(this, session.services().clock, hintOffset);

    connect(&session, &DocumentSession::toolChanged, this, &MarkupBar::toolChanged);
    connect(&session, &DocumentSession::inkColorChanged, this, &MarkupBar::inkChanged);
    toolChanged();
    inkChanged();
}

MarkupBar::~MarkupBar() = default;

ToolHint* MarkupBar::toolHint() const
{
    return hint_->hint();
}

QWidget* MarkupBar::makeToolGroup()
{
    tools_ = new GlassCapsule(this);
    auto* layout = new QHBoxLayout(tools_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (const MarkupTool tool : allCases<MarkupTool>()) {
        auto* button = new BarToolButton(symbol(tool), toolButtonSize, toolSymbolSide, tools_);
        button->setToolTip(title(tool));
        button->setAccessibleName(title(tool));
        connect(button, &QAbstractButton::clicked, this, [this, tool] {
            if (session_)
                session_->selectTool(tool);
            // A click on the chosen tool leaves it chosen.
            toolChanged();
        });
        layout->addWidget(button);
        toolButtons_[tool] = button;
    }
    return tools_;
}

QWidget* MarkupBar::makeInkGroup()
{
    inks_ = new GlassCapsule(this);
    auto* layout = new QHBoxLayout(inks_);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(6);
    for (const InkColor ink : allCases<InkColor>()) {
        auto* button = new InkSwatch(ink, inks_);
        button->setToolTip(title(ink));
        button->setAccessibleName(title(ink));
        connect(button, &QAbstractButton::clicked, this, [this, ink] {
            // Only the ink of new markup: annotations keep their colours (the inspector recolours).
            if (session_)
                session_->setInkColor(ink);
        });
        layout->addWidget(button, 0, Qt::AlignVCenter);
        swatches_[ink] = button;
    }
    divider_ = new BarDivider(dividerHeight, 0, inks_);
    layout->addWidget(divider_, 0, Qt::AlignVCenter);

    widthButton_ = new WidthMenuButton(inks_);
    widthButton_->setToolTip(tr("Line width"));
    widthButton_->setAccessibleName(tr("Line width"));
    auto* menu = new QMenu(widthButton_);
    for (const double width : lineWidths) {
        //: A line width in points, in the markup bar's width menu.
        QAction* item = menu->addAction(tr("%1 pt").arg(QLocale().toString(qlonglong(width))));
        // No width is marked as the current one.
        item->setCheckable(false);
        connect(item, &QAction::triggered, this, [this, width] {
            if (session_)
                session_->setStrokeWidth(width);
        });
    }
    widthButton_->setMenu(menu);
    layout->addWidget(widthButton_, 0, Qt::AlignVCenter);
    return inks_;
}

QString MarkupBar::hint(MarkupTool tool)
{
    switch (tool) {
    case MarkupTool::highlight:
    case MarkupTool::underline:
    case MarkupTool::strikeOut:
        return tr("Select text to mark it");
    case MarkupTool::ink:
        return tr("Drag to draw");
    case MarkupTool::note:
        return tr("Click to place a note");
    case MarkupTool::text:
        return tr("Click to place a text box");
    case MarkupTool::rectangle:
    case MarkupTool::oval:
    case MarkupTool::line:
        return tr("Drag to draw a shape");
    }
    return {};
}

CanvasSymbol MarkupBar::symbol(MarkupTool tool)
{
    switch (tool) {
    case MarkupTool::highlight: return CanvasSymbol::highlighter;
    case MarkupTool::underline: return CanvasSymbol::underline;
    case MarkupTool::strikeOut: return CanvasSymbol::strikethrough;
    case MarkupTool::ink: return CanvasSymbol::scribble;
    case MarkupTool::note: return CanvasSymbol::noteText;
    case MarkupTool::text: return CanvasSymbol::textFormat;
    case MarkupTool::rectangle: return CanvasSymbol::rectangle;
    case MarkupTool::oval: return CanvasSymbol::circle;
    case MarkupTool::line: return CanvasSymbol::lineDiagonal;
    }
    return CanvasSymbol::highlighter;
}

QAbstractButton* MarkupBar::toolButton(MarkupTool tool) const
{
    const auto it = toolButtons_.find(tool);
    return it == toolButtons_.end() ? nullptr : it->second;
}

QAbstractButton* MarkupBar::swatch(InkColor ink) const
{
    const auto it = swatches_.find(ink);
    return it == swatches_.end() ? nullptr : it->second;
}

void MarkupBar::toolChanged()
{
    if (!session_)
        return;
    const MarkupTool chosen = session_->tool();
    for (const auto& [tool, button] : toolButtons_)
        button->setChecked(tool == chosen);
    // Line widths mean nothing to the tools that mark text.
    const bool draws = !isTextMarkup(chosen);
    divider_->setVisible(draws);
    widthButton_->setVisible(draws);
    inks_->layout()->invalidate();
    // Its height too: the row keeps the height of the taller button, so nothing moves up or down.
    widthRoom_->changeSize(inksWhileDrawing_.width() - inks_->sizeHint().width(), inksWhileDrawing_.height(),
                           QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->invalidate();
    if (ToolHint* shown = hint_->hint()) {
        shown->setText(hint(chosen));
        hint_->place();
    }
}

void MarkupBar::inkChanged()
{
    if (!session_)
        return;
    for (const auto& [ink, button] : swatches_)
        static_cast<InkSwatch*>(button)->setChosen(ink == session_->inkColor());
}

bool MarkupBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        updateMask();
    return QWidget::eventFilter(watched, event);
}

void MarkupBar::updateMask()
{
    // The gap between the groups lets clicks through to the canvas.
    setMask(QRegion(tools_->geometry()) + QRegion(inks_->geometry()));
}

}  // namespace tolva
