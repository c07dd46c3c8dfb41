#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "pdf/PDFSelection.h"
#include "session/InkColor.h"
#include "session/InspectorTab.h"
#include "session/MarkupTool.h"
#include "session/PDFFileDocument.h"
#include "session/Placement.h"
#include "session/SearchProgress.h"
#include "session/SessionClock.h"
#include "session/SidebarPane.h"
#include "session/UndoManager.h"
#include "session/WorkMode.h"

namespace tolva {

class PDFAnnotation;
class PDFDocument;
class PDFPage;
class SessionCanvas;
class Settings;

// What the session needs from outside that tests replace: its timers, the settings it reads, the
// scanned-page test (which runs the engine; the session itself calls no engine function) and how
// files inserted into the document are opened.
struct SessionServices {
    // The 0-based indexes, among the first `limit` pages of the document, of the pages that look
    // scanned. None set: no page looks scanned.
    using ScannedPagesTest = std::function<std::set<int>(const PDFDocument& document, int limit)>;

    std::shared_ptr<SessionClock> clock;  // none: the event loop's timers
    Settings* settings = nullptr;         // none: Settings::shared()
    ScannedPagesTest scannedPages;
    PDFFileDocument::Opener openFile;     // none: through the open probe beside the program
};

// The state of one document window and the one path by which its document changes: the work mode,
// tool and ink, the selection, the search, the page and zoom shown, the panels, the transient toast
// and the document itself. Every view of the window reads these fields and redraws when their signal
// says one changed.
//
// Writing a field stores the value; observers hear of it only when it differs from the value before
// (a NaN always differs). `revision` is the exception: every recorded change announces it.
//
// Changes to the document go through `recordChange` (below) and the edit classes built on it, each
// in a header of its own: AnnotationEdits for annotations, PageEdits for pages. The search and the
// requests that move the page view live beside them: DocumentSearch, Navigation. The page view registers itself as the
// canvas and is held weakly; every request to it is skipped while there is none, and so is every
// undo registration while the window has not handed in its undo manager.
//
// Controllers that live as long as the session (paragraph editing, redaction, the Ask conversation)
// are made on first use by `controller<T>()`, with the session, which they hold without owning.
//
// Main thread only.
class DocumentSession : public QObject {
    Q_OBJECT

public:
    // The inverse of a change: an operation of the session that records a change of its own.
    using UndoStep = std::function<void(DocumentSession&)>;

    static constexpr std::chrono::milliseconds toastDuration{5000};

    explicit DocumentSession(std::shared_ptr<PDFFileDocument> file, SessionServices services = {},
                             QObject* parent = nullptr);
    ~DocumentSession() override;

    const std::shared_ptr<PDFFileDocument>& file() const { return file_; }
    // The settings the session reads ("defaultInk", the markup author).
    Settings& settings() const { return *services_.settings; }
    // The timers of the toast and the search pause.
    SessionClock& clock() const { return *services_.clock; }
    const SessionServices& services() const { return services_; }
    // The document every edit changes: file()->pdf().
    PDFDocument& pdf() const;

    // The window's undo manager (not owned), handed in when the window is first shown.
    UndoManager* undoManager() const { return undoManager_; }
    void setUndoManager(UndoManager* undoManager);
    // Where the document file is; empty while the window knows none.
    const QString& fileURL() const { return fileURL_; }
    void setFileURL(const QString& path);

    // The page view (a QObject that implements SessionCanvas), held weakly; none before it exists.
    // The view clears it when it goes away first.
    SessionCanvas* canvas() const;
    void setCanvas(QObject* view);

    // -- Change recording -------------------------------------------------------------------------

    // Every change to the document: registers `undo` under the action name (an English source text,
    // shown translated in the Edit menu), raises `revision` by one, has the canvas draw the pages
    // that changed and lets it re-check its selected annotation. Without an undo manager the change is only counted.
    void recordChange(const char* actionName, UndoStep undo);
    // The changes that `changes` records, as one undo step under the action name (an operation over
    // many pages: "Compress", "Recognize Text").
    void recordChanges(const char* actionName, const std::function<void()>& changes);
    // A form field took a new value: counted and marks the document edited, with no undo step.
    void recordFormChange();

    int revision() const { return revision_; }

    // -- State ------------------------------------------------------------------------------------

    // The canvas's text selection trimmed of white space and line breaks; empty when none.
    const QString& selectedText() const { return selectedText_; }
    void setSelectedText(const QString& text);

    WorkMode mode() const { return mode_; }
    // A new mode disarms the placement and tells the canvas; the same mode does neither.
    void setMode(WorkMode mode);
    MarkupTool tool() const { return tool_; }
    void setTool(MarkupTool tool);
    InkColor inkColor() const { return inkColor_; }
    void setInkColor(InkColor ink);
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    const std::shared_ptr<PDFAnnotation>& selectedAnnotation() const { return selectedAnnotation_; }
    void setSelectedAnnotation(std::shared_ptr<PDFAnnotation> annotation);
    const std::optional<Placement>& placement() const { return placement_; }
    // Every write, also of the same value, has the canvas update the pointer shape.
    void setPlacement(std::optional<Placement> placement);
    SidebarPane sidebarPane() const { return sidebarPane_; }
    void setSidebarPane(SidebarPane pane);
    bool showsInspector() const { return showsInspector_; }
    void setShowsInspector(bool shows);
    int currentPageIndex() const { return currentPageIndex_; }
    void setCurrentPageIndex(int index);
    double scale() const { return scale_; }
    void setScale(double scale);
    int indicatorPing() const { return indicatorPing_; }
    void setIndicatorPing(int ping);
    double canvasWidth() const { return canvasWidth_; }
    void setCanvasWidth(double width);
    const QString& searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    const std::vector<PDFSelection>& searchResults() const { return searchResults_; }
    void setSearchResults(std::vector<PDFSelection> results);
    std::optional<int> searchResultIndex() const { return searchResultIndex_; }
    void setSearchResultIndex(std::optional<int> index);
    const std::shared_ptr<SessionClock::Task>& searchTask() const { return searchTask_; }
    void setSearchTask(std::shared_ptr<SessionClock::Task> task);
    // How far the running search has got; none while no search runs.
    const std::optional<SearchProgress>& searchProgress() const { return searchProgress_; }
    void setSearchProgress(std::optional<SearchProgress> progress);
    InspectorTab inspectorTab() const { return inspectorTab_; }
    void setInspectorTab(InspectorTab tab);
    // The open comparison with another PDF (the comparison feature's model); none while none is shown.
    const std::shared_ptr<QObject>& compare() const { return compare_; }
    void setCompare(std::shared_ptr<QObject> model);
    bool isEditingParagraph() const { return isEditingParagraph_; }
    void setIsEditingParagraph(bool editing);
    const QString& editNotice() const { return editNotice_; }
    void setEditNotice(const QString& notice);
    bool isScan() const { return isScan_; }
    void setIsScan(bool isScan);
    bool showsOCR() const { return showsOCR_; }
    void setShowsOCR(bool shows);
    bool showsCompress() const { return showsCompress_; }
    void setShowsCompress(bool shows);
    // The transient message at the bottom of the canvas; empty when none.
    const QString& toast() const { return toast_; }

    // -- Operations -------------------------------------------------------------------------------

    // Shows the text for 5 seconds; a newer toast replaces it at once and starts the 5 seconds anew.
    void showToast(const QString& text);
    // After one turn of the event loop (so the window shows first), `isScan` becomes whether every
    // one of the first `limit` pages looks scanned.
    void refreshScanState(int limit);

    // The name for a copy of the document: "Report (Compressed).pdf" for the suffix "Compressed" —
    // the window's file name, else the document's own, else "Document".
    QString suggestedFileName(const QString& suffix) const;
    // Selects the tool; the pointer shape follows, also when it was selected already.
    void selectTool(MarkupTool tool);
    // The inspector's Ask tab, shown.
    void showAsk();
    // Disarms the placement when it is the armed one, else arms it.
    void togglePlacement(const Placement& placement);
    // Arms the newest signature; false when there is none.
    bool placeLastSignature(const SavedSignatures& store);
    // Disarms the signature when it is armed, then deletes it from the store.
    void deleteSignature(const Signature& signature, SavedSignatures& store);

    // Writes the document to `path` (see PDFFileDocument::save); on success the undo manager counts
    // the current state as saved and the window's file is `path`. While a save check is set, the
    // save is PDFFileDocument::saveClean with it. Throws DocumentFileError.
    void saveTo(const QString& path);
    // Set by whoever took content out of the document for good (redaction), for as long as that
    // holds (an undo can put the content back); none for ordinary saves.
    void setSaveCheck(PDFFileDocument::SaveCheck check) { saveCheck_ = std::move(check); }
    bool hasSaveCheck() const { return bool(saveCheck_); }

    // The controller of type T for this session, made with `T(DocumentSession&)` on first use and
    // kept, the same object, until the session ends (controllers end first, newest first).
    template <class T>
    T& controller();

signals:
    void undoManagerChanged();
    void fileURLChanged();
    void canvasChanged();
    void revisionChanged();
    void selectedTextChanged();
    void modeChanged();
    void toolChanged();
    void inkColorChanged();
    void strokeWidthChanged();
    void selectedAnnotationChanged();
    void placementChanged();
    void sidebarPaneChanged();
    void showsInspectorChanged();
    void currentPageIndexChanged();
    void scaleChanged();
    void indicatorPingChanged();
    void canvasWidthChanged();
    void searchTextChanged();
    void searchResultsChanged();
    void searchResultIndexChanged();
    void searchProgressChanged();
    void inspectorTabChanged();
    void compareChanged();
    void isEditingParagraphChanged();
    void editNoticeChanged();
    void isScanChanged();
    void showsOCRChanged();
    void showsCompressChanged();
    void toastChanged();
    // A page was swapped for its rewritten copy (PageEdits::replacePage), also by undo and redo:
    // whatever is kept per page (redaction marks, cached paragraphs) follows `replacement` or is
    // dropped. Emitted after the swap and before the change is recorded; connect directly.
    void pageReplaced(const std::shared_ptr<tolva::PDFPage>& old, const std::shared_ptr<tolva::PDFPage>& replacement);
    // What a page draws was rewritten in place (PageEdits::rewritePage, rewritePages, recordRewrite:
    // paragraph edits, text recognition, compression, redaction), also by undo and redo: what
    // is kept per page about its content (cached paragraphs, their fonts' letters) is out of date.
    // Emitted after the rewrite and before the change is recorded; connect directly.
    void pageRewritten(const std::shared_ptr<tolva::PDFPage>& page);

private:
    struct Controller {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    // Stores the value; announces it only when it differs.
    template <class T>
    void assign(T& field, T value, void (DocumentSession::*changed)());
    void setToast(const QString& text);
    // Listens to the document's form once it has one.
    void watchForm();

    std::shared_ptr<PDFFileDocument> file_;
    PDFFileDocument::SaveCheck saveCheck_;
    SessionServices services_;
    std::vector<Controller> controllers_;

    QPointer<UndoManager> undoManager_;
    QString fileURL_;
    QPointer<QObject> canvas_;
    QString selectedText_;
    int revision_ = 0;
    bool watchesForm_ = false;
    WorkMode mode_ = WorkMode::read;
    MarkupTool tool_ = MarkupTool::highlight;
    InkColor inkColor_ = InkColor::yellow;
    double strokeWidth_ = 2;
    std::shared_ptr<PDFAnnotation> selectedAnnotation_;
    std::optional<Placement> placement_;
    SidebarPane sidebarPane_ = SidebarPane::thumbnails;
    bool showsInspector_ = false;
    int currentPageIndex_ = 0;
    double scale_ = 1;
    int indicatorPing_ = 0;
    double canvasWidth_ = 1000;
    QString searchText_;
    std::vector<PDFSelection> searchResults_;
    std::optional<int> searchResultIndex_;
    std::shared_ptr<SessionClock::Task> searchTask_;
    std::optional<SearchProgress> searchProgress_;
    InspectorTab inspectorTab_ = InspectorTab::info;
    std::shared_ptr<QObject> compare_;
    bool isEditingParagraph_ = false;
    QString editNotice_;
    bool isScan_ = false;
    bool showsOCR_ = false;
    bool showsCompress_ = false;
    QString toast_;
    std::shared_ptr<SessionClock::Task> toastTask_;
    uint64_t toastGeneration_ = 0;
};

template <class T>
T& DocumentSession::controller()
{
    const std::type_index type(typeid(T));
    for (const auto& c : controllers_)
        if (c.type == type)
            return *static_cast<T*>(c.object.get());
    auto made = std::make_shared<T>(*this);
    T& result = *made;
    controllers_.push_back({type, std::move(made)});
    return result;
}

}  // namespace tolva
