/*
 * Lets the user choose what the next click on the page places: a saved or new signature, text, the
 * date or a mark. Clicks and menu items only change the session's placement; the buttons and the
 * hint are then set from that placement in placementChanged, so the session stays the one source
 * of what is armed. The menu is built from the store's list, and a signature saved in the capture
 * sheet is armed through didSave.
 */
#include "signatures/view/SignBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPainter>
#include <QToolButton>

#include "canvas/BarParts.h"
#include "canvas/CanvasColors.h"
#include "canvas/CanvasSymbols.h"
#include "canvas/GlassCapsule.h"
#include "canvas/ToolHint.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"
#include "signatures/SignatureStore.h"
#include "signatures/view/SignatureCaptureSheet.h"

namespace tolva {
namespace {

constexpr QSize toolButtonSize(32, 28);
constexpr double toolSymbolSide = 17;
constexpr int dividerHeight = 18;
constexpr int dividerPadding = 4;
constexpr double chosenRadius = 8;
constexpr double chosenOpacity = 0.14;
constexpr QSize thumbnailSize(120, 40);
constexpr double signSymbolSide = 17;
constexpr int signPadding = 6;
constexpr int signGap = 5;
// Shared by the size hint, the painting and the press test of the Sign button, which must agree on
// where the chevron lies.
constexpr int chevronWidth = 10;


// The Sign menu's button: the signature symbol and "Sign", then the menu's chevron; in the accent
// colour on a tinted rounded rectangle while a signature is armed. A click on it is its own action,
// a click on the chevron opens the menu.
class SignMenuButton : public QToolButton {
public:
    explicit SignMenuButton(QWidget* parent) : QToolButton(parent)
    {
        setText(SignBar::tr("Sign"));
        setToolTip(SignBar::tr("Sign"));
        setAccessibleName(SignBar::tr("Sign"));
        setPopupMode(QToolButton::MenuButtonPopup);
        setFocusPolicy(Qt::NoFocus);
        // Repaints the button when the pointer enters or leaves, which the underMouse() background
        // in paintEvent relies on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Checked while tinted, so that assistive technology announces an armed signature.
        setCheckable(true);
    }

    // The one way the checked state changes, since nextCheckState does nothing on a click.
    void tint(bool tinted)
    {
        setChecked(tinted);
        update();
    }

    // Fixed parts add up to 6 + 17 + 5 + 5 + 10 + 6 = 49, so a label 31 wide gives a button 80
    // wide. paintEvent lays out the same parts from both ends.
    QSize sizeHint() const override
    {
        const int text = fontMetrics().horizontalAdvance(text_());
        return {signPadding + int(signSymbolSide) + signGap + text + signGap + chevronWidth + signPadding,
                toolButtonSize.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Only the accent tint shows the armed state; a click must not toggle it.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = canvasColors::accent(palette());
        const QColor primary = canvasColors::primary(palette());
        const QColor ink = isChecked() ? accent : primary;
        if (isChecked() || underMouse() || isDown()) {
            painter.setPen(Qt::NoPen);
            // Armed wins over pressed and hovered: the accent at 0.14, else the primary colour at
            // 0.12 while held down and 0.06 under the pointer.
            painter.setBrush(isChecked() ? faded(accent, chosenOpacity) : faded(primary, isDown() ? 0.12 : 0.06));
            painter.drawRoundedRect(QRectF(rect()), chosenRadius, chosenRadius);
        }
        const QRectF symbol(signPadding, (height() - signSymbolSide) / 2, signSymbolSide, signSymbolSide);
        canvasSymbols::paint(painter, CanvasSymbol::signature, symbol, ink);
        painter.setPen(ink);
        const QRectF label(symbol.right() + signGap, 0, fontMetrics().horizontalAdvance(text_()) + 1, height());
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text_());
        // The chevron of the menu, in the last part of the button (where a click opens the menu).
        const QPointF middle(width() - signPadding - chevronWidth / 2.0, height() / 2.0 + 1);
        QPainterPath chevron;
        chevron.moveTo(middle + QPointF(-3.5, -2));
        chevron.lineTo(middle + QPointF(0, 1.5));
        chevron.lineTo(middle + QPointF(3.5, -2));
        painter.setPen(QPen(faded(ink, 0.8), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(chevron);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The chevron's part opens the menu; the rest is the button's own action.
        if (event->button() == Qt::LeftButton && event->position().x() >= width() - signPadding - chevronWidth - 2) {
            // On a button 80 wide this is reached from x = 62 on. Returning before the base class
            // sees the press means that no clicked signal follows, so opening the menu does not
            // also arm a signature.
            showMenu();
            return;
        }
        QToolButton::mousePressEvent(event);
    }

private:
    // Gives sizeHint a name for the label that its local variable `text` does not hide.
    QString text_() const { return text(); }
};

// One placement button of the bar. The title stays an untranslated literal here and goes through
// tr() when the button is made.
struct Tool {
    const char* title;
    CanvasSymbol symbol;
    Placement placement;
};

std::vector<Tool> tools()
{
    return {
        {QT_TRANSLATE_NOOP("tolva::SignBar", "Text"), CanvasSymbol::characterTextbox, Placement::text()},
        {QT_TRANSLATE_NOOP("tolva::SignBar", "Date"), CanvasSymbol::calendar, Placement::date()},
        {QT_TRANSLATE_NOOP("tolva::SignBar", "Check Mark"), CanvasSymbol::checkmark, Placement::check()},
        {QT_TRANSLATE_NOOP("tolva::SignBar", "Cross Mark"), CanvasSymbol::xmark, Placement::cross()},
    };
}

// The signature page's thumbnail, drawn from its media box onto white, 120 x 40 points.
QIcon thumbnail(const Signature& signature, qreal ratio)
{
    // Made in device pixels, then given the ratio so that it still measures 120 x 40 in the menu:
    // at ratio 2 it holds 240 x 80 pixels. A missing page or a null image leaves it transparent.
    QPixmap picture(thumbnailSize * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    if (signature.page) {
        const QImage page = signature.page->thumbnail(thumbnailSize * ratio, PDFPage::Box::media);
        if (!page.isNull()) {
            QPainter painter(&picture);
            // Back from pixels to logical units, to centre the image: 200 x 80 pixels at ratio 2
            // become 100 x 40, drawn at x = 10, y = 0.
            const QSizeF shown = QSizeF(page.size()) / ratio;
            painter.drawImage(QRectF(QPointF((thumbnailSize.width() - shown.width()) / 2,
                                             (thumbnailSize.height() - shown.height()) / 2),
                                     shown),
                              page);
        }
    }
    return QIcon(picture);
}

}  // namespace

SignBar::SignBar(DocumentSession& session, SignatureStore& store, QWidget* parent)
    : QWidget(parent), session_(&session), store_(store)
{
    setAttribute(Qt::WA_NoSystemBackground);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Keeps the bar at exactly its layout's size hint, so it follows the capsule's content and
    // cannot be stretched.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    capsule_ = new GlassCapsule(this);
    outer->addWidget(capsule_);
    auto* row = new QHBoxLayout(capsule_);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(4);

    signButton_ = new SignMenuButton(capsule_);
    menu_ = new QMenu(signButton_);
    // Rebuilt on each opening as well as on the store's signal, so the thumbnails fit the pixel
    // ratio of the screen the bar is on at that moment.
    connect(menu_, &QMenu::aboutToShow, this, &SignBar::rebuildMenu);
    signButton_->setMenu(menu_);
    connect(signButton_, &QToolButton::clicked, this, &SignBar::signClicked);
    row->addWidget(signButton_, 0, Qt::AlignVCenter);
    row->addWidget(new BarDivider(dividerHeight, dividerPadding, capsule_), 0, Qt::AlignVCenter);

    for (const Tool& tool : tools()) {
        auto* button = new BarToolButton(tool.symbol, toolButtonSize, toolSymbolSide, capsule_);
        const QString title = tr(tool.title);
        button->setToolTip(title);
        button->setAccessibleName(title);
        // A copy for the lambda, because the vector that `tool` refers into is gone once the loop
        // ends.
        const Placement placement = tool.placement;
        connect(button, &QAbstractButton::clicked, this, [this, placement] {
            if (session_)
                session_->togglePlacement(placement);
            // The button shows the session's state, not its own toggle.
            placementChanged();
        });
        row->addWidget(button, 0, Qt::AlignVCenter);
        // Keyed by kind, so that placementChanged can find the button that belongs to the armed
        // placement.
        toolButtons_[placement.kind] = button;
    }

    hint_ = new BarHint(this, session.services().clock, hintOffset);

    connect(&session, &DocumentSession::placementChanged, this, &SignBar::placementChanged);
    connect(&store_, &SignatureStore::signaturesChanged, this, &SignBar::rebuildMenu);
    // No signal has arrived yet, so the menu and the button states are brought in line with the
    // store and the session by hand.
    rebuildMenu();
    placementChanged();
}

SignBar::~SignBar()
{
    // The sheet's parent is the window, not this bar, so it would otherwise stay open after the
    // bar is gone. Deleting null is harmless when no sheet is open.
    delete sheet_.data();
}

ToolHint* SignBar::toolHint() const
{
    return hint_->hint();
}

QString SignBar::hint(const std::optional<Placement>& armed)
{
    if (!armed)
        return tr("Click a field to fill it, or pick something to place");
    switch (armed->kind) {
    case Placement::Kind::signature: return tr("Click where you want to sign");
    case Placement::Kind::text: return tr("Click to type on the page");
    case Placement::Kind::date: return tr("Click to add today's date");
    case Placement::Kind::check:
    case Placement::Kind::cross: return tr("Click to place the mark");
    }
    return {};
}

QMenu* SignBar::signatureMenu()
{
    rebuildMenu();
    return menu_;
}

// Null for a kind without a button of its own here, such as a signature, which the Sign button
// stands for.
QAbstractButton* SignBar::toolButton(Placement::Kind kind) const
{
    const auto it = toolButtons_.find(kind);
    return it == toolButtons_.end() ? nullptr : it->second;
}

void SignBar::signClicked()
{
    if (!session_)
        return;
    // The session tries the store's last signature first; only when it places none does the
    // capture sheet open.
    if (!session_->placeLastSignature(store_))
        setShowsCapture(true);
    placementChanged();
}

// Asking for the state the sheet is already in does nothing, so a second request cannot open a
// second sheet.
void SignBar::setShowsCapture(bool shows)
{
    if (shows == showsCapture())
        return;
    if (!shows) {
        // Rejecting makes the dialog emit finished, and the handler connected below clears sheet_.
        sheet_->reject();
        return;
    }
    sheet_ = new SignatureCaptureSheet(store_, window());
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet_, &SignatureCaptureSheet::saved, this, &SignBar::didSave);
    // Cleared when the dialog finishes rather than when it is destroyed, as deletion on close may
    // come later.
    connect(sheet_, &QDialog::finished, this, [this] { sheet_ = nullptr; });
    // Returns at once with the sheet modal to its window; the outcome arrives through the saved
    // and finished signals.
    sheet_->open();
}

// A new signature is armed straight away, so the next click on the page can place it without a
// trip through the menu.
void SignBar::didSave(const Signature& signature)
{
    if (session_)
        session_->setPlacement(Placement::ofSignature(signature));
}

void SignBar::placementChanged()
{
    if (!session_)
        return;
    const auto& armed = session_->placement();
    // With nothing armed every button ends up unchecked. setChecked does not emit clicked, so this
    // cannot run the buttons' handlers and toggle the placement again.
    for (const auto& [kind, button] : toolButtons_)
        button->setChecked(armed && armed->kind == kind);
    // The cast holds because the constructor puts a SignMenuButton, and nothing else, into
    // signButton_.
    static_cast<SignMenuButton*>(signButton_)->tint(armed && armed->kind == Placement::Kind::signature);
    if (ToolHint* shown = hint_->hint()) {
        shown->setText(hint(armed));
        // The new text may have another length, so the hint is positioned again after it is set.
        hint_->place();
    }
}

void SignBar::rebuildMenu()
{
    menu_->clear();
    const auto& signatures = store_.list();
    if (signatures.empty()) {
        menu_->addAction(tr("No saved signatures"))->setEnabled(false);
    } else {
        const qreal ratio = devicePixelRatioF();
        for (const Signature& signature : signatures) {
            QAction* item = menu_->addAction(thumbnail(signature, ratio), tr("Signature"));
            // The signature is captured by value: the store replaces its list on a rebuild, so a
            // reference into it could dangle by the time the item is chosen.
            connect(item, &QAction::triggered, this, [this, signature] {
                if (session_)
                    session_->setPlacement(Placement::ofSignature(signature));
            });
        }
        menu_->addSeparator();
        QMenu* deletion = menu_->addMenu(tr("Delete Signature"));
        int position = 0;
        for (const Signature& signature : signatures) {
            // Numbers follow the list, oldest first and starting at 1. They are positions, not
            // names: after "Signature 1" is deleted, the former 2 becomes 1.
            QAction* item = deletion->addAction(tr("Signature %1").arg(++position));
            item->setProperty("destructive", true);
            connect(item, &QAction::triggered, this, [this, signature] {
                if (session_)
                    session_->deleteSignature(signature, store_);
            });
        }
    }
    menu_->addSeparator();
    // Added outside the branches, so a signature can be made whether or not any are saved.
    QAction* add = menu_->addAction(tr("New Signature…"));
    connect(add, &QAction::triggered, this, [this] { setShowsCapture(true); });
}

}  // namespace tolva
