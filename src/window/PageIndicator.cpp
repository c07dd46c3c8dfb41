/*
 * Shows the current page and the zoom in a capsule that fades by itself, and sends the reader's
 * clicks back to the session. The session's page, scale and revision signals run refresh(), which
 * rewrites the labels and the buttons' states, so a click changes the label by way of the session
 * and not directly. Showing and hiding go through visible_: wake() and handleHover() raise the
 * capsule and restart one delayed task, and fade_ then feeds applyOpacity(). The task looks at
 * hovering_ and editing_ when it fires, so leaving the capsule or closing the page field has to
 * start the delay again.
 */
#include "window/PageIndicator.h"

#include <cmath>

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "canvas/CanvasColors.h"
#include "session/SessionCanvas.h"
#include "pdf/PDFDocument.h"
#include "session/Navigation.h"
#include "window/CanvasActions.h"
#include "window/FadeSlide.h"
#include "window/StatusMaterial.h"
#include "window/SymbolButton.h"

namespace tolva {
namespace {

constexpr QSize chevronSize(22, 22);
constexpr double chevronSymbolSide = 16;

QColor textColor(const QPalette& palette)
{
    QColor color = canvasColors::primary(palette);
    color.setAlphaF(0.8f);
    return color;
}

// The indicator's text, a little heavier than the body text, as the capsule's labels are.
QFont labelFont(QFont font)
{
    font.setWeight(QFont::Medium);
    return font;
}

// A button that is only its text: the page label.
class TextButton : public QAbstractButton {
public:
    explicit TextButton(QWidget* parent) : QAbstractButton(parent)
    {
        // A click on the label must not take the keyboard from the canvas; beginPageEntry() moves
        // the focus by itself, to the field.
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint the button when the pointer enters or leaves, which the backdrop in
        // paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        // The text is drawn centred, so this leaves 4 pixels at each side and 2 above and below
        // it.
        return {fontMetrics().horizontalAdvance(text()) + 8, fontMetrics().height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || isDown()) {
            QColor backdrop = canvasColors::primary(palette());
            backdrop.setAlphaF(isDown() ? 0.12f : 0.06f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(backdrop);
            painter.drawRoundedRect(QRectF(rect()), 5, 5);
        }
        painter.setPen(textColor(palette()));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The hairline between the page controls and the zoom.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedSize(1, PageIndicator::dividerHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor color = canvasColors::primary(palette());
        color.setAlphaF(0.22f);
        painter.fillRect(rect(), color);
    }
};

QWidget* canvasOf(DocumentSession* session)
{
    // A cross-cast: null comes back for no session, for no canvas and for a canvas that is not a
    // widget, so callers need a single check.
    return session ? dynamic_cast<QWidget*>(session->canvas()) : nullptr;
}

}  // namespace

PageIndicator::PageIndicator(DocumentSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_Hover);
    setFont(labelFont(font()));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(paddingX, paddingY, paddingX, paddingY);
    row->setSpacing(spacing);
    // Ties the capsule's size to the row's size hint: it grows and shrinks as the labels change or
    // the field takes the label's place.
    row->setSizeConstraint(QLayout::SetFixedSize);

    previous_ = new SymbolButton(WindowSymbol::chevronUp, tr("Previous page"), chevronSize, chevronSymbolSide, this);
    previous_->setToolTip(tr("Previous page"));
    connect(previous_, &QAbstractButton::clicked, this, [this] {
        // session_ is a QPointer and turns null when the session is destroyed, so a click after
        // that does nothing.
        if (session_)
            sendCanvasAction(*session_, "goToPreviousPage");
    });

    page_ = new TextButton(this);
    page_->setToolTip(tr("Go to page"));
    connect(page_, &QAbstractButton::clicked, this, &PageIndicator::beginPageEntry);

    field_ = new QLineEdit(this);
    field_->setPlaceholderText(tr("Page"));
    field_->setAlignment(Qt::AlignCenter);
    field_->setFixedWidth(pageFieldWidth);
    field_->setFrame(false);
    field_->hide();
    // eventFilter() gets Escape and the loss of focus from here; Return comes through the field's
    // own signal below.
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &PageIndicator::commitPageEntry);

    next_ = new SymbolButton(WindowSymbol::chevronDown, tr("Next page"), chevronSize, chevronSymbolSide, this);
    next_->setToolTip(tr("Next page"));
    connect(next_, &QAbstractButton::clicked, this, [this] {
        if (session_)
            sendCanvasAction(*session_, "goToNextPage");
    });

    divider_ = new Divider(this);

    zoomMenu_ = new QMenu(this);
    zoomMenu_->addAction(tr("Zoom to Fit"), this, [this] {
        if (session_)
            zoomCanvasToFit(*session_);
    });
    zoomMenu_->addAction(tr("Actual Size"), this, [this] {
        if (session_)
            Navigation(*session_).actualSize();
    });
    zoomMenu_->addSeparator();
    for (int percent : zoomPercentages)
        zoomMenu_->addAction(tr("%1%").arg(percent), this, [this, percent] {
            // This takes whole percent, such as 150, while the session's scale() is a factor, 1.5
            // for the same zoom.
            if (session_)
                Navigation(*session_).setZoom(percent);
        });
    zoomButton_ = new QToolButton(this);
    zoomButton_->setMenu(zoomMenu_);
    zoomButton_->setPopupMode(QToolButton::InstantPopup);
    zoomButton_->setAutoRaise(true);
    zoomButton_->setFocusPolicy(Qt::NoFocus);
    zoomButton_->setToolTip(tr("Zoom level"));
    zoomButton_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 1px 3px; }"
                                              "QToolButton::menu-indicator { image: none; width: 0; }"));

    row->addWidget(previous_);
    row->addWidget(page_);
    row->addWidget(field_);
    row->addWidget(next_);
    row->addWidget(divider_);
    row->addWidget(zoomButton_);

    fade_.setDuration(fadeMilliseconds);
    fade_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { applyOpacity(value.toDouble()); });

    // A ping means only that the reader is active, so there is nothing to rewrite, just the delay
    // to restart.
    connect(&session, &DocumentSession::indicatorPingChanged, this, [this] { wake(); });
    connect(&session, &DocumentSession::currentPageIndexChanged, this, [this] {
        refresh();
        wake();
    });
    connect(&session, &DocumentSession::scaleChanged, this, [this] {
        refresh();
        wake();
    });
    // Pages come and go: the count and the buttons follow, without waking the capsule.
    connect(&session, &DocumentSession::revisionChanged, this, &PageIndicator::refresh);
    // No signal has come yet: the labels and the buttons get their first state here.
    refresh();
}

PageIndicator::~PageIndicator()
{
    // The task's callback checks a QPointer as well, so one that still ran after this would do
    // nothing.
    if (hideTask_)
        hideTask_->cancel();
}

QString PageIndicator::pageLabel(int pageIndex, int pageCount)
{
    // The index counts from 0. QLocale adds the reader's digits and grouping: index 1233 of 2000
    // pages reads "1,234 of 2,000" in English.
    return tr("%1 of %2").arg(QLocale().toString(pageIndex + 1), QLocale().toString(pageCount));
}

QString PageIndicator::zoomLabel(double scale)
{
    // A scale of 0.666 gives 66.6 and is shown as 67%.
    return tr("%1%").arg(QLocale().toString(qlonglong(std::llround(scale * 100))));
}

QAbstractButton* PageIndicator::previousButton() const
{
    return previous_;
}

QAbstractButton* PageIndicator::nextButton() const
{
    return next_;
}

QAbstractButton* PageIndicator::pageButton() const
{
    return page_;
}

int PageIndicator::pageCount() const
{
    return session_ ? session_->pdf().pageCount() : 0;
}

void PageIndicator::refresh()
{
    if (!session_)
        return;
    const int index = session_->currentPageIndex();
    const int count = pageCount();
    page_->setText(pageLabel(index, count));
    page_->setAccessibleName(page_->text());
    page_->updateGeometry();
    zoomButton_->setText(zoomLabel(session_->scale()));
    previous_->setEnabled(index != 0);
    // With 12 pages this is on up to index 10 and off at 11. With no pages and index 0 both
    // buttons are off, since 0 < -1 is false.
    next_->setEnabled(index < count - 1);
}

void PageIndicator::beginPageEntry()
{
    if (!session_)
        return;
    // Plain digits, without the grouping the label has: 1234 and not "1,234".
    field_->setText(QString::number(session_->currentPageIndex() + 1));
    setEditing(true);
    field_->setFocus(Qt::OtherFocusReason);
    // With the number selected, the first digit typed replaces it.
    field_->selectAll();
}

void PageIndicator::commitPageEntry()
{
    if (!editing_)
        return;
    // The text goes on as typed, and the field closes whatever it held. If the jump itself takes
    // the focus from the field, eventFilter() has already ended the editing and the call below
    // returns at once.
    if (session_)
        Navigation(*session_).goToTypedPage(field_->text());
    setEditing(false);
}

void PageIndicator::cancelPageEntry()
{
    setEditing(false);
}

void PageIndicator::setEditing(bool editing)
{
    if (editing == editing_)
        return;
    // Set before the field is hidden or loses the focus: both can send FocusOut, and eventFilter()
    // would call back into this method if editing_ were still true.
    editing_ = editing;
    page_->setVisible(!editing);
    field_->setVisible(editing);
    if (editing) {
        wake();
    } else {
        // The keys go back to the pages.
        if (field_->hasFocus())
            if (auto* view = canvasOf(session_))
                view->setFocus(Qt::OtherFocusReason);
        // A task that fired while the field was open did nothing and does not repeat, so without a
        // new one the capsule would stay up.
        scheduleHide();
    }
}

void PageIndicator::handleHover(bool hovering)
{
    hovering_ = hovering;
    if (hovering && !visible_)
        setVisibleState(true);
    // Needed on leaving for the same reason as after typing: the delay may have run out while the
    // pointer rested here. On entering it does no harm, as the task checks hovering_.
    scheduleHide();
}

void PageIndicator::wake()
{
    if (!visible_)
        setVisibleState(true);
    scheduleHide();
}

void PageIndicator::scheduleHide()
{
    // One task at a time: events at 0 and at 1 second give a single hide at 3.2 seconds, not an
    // early one at 2.2.
    if (hideTask_)
        hideTask_->cancel();
    if (!session_)
        return;
    // The pointer and the field are checked when the delay ends, not now, since either may change
    // in between. The QPointer covers a capsule deleted before then.
    hideTask_ = session_->clock().schedule(hideDelay, [indicator = QPointer<PageIndicator>(this)] {
        if (indicator && !indicator->hovering_ && !indicator->editing_)
            indicator->setVisibleState(false);
    });
}

void PageIndicator::setVisibleState(bool visible)
{
    // Repeated wakes while it is up, as in a long scroll, must not restart the fade.
    if (visible == visible_)
        return;
    visible_ = visible;
    // Switched as the fade begins, not as it ends, so a capsule still fading out already lets
    // clicks through.
    setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
    fade_.stop();
    // Starts from what is on screen: woken at 0.4 on its way out, it goes from 0.4 to 1 without a
    // jump.
    fade_.setStartValue(opacity_);
    fade_.setEndValue(visible ? 1.0 : 0.0);
    fade_.start();
}

void PageIndicator::applyOpacity(double opacity)
{
    // Kept for the start of the next fade and for placeAt().
    opacity_ = opacity;
    showPartly(*this, opacity, shownTopLeft_, hiddenOffset);
}

void PageIndicator::placeAt(const QPoint& shownTopLeft)
{
    shownTopLeft_ = shownTopLeft;
    // Keeps the fade's offset when the window moves the capsule midway: 0 at opacity 1, 6 pixels
    // lower at 0.25, 8 at 0.
    move(shownTopLeft_ + QPoint(0, int(std::lround(hiddenOffset * (1 - opacity_)))));
}

QSize PageIndicator::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QWidget::sizeHint();
}

void PageIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    statusMaterial::paint(painter, rect(), height() / 2.0, palette());
}

void PageIndicator::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    handleHover(true);
}

void PageIndicator::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    handleHover(false);
}

void PageIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows leave the state as it was. On the first, visible_ is true already, so wake()
    // starts the delay without a fade.
    if (appeared_)
        return;
    appeared_ = true;
    wake();
}

bool PageIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancelPageEntry();
            // The key is used up here and does not reach the field.
            return true;
        }
        // Leaving the field some other way (a click on the pages) closes it without moving.
        if (event->type() == QEvent::FocusOut && editing_)
            cancelPageEntry();
    }
    // FocusOut still goes on to the field, which has its own work to do when it loses the focus.
    return QWidget::eventFilter(watched, event);
}

void PageIndicator::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The page label reads the capsule's palette at each paint, but the zoom button draws its
        // text from its own, so the colour is copied over. Setting a child's palette sends no
        // change event back to the capsule.
        QPalette palette = zoomButton_->palette();
        palette.setColor(QPalette::ButtonText, textColor(this->palette()));
        zoomButton_->setPalette(palette);
    }
}

}  // namespace tolva
