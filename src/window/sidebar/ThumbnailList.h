#pragma once

#include <memory>
#include <optional>
#include <set>

#include <QListView>
#include <QPointer>

#include "window/sidebar/PageCommands.h"

class QVariantAnimation;

namespace tolva {

class DocumentSession;
class ThumbnailCache;
class ThumbnailLoader;
struct PageDrag;
class PDFPage;

// The sidebar's list of pages: one row per page index with the page's thumbnail (118 points wide,
// the current page's number on an accent capsule), drawn by a delegate, so that a long document
// costs no widget per page. Rows are made, and thumbnails drawn, only as they scroll into view.
//
// Clicking selects one page, Ctrl and Shift extend the selection. A selection of exactly one page
// other than the current one goes there; the list follows the current page (selecting it unless it
// is selected already, so a selection of several pages survives moving inside it) and scrolls it
// into view. Dragging selected rows moves those pages; Delete deletes the selected pages (never all
// of them); a double-click or Return goes to the page; the context menu holds the page commands for
// the rows it was opened on (the whole selection on a selected row), or the current page on empty
// space. Rows keep their page-index identity: after a move, insertion or deletion a row shows
// whatever page is now at its index.
//
// Main thread only.
class ThumbnailList : public QListView {
    Q_OBJECT

public:
    static constexpr double thumbnailWidth = 118;
    static constexpr int rowPadding = 4;

    ThumbnailList(DocumentSession& session, PageCommands::Panels panels = {}, ThumbnailCache* cache = nullptr,
                  QWidget* parent = nullptr);
    ~ThumbnailList() override;

    DocumentSession& session() const { return *session_; }
    ThumbnailLoader& loader() const { return *loader_; }

    // The selected page indexes.
    std::set<int> selectedPages() const;
    void setSelectedPages(const std::set<int>& indexes);
    // The pages the context menu offers its commands for, opened at a point of the viewport.
    std::set<int> contextPages(const QPoint& point) const;
    // The position before which rows dropped at a point of the viewport go (0 ... page count).
    int dropPosition(const QPoint& point) const;
    // Moves the dragged pages before the drop position (counted before the move), as a drop of
    // them does; false, and nothing moves, for pages dragged from another window.
    bool dropPages(const PageDrag& payload, int position);
    // The drop position shown while pages are dragged over the list; none otherwise.
    std::optional<int> dropIndicator() const { return dropIndicator_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class Model;
    class Delegate;

    void revisionChanged();
    void currentPageChanged();
    void selectionDidChange();
    // Scrolls the least that brings the row into view, animated.
    void reveal(int row);
    // The thumbnails out of view end their tasks.
    void forgetHidden();
    void repaintPage(const std::shared_ptr<PDFPage>& page);

    QPointer<DocumentSession> session_;
    PageCommands::Panels panels_;
    Model* model_ = nullptr;
    ThumbnailLoader* loader_ = nullptr;
    QVariantAnimation* scrolling_ = nullptr;
    int shownCurrent_ = -1;
    std::optional<int> dropIndicator_;
    bool isFollowingSession_ = false;
    bool forgetScheduled_ = false;
};

}  // namespace tolva
