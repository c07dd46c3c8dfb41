/*
 * Builds the side-by-side display of a text comparison: a pane with the count and the list of
 * runs, or a notice when there are none, next to two page views. The model is the state they
 * share. When its selected run changes, buildPanes hands both page views their highlights and a
 * selection to reveal, and each view decides whether it has to highlight or scroll. Done and
 * Escape meet in finish, which does no more than run the close action given at construction; for a
 * session's comparison, that action clears the comparison in the session.
 */
#include "tools/view/CompareView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"
#include "tools/view/CompareChangeList.h"
#include "tools/view/CompareSymbols.h"

namespace tolva {

namespace {

constexpr int kListMinimumWidth = 220;
constexpr int kListIdealWidth = 260;
constexpr int kListMaximumWidth = 340;

QFont captionFont(const QFont& base)
{
    // Ten twelfths of the base size, but at least 7 points: 12 gives 10, while 8 would give 6.7
    // and is raised to 7. A font set in pixels reports a point size of -1 and so also ends at 7.
    QFont caption = base;
    caption.setPointSizeF(std::max(7.0, base.pointSizeF() * 10.0 / 12.0));
    return caption;
}

QFont headlineFont(const QFont& base)
{
    QFont headline = base;
    headline.setWeight(QFont::Bold);
    return headline;
}

void setTextColor(QWidget* widget, const QColor& color)
{
    // Works on a copy of the widget's own palette, so its other colours stay. Labels draw with
    // WindowText; Text covers widgets that draw with that role.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// The 1-based number of the page of a side's first word, or "–" for a side without words.
QString firstPage(const std::vector<CompareModel::Word>& words)
{
    return words.empty() ? QStringLiteral("\u2013") : QString::number(words.front().page + 1);
}

// A side's title: one line, centred over the side, cut short with an ellipsis when it does not fit,
// on the bar's background.
class SideTitle : public QWidget {
public:
    // The tool tip and the accessible name carry the whole title, since the painted one may be
    // shortened. They read text_, because the parameter has been moved from by then.
    SideTitle(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text))
    {
        QFont font = captionFont(this->font());
        font.setWeight(QFont::DemiBold);
        setFont(font);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setToolTip(text_);
        setAccessibleName(text_);
    }
    QSize sizeHint() const override { return QSize(100, fontMetrics().height() + 2 * kPaddingY); }
    // A minimum width of 0 lets a long file name shrink with its side instead of forcing the side
    // wide.
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The bar: a shade off the window's background, with a hairline below.
        const QColor window = palette().color(QPalette::Window);
        painter.fillRect(rect(), canvasColors::isDark(palette()) ? window.lighter(115) : window.darker(104));
        QColor line = canvasColors::primary(palette());
        line.setAlphaF(0.12f);
        painter.fillRect(QRect(0, height() - 1, width(), 1), line);
        painter.setPen(canvasColors::secondary(palette()));
        // Leaves 8 pixels free at either end. Eliding in the middle keeps the start of a file name
        // and its extension readable; the lower bound of 0 covers a bar narrower than 16.
        const QString shown = fontMetrics().elidedText(text_, Qt::ElideMiddle, std::max(0, width() - 16));
        painter.drawText(rect(), Qt::AlignCenter, shown);
    }

private:
    static constexpr int kPaddingY = 6;
    QString text_;
};

// "Identical Text": what the list shows when the words match.
class IdenticalTextState : public QWidget {
public:
    explicit IdenticalTextState(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 24, 16, 24);
        layout->setSpacing(8);
        // This stretch and the equal one at the end keep the group vertically centred in the pane.
        layout->addStretch(1);
        auto* symbol = new SymbolView(this);
        layout->addWidget(symbol, 0, Qt::AlignHCenter);
        auto* title = new QLabel(QCoreApplication::translate("CompareView", "Identical Text"), this);
        title->setObjectName(QStringLiteral("emptyStateTitle"));
        QFont titleFont = title->font();
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
        titleFont.setWeight(QFont::Bold);
        title->setFont(titleFont);
        title->setAlignment(Qt::AlignHCenter);
        title->setTextFormat(Qt::PlainText);
        layout->addWidget(title);
        auto* description = new QLabel(
            QCoreApplication::translate("CompareView", "The words match. Layout or images may still differ."), this);
        description->setObjectName(QStringLiteral("emptyStateDescription"));
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignHCenter);
        description->setTextFormat(Qt::PlainText);
        setTextColor(description, canvasColors::secondary(palette()));
        layout->addWidget(description);
        layout->addStretch(1);
    }

private:
    class SymbolView : public QWidget {
    public:
        explicit SymbolView(QWidget* parent) : QWidget(parent) { setFixedSize(44, 44); }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            paintCompareSymbol(painter, CompareSymbol::identical, rect(), canvasColors::secondary(palette()));
        }
    };
};

}  // namespace

// --- ComparePDFView ---------------------------------------------------------------------------------

ComparePDFView::ComparePDFView(std::shared_ptr<PDFDocument> doc, std::vector<PDFSelection> highlights, QWidget* parent)
    : PDFView(parent)
{
    setDocument(std::move(doc));
    setAutoScales(true);
    setDisplayMode(PDFDisplayMode::singlePageContinuous);
    // The under-page background: the canvas's own.
    setBackgroundColor(canvasColors::canvasBackground(palette()));
    // With highlights set here, a first refresh that brings the same number of them leaves them as
    // they are.
    setHighlightedSelections(std::move(highlights));
}

void ComparePDFView::refresh(std::vector<PDFSelection> highlights, std::shared_ptr<const PDFSelection> reveal)
{
    // Highlights are compared by number and not by content: three shown and three given changes
    // nothing. This relies on a side's highlights staying the same while their number does. An
    // empty view takes whatever it is given.
    if (highlightedSelections().empty() || highlightedSelections().size() != highlights.size())
        setHighlightedSelections(std::move(highlights));
    // Compares the pointers, not the selections, so a caller that wants no scrolling must pass the
    // same object again; an equal selection in a new object scrolls. A null reveal leaves the
    // scroll position, the current selection and last_ as they were.
    if (!reveal || reveal == last_)
        return;
    // Stored before the signal goes out, so that a slot connected to revealed() already finds the
    // new selection in lastRevealed().
    last_ = reveal;
    goToSelection(*reveal);
    setCurrentSelection(*reveal, true);
    emit revealed();
}

// False without a document, without a form, or where the point lies on no page. The point is
// converted to the page's own coordinates before the form is asked.
bool ComparePDFView::isOverField(const QPointF& viewPoint) const
{
    const auto form = document() ? document()->form() : nullptr;
    if (!form)
        return false;
    const auto page = pageForPoint(viewPoint, false);
    return page && form->fieldTypeAt(*page, convertPointToPage(viewPoint, *page)).has_value();
}

void ComparePDFView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isOverField(event->position())) {
        // Accepting the event ends it here: the base class does not see it, and Qt does not offer
        // it to the parent widget. Other mouse buttons go on to the base class even over a field.
        event->accept();
        return;
    }
    PDFView::mousePressEvent(event);
}

// Qt sends a double click in place of the second press, so the check in mousePressEvent alone
// would let it through to the field.
void ComparePDFView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isOverField(event->position())) {
        event->accept();
        return;
    }
    PDFView::mouseDoubleClickEvent(event);
}

void ComparePDFView::keyPressEvent(QKeyEvent* event)
{
    const auto form = document() ? document()->form() : nullptr;
    if (form && form->hasFocus()) {
        // Steps over PDFView's handler to the scroll area's, so the arrow and page keys still
        // scroll while a field of the shared document has the focus. Keys the scroll area does not
        // use are ignored there and travel on to the parent.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    PDFView::keyPressEvent(event);
}

// --- CompareView ------------------------------------------------------------------------------------

CompareView::CompareView(std::shared_ptr<CompareModel> model, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      model_(std::move(model)),
      onClose_(std::move(onClose))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    // Without this the list could be dragged shut; its width stays between the pane's minimum and
    // maximum.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    splitter->addWidget(makeListPane());

    // The two sides, one point apart over the separator's colour: a hairline between them.
    auto* sides = new QWidget(splitter);
    sides->setAutoFillBackground(true);
    QPalette separator = sides->palette();
    QColor hairline = canvasColors::primary(separator);
    hairline.setAlphaF(0.15f);
    separator.setColor(QPalette::Window, hairline);
    sides->setPalette(separator);
    auto* sideLayout = new QHBoxLayout(sides);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // Each side fills its own background in makeSide, so the container's colour shows through in
    // this one-pixel gap.
    sideLayout->setSpacing(1);
    // Created without a parent; makeSide puts each view into its side, and the widget tree owns it
    // from there.
    originalSide_ = new ComparePDFView(model_->original(), model_->highlights(true));
    otherSide_ = new ComparePDFView(model_->other(), model_->highlights(false));
    sideLayout->addWidget(makeSide(originalTitle(), originalSide_), 1);
    sideLayout->addWidget(makeSide(model_->otherName(), otherSide_), 1);
    splitter->addWidget(sides);
    // Extra width goes to the pages when the window grows, while the list keeps its own.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kListIdealWidth, 1000});

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Reacts while the focus is in this view or a widget inside it, such as the list or a page,
    // and leaves Escape alone elsewhere in the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CompareView::finish);

    // Must follow the creation of both sides, which buildPanes uses without a null check. The
    // direct call below shows a run that the model had selected beforehand. With this view as the
    // receiver, the connection ends with the view even if the shared model lives on.
    connect(model_.get(), &CompareModel::selectedChanged, this, &CompareView::buildPanes);
    buildPanes();
}

CompareView::~CompareView() = default;

CompareView* CompareView::forSession(DocumentSession& session, QWidget* parent)
{
    // Null both when the session holds no comparison and when it holds an object of another type.
    // The view shares ownership of the model, so it can still draw after the session has let go of
    // it.
    auto model = std::dynamic_pointer_cast<CompareModel>(session.compare());
    if (!model)
        return nullptr;
    // Becomes null when the session is destroyed, so a Done pressed after that does nothing.
    QPointer<DocumentSession> owner(&session);
    return new CompareView(
        std::move(model),
        [owner] {
            if (owner)
                owner->setCompare(nullptr);
        },
        parent);
}

QString CompareView::pageLabel(const CompareModel::Change& change)
{
    // Words that begin at page index 3 on the left and 4 on the right give "Page 4 → 5"; both at
    // index 3 give "Page 4". The numbers are compared as text, so a dash on one side always
    // differs from a number.
    const QString a = firstPage(change.oldWords);
    const QString b = firstPage(change.newWords);
    if (a == b)
        return QCoreApplication::translate("CompareView", "Page %1").arg(a);
    return QCoreApplication::translate("CompareView", "Page %1 \u2192 %2").arg(a, b);
}

// Zero has its own sentence. For other counts Qt puts the number in place of %n and takes the
// plural form from the loaded catalogue; without one the source text stands, and 1 reads "1
// changes".
QString CompareView::countLine(int count)
{
    if (count == 0)
        return QCoreApplication::translate("CompareView", "No differences in the text");
    // The noun agrees with the number in every language: the catalogues give the forms.
    return QCoreApplication::translate("CompareView", "%n changes", nullptr, count);
}

QString CompareView::originalTitle()
{
    return QCoreApplication::translate("CompareView", "This document");
}

// Null when the comparison has no runs, because emptyState() stands in its place.
QListView* CompareView::changeList() const
{
    return list_;
}

// Reads the model's changes once, for the count and for the choice between list and notice; a
// later change of selection does not rebuild the pane. Of list_ and emptyState_ exactly one is
// set, and the other stays null. The pane has no parent until the splitter takes it.
QWidget* CompareView::makeListPane()
{
    auto* pane = new QWidget;
    pane->setMinimumWidth(kListMinimumWidth);
    pane->setMaximumWidth(kListMaximumWidth);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(QCoreApplication::translate("CompareView", "Compare"), pane);
    title->setFont(headlineFont(title->font()));
    title->setTextFormat(Qt::PlainText);
    titles->addWidget(title);
    countLabel_ = new QLabel(countLine(int(model_->changes().size())), pane);
    countLabel_->setFont(captionFont(countLabel_->font()));
    countLabel_->setTextFormat(Qt::PlainText);
    setTextColor(countLabel_, canvasColors::secondary(countLabel_->palette()));
    titles->addWidget(countLabel_);
    header->addLayout(titles);
    header->addStretch(1);
    doneButton_ = new QPushButton(QCoreApplication::translate("CompareView", "Done"), pane);
    // Inside a dialog, Return would otherwise press Done whenever it has the focus.
    doneButton_->setAutoDefault(false);
    connect(doneButton_, &QPushButton::clicked, this, &CompareView::finish);
    header->addWidget(doneButton_, 0, Qt::AlignVCenter);
    column->addLayout(header);

    auto* divider = new QFrame(pane);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette dividerPalette = divider->palette();
    QColor line = canvasColors::primary(dividerPalette);
    line.setAlphaF(0.15f);
    // A plain frame line is drawn in the WindowText colour, so the hairline is set there.
    dividerPalette.setColor(QPalette::WindowText, line);
    divider->setPalette(dividerPalette);
    column->addWidget(divider);

    if (model_->changes().empty()) {
        emptyState_ = new IdenticalTextState(pane);
        column->addWidget(emptyState_, 1);
    } else {
        list_ = new CompareChangeList(model_, pane);
        column->addWidget(list_, 1);
    }
    return pane;
}

QWidget* CompareView::makeSide(const QString& title, ComparePDFView* view)
{
    auto* side = new QWidget;
    side->setAutoFillBackground(true);
    side->setBackgroundRole(QPalette::Window);
    QPalette palette = side->palette();
    // Taken from the comparison itself: the container that the side goes into uses its Window
    // colour for the hairline, and a side without a colour of its own would inherit that.
    palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
    side->setPalette(palette);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SideTitle(title, side));
    view->setParent(side);
    column->addWidget(view, 1);
    return side;
}

// Runs at creation and on each selectedChanged. Each run through it makes new selection objects,
// so a side with words of the chosen run scrolls to them again. With no run chosen, or none of its
// words on a side, that side gets null and stays where it is.
void CompareView::buildPanes()
{
    const CompareModel::Change* change = model_->selectedChange();
    const auto revealOn = [&](bool original) -> std::shared_ptr<const PDFSelection> {
        if (!change)
            return nullptr;
        auto selection = model_->revealSelection(*change, original);
        return selection ? std::make_shared<const PDFSelection>(std::move(*selection)) : nullptr;
    };
    originalSide_->refresh(model_->highlights(true), revealOn(true));
    otherSide_->refresh(model_->highlights(false), revealOn(false));
}

void CompareView::keyPressEvent(QKeyEvent* event)
{
    // Catches an Escape that arrives as a plain key event rather than through the shortcut. With a
    // modifier held it is passed on.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        finish();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompareView::finish()
{
    // The view neither hides nor deletes itself; that is left to the action and its owner. Without
    // an action, Done and Escape have no effect.
    if (onClose_)
        onClose_();
}

}  // namespace tolva
