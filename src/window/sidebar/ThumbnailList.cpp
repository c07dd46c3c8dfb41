/*
 * Shows the session's pages as a list of thumbnails and keeps the selection and the session's
 * current page in step, both ways. Selecting a single row navigates; a change of the current page
 * selects its row, unless it is selected already, and scrolls to it. The model holds little more
 * than a row count, while the delegate reads the page from the session as it paints and asks the
 * loader for the picture. Reordering runs from startDrag through the drag events to dropPages,
 * which hands the move to the page edits; changes to the document reach the rows through
 * revisionChanged.
 */
#include "window/sidebar/ThumbnailList.h"

#include <algorithm>
#include <unordered_set>

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QDrag>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVariantAnimation>

#include "canvas/CanvasColors.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"
#include "session/PageEdits.h"
#include "window/sidebar/PageDrag.h"
#include "window/sidebar/PageThumbnail.h"
#include "window/sidebar/SidebarLook.h"
#include "window/sidebar/ThumbnailCache.h"
#include "window/sidebar/ThumbnailLoader.h"

namespace tolva {
namespace {

constexpr int emptyRowHeight = 24;
constexpr int revealDurationMs = 350;
constexpr double dragPreviewWidth = 90;
constexpr double dropIndicatorWidth = 3;

}  // namespace

// One row per page index of the session's document.
class ThumbnailList::Model : public QAbstractListModel {
public:
    Model(DocumentSession& session, QObject* parent) : QAbstractListModel(parent), session_(&session)
    {
        // A copy of the page count, since a view must be told of a change before rowCount answers
        // differently; after this, sync alone updates it.
        rows_ = session.pdf().pageCount();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || !session_)
            return {};
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return PageThumbnail{nullptr, index.row() + 1}.accessibleName();
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // There is no drop flag here: the list decides about drops in its own drag handlers, which
        // do not call the base class.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    }

    // The document's pages changed in number or in look: rows come and go at the end, since a row is
    // a page index; every row draws again.
    void sync()
    {
        const int count = session_ ? session_->pdf().pageCount() : 0;
        // Going from 5 rows to 8 pages inserts rows 5 to 7; going from 5 to 3 removes rows 3 and
        // 4. Rows that stay keep their selection, even where another page now lies under them.
        if (count > rows_) {
            beginInsertRows({}, rows_, count - 1);
            rows_ = count;
            endInsertRows();
        } else if (count < rows_) {
            beginRemoveRows({}, count, rows_ - 1);
            rows_ = count;
            endRemoveRows();
        }
        if (rows_ > 0)
            emit dataChanged(index(0), index(rows_ - 1));
    }

private:
    QPointer<DocumentSession> session_;
    int rows_ = 0;
};

// Paints a row: the list's selection behind it and the page's thumbnail centred in it.
class ThumbnailList::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(ThumbnailList* list) : QStyledItemDelegate(list), list_(list) {}

    PageThumbnail thumbnail(int row) const
    {
        DocumentSession& session = list_->session();
        PageThumbnail thumbnail;
        thumbnail.page = session.pdf().page(row);
        thumbnail.number = row + 1;
        thumbnail.isCurrent = row == session.currentPageIndex();
        thumbnail.isSelected = false;
        thumbnail.width = ThumbnailList::thumbnailWidth;
        thumbnail.revision = session.revision();
        return thumbnail;
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const PageThumbnail shown = thumbnail(index.row());
        if (!shown.page)
            return {int(ThumbnailList::thumbnailWidth), emptyRowHeight};
        // Sizes round up so that no part is cut off, and the padding counts twice, as paint takes
        // it off above and below.
        const QSizeF size = shown.size();
        return {int(std::ceil(size.width())), int(std::ceil(size.height())) + 2 * ThumbnailList::rowPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            sidebarLook::paintRowSelection(*painter, option.rect, option.palette, list_->hasFocus());
        const PageThumbnail shown = thumbnail(index.row());
        if (!shown.page)
            return;
        // Painting is what reports a row as being in view; forgetHidden later names the pages
        // still in view, so that the loader keeps only those. Until a new drawing arrives,
        // whatever the loader holds for the page is painted.
        list_->loader().show(shown, list_->devicePixelRatioF());
        const QRectF area = QRectF(option.rect).adjusted(0, ThumbnailList::rowPadding, 0, -ThumbnailList::rowPadding);
        shown.paint(*painter, area, option.palette, list_->loader().picture(*shown.page));
    }

private:
    ThumbnailList* list_;
};

ThumbnailList::ThumbnailList(DocumentSession& session, PageCommands::Panels panels, ThumbnailCache* cache,
                             QWidget* parent)
    : QListView(parent),
      session_(&session),
      panels_(std::move(panels))
{
    loader_ = new ThumbnailLoader(
        cache ? *cache : ThumbnailCache::shared(), [this](const std::shared_ptr<PDFPage>& page) { repaintPage(page); },
        this);
    model_ = new Model(session, this);
    setModel(model_);
    setItemDelegate(new Delegate(this));
    sidebarLook::apply(*this);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setAccessibleName(tr("Pages"));
    shownCurrent_ = session.currentPageIndex();

    scrolling_ = new QVariantAnimation(this);
    scrolling_->setDuration(revealDurationMs);
    scrolling_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrolling_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { verticalScrollBar()->setValue(value.toInt()); });

    connect(&session, &DocumentSession::revisionChanged, this, &ThumbnailList::revisionChanged);
    connect(&session, &DocumentSession::currentPageIndexChanged, this, &ThumbnailList::currentPageChanged);
    // The selection model came with setModel, so this connection has to be made after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ThumbnailList::selectionDidChange);
    // A double click also navigates when the row is selected already, where no selection change
    // would be signalled.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && session_)
            Navigation(*session_).goToPage(index.row());
    });
}

ThumbnailList::~ThumbnailList() = default;

std::set<int> ThumbnailList::selectedPages() const
{
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return rows;
}

void ThumbnailList::setSelectedPages(const std::set<int>& indexes)
{
    QItemSelection chosen;
    for (const int row : indexes) {
        const QModelIndex index = model_->index(row);
        if (index.isValid())
            chosen.select(index, index);
    }
    // Replaces the selection in one step, so listeners do not hear of a cleared list in between.
    // Rows outside the model were skipped above.
    selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    // A lone row also becomes the current one, from which the arrow keys go on; NoUpdate leaves
    // the selection just made as it is.
    if (indexes.size() == 1)
        selectionModel()->setCurrentIndex(model_->index(*indexes.begin()), QItemSelectionModel::NoUpdate);
}

void ThumbnailList::selectionDidChange()
{
    // currentPageChanged raises the flag around its own selecting, which must not be answered with
    // a navigation.
    if (!session_ || isFollowingSession_)
        return;
    const std::set<int> rows = selectedPages();
    // Two or more rows are a choice to act on, not a place to go, so {2, 5} leaves the current
    // page alone; so does a single row that is current already.
    if (rows.size() == 1 && *rows.begin() != session_->currentPageIndex())
        Navigation(*session_).goToPage(*rows.begin());
}

void ThumbnailList::currentPageChanged()
{
    if (!session_)
        return;
    const int page = session_->currentPageIndex();
    for (const int row : {shownCurrent_, page}) {
        const QModelIndex index = model_->index(row);
        if (index.isValid())
            update(index);
    }
    shownCurrent_ = page;
    // With {2, 5, 7} selected, going to page index 5 keeps all three; going to 3 leaves only 3
    // selected.
    if (!selectedPages().contains(page)) {
        isFollowingSession_ = true;
        setSelectedPages({page});
        isFollowingSession_ = false;
    }
    reveal(page);
}

void ThumbnailList::reveal(int row)
{
    const QModelIndex index = model_->index(row);
    if (!index.isValid())
        return;
    // Where the platform's least scrolling would go, reached gradually.
    QScrollBar* bar = verticalScrollBar();
    const int from = bar->value();
    scrolling_->stop();
    // This jump only measures: scrollTo moves the bar to find the goal, and the bar is put back
    // before the animation covers the same distance.
    scrollTo(index, QAbstractItemView::EnsureVisible);
    const int to = bar->value();
    if (to == from)
        return;
    bar->setValue(from);
    scrolling_->setStartValue(from);
    scrolling_->setEndValue(to);
    scrolling_->start();
}

void ThumbnailList::revisionChanged()
{
    model_->sync();
    // Turned pages change their rows' heights.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ThumbnailList::repaintPage(const std::shared_ptr<PDFPage>& page)
{
    if (!session_)
        return;
    // Looked up afresh, as the page may have moved or left the document since its drawing began;
    // an index outside the model repaints nothing.
    const QModelIndex index = model_->index(session_->pdf().indexOf(page));
    if (index.isValid())
        update(index);
}

void ThumbnailList::forgetHidden()
{
    // Cleared ahead of the early return, so that the next scroll can schedule a pass again.
    forgetScheduled_ = false;
    if (!session_)
        return;
    std::unordered_set<uint64_t> shown;
    const QRect area = viewport()->rect();
    // Starts at the row under the middle of the top edge, or at row 0 when no row lies there, and
    // walks down until a row begins below the viewport. Starting at the edge spares a long
    // document the walk over the rows above it.
    QModelIndex index = indexAt(QPoint(area.width() / 2, 0));
    if (!index.isValid() && model_->rowCount({}) > 0)
        index = model_->index(0);
    for (; index.isValid(); index = model_->index(index.row() + 1)) {
        const QRect rect = visualRect(index);
        if (rect.top() > area.bottom())
            break;
        if (rect.intersects(area)) {
            if (const auto page = session_->pdf().page(index.row()))
                shown.insert(page->uniqueID());
        }
    }
    loader_->keepOnly(shown);
}

void ThumbnailList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // Many scroll steps in one turn of the event loop share a single pass: the flag lets just the
    // first of them set the timer.
    if (!forgetScheduled_) {
        forgetScheduled_ = true;
        QTimer::singleShot(0, this, &ThumbnailList::forgetHidden);
    }
}

void ThumbnailList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // A shorter column can hide rows without any scrolling, so a resize schedules the same pass.
    if (!forgetScheduled_) {
        forgetScheduled_ = true;
        QTimer::singleShot(0, this, &ThumbnailList::forgetHidden);
    }
}

void ThumbnailList::keyPressEvent(QKeyEvent* event)
{
    if (!session_)
        return;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        // Refused by the page edits when it covers every page; nothing for none.
        PageEdits(*session_).deletePages(selectedPages());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The current row wins if it is selected; otherwise the lowest selected one is taken, as
        // the set is sorted. With {2, 5, 7}, a current row of 5 goes to 5 and a current row of 9
        // goes to 2.
        const std::set<int> rows = selectedPages();
        const QModelIndex current = currentIndex();
        if (current.isValid() && rows.contains(current.row()))
            Navigation(*session_).goToPage(current.row());
        else if (!rows.empty())
            Navigation(*session_).goToPage(*rows.begin());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ThumbnailList::mousePressEvent(QMouseEvent* event)
{
    // The context menu acts on the rows it was opened on without selecting them.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

// With rows 2 and 5 selected, a click on 5 gives both, a click on 7 gives 7 alone, and a click
// below the rows gives the session's current page.
std::set<int> ThumbnailList::contextPages(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return session_ ? std::set<int>{session_->currentPageIndex()} : std::set<int>{};
    std::set<int> rows = selectedPages();
    if (rows.contains(index.row()))
        return rows;
    return {index.row()};
}

void ThumbnailList::contextMenuEvent(QContextMenuEvent* event)
{
    if (!session_)
        return;
    QMenu menu(this);
    PageCommands(*session_, contextPages(event->pos()), panels_).addTo(menu, this);
    menu.exec(event->globalPos());
}

void ThumbnailList::startDrag(Qt::DropActions)
{
    if (!session_)
        return;
    const std::set<int> rows = selectedPages();
    if (rows.empty())
        return;
    PageDrag payload;
    payload.indexes.assign(rows.begin(), rows.end());
    payload.document = PageDrag::identity(*session_);
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.mimeData());
    if (const auto page = session_->pdf().page(*rows.begin())) {
        PageThumbnail preview{page, *rows.begin() + 1, false, true, dragPreviewWidth, 0};
        const QSizeF size = preview.size();
        // The pixmap is sized in device pixels: 90 points wide at a ratio of 2 makes 180 pixels,
        // while the painting below goes on in points.
        const qreal ratio = devicePixelRatioF();
        QPixmap picture((size * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        preview.paint(painter, QRectF(QPointF(0, 0), size), palette(), loader_->picture(*page));
        // The painter has to let go of the pixmap before the drag takes its copy.
        painter.end();
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(int(size.width() / 2), int(size.height() / 2)));
    }
    // The pages move in the drop; nothing is taken out here afterwards.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    // The call to exec returns once the drag is over, so a mark left by a cancelled drag goes
    // here.
    dropIndicator_.reset();
    viewport()->update();
}

// Answers a gap between rows, from 0 to the row count. In a row 100 high that starts at y = 300, a
// point at 320 gives the gap above it and one at 360 the gap below. A point on no row means the
// end, or the start when it lies above the viewport.
int ThumbnailList::dropPosition(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return point.y() < 0 ? 0 : model_->rowCount({});
    const QRect rect = visualRect(index);
    return point.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void ThumbnailList::dragEnterEvent(QDragEnterEvent* event)
{
    // Only rows of this very list move here.
    if (event->source() != this || !PageDrag::fromDrop(event->mimeData(), event->source())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ThumbnailList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    dropIndicator_ = dropPosition(event->position().toPoint());
    viewport()->update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ThumbnailList::dragLeaveEvent(QDragLeaveEvent* event)
{
    dropIndicator_.reset();
    viewport()->update();
    event->accept();
}

void ThumbnailList::dropEvent(QDropEvent* event)
{
    dropIndicator_.reset();
    viewport()->update();
    const auto payload = event->source() == this ? PageDrag::fromDrop(event->mimeData(), event->source())
                                                 : std::nullopt;
    if (!payload || !dropPages(*payload, dropPosition(event->position().toPoint()))) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

bool ThumbnailList::dropPages(const PageDrag& payload, int position)
{
    if (!session_ || !payload.isFrom(*session_))
        return false;
    // The selection keeps its rows; the pages in them change.
    PageEdits(*session_).movePages(payload.pages(session_->pdf().pageCount()), position);
    // True says that the payload belonged to this session and the move was asked for; the outcome
    // of movePages is not looked at.
    return true;
}

void ThumbnailList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!dropIndicator_)
        return;
    const int count = model_->rowCount({});
    int y = 0;
    // With 5 rows, gap 2 is the top of row 2. Gap 5 has no row of its own and uses the bottom of
    // row 4, plus 1 because QRect::bottom() is the last pixel inside.
    if (*dropIndicator_ < count)
        y = visualRect(model_->index(*dropIndicator_)).top();
    else if (count > 0)
        y = visualRect(model_->index(count - 1)).bottom() + 1;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(canvasColors::accent(palette()));
    const double inset = 12;
    painter.drawRoundedRect(
        QRectF(inset, y - dropIndicatorWidth / 2, viewport()->width() - 2 * inset, dropIndicatorWidth),
        dropIndicatorWidth / 2, dropIndicatorWidth / 2);
}

}  // namespace tolva
