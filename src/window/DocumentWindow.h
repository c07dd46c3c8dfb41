#pragma once

#include <memory>

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include "engine/RedactionReport.h"
#include "session/DocumentSession.h"
#include "session/UndoManager.h"

class QLineEdit;
class QSplitter;

namespace tolva {

class DocumentToolbar;
class PDFCanvas;
class PageIndicator;
class PageOrganizer;
class TolvaPDFView;
class TransientMessage;

// The window of one document. It owns the document's session for its whole life, and its own undo
// manager (one undo stack per window), and composes what the user sees around them: the sidebar
// column, the detail column with the editing canvas and what each work mode floats over it, the
// inspector column, the toolbar with the mode picker, zoom, inspector button and search field, and
// at the bottom of the canvas the transient message over the page indicator.
//
// It keeps three things in step between itself and the session: the undo manager and the file's
// location (handed in when the window is first shown, and again whenever they change) and the width
// of the canvas column (passed on when it changes by more than a point). It decides which columns
// show in the pages mode and while a comparison is open.
//
// The sidebar and the inspector are columns that the window hosts: until a view is given for one,
// its place stays empty and takes no room. The menus find everything they act on here: the session
// (mode, selection, search, page), the undo manager and the canvas. The document controller names
// the window, marks it modified and asks before it closes.
//
// Main thread only.
class DocumentWindow : public QMainWindow {
    Q_OBJECT

public:
    // Which of the two columns of the split show: both, or the canvas column alone.
    enum class ColumnVisibility { all, detailOnly };

    static constexpr QSize defaultSize{1180, 860};
    static constexpr QSize minimumContentSize{720, 480};
    // The inspector column's width: at least, at first and at most.
    static constexpr int inspectorMinimumWidth = 240;
    static constexpr int inspectorIdealWidth = 300;
    static constexpr int inspectorMaximumWidth = 420;
    // Width changes of the canvas column up to this are not passed on to the session.
    static constexpr double canvasWidthTolerance = 1;
    // Room above the mode bars and the edit hint, under the message-and-indicator stack, and
    // between the message and the indicator.
    static constexpr int modeBarTopPadding = 10;
    static constexpr int editHintTopPadding = 12;
    static constexpr int statusBottomPadding = 14;
    static constexpr int statusSpacing = 10;

    // `fileURL` is where the document's file is; empty for a new document never saved.
    explicit DocumentWindow(std::unique_ptr<DocumentSession> session, const QString& fileURL = {},
                            QWidget* parent = nullptr);
    ~DocumentWindow() override;

    DocumentSession& session() const { return *session_; }
    UndoManager& undoManager() { return undoManager_; }
    // The page view; none once it has gone.
    TolvaPDFView* canvas() const;
    DocumentToolbar* toolbar() const { return toolbar_; }
    QLineEdit* searchField() const { return searchField_; }
    // The keyboard focus to the search field, its text selected.
    void focusSearchField();

    // Where the document's file is: the session's, which follows every save under another name.
    const QString& fileURL() const { return session_->fileURL(); }

    ColumnVisibility columnVisibility() const { return columnVisibility_; }
    // The platform's own way to show or hide the sidebar (the View menu's sidebar item).
    void setColumnVisibility(ColumnVisibility visibility);
    // The views of the two side columns; none leaves the column empty (and out of sight).
    void setSidebar(QWidget* sidebar);
    void setInspector(QWidget* inspector);
    QWidget* sidebar() const { return sidebar_; }
    QWidget* inspector() const { return inspector_; }
    // Whether the sidebar column and the inspector column are on screen.
    bool isSidebarShown() const;
    bool isInspectorShown() const;

    // What the window floats over the canvas now: the bar or hint of the mode, or in the read mode the
    // scan banner while the session says the document is a scan (none else there, and none in the
    // pages mode); the message and the page indicator (none in the pages mode).
    QWidget* modeOverlay() const { return modeOverlay_; }
    TransientMessage* message() const;
    PageIndicator* pageIndicator() const;
    // The page organizer laid over the whole canvas column in the pages mode; none in other modes.
    PageOrganizer* pageOrganizer() const;
    // The comparison laid over the whole canvas column while the session holds one; none else.
    QWidget* comparisonView() const { return comparisonView_; }
    // The Recognize Text and Reduce File Size sheets, presented while the session's `showsOCR` and
    // `showsCompress` say so (and closing one clears its flag); none while not presented.
    QDialog* ocrSheet() const { return ocrSheet_; }
    QDialog* compressSheet() const { return compressSheet_; }

    // Applies the marks waiting in redact mode without asking (a save asked to apply them first),
    // with the stored choice about the document details, and shows the report over the window.
    RedactionReport applyRedactions();

signals:
    void columnVisibilityChanged();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void appeared();
    void updateCanvasWidth(double width);
    void modeChanged();
    void compareChanged();
    void showComparison();
    void showOCRSheet();
    void showCompressSheet();
    void applyColumns();
    void showModeOverlay();
    void toastChanged();
    void showIndicator(bool shows);
    // A new organizer as the pages mode begins; gone when it ends.
    void showOrganizer(bool shows);
    // The message sits over the indicator, or where the indicator would be in the pages mode.
    void placeStatus();

    std::unique_ptr<DocumentSession> session_;
    UndoManager undoManager_;
    WorkMode shownMode_;
    bool appeared_ = false;
    bool comparing_ = false;
    ColumnVisibility columnVisibility_ = ColumnVisibility::all;

    QSplitter* columns_ = nullptr;
    QWidget* sidebarColumn_ = nullptr;
    QWidget* detail_ = nullptr;
    QWidget* inspectorColumn_ = nullptr;
    QPointer<QWidget> sidebar_;
    QPointer<QWidget> inspector_;
    PDFCanvas* bridge_ = nullptr;
    DocumentToolbar* toolbar_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QPointer<QWidget> modeOverlay_;
    QPointer<QWidget> comparisonView_;
    QPointer<QWidget> organizer_;
    QPointer<QDialog> ocrSheet_;
    QPointer<QDialog> compressSheet_;
    QPointer<TransientMessage> message_;
    QPointer<PageIndicator> indicator_;
};

}  // namespace tolva
