/*
 * Builds the inspector column as a picker row above a stack of two pages, a scrolled form and the
 * Ask page, and fills them on demand. A click on a segment goes only to the session; the session's
 * signals, and a change of the Ask setting, lead to showContent, which reads tab, selection and
 * setting afresh and hands over to showAsk or showForm. Contents that are replaced go through
 * dismiss, which deletes them later, so the pointers to them are cleared or reassigned by hand at
 * once. The settings object is held by reference and must outlive the inspector, while the session
 * may go first.
 */
#include "window/Inspector.h"

#include <optional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "assistant/view/AssistantPanel.h"
#include "assistant/view/AssistantStyle.h"
#include "canvas/CanvasColors.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "window/AnnotationInspector.h"
#include "window/DocumentInfo.h"

namespace tolva {
namespace {

constexpr int pickerHorizontalPadding = 12;
constexpr int pickerVerticalPadding = 8;
constexpr int segmentHeight = 22;
constexpr int trackPadding = 2;
constexpr int formInset = 14;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// One segment of the picker: its title, after a symbol for Ask; the chosen one on a raised thumb.
class Segment : public QAbstractButton {
public:
    Segment(const QString& title, std::optional<AssistantSymbol> symbol, QWidget* parent)
        : QAbstractButton(parent),
          symbol_(symbol)
    {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint when the pointer enters or leaves, which the underMouse() tint in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        setText(title);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(segmentHeight);
    }

    QSize sizeHint() const override
    {
        const int symbolRoom = symbol_ ? symbolSide() + 4 : 0;
        return {fontMetrics().horizontalAdvance(text()) + symbolRoom + 24, segmentHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = canvasColors::isDark(palette());
        const QColor primary = canvasColors::primary(palette());
        // Half a pixel in on each side, so that the one-pixel outline falls on whole pixels inside
        // the widget.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (isChecked()) {
            painter.setPen(QPen(withAlpha(dark ? Qt::white : Qt::black, dark ? 0.1 : 0.12), 1));
            painter.setBrush(dark ? QColor(99, 99, 104) : QColor(255, 255, 255));
            painter.drawRoundedRect(area, 5.5, 5.5);
        } else if (underMouse() || isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(primary, isDown() ? 0.1 : 0.05));
            painter.drawRoundedRect(area, 5.5, 5.5);
        }
        const QColor ink = withAlpha(primary, isChecked() ? 1.0 : 0.78);
        const int textWidth = fontMetrics().horizontalAdvance(text());
        const int symbolRoom = symbol_ ? symbolSide() + 4 : 0;
        // Centres symbol and title as one block. With a width of 120, a title of 40 and a symbol
        // of 16, symbolRoom is 20 and left is 30: the symbol covers 30 to 46 and the title starts
        // at 50.
        const int left = (width() - textWidth - symbolRoom) / 2;
        if (symbol_) {
            const QRectF symbolArea(left, (height() - symbolSide()) / 2.0, symbolSide(), symbolSide());
            assistantStyle::paint(painter, *symbol_, symbolArea, ink);
        }
        painter.setPen(ink);
        painter.drawText(QRect(left + symbolRoom, 0, textWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }

private:
    int symbolSide() const { return fontMetrics().height(); }

    std::optional<AssistantSymbol> symbol_;
};

// The picker's track.
class Track : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(canvasColors::primary(palette()), canvasColors::isDark(palette()) ? 0.1 : 0.07));
        painter.drawRoundedRect(QRectF(rect()), 7, 7);
    }
};

}  // namespace

Inspector::Inspector(DocumentSession& session, Settings& settings, AskPanelMaker makeAskPanel, QWidget* parent)
    : QWidget(parent),
      session_(&session),
      settings_(settings),
      makeAskPanel_(std::move(makeAskPanel))
{
    // From here on the maker is callable, so showAsk needs no check; calling an empty
    // std::function would throw.
    if (!makeAskPanel_)
        makeAskPanel_ = [](DocumentSession& s, QWidget* parent) { return new AssistantPanel(s, parent); };
    setAccessibleName(tr("Inspector"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    picker_ = new QWidget(this);
    auto* pickerRow = new QHBoxLayout(picker_);
    pickerRow->setContentsMargins(pickerHorizontalPadding, pickerVerticalPadding, pickerHorizontalPadding,
                                  pickerVerticalPadding);
    auto* track = new Track(picker_);
    track->setAccessibleName(tr("Inspector"));
    auto* segments = new QHBoxLayout(track);
    segments->setContentsMargins(trackPadding, trackPadding, trackPadding, trackPadding);
    segments->setSpacing(0);
    info_ = new Segment(title(InspectorTab::info), std::nullopt, track);
    ask_ = new Segment(title(InspectorTab::ask), AssistantSymbol::sparkles, track);
    segments->addWidget(info_);
    segments->addWidget(ask_);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(info_, int(InspectorTab::info));
    group->addButton(ask_, int(InspectorTab::ask));
    // idClicked comes from the user's clicks, not from setChecked, so showContent can check a
    // segment without writing the tab back to the session. The id is the tab's enum value, given
    // to addButton above.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        if (session_)
            session_->setInspectorTab(InspectorTab(id));
    });
    pickerRow->addWidget(track);
    column->addWidget(picker_);

    pages_ = new QStackedWidget(this);
    form_ = new QScrollArea(pages_);
    form_->setFrameShape(QFrame::NoFrame);
    // The form takes the width of the column and, with no horizontal bar, can only scroll down;
    // rows have to wrap or elide to fit.
    form_->setWidgetResizable(true);
    form_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    askPage_ = new QWidget(pages_);
    auto* askColumn = new QVBoxLayout(askPage_);
    askColumn->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(form_);
    pages_->addWidget(askPage_);
    column->addWidget(pages_, 1);

    connect(&session, &DocumentSession::inspectorTabChanged, this, &Inspector::showContent);
    connect(&session, &DocumentSession::selectedAnnotationChanged, this, &Inspector::showContent);
    connect(&settings, &Settings::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(Settings::askEnabledKey))
            showContent();
    });
    // The signals tell only of later changes, so the first content is put in by hand.
    showContent();
}

Inspector::~Inspector() = default;

// Not inline in the header, because QPointer casts down from QObject and needs the complete type,
// which the header only forward declares.
AnnotationInspector* Inspector::annotationInspector() const
{
    return annotation_;
}

DocumentInfo* Inspector::documentInfo() const
{
    return documentInfo_;
}

void Inspector::showContent()
{
    if (!session_)
        return;
    const bool askEnabled = settings_.askEnabled();
    // The segment below is checked even while the picker is hidden, so that it is already right
    // when the setting is turned on. The group is exclusive, so checking one segment releases the
    // other.
    picker_->setVisible(askEnabled);
    (session_->inspectorTab() == InspectorTab::ask ? ask_ : info_)->setChecked(true);
    if (askEnabled && session_->inspectorTab() == InspectorTab::ask)
        showAsk();
    else
        showForm();
}

// Reuses the panel while there is one; showForm drops it, so coming back from Info makes a new
// one. The form page keeps its content meanwhile, and showForm brings that up to date on return.
void Inspector::showAsk()
{
    if (!askPanel_) {
        // A new panel starts with an empty question; the conversation is the assistant's.
        askPanel_ = makeAskPanel_(*session_, askPage_);
        askPage_->layout()->addWidget(askPanel_);
    }
    pages_->setCurrentWidget(askPage_);
}

void Inspector::showForm()
{
    dismiss(askPanel_);
    // The QPointer would clear itself only when the deferred deletion runs. Cleared now, it makes
    // showAsk build a new panel even if the tab changes back before then.
    askPanel_ = nullptr;
    pages_->setCurrentWidget(form_);
    const auto& selected = session_->selectedAnnotation();
    QWidget* shown = nullptr;
    if (selected) {
        // Going from one annotation to another keeps the editor and only hands it the new one; the
        // form is rebuilt only when the kind of content changes.
        if (annotation_) {
            annotation_->setAnnotation(selected);
            return;
        }
        annotation_ = new AnnotationInspector(*session_, selected);
        // The old widget still exists until its deferred deletion. If its pointer stayed set,
        // clearing the selection again before then would take the early return below and leave the
        // editor on the page.
        documentInfo_ = nullptr;
        shown = annotation_;
    } else {
        if (documentInfo_)
            return;
        documentInfo_ = new DocumentInfo(*session_);
        annotation_ = nullptr;
        shown = documentInfo_;
    }
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(formInset, formInset / 2, formInset, formInset);
    holderColumn->addWidget(shown);
    // QScrollArea::setWidget deletes the widget it replaces on the spot, so the old one is taken
    // out first and left to dismiss. On the first call there is none, and dismiss gets null.
    dismiss(form_->takeWidget());
    form_->setWidget(holder);
}

void Inspector::dismiss(QWidget* content)
{
    // Later, not now: the change may come from inside the content itself (Delete Annotation
    // clears the selection while its button's click is still being handled).
    if (!content)
        return;
    // An old Ask panel stays in its page's layout until it is deleted; hidden, it takes no room
    // there from a new one.
    content->hide();
    content->deleteLater();
}

}  // namespace tolva
