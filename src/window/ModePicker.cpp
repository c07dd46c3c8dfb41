/*
 * Shows the session's work mode as a row of segments on a painted track and lets the user change
 * it. A click only sets the mode on the session; the session's modeChanged signal then checks the
 * matching segment, as it does for a change made elsewhere. Sizes are fixed, not negotiated: a
 * switch between titles and symbols or a new font goes through relayout, which sizes the segments
 * first and then the picker from their sum.
 */
#include "window/ModePicker.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "canvas/CanvasColors.h"
#include "preferences/TextEnum.h"

namespace tolva {
namespace {

constexpr int segmentHeight = 24;
constexpr int trackPadding = 2;
constexpr int textPadding = 12;
constexpr int symbolSegmentWidth = 36;
constexpr double symbolSide = 17;
constexpr double trackRadius = 7;
constexpr double thumbRadius = 5.5;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// One segment: the mode's title or symbol; the chosen one stands on a raised thumb.
class Segment : public QAbstractButton {
public:
    Segment(WorkMode mode, QWidget* parent) : QAbstractButton(parent), mode_(mode)
    {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        // The title is set even when a symbol is drawn, because the tooltip and the accessible
        // name are taken from it.
        setText(ModePicker::title(mode));
        setToolTip(text());
        setAccessibleName(text());
    }

    void setShowsSymbol(bool symbol)
    {
        showsSymbol_ = symbol;
        // sizeHint depends on the flag, so the flag is set first. There is no early return for an
        // unchanged flag, as relayout also comes here to measure the titles again after a font
        // change.
        setFixedSize(sizeHint());
        update();
    }

    QSize sizeHint() const override
    {
        if (showsSymbol_)
            return {symbolSegmentWidth, segmentHeight};
        return {fontMetrics().horizontalAdvance(text()) + 2 * textPadding, segmentHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = canvasColors::isDark(palette());
        const QColor primary = canvasColors::primary(palette());
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (isChecked()) {
            painter.setPen(QPen(withAlpha(dark ? Qt::white : Qt::black, dark ? 0.1 : 0.12), 1));
            painter.setBrush(dark ? QColor(99, 99, 104) : QColor(255, 255, 255));
            painter.drawRoundedRect(area, thumbRadius, thumbRadius);
        } else if (underMouse() || isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(primary, isDown() ? 0.1 : 0.05));
            painter.drawRoundedRect(area, thumbRadius, thumbRadius);
        }
        const QColor ink = withAlpha(primary, isChecked() ? 1.0 : 0.78);
        if (showsSymbol_) {
            // Centred in the segment: at 36 by 24 with a side of 17, the symbol starts at 9.5
            // across and 3.5 down.
            const QRectF symbolArea((width() - symbolSide) / 2, (height() - symbolSide) / 2, symbolSide, symbolSide);
            windowSymbols::paint(painter, ModePicker::symbol(mode_), symbolArea, ink);
        } else {
            painter.setPen(ink);
            painter.drawText(rect(), Qt::AlignCenter, text());
        }
    }

private:
    WorkMode mode_;
    bool showsSymbol_ = false;
};

}  // namespace

ModePicker::ModePicker(DocumentSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    setAccessibleName(tr("Mode"));
    setAttribute(Qt::WA_NoSystemBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(trackPadding, trackPadding, trackPadding, trackPadding);
    row->setSpacing(0);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    // The order of allCases is the order on screen. The map sorts by enum value instead and serves
    // only for lookup and for going over all segments.
    for (WorkMode mode : allCases<WorkMode>()) {
        auto* segment = new Segment(mode, this);
        // False is already the default; the call is needed because it gives the segment its fixed
        // size.
        segment->setShowsSymbol(false);
        segments_[mode] = segment;
        group_->addButton(segment, int(mode));
        row->addWidget(segment);
    }
    // Only a user's click emits idClicked, so the setChecked in modeChanged does not set the mode
    // a second time. The id is the mode's enum value, given to addButton above.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (session_)
            session_->setMode(WorkMode(id));
    });
    connect(&session, &DocumentSession::modeChanged, this, &ModePicker::modeChanged);
    // Checks the segment of the mode that the session already has, since the signal tells only of
    // later changes.
    modeChanged();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ModePicker::title(WorkMode mode)
{
    return tolva::title(mode);
}

// The switch has no default, so that a compiler's warning can point out a mode without a symbol;
// the return after it serves values outside the enum.
WindowSymbol ModePicker::symbol(WorkMode mode)
{
    switch (mode) {
    case WorkMode::read: return WindowSymbol::book;
    case WorkMode::markup: return WindowSymbol::highlighter;
    case WorkMode::edit: return WindowSymbol::textCursor;
    case WorkMode::sign: return WindowSymbol::signature;
    case WorkMode::pages: return WindowSymbol::grid;
    case WorkMode::redact: return WindowSymbol::redact;
    }
    return WindowSymbol::book;
}

// Gives null for a mode that has no segment, so callers have to check.
QAbstractButton* ModePicker::segment(WorkMode mode) const
{
    const auto found = segments_.find(mode);
    return found == segments_.end() ? nullptr : found->second;
}

void ModePicker::setShowsSymbols(bool symbols)
{
    if (symbols == showsSymbols_)
        return;
    showsSymbols_ = symbols;
    relayout();
}

// The order matters: the picker's sizeHint adds up the segments' hints, which are right only once
// each segment has its new form. The cast holds because the constructor puts nothing but Segment
// objects into the map.
void ModePicker::relayout()
{
    for (auto& [mode, button] : segments_)
        static_cast<Segment*>(button)->setShowsSymbol(showsSymbols_);
    setFixedSize(sizeHint());
    updateGeometry();
}

// Six segments showing symbols, for example, give 2 * 2 + 6 * 36 = 220 across and 24 + 2 * 2 = 28
// down.
QSize ModePicker::sizeHint() const
{
    int width = 2 * trackPadding;
    for (const auto& [mode, button] : segments_)
        width += button->sizeHint().width();
    return {width, segmentHeight + 2 * trackPadding};
}

void ModePicker::modeChanged()
{
    if (!session_)
        return;
    // The exclusive group releases the segment that was checked before.
    if (QAbstractButton* chosen = segment(session_->mode()))
        chosen->setChecked(true);
}

void ModePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = canvasColors::isDark(palette());
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(canvasColors::primary(palette()), dark ? 0.1 : 0.07));
    painter.drawRoundedRect(QRectF(rect()), trackRadius, trackRadius);
}

void ModePicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The titles' widths come from the font, so the fixed sizes set earlier no longer fit once it
    // changes.
    if (event->type() == QEvent::FontChange)
        relayout();
}

}  // namespace tolva
