/*
 * Holds the state of one open document and tells its listeners when that state changes. The simple
 * setters go through assign(), which stores a value and emits its signal only when the value
 * differs. Edits are reported through recordChange(), which registers the undo step, raises the
 * revision and has the canvas redraw, while form input takes the shorter path of
 * recordFormChange(). Delayed work runs on the session's clock and holds the session through a
 * QPointer, so a callback that comes after its destruction does nothing. A new search text is
 * handed to DocumentSearch, which writes its hits back through the setters here.
 */
#include "session/DocumentSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "preferences/Settings.h"
#include "session/DocumentSearch.h"
#include "session/PDFFileDocument.h"
#include "session/SessionCanvas.h"
#include "session/UndoManager.h"

namespace tolva {

DocumentSession::DocumentSession(std::shared_ptr<PDFFileDocument> file, SessionServices services, QObject* parent)
    : QObject(parent), file_(std::move(file)), services_(std::move(services))
{
    // The clock and the settings get defaults here, so the code below uses them without a check.
    // The scan test gets none, which is why refreshScanState() asks whether it is there.
    if (!services_.clock)
        services_.clock = SessionClock::eventLoop();
    if (!services_.settings)
        services_.settings = &Settings::shared();
    // A stored value that matches no InkColor falls back to yellow.
    inkColor_ = fromRawValue<InkColor>(services_.settings->defaultInk()).value_or(InkColor::yellow);

    watchForm();
}

// Connects at most once. While there is no form the flag stays false, so recordChange() can ask
// again after each edit; without the flag every edit would add a connection, and one new field
// value would then raise the revision several times.
void DocumentSession::watchForm()
{
    // A field's new value is a change of the document like any other, only without an undo step.
    // A document without a form gets one when a page with fields comes in.
    if (watchesForm_)
        return;
    if (const auto form = pdf().form()) {
        connect(form.get(), &PDFForm::valueChanged, this, &DocumentSession::recordFormChange);
        watchesForm_ = true;
    }
}

DocumentSession::~DocumentSession()
{
    // Controllers hold the session; they go while it is still whole, the newest first.
    while (!controllers_.empty())
        controllers_.pop_back();
    if (toastTask_)
        toastTask_->cancel();
    if (searchTask_)
        searchTask_->cancel();
}

// Dereferenced without a check, so the file must hold a document from construction on: the
// constructor already comes here through watchForm().
PDFDocument& DocumentSession::pdf() const
{
    return *file_->pdf();
}

// An equal value is stored too, since equal need not mean identical, but no signal follows.
// Otherwise the field is set before the signal goes out, so a slot that reads the property finds
// the new value.
template <class T>
void DocumentSession::assign(T& field, T value, void (DocumentSession::*changed)())
{
    if (field == value) {
        field = std::move(value);
        return;
    }
    field = std::move(value);
    emit(this->*changed)();
}

void DocumentSession::setUndoManager(UndoManager* undoManager)
{
    if (undoManager_ == undoManager)
        return;
    undoManager_ = undoManager;
    emit undoManagerChanged();
}

void DocumentSession::setFileURL(const QString& path)
{
    assign(fileURL_, path, &DocumentSession::fileURLChanged);
}

// The view is kept as a QObject and cast to the canvas interface at each call. The result is null
// when no view is set, so callers test it every time.
SessionCanvas* DocumentSession::canvas() const
{
    return dynamic_cast<SessionCanvas*>(canvas_.data());
}

void DocumentSession::setCanvas(QObject* view)
{
    Q_ASSERT(!view || dynamic_cast<SessionCanvas*>(view));
    if (canvas_ == view)
        return;
    canvas_ = view;
    emit canvasChanged();
}

// -- Change recording -----------------------------------------------------------------------------

void DocumentSession::recordChange(const char* actionName, UndoStep undo)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (undoManager_) {
        // The undo manager may keep this step longer than the session lives; the step then does
        // nothing.
        undoManager_->registerUndo([session = QPointer<DocumentSession>(this), undo = std::move(undo)] {
            if (session)
                undo(*session);
        });
        undoManager_->setActionName(QCoreApplication::translate("UndoAction", actionName));
    }
    // Raised after the undo step is registered, so whoever hears revisionChanged finds the undo
    // manager up to date.
    ++revision_;
    // The edit may have brought in the document's first form; it is watched before listeners run,
    // so that a field value set by one of them is counted.
    watchForm();
    emit revisionChanged();
    if (auto* view = canvas()) {
        // Undo and redo come here too (each registers its own reverse): whatever the change did to
        // a page shows at once, not at the next scroll.
        view->setNeedsDisplay();
        view->revalidateSelectedAnnotation(false);
    }
}

// Makes the recordChange() calls inside `changes` a single undo step. Each of them sets its own
// action name, so the group's name is set after they have run and before the group closes. The
// manager is held in a local, so the group ends on the one it began on even if `changes` sets
// another.
void DocumentSession::recordChanges(const char* actionName, const std::function<void()>& changes)
{
    UndoManager* undo = undoManager_;
    if (undo)
        undo->beginGroup();
    changes();
    if (undo) {
        undo->setActionName(QCoreApplication::translate("UndoAction", actionName));
        undo->endGroup();
    }
}

void DocumentSession::recordFormChange()
{
    // Field input has no step to undo, yet the document must still count as edited.
    if (undoManager_)
        undoManager_->markEditedWithoutUndo();
    ++revision_;
    emit revisionChanged();
}

// -- State ----------------------------------------------------------------------------------------

void DocumentSession::setSelectedText(const QString& text)
{
    // Trimming makes a selection of nothing but white space count as no text.
    assign(selectedText_, text.trimmed(), &DocumentSession::selectedTextChanged);
}

void DocumentSession::setMode(WorkMode mode)
{
    // Read before assign() overwrites it; choosing the current mode again must leave a pending
    // placement alone.
    const WorkMode previous = mode_;
    assign(mode_, mode, &DocumentSession::modeChanged);
    if (mode == previous)
        return;
    setPlacement(std::nullopt);
    if (auto* view = canvas())
        view->workModeDidChange();
}

void DocumentSession::setTool(MarkupTool tool)
{
    assign(tool_, tool, &DocumentSession::toolChanged);
}

void DocumentSession::setInkColor(InkColor ink)
{
    assign(inkColor_, ink, &DocumentSession::inkColorChanged);
}

void DocumentSession::setStrokeWidth(double width)
{
    assign(strokeWidth_, width, &DocumentSession::strokeWidthChanged);
}

void DocumentSession::setSelectedAnnotation(std::shared_ptr<PDFAnnotation> annotation)
{
    assign(selectedAnnotation_, std::move(annotation), &DocumentSession::selectedAnnotationChanged);
}

void DocumentSession::setPlacement(std::optional<Placement> placement)
{
    // The cursor areas are renewed even when the placement is unchanged.
    assign(placement_, std::move(placement), &DocumentSession::placementChanged);
    if (auto* view = canvas())
        view->invalidateCursorRects();
}

void DocumentSession::setSidebarPane(SidebarPane pane)
{
    assign(sidebarPane_, pane, &DocumentSession::sidebarPaneChanged);
}

void DocumentSession::setShowsInspector(bool shows)
{
    assign(showsInspector_, shows, &DocumentSession::showsInspectorChanged);
}

void DocumentSession::setCurrentPageIndex(int index)
{
    assign(currentPageIndex_, index, &DocumentSession::currentPageIndexChanged);
}

void DocumentSession::setScale(double scale)
{
    assign(scale_, scale, &DocumentSession::scaleChanged);
}

void DocumentSession::setIndicatorPing(int ping)
{
    assign(indicatorPing_, ping, &DocumentSession::indicatorPingChanged);
}

void DocumentSession::setCanvasWidth(double width)
{
    assign(canvasWidth_, width, &DocumentSession::canvasWidthChanged);
}

void DocumentSession::setSearchText(const QString& text)
{
    // Setting the same text again must not restart the search.
    if (text == searchText_)
        return;
    assign(searchText_, text, &DocumentSession::searchTextChanged);
    // Runs after the text is stored, because the search reads it from the session. With “a ” only
    // one character is left after trimming and the hits are cleared at once; with “ab” the search
    // starts after its pause.
    controller<DocumentSearch>().runSearch();
}

void DocumentSession::setSearchResults(std::vector<PDFSelection> results)
{
    assign(searchResults_, std::move(results), &DocumentSession::searchResultsChanged);
}

void DocumentSession::setSearchResultIndex(std::optional<int> index)
{
    assign(searchResultIndex_, index, &DocumentSession::searchResultIndexChanged);
}

void DocumentSession::setSearchTask(std::shared_ptr<SessionClock::Task> task)
{
    // Only stores the task: cancelling the former one is up to the caller. DocumentSearch compares
    // a running task with this one to see whether it has been replaced.
    searchTask_ = std::move(task);
}

void DocumentSession::setSearchProgress(std::optional<SearchProgress> progress)
{
    assign(searchProgress_, progress, &DocumentSession::searchProgressChanged);
}

void DocumentSession::setInspectorTab(InspectorTab tab)
{
    assign(inspectorTab_, tab, &DocumentSession::inspectorTabChanged);
}

void DocumentSession::setCompare(std::shared_ptr<QObject> model)
{
    assign(compare_, std::move(model), &DocumentSession::compareChanged);
}

void DocumentSession::setIsEditingParagraph(bool editing)
{
    assign(isEditingParagraph_, editing, &DocumentSession::isEditingParagraphChanged);
}

void DocumentSession::setEditNotice(const QString& notice)
{
    assign(editNotice_, notice, &DocumentSession::editNoticeChanged);
}

void DocumentSession::setIsScan(bool isScan)
{
    assign(isScan_, isScan, &DocumentSession::isScanChanged);
}

void DocumentSession::setShowsOCR(bool shows)
{
    assign(showsOCR_, shows, &DocumentSession::showsOCRChanged);
}

void DocumentSession::setShowsCompress(bool shows)
{
    assign(showsCompress_, shows, &DocumentSession::showsCompressChanged);
}

void DocumentSession::setToast(const QString& text)
{
    assign(toast_, text, &DocumentSession::toastChanged);
}

// -- Operations -----------------------------------------------------------------------------------

void DocumentSession::showToast(const QString& text)
{
    // Showing the same text again emits nothing, but its time starts anew below.
    setToast(text);
    if (toastTask_)
        toastTask_->cancel();
    // The timer that fires belongs to the latest toast only; an older one that fires anyway (its
    // cancellation came too late) finds a newer generation and leaves the toast alone.
    const uint64_t generation = ++toastGeneration_;
    toastTask_ = services_.clock->schedule(toastDuration, [session = QPointer<DocumentSession>(this), generation] {
        if (session && session->toastGeneration_ == generation)
            session->setToast(QString());
    });
}

void DocumentSession::refreshScanState(int limit)
{
    // Even with no delay the test runs from the clock, not within this call, so isScan keeps its
    // former value when this returns.
    services_.clock->schedule(std::chrono::milliseconds(0), [session = QPointer<DocumentSession>(this), limit] {
        if (!session)
            return;
        const auto& test = session->services_.scannedPages;
        // With a limit of 3, the pages {0, 1, 2} make the document a scan and {0, 2} do not. With
        // a limit of 0 the empty set would match in size, hence the separate check below.
        const std::set<int> scanned = test && limit > 0 ? test(session->pdf(), limit) : std::set<int>();
        // Only a document whose every tested page looks scanned counts as a scan; testing no page
        // proves nothing.
        session->setIsScan(limit > 0 && int(scanned.size()) == limit);
    });
}

// The path set on the session comes before the file's own, and a document with neither is called
// “Document” in the user's language. Only the last extension is removed: “report.v2.pdf” with the
// suffix “OCR” gives “report.v2 (OCR).pdf”.
QString DocumentSession::suggestedFileName(const QString& suffix) const
{
    QString base;
    if (!fileURL_.isEmpty())
        base = QFileInfo(fileURL_).completeBaseName();
    else if (!file_->filePath().isEmpty())
        base = QFileInfo(file_->filePath()).completeBaseName();
    else
        base = tr("Document");
    return base + QStringLiteral(" (") + suffix + QStringLiteral(").pdf");
}

void DocumentSession::selectTool(MarkupTool tool)
{
    setTool(tool);
    if (auto* view = canvas())
        view->invalidateCursorRects();
}

void DocumentSession::showAsk()
{
    // The tab is chosen first, so that the inspector does not open on the former one.
    setInspectorTab(InspectorTab::ask);
    setShowsInspector(true);
}

void DocumentSession::togglePlacement(const Placement& placement)
{
    // Asking for the pending placement again ends it; a different one takes its place.
    if (placement_ == placement)
        setPlacement(std::nullopt);
    else
        setPlacement(placement);
}

bool DocumentSession::placeLastSignature(const SavedSignatures& store)
{
    const auto signatures = store.signatures();
    // The list must not be empty for back() below; the pending placement stays as it was.
    if (signatures.empty())
        return false;
    setPlacement(Placement::ofSignature(signatures.back()));
    return true;
}

void DocumentSession::deleteSignature(const Signature& signature, SavedSignatures& store)
{
    // A signature about to be deleted must not stay pending, or it could still be placed
    // afterwards.
    if (placement_ && *placement_ == Placement::ofSignature(signature))
        setPlacement(std::nullopt);
    store.deleteSignature(signature);
}

void DocumentSession::saveTo(const QString& path)
{
    // If either call throws, the lines below are skipped: the saved mark and the file's path stay
    // as they were.
    if (saveCheck_)
        file_->saveClean(path, saveCheck_);
    else
        file_->save(path);
    if (undoManager_)
        undoManager_->markSaved();
    // Stored as an absolute path, so it keeps its meaning when the working directory changes.
    setFileURL(QFileInfo(path).absoluteFilePath());
}

}  // namespace tolva
