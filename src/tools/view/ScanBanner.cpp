/*
 * Shows a capsule-shaped strip that offers text recognition for a scanned document, with one
 * button to accept and a cross to dismiss. Neither button opens or hides anything here: each only
 * sets a flag on the session, after checking that the session pointer is set. The file also holds
 * the custom-painted cross and the style sheet for the accented button.
 */
#include "tools/view/ScanBanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "canvas/CanvasColors.h"
#include "canvas/GlassCapsule.h"
#include "canvas/SheetStyle.h"
#include "session/DocumentSession.h"
#include "tools/view/ToolSymbols.h"

namespace tolva {
namespace {

constexpr int leadingPadding = 16;
constexpr int trailingPadding = 12;
constexpr int verticalPadding = 8;
constexpr int spacing = 12;
constexpr int symbolSide = 20;
constexpr int dismissSide = 22;
constexpr double dismissSymbolSide = 13;
// Used both as the button's fixed height and, halved, as its corner radius (24 gives 12), so the
// ends stay half circles if it is changed.
constexpr int prominentHeight = 24;

// The cross that dismisses the banner: the symbol alone in the secondary colour, faintly backed
// under the pointer.
class DismissButton : public QAbstractButton {
public:
    explicit DismissButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(dismissSide, dismissSide);
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint the button when the pointer enters or leaves; the backing disc in
        // paintEvent depends on underMouse and would otherwise go stale.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || isDown()) {
            QColor back = canvasColors::primary(palette());
            // Pressed wins over hovered, and doubles the tint from 7 % to 14 %.
            back.setAlphaF(isDown() ? 0.14f : 0.07f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(back);
            painter.drawEllipse(QRectF(rect()));
        }
        // Centres the 13-pixel symbol in the 22-pixel button: (22 - 13) / 2 = 4.5 on each side.
        // The symbol's side is a double so that the half pixel is not cut off.
        const double inset = (dismissSide - dismissSymbolSide) / 2;
        paintToolSymbol(painter, ToolSymbol::xmark, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                        canvasColors::secondary(palette()));
    }
};

// The prominent button: white text on the accent, in a capsule.
QString prominentStyle(const QPalette& palette)
{
    // The colours are written into the string as names, so the style keeps the palette it was
    // built with. The first arg call fills %1 to %3 and leaves %4, the radius, for the second.
    const QColor accent = canvasColors::accent(palette);
    // A radius of more than half the height is dropped altogether: the button's height is fixed.
    return QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: %4px;"
                          " padding: 0px 12px; font-weight: 600; }"
                          "QPushButton:hover { background: %2; }"
                          "QPushButton:pressed { background: %3; }")
        .arg(accent.name(), accent.lighter(108).name(), accent.darker(115).name())
        .arg(prominentHeight / 2);
}

}  // namespace

ScanBanner::ScanBanner(DocumentSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    setAttribute(Qt::WA_NoSystemBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(leadingPadding, verticalPadding, trailingPadding, verticalPadding);
    row->setSpacing(spacing);
    // The banner is always as large as its contents ask, so a longer translation widens it and the
    // parent has only its position to choose.
    row->setSizeConstraint(QLayout::SetFixedSize);

    row->addWidget(new ToolSymbolView(ToolSymbol::docViewfinder, symbolSide, canvasColors::accent(palette()), this), 0,
                   Qt::AlignVCenter);
    text_ = new QLabel(tr("This PDF is a scan. Make it searchable to find and select its text."), this);
    text_->setFont(sheetStyle::callout(font()));
    row->addWidget(text_, 0, Qt::AlignVCenter);

    recognize_ = new QPushButton(tr("Recognize Text"), this);
    recognize_->setFont(sheetStyle::callout(font()));
    recognize_->setStyleSheet(prominentStyle(palette()));
    recognize_->setFixedHeight(prominentHeight);
    // Clicking does not take the keyboard focus away from the widget that has it.
    recognize_->setFocusPolicy(Qt::NoFocus);
    recognize_->setCursor(Qt::ArrowCursor);
    connect(recognize_, &QPushButton::clicked, this, [this] {
        if (session_)
            session_->setShowsOCR(true);
    });
    row->addWidget(recognize_, 0, Qt::AlignVCenter);

    dismiss_ = new DismissButton(this);
    dismiss_->setToolTip(tr("Dismiss"));
    // The button has no text of its own, so assistive technology needs this name to announce it.
    dismiss_->setAccessibleName(tr("Dismiss"));
    connect(dismiss_, &QAbstractButton::clicked, this, [this] {
        // The same call OCRSheet makes on Done, so dismissing the banner and completing a
        // recognition leave this flag alike.
        if (session_)
            session_->setIsScan(false);
    });
    row->addWidget(dismiss_, 0, Qt::AlignVCenter);
}

void ScanBanner::paintEvent(QPaintEvent*)
{
    // Qt paints a parent before its children, so the capsule lies beneath the label and the
    // buttons. The palette is read anew at each paint.
    QPainter painter(this);
    glassMaterial::paintCapsule(painter, rect(), palette());
}

}  // namespace tolva
