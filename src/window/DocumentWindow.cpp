#include "window/DocumentWindow.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "canvas/FloatingPlacement.h"
#include "canvas/MarkupBar.h"
#include "canvas/PDFCanvas.h"
#include "canvas/TolvaPDFView.h"
#include "pdf/PDFBackgroundStep.h"
#include "pdf/PDFDocument.h"
#include "redaction/view/ApplyRedactionsSheet.h"
#include "redaction/view/RedactBar.h"
#include "session/DocumentSearch.h"
#include "session/TextReadAhead.h"
#include "signatures/SignatureStore.h"
// The sign bar asks its capture sheet inline.
#include "signatures/view/SignatureCaptureSheet.h"
#include "signatures/view/SignBar.h"
#include "tools/view/CompareView.h"
#include "tools/view/CompressSheet.h"
#include "tools/view/OCRSheet.h"
#include "tools/view/ScanBanner.h"
#include "window/DocumentToolbar.h"
#include "window/EditHint.h"
#include "window/PageIndicator.h"
#include "window/TransientMessage.h"
#include "window/organizer/PageOrganizer.h"
#include "window/sidebar/Sidebar.h"

namespace tolva {
namespace {

constexpr int searchFieldWidth = 200;
// How many pages the scanned-page check looks at.
constexpr int scanCheckPages = 3;

// A column of the split that shows one view, or nothing.
QWidget* makeColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    column->hide();
    return column;
}

// Tells background work on documents that the user is at work, so that it pauses (reading the
// text ahead, for one): keys, clicks, drags and the wheel anywhere in the application.
class UserActivity : public QObject {
public:
    using QObject::QObject;

    // Watches the application from now on (once, whatever the number of windows).
    static void watch()
    {
        static QPointer<UserActivity> watching;
        if (!watching && qApp) {
            watching = new UserActivity(qApp);
            qApp->installEventFilter(watching);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            PDFBackgroundStep::userIsWorking();
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
                PDFBackgroundStep::userIsWorking();
            break;
        default:
            break;
        }
        return false;
    }
};

void putInColumn(QWidget* column, QWidget* view)
{
    auto* layout = column->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* old = item->widget())
            old->deleteLater();
        delete item;
    }
    if (view)
        layout->addWidget(view);
}

}  // namespace

DocumentWindow::DocumentWindow(std::unique_ptr<DocumentSession> session, const QString& fileURL, QWidget* parent)
    : QMainWindow(parent), session_(std::move(session)), shownMode_(session_->mode())
{
    // The session holds the one path of the file, so that a save under another name, before the
    // window is shown or after, moves the window with it.
    if (!fileURL.isEmpty())
        session_->setFileURL(fileURL);
    resize(defaultSize);
    setMinimumSize(minimumContentSize);

    columns_ = new QSplitter(Qt::Horizontal, this);
    columns_->setChildrenCollapsible(false);
    columns_->setHandleWidth(1);
    sidebarColumn_ = makeColumn(columns_);
    detail_ = new QWidget(columns_);
    auto* detailLayout = new QVBoxLayout(detail_);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    inspectorColumn_ = makeColumn(columns_);
    inspectorColumn_->setMinimumWidth(inspectorMinimumWidth);
    inspectorColumn_->setMaximumWidth(inspectorMaximumWidth);
    columns_->addWidget(sidebarColumn_);
    columns_->addWidget(detail_);
    columns_->addWidget(inspectorColumn_);
    columns_->setStretchFactor(1, 1);
    setCentralWidget(columns_);

    bridge_ = new PDFCanvas(*session_, detail_);
    detailLayout->addWidget(bridge_->view());
    detail_->installEventFilter(this);
    bridge_->view()->viewport()->installEventFilter(this);

    buildToolbar();

    DocumentSession& s = *session_;
    connect(&s, &DocumentSession::modeChanged, this, &DocumentWindow::modeChanged);
    connect(&s, &DocumentSession::compareChanged, this, &DocumentWindow::compareChanged);
    connect(&s, &DocumentSession::toastChanged, this, &DocumentWindow::toastChanged);
    connect(&s, &DocumentSession::showsInspectorChanged, this, &DocumentWindow::applyColumns);
    connect(&s, &DocumentSession::isScanChanged, this, [this] {
        if (session_->mode() == WorkMode::read)
            showModeOverlay();
    });
    connect(&s, &DocumentSession::showsOCRChanged, this, &DocumentWindow::showOCRSheet);
    connect(&s, &DocumentSession::showsCompressChanged, this, &DocumentWindow::showCompressSheet);

    message_ = new TransientMessage(bridge_->view()->viewport());
    message_->installEventFilter(this);
    setSidebar(new Sidebar(s));
    showModeOverlay();
    showIndicator(s.mode() != WorkMode::pages);
    showOrganizer(s.mode() == WorkMode::pages);
    applyColumns();
    if (!organizer_)
        bridge_->view()->setFocus(Qt::OtherFocusReason);
}

DocumentWindow::~DocumentWindow()
{
    // The views go before the session that they watch, and the session before the undo manager
    // that it registers with.
    delete columns_;
    removeToolBar(toolbar_);
    delete toolbar_;
    session_.reset();
}

void DocumentWindow::buildToolbar()
{
    toolbar_ = new DocumentToolbar(*session_, this);
    searchField_ = new QLineEdit(toolbar_);
    searchField_->setPlaceholderText(tr("Search"));
    searchField_->setAccessibleName(tr("Search"));
    searchField_->setClearButtonEnabled(true);
    searchField_->setFixedWidth(searchFieldWidth);
    searchField_->setText(session_->searchText());
    toolbar_->addWidget(searchField_);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // Typing changes only the session's text; the session runs the search itself.
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) { session_->setSearchText(text); });
    connect(session_.get(), &DocumentSession::searchTextChanged, this, [this] {
        if (searchField_->text() != session_->searchText())
            searchField_->setText(session_->searchText());
    });
    connect(searchField_, &QLineEdit::returnPressed, this,
            [this] { session_->controller<DocumentSearch>().nextSearchResult(); });
}

TolvaPDFView* DocumentWindow::canvas() const
{
    return bridge_ ? bridge_->view() : nullptr;
}

TransientMessage* DocumentWindow::message() const
{
    return message_;
}

PageIndicator* DocumentWindow::pageIndicator() const
{
    return indicator_;
}

void DocumentWindow::focusSearchField()
{
    searchField_->setFocus(Qt::ShortcutFocusReason);
    searchField_->selectAll();
}

void DocumentWindow::setColumnVisibility(ColumnVisibility visibility)
{
    if (visibility == columnVisibility_)
        return;
    columnVisibility_ = visibility;
    applyColumns();
    emit columnVisibilityChanged();
}

void DocumentWindow::setSidebar(QWidget* sidebar)
{
    sidebar_ = sidebar;
    putInColumn(sidebarColumn_, sidebar);
    // The column takes the view's limits.
    sidebarColumn_->setMinimumWidth(sidebar ? sidebar->minimumWidth() : 0);
    sidebarColumn_->setMaximumWidth(sidebar ? sidebar->maximumWidth() : QWIDGETSIZE_MAX);
    applyColumns();
}

void DocumentWindow::setInspector(QWidget* inspector)
{
    inspector_ = inspector;
    putInColumn(inspectorColumn_, inspector);
    applyColumns();
}

bool DocumentWindow::isSidebarShown() const
{
    return !sidebarColumn_->isHidden();
}

bool DocumentWindow::isInspectorShown() const
{
    return !inspectorColumn_->isHidden();
}

void DocumentWindow::applyColumns()
{
    const bool sidebar = sidebar_ && columnVisibility_ == ColumnVisibility::all;
    // The splitter gives the sidebar its own width at first, and keeps the user's afterwards.
    sidebarColumn_->setVisible(sidebar);
    const bool inspector = inspector_ && session_->showsInspector();
    if (inspector && inspectorColumn_->isHidden()) {
        inspectorColumn_->show();
        QList<int> sizes = columns_->sizes();
        const int total = sizes[0] + sizes[1] + sizes[2];
        sizes[2] = inspectorIdealWidth;
        sizes[1] = std::max(0, total - sizes[0] - sizes[2]);
        columns_->setSizes(sizes);
    } else if (!inspector) {
        inspectorColumn_->hide();
    }
}

void DocumentWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!appeared_) {
        appeared_ = true;
        appeared();
    }
}

void DocumentWindow::appeared()
{
    const int pageCount = session_->pdf().pageCount();
    if (pageCount > 0)
        session_->refreshScanState(std::min(pageCount, scanCheckPages));
    session_->setUndoManager(&undoManager_);
    if (session_->mode() == WorkMode::pages)
        setColumnVisibility(ColumnVisibility::detailOnly);
    // Once the columns have settled (the splitter may move a point while the window first lays
    // itself out), the canvas column's width is passed on as it is.
    QTimer::singleShot(0, this, [this] { session_->setCanvasWidth(detail_->width()); });
    // The first search finds the pages' text read already: it is read in the background while the
    // user leaves the window alone.
    UserActivity::watch();
    session_->controller<TextReadAhead>().start();
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == detail_) {
            updateCanvasWidth(detail_->width());
            if (organizer_)
                organizer_->setGeometry(detail_->rect());
            if (comparisonView_)
                comparisonView_->setGeometry(detail_->rect());
        }
        else if ((canvas() && watched == canvas()->viewport()) || watched == message_ || watched == indicator_ ||
                 (organizer_ && watched == pageOrganizer()->viewport()))
            placeStatus();
    }
    return QMainWindow::eventFilter(watched, event);
}

void DocumentWindow::updateCanvasWidth(double width)
{
    if (std::abs(session_->canvasWidth() - width) > canvasWidthTolerance)
        session_->setCanvasWidth(width);
}

void DocumentWindow::modeChanged()
{
    const WorkMode old = shownMode_;
    const WorkMode mode = session_->mode();
    shownMode_ = mode;
    if (mode == WorkMode::pages)
        setColumnVisibility(ColumnVisibility::detailOnly);
    else if (old == WorkMode::pages)
        setColumnVisibility(ColumnVisibility::all);
    showModeOverlay();
    showIndicator(mode != WorkMode::pages);
    showOrganizer(mode == WorkMode::pages);
}

void DocumentWindow::showOrganizer(bool shows)
{
    if (shows == bool(organizer_))
        return;
    const bool messageShown = message_ && message_->isVisible();
    if (!shows) {
        // The message goes back over the canvas before the organizer goes (a double-click on a
        // page ends the mode from inside the organizer's own event).
        if (message_ && canvas())
            message_->setParent(canvas()->viewport());
        organizer_->hide();
        organizer_->deleteLater();
        organizer_ = nullptr;
        if (message_)
            message_->setVisible(messageShown);
        placeStatus();
        if (canvas())
            canvas()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A new organizer each time the mode begins, over the whole canvas column.
    auto* organizer = new PageOrganizer(*session_, {}, nullptr, detail_);
    organizer_ = organizer;
    organizer->setGeometry(detail_->rect());
    organizer->viewport()->installEventFilter(this);
    organizer->show();
    organizer->raise();
    if (comparisonView_)
        comparisonView_->raise();
    if (message_) {
        message_->setParent(organizer->viewport());
        message_->setVisible(messageShown);
    }
    placeStatus();
    organizer->setFocus(Qt::OtherFocusReason);
}

PageOrganizer* DocumentWindow::pageOrganizer() const
{
    return static_cast<PageOrganizer*>(organizer_.data());
}

void DocumentWindow::compareChanged()
{
    showComparison();
    const bool comparing = session_->compare() != nullptr;
    if (comparing == comparing_)
        return;
    comparing_ = comparing;
    if (comparing)
        setColumnVisibility(ColumnVisibility::detailOnly);
    else
        setColumnVisibility(session_->mode() == WorkMode::pages ? ColumnVisibility::detailOnly : ColumnVisibility::all);
}

void DocumentWindow::showComparison()
{
    // A new comparison replaces the one shown; Done in the view clears the session's.
    delete comparisonView_.data();
    comparisonView_ = CompareView::forSession(*session_, detail_);
    if (!comparisonView_)
        return;
    comparisonView_->setGeometry(detail_->rect());
    comparisonView_->show();
    comparisonView_->raise();
    comparisonView_->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::showModeOverlay()
{
    // Each bar starts afresh whenever its mode begins.
    delete modeOverlay_.data();
    TolvaPDFView* view = canvas();
    if (!view)
        return;
    QWidget* over = view->viewport();
    QWidget* overlay = nullptr;
    int padding = modeBarTopPadding;
    switch (session_->mode()) {
    case WorkMode::markup:
        overlay = new MarkupBar(*session_, over);
        break;
    case WorkMode::edit:
        overlay = new EditHint(*session_, over);
        padding = editHintTopPadding;
        break;
    case WorkMode::sign:
        overlay = new SignBar(*session_, SignatureStore::shared(), over);
        break;
    case WorkMode::redact:
        overlay = new RedactBar(*session_, {}, over);
        break;
    case WorkMode::read:
        if (session_->isScan())
            overlay = new ScanBanner(*session_, over);
        break;
    case WorkMode::pages:
        break;
    }
    modeOverlay_ = overlay;
    if (!overlay)
        return;
    new FloatingPlacement(overlay, over, FloatingPlacement::Edge::top, padding);
    overlay->show();
}

void DocumentWindow::showOCRSheet()
{
    if (!session_->showsOCR()) {
        // Taken away from outside: closed as it stands, nothing more done.
        if (ocrSheet_)
            ocrSheet_->done(QDialog::Rejected);
        return;
    }
    if (ocrSheet_)
        return;
    // Each presentation with a job of its own.
    auto* sheet = new OCRSheet(*session_, {}, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this] { session_->setShowsOCR(false); });
    ocrSheet_ = sheet;
    sheet->open();
}

void DocumentWindow::showCompressSheet()
{
    if (!session_->showsCompress()) {
        if (compressSheet_)
            compressSheet_->done(QDialog::Rejected);
        return;
    }
    if (compressSheet_)
        return;
    auto* sheet = new CompressSheet(*session_, {}, {}, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this] { session_->setShowsCompress(false); });
    compressSheet_ = sheet;
    sheet->open();
}

RedactionReport DocumentWindow::applyRedactions()
{
    // The report shows over the redaction bar, where it belongs.
    session_->setMode(WorkMode::redact);
    if (auto* bar = qobject_cast<RedactBar*>(modeOverlay_.data()))
        return bar->applyNow();
    return session_->controller<RedactionModel>().apply(ApplyRedactionsSheet::clearsMetadata(session_->settings()));
}

void DocumentWindow::showIndicator(bool shows)
{
    if (shows == bool(indicator_))
        return;
    if (!shows) {
        delete indicator_.data();
        placeStatus();
        return;
    }
    TolvaPDFView* view = canvas();
    if (!view)
        return;
    // A fresh indicator each time: shown, not hovered, no page being typed.
    indicator_ = new PageIndicator(*session_, view->viewport());
    indicator_->installEventFilter(this);
    indicator_->adjustSize();
    placeStatus();
    indicator_->show();
}

void DocumentWindow::toastChanged()
{
    message_->setText(session_->toast());
    placeStatus();
}

void DocumentWindow::placeStatus()
{
    TolvaPDFView* view = canvas();
    if (!view)
        return;
    // In the pages mode the message floats over the organizer.
    const QSize area = organizer_ ? pageOrganizer()->viewport()->size() : view->viewport()->size();
    int bottom = area.height() - statusBottomPadding;
    if (indicator_) {
        const QSize size = indicator_->sizeHint();
        indicator_->resize(size);
        indicator_->placeAt(QPoint((area.width() - size.width()) / 2, bottom - size.height()));
        indicator_->raise();
        bottom -= size.height() + statusSpacing;
    }
    if (message_) {
        const QSize size = message_->size();
        message_->placeAt(QPoint((area.width() - size.width()) / 2, bottom - size.height()));
        message_->raise();
    }
}

}  // namespace tolva
