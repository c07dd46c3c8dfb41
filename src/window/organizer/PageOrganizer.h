#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QUrl>

#include "window/sidebar/PageCommands.h"
#include "window/sidebar/PageDrag.h"

namespace tolva {

class DocumentSession;
class OrganizerBar;
class PDFPage;
class Settings;
class ThumbnailCache;
class ThumbnailLoader;

// The pages mode of a document window: a scrolling grid of page thumbnails over the whole canvas
// column, as many columns as fit, with the organizer's bar floating at its top.
//
// The organizer keeps only its own selection, the anchor a Shift-click extends it from, and the
// cell a page drag hovers over; every change to the document goes through the session's page edits,
// so each is one undo step there. A click selects a page, Ctrl-click adds or removes one (and makes
// it the anchor), Shift-click selects the run from the anchor; a click between cells clears the
// selection. A double-click opens the page in the read mode. Pages dragged onto a page go, as one
// block, before it; PDF files dropped on the organizer are appended; Delete deletes the selection,
// never every page. The thumbnails' width is the setting "organizerThumbWidth", which the bar's
// slider changes for every organizer.
//
// A new organizer is made each time the pages mode begins: it starts with the current page selected,
// anchored and scrolled to the middle. Main thread only.
class PageOrganizer : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The thumbnails' width: the setting's default and range.
    static constexpr double defaultThumbWidth = 150;
    static constexpr double minimumThumbWidth = 90;
    static constexpr double maximumThumbWidth = 280;
    // The grid, in points: a column is at least this much wider than its thumbnail.
    static constexpr double columnExtra = 28;
    static constexpr double columnSpacing = 18;
    static constexpr double rowSpacing = 22;
    static constexpr double insetX = 28;
    static constexpr double insetTop = 76;  // the bar lies over this band
    static constexpr double insetBottom = 40;
    static constexpr double cellInset = 6;
    static constexpr double cellCornerRadius = 10;
    static constexpr double selectedOpacity = 0.1;
    static constexpr double dropIndicatorWidth = 3;
    static constexpr double dropIndicatorOffset = 10;
    static constexpr double dropIndicatorInset = 8;
    static constexpr double dragPreviewWidth = 90;
    static constexpr int barTopDistance = 12;

    PageOrganizer(DocumentSession& session, PageCommands::Panels panels = {}, ThumbnailCache* cache = nullptr,
                  QWidget* parent = nullptr);
    ~PageOrganizer() override;

    DocumentSession& session() const { return *session_; }
    OrganizerBar* bar() const { return bar_; }
    ThumbnailLoader& loader() const { return *loader_; }
    const PageCommands::Panels& panels() const { return panels_; }

    const std::set<int>& selection() const { return selection_; }
    void setSelection(std::set<int> selection);
    std::optional<int> anchor() const { return anchor_; }
    std::optional<int> dropTarget() const { return dropTarget_; }

    // The stored width (its default when absent or unreadable), within the range.
    static double storedThumbWidth(const Settings& settings);
    double thumbWidth() const { return thumbWidth_; }
    // Kept within the range and stored in the setting; every organizer follows.
    void setThumbWidth(double width);

    // -- What the pointer and the keys do -------------------------------------------------------

    // A click on the page at `index`: Ctrl toggles it and makes it the anchor; else Shift selects
    // the run from the anchor to it, in place of the selection; else it alone is selected and
    // anchored.
    void handleClick(int index, Qt::KeyboardModifiers modifiers);
    // A click outside every cell: nothing selected; the anchor stays.
    void clickEmptySpace();
    // A double-click on the page: the read mode, on that page.
    void openPage(int index);
    // Deletes the selected pages when there is at least one and not every page; the selection empties.
    void deleteSelection();
    // What dragging the page carries: the selection when the page is in it, else the page alone.
    PageDrag dragPayload(int index) const;
    // The pages the context menu of the page acts on: the selection when the page is in it.
    std::set<int> contextPages(int index) const;
    // Moves the dragged pages before the page at `target`, as one block. None, and nothing changes,
    // for a drag from another window; else the moved pages' new indexes (only those that named a
    // page), which a drop makes the selection.
    static std::optional<std::set<int>> movePages(const PageDrag& payload, int target, DocumentSession& session);
    // The drop of pages onto a cell: movePages, and its answer becomes the selection.
    bool dropPages(const PageDrag& payload, int target);
    // Appends the pages of the dropped files that are local and named "*.pdf" (in any case), in
    // order, once they are read (off the main thread); other files and web addresses are ignored and
    // never fetched. Whether any file was kept.
    bool insertFiles(const QList<QUrl>& urls);

    // -- The grid ------------------------------------------------------------------------------

    int columnCount() const;
    // The page whose cell holds the point of the viewport; none between cells.
    std::optional<int> pageAt(const QPoint& point) const;
    // The cell of the page in the viewport; empty for a page without one.
    QRect cellRect(int index) const;
    // Scrolls the page's cell to the middle of the view.
    void scrollToPage(int index);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    void selectionChanged();
    void thumbWidthChanged();

private:
    struct Cell {
        int index = 0;
        QRectF rect;  // in content coordinates
    };

    // The cells' places for the page count, the thumbnails' width and the view's width; the page
    // at the middle of the view stays there.
    void layOutCells();
    // The page nearest the middle of the view, with where its middle is (a fraction of the view's
    // height).
    std::optional<std::pair<int, double>> pageAtMiddle() const;
    void revisionChanged();
    void updateScrollBars();
    // The content's offset: what the scroll bars have moved.
    QPoint offset() const;
    std::shared_ptr<PDFPage> pageOf(int index) const;
    void setDropTarget(std::optional<int> target);
    void startDrag(int index);
    void forgetHidden();
    void repaintPage(const std::shared_ptr<PDFPage>& page);
    void settingChanged(const QString& key);

    QPointer<DocumentSession> session_;
    PageCommands::Panels panels_;
    ThumbnailLoader* loader_ = nullptr;
    OrganizerBar* bar_ = nullptr;
    std::set<int> selection_;
    std::optional<int> anchor_;
    std::optional<int> dropTarget_;
    double thumbWidth_ = defaultThumbWidth;

    std::vector<Cell> cells_;
    // Cell of each page index; -1 for a page without one.
    std::vector<int> cellOfPage_;
    int columns_ = 1;
    double contentHeight_ = 0;
    // Until the organizer is first laid out on screen: the page to show in the middle.
    std::optional<std::pair<int, double>> pendingMiddle_;

    // The press that may become a click or a drag, and what the selection was before it (a
    // double-click leaves the selection as it was before its first click).
    std::optional<int> pressedPage_;
    QPoint pressPoint_;
    bool pressIsDrag_ = false;
    bool pressed_ = false;
    struct BeforeClick {
        std::optional<int> page;
        std::set<int> selection;
        std::optional<int> anchor;
    };
    std::optional<BeforeClick> beforeClick_;
};

}  // namespace tolva
