/*
 * Shows the pages of a document as a scrolling grid of thumbnails and lets the user select, drag,
 * delete, open and add them. layOutCells() turns page sizes, thumbnail width and viewport width
 * into cells in content coordinates; painting, hit testing and scrolling all read those cells and
 * add or subtract offset(). Edits go through PageEdits to the session, whose revisionChanged
 * brings a new layout. Changes of the selection pass through setSelection(), which repaints and
 * tells the bar. The session is held weakly, so methods check it before use.
 */
#include "window/organizer/PageOrganizer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "canvas/CanvasColors.h"
#include "canvas/FloatingPlacement.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"
#include "session/PageEdits.h"
#include "window/organizer/OrganizerBar.h"
#include "window/sidebar/PageThumbnail.h"
#include "window/sidebar/ThumbnailCache.h"
#include "window/sidebar/ThumbnailLoader.h"

namespace tolva {
namespace {

constexpr int scrollStep = 40;

// A page number is its index plus one. The organizer marks selected pages and not the current one,
// hence isCurrent is false. A null page is allowed: layOutCells() uses one to measure.
PageThumbnail thumbnailOf(const std::shared_ptr<PDFPage>& page, int index, bool selected, double width, int revision)
{
    PageThumbnail thumbnail;
    thumbnail.page = page;
    thumbnail.number = index + 1;
    thumbnail.isCurrent = false;
    thumbnail.isSelected = selected;
    thumbnail.width = width;
    thumbnail.revision = revision;
    return thumbnail;
}

}  // namespace

PageOrganizer::PageOrganizer(DocumentSession& session, PageCommands::Panels panels, ThumbnailCache* cache,
                             QWidget* parent)
    : QAbstractScrollArea(parent),
      session_(&session),
      panels_(std::move(panels))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Drag events arrive at the viewport, from which the scroll area passes them on to the
    // handlers below.
    viewport()->setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(scrollStep);
    setAccessibleName(tr("Pages"));
    thumbWidth_ = storedThumbWidth(session.settings());

    loader_ = new ThumbnailLoader(
        cache ? *cache : ThumbnailCache::shared(), [this](const std::shared_ptr<PDFPage>& page) { repaintPage(page); },
        this);

    // The organizer begins on the current page.
    if (pageOf(session.currentPageIndex())) {
        anchor_ = session.currentPageIndex();
        selection_ = {session.currentPageIndex()};
        // The page and the height at which its centre should stand, as a fraction of the viewport:
        // 0.5 is the middle. It waits for a layout made while the organizer is visible, since the
        // viewport may still change its size before that.
        pendingMiddle_ = std::pair(session.currentPageIndex(), 0.5);
    }

    // The bar reads the selection, the width and the session in its own constructor, so they are
    // set above. As a child of the viewport it floats over the cells.
    bar_ = new OrganizerBar(*this, viewport());
    new FloatingPlacement(bar_, viewport(), FloatingPlacement::Edge::top, barTopDistance);
    bar_->show();

    connect(&session, &DocumentSession::revisionChanged, this, &PageOrganizer::revisionChanged);
    connect(&session.settings(), &Settings::valueChanged, this, &PageOrganizer::settingChanged);
    layOutCells();
}

PageOrganizer::~PageOrganizer() = default;

QSize PageOrganizer::sizeHint() const
{
    return {720, 480};
}

// Null when the session is gone. Callers treat a null page as one to leave out.
std::shared_ptr<PDFPage> PageOrganizer::pageOf(int index) const
{
    return session_ ? session_->pdf().page(index) : nullptr;
}

void PageOrganizer::setSelection(std::set<int> selection)
{
    // An equal set ends here, so selectionChanged means a real change and the bar does not refresh
    // for nothing.
    if (selection == selection_)
        return;
    selection_ = std::move(selection);
    viewport()->update();
    emit selectionChanged();
}

// -- The width ------------------------------------------------------------------------------------

double PageOrganizer::storedThumbWidth(const Settings& settings)
{
    const auto stored = settings.number(QString::fromLatin1(Settings::organizerThumbWidthKey));
    // std::clamp would hand a NaN straight through, so a number that is not finite counts as not
    // stored.
    if (!stored || !std::isfinite(*stored))
        return defaultThumbWidth;
    return std::clamp(*stored, minimumThumbWidth, maximumThumbWidth);
}

void PageOrganizer::setThumbWidth(double width)
{
    if (!std::isfinite(width))
        return;
    width = std::clamp(width, minimumThumbWidth, maximumThumbWidth);
    const bool changed = width != thumbWidth_;
    // Set before the setting is written: when the write comes back through settingChanged(), the
    // widths are equal there, and the layout and the signal happen once.
    thumbWidth_ = width;
    if (session_)
        session_->settings().setNumber(QString::fromLatin1(Settings::organizerThumbWidthKey), width);
    if (!changed)
        return;
    layOutCells();
    emit thumbWidthChanged();
}

void PageOrganizer::settingChanged(const QString& key)
{
    // Another organizer's slider moved: every organizer shows the same width.
    if (!session_ || key != QLatin1String(Settings::organizerThumbWidthKey))
        return;
    const double width = storedThumbWidth(session_->settings());
    // This is where the organizer that made the change itself stops; the others go on to lay out.
    if (width == thumbWidth_)
        return;
    thumbWidth_ = width;
    layOutCells();
    emit thumbWidthChanged();
}

// -- Clicks, keys and page edits ------------------------------------------------------------------

void PageOrganizer::handleClick(int index, Qt::KeyboardModifiers modifiers)
{
    std::set<int> selection = selection_;
    if (modifiers & Qt::ControlModifier) {
        if (!selection.erase(index))
            selection.insert(index);
        // The anchor moves here even when the click took the page out of the selection.
        anchor_ = index;
    } else if ((modifiers & Qt::ShiftModifier) && anchor_) {
        // The run from the anchor replaces the selection; the anchor stays.
        selection.clear();
        for (int i = std::min(*anchor_, index); i <= std::max(*anchor_, index); ++i)
            selection.insert(i);
    } else {
        anchor_ = index;
        selection = {index};
    }
    setSelection(std::move(selection));
}

// The anchor is left in place, so a later Shift-click still runs from it.
void PageOrganizer::clickEmptySpace()
{
    setSelection({});
}

void PageOrganizer::openPage(int index)
{
    if (!session_)
        return;
    // The organizer may be destroyed inside setMode(), so the session is kept in a local and no
    // member is touched after that call. The local is weak too, in case the session goes as well.
    QPointer<DocumentSession> session = session_;
    // The window takes the organizer away as the mode changes.
    session->setMode(WorkMode::read);
    if (session)
        Navigation(*session).goToPage(index);
}

void PageOrganizer::deleteSelection()
{
    // Deleting all the pages is refused, as a document must keep one: 12 selected out of 12 does
    // nothing.
    if (!session_ || selection_.empty() || int(selection_.size()) >= session_->pdf().pageCount())
        return;
    PageEdits(*session_).deletePages(selection_);
    // The old indexes would now name other pages, or none.
    setSelection({});
}

// A selected page takes the whole selection along, in ascending order; another page goes alone and
// the selection stays. With {1, 4} selected, dragging 4 carries 1 and 4, dragging 2 carries just
// 2. The document's identity lets movePages() refuse pages of another one.
PageDrag PageOrganizer::dragPayload(int index) const
{
    PageDrag payload;
    if (selection_.contains(index))
        payload.indexes.assign(selection_.begin(), selection_.end());
    else
        payload.indexes = {index};
    if (session_)
        payload.document = PageDrag::identity(*session_);
    return payload;
}

std::set<int> PageOrganizer::contextPages(int index) const
{
    // The same rule as for a drag: a right-click outside the selection acts on that page without
    // selecting it.
    if (selection_.contains(index))
        return selection_;
    return {index};
}

// Moves the pages in front of the page at target and returns the indexes they have afterwards.
// Null means the payload belongs to another document and nothing was done; an empty set means it
// named no page of this one.
std::optional<std::set<int>> PageOrganizer::movePages(const PageDrag& payload, int target, DocumentSession& session)
{
    if (!payload.isFrom(session))
        return std::nullopt;
    const int pageCount = session.pdf().pageCount();
    // Only the indexes that name a page move, and only they are selected afterwards.
    const std::set<int> moved = payload.pages(pageCount);
    PageEdits(session).movePages(moved, target);
    // Where the block went: the target counted among the pages that stayed.
    const int limit = std::clamp(target, 0, pageCount);
    // Taking out moved pages that stood before the target shifts the target down. With 10 pages,
    // {1, 2} moved to 5 gives a limit of 5 and 2 before it, so the block starts at 3 and the
    // result is {3, 4}: the order is then 0, 3, 4, 1, 2, 5.
    const int before = int(std::count_if(moved.begin(), moved.end(), [limit](int i) { return i < limit; }));
    const int start = std::min(limit - before, pageCount - int(moved.size()));
    std::set<int> placed;
    for (int k = 0; k < int(moved.size()); ++k)
        placed.insert(start + k);
    return placed;
}

bool PageOrganizer::dropPages(const PageDrag& payload, int target)
{
    if (!session_)
        return false;
    const auto placed = movePages(payload, target, *session_);
    if (!placed)
        return false;
    // The selection follows the moved pages to their new places; the old indexes now belong to
    // others.
    setSelection(*placed);
    return true;
}

bool PageOrganizer::insertFiles(const QList<QUrl>& urls)
{
    QStringList files;
    for (const QUrl& url : urls) {
        // Files on this machine only: a web address is never fetched.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // The suffix is what follows the last dot: "a.PDF" is taken, "a.pdf.txt" is not.
        if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
            files << path;
    }
    if (files.isEmpty() || !session_)
        return false;
    // Read off the main thread; unreadable files are skipped there, and a toast names them.
    PageEdits(*session_).insertPagesInBackground(files, session_->pdf().pageCount());
    return true;
}

// -- The grid ------------------------------------------------------------------------------------

std::optional<std::pair<int, double>> PageOrganizer::pageAtMiddle() const
{
    const double height = viewport()->height();
    if (cells_.empty() || height <= 0)
        return std::nullopt;
    const QPointF middle = QPointF(viewport()->width() / 2.0, height / 2) + QPointF(offset());
    const Cell* nearest = nullptr;
    double distance = 0;
    for (const Cell& cell : cells_) {
        const QPointF d = cell.rect.center() - middle;
        // The squared distance orders the cells just as the distance would, without a root. On a
        // tie the earlier cell stays.
        const double here = d.x() * d.x() + d.y() * d.y();
        if (!nearest || here < distance) {
            nearest = &cell;
            distance = here;
        }
    }
    return std::pair(nearest->index, (nearest->rect.center().y() - offset().y()) / height);
}

void PageOrganizer::layOutCells()
{
    // Must be read before cells_ is cleared, because pageAtMiddle() measures the old cells.
    const auto middle = pendingMiddle_ ? pendingMiddle_ : pageAtMiddle();
    cells_.clear();
    const int pageCount = session_ ? session_->pdf().pageCount() : 0;
    // Maps a page index to its place in cells_, with -1 for a page without a cell. The two differ
    // as soon as one page cannot be read.
    cellOfPage_.assign(size_t(std::max(pageCount, 0)), -1);
    const double available = viewport()->width() - 2 * insetX;
    const double minimumColumn = thumbWidth_ + columnExtra;
    // A row of n columns has n - 1 gaps; adding one gap to the available width makes it a plain
    // division. For example, 760 available, columns of 160 and gaps of 20 give 780 / 180, so 4
    // columns, which then share the spare width: (760 - 60) / 4 = 175 each.
    columns_ = std::max(1, int(std::floor((available + columnSpacing) / (minimumColumn + columnSpacing))));
    const double columnWidth =
        std::max(minimumColumn, (available - columnSpacing * (columns_ - 1)) / columns_);
    const int revision = session_ ? session_->revision() : 0;

    double top = insetTop;
    std::vector<Cell> row;
    // A row is placed once it is complete, since its height is that of its tallest cell. Cells are
    // centred across their column and within that height.
    auto finishRow = [&] {
        if (row.empty())
            return;
        double height = 0;
        for (const Cell& cell : row)
            height = std::max(height, cell.rect.height());
        for (size_t c = 0; c < row.size(); ++c) {
            Cell cell = row[c];
            const double x = insetX + double(c) * (columnWidth + columnSpacing) + (columnWidth - cell.rect.width()) / 2;
            cell.rect.moveTo(x, top + (height - cell.rect.height()) / 2);
            cellOfPage_[size_t(cell.index)] = int(cells_.size());
            cells_.push_back(cell);
        }
        top += height + rowSpacing;
        row.clear();
    };
    // What every thumbnail adds to its picture (inset, spacing, number), measured once.
    const PageThumbnail sample = thumbnailOf(nullptr, 0, false, thumbWidth_, revision);
    const QSizeF around = sample.size() - sample.frameSize();
    for (int i = 0; i < pageCount; ++i) {
        const auto page = pageOf(i);
        // A page that cannot be read has no cell.
        if (!page)
            continue;
        const QSizeF size = thumbnailOf(page, i, false, thumbWidth_, revision).frameSize() + around;
        row.push_back({i, QRectF(QPointF(0, 0), size + QSizeF(2 * cellInset, 2 * cellInset))});
        if (int(row.size()) == columns_)
            finishRow();
    }
    // The last row is often not full, so the loop has not placed it.
    finishRow();
    // After the last row top already includes a gap below it, which is taken off again.
    contentHeight_ = (cells_.empty() ? insetTop : top - rowSpacing) + insetBottom;
    // Comes before the scroll value is set, as a scroll bar clamps its value to the range it has.
    // A new range can also show or hide the bar and so resize the viewport, which lays the cells
    // out again; the lookup below therefore reads cells_ afresh.
    updateScrollBars();
    // After an edit the page may be past the end or unreadable; then the scroll bar stays where it
    // is, within its new range.
    if (middle && middle->first < int(cellOfPage_.size()) && cellOfPage_[size_t(middle->first)] >= 0) {
        const QRectF rect = cells_[size_t(cellOfPage_[size_t(middle->first)])].rect;
        // Reverses pageAtMiddle(): a centre at 1450 with 0.75 of 600 scrolls to 1000.
        verticalScrollBar()->setValue(int(std::lround(rect.center().y() - middle->second * viewport()->height())));
    }
    // While hidden, the wanted position is kept for the next layout; once it has been used on
    // screen, the page in the middle takes over.
    if (isVisible())
        pendingMiddle_.reset();
    viewport()->update();
}

void PageOrganizer::updateScrollBars()
{
    QScrollBar* bar = verticalScrollBar();
    const int page = viewport()->height();
    bar->setPageStep(std::max(1, page));
    // Rounded up so that the last fraction of a pixel can be reached: a content of 1450.2 in a
    // viewport of 600 gives 0 to 851. Content that fits gives 0 to 0.
    bar->setRange(0, std::max(0, int(std::ceil(contentHeight_)) - page));
}

// Content position minus viewport position. There is no sideways scrolling, so x is 0.
QPoint PageOrganizer::offset() const
{
    return {0, verticalScrollBar()->value()};
}

int PageOrganizer::columnCount() const
{
    return columns_;
}

std::optional<int> PageOrganizer::pageAt(const QPoint& point) const
{
    // The point is in viewport coordinates, the cells in content coordinates. A point between
    // cells gives nullopt, which the callers take as empty space.
    const QPointF at = QPointF(point + offset());
    for (const Cell& cell : cells_) {
        if (cell.rect.top() > at.y())
            break;
        if (cell.rect.contains(at))
            return cell.index;
    }
    return std::nullopt;
}

QRect PageOrganizer::cellRect(int index) const
{
    if (index < 0 || size_t(index) >= cellOfPage_.size() || cellOfPage_[size_t(index)] < 0)
        return {};
    // In viewport coordinates and rounded outwards, so that repainting the rectangle covers the
    // cell's edges too. A page without a cell gives an empty one.
    return cells_[size_t(cellOfPage_[size_t(index)])].rect.translated(-QPointF(offset())).toAlignedRect();
}

void PageOrganizer::scrollToPage(int index)
{
    if (index < 0 || size_t(index) >= cellOfPage_.size() || cellOfPage_[size_t(index)] < 0)
        return;
    const QRectF rect = cells_[size_t(cellOfPage_[size_t(index)])].rect;
    // The scroll bar clamps the value, so pages near either end come into view without reaching
    // the middle.
    verticalScrollBar()->setValue(int(std::lround(rect.center().y() - viewport()->height() / 2.0)));
}

void PageOrganizer::revisionChanged()
{
    // An edit may change the number, order and sizes of the pages, so the whole grid is built
    // anew.
    layOutCells();
}

void PageOrganizer::repaintPage(const std::shared_ptr<PDFPage>& page)
{
    if (!session_)
        return;
    const QRect rect = cellRect(session_->pdf().indexOf(page));
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void PageOrganizer::forgetHidden()
{
    if (!session_)
        return;
    std::unordered_set<uint64_t> shown;
    const QRectF area = QRectF(viewport()->rect()).translated(QPointF(offset()));
    for (const Cell& cell : cells_) {
        if (cell.rect.top() > area.bottom())
            break;
        if (cell.rect.intersects(area))
            if (const auto page = pageOf(cell.index))
                shown.insert(page->uniqueID());
    }
    // Hands the loader the IDs of the pages in view, so that it can drop the rest.
    loader_->keepOnly(shown);
}

void PageOrganizer::scrollContentsBy(int, int)
{
    // Repainted rather than shifted with QWidget::scroll(), which would move the viewport's
    // children, and so the bar, along with the cells.
    viewport()->update();
    // Runs from the event loop after the scroll is done; with this as its context the call is
    // dropped if the organizer is destroyed first.
    QTimer::singleShot(0, this, &PageOrganizer::forgetHidden);
}

void PageOrganizer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of columns depends on the viewport's width.
    layOutCells();
}

void PageOrganizer::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Shown: the current page in the middle.
    layOutCells();
}

void PageOrganizer::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), canvasColors::canvasBackground(palette()));
    if (!session_)
        return;
    const QPointF shift = -QPointF(offset());
    // The area to paint, brought into content coordinates to compare with the cells; shift goes
    // the other way.
    const QRectF area = QRectF(event->rect()).translated(-shift);
    const QColor accent = canvasColors::accent(palette());
    QColor selectedFill = accent;
    selectedFill.setAlphaF(float(selectedOpacity));
    const int revision = session_->revision();
    const double scale = devicePixelRatioF();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Cell& cell : cells_) {
        if (cell.rect.top() > area.bottom())
            break;
        if (!cell.rect.intersects(area))
            continue;
        const auto page = pageOf(cell.index);
        if (!page)
            continue;
        const QRectF rect = cell.rect.translated(shift);
        const bool selected = selection_.contains(cell.index);
        if (selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(selectedFill);
            painter.drawRoundedRect(rect, cellCornerRadius, cellCornerRadius);
        }
        const PageThumbnail thumbnail = thumbnailOf(page, cell.index, selected, thumbWidth_, revision);
        // Called from painting, so the loader is asked for pages as they come into view. Its
        // callback then leads to repaintPage() for that cell.
        loader_->show(thumbnail, scale);
        thumbnail.paint(painter, rect.adjusted(cellInset, cellInset, -cellInset, -cellInset), palette(),
                        loader_->picture(*page));
        if (dropTarget_ == cell.index) {
            // Stands left of the target cell because dropped pages go in front of that page. max()
            // keeps the height from turning negative in a low cell.
            const QRectF indicator(rect.left() - dropIndicatorOffset - dropIndicatorWidth / 2,
                                   rect.top() + dropIndicatorInset, dropIndicatorWidth,
                                   std::max(0.0, rect.height() - 2 * dropIndicatorInset));
            painter.setPen(Qt::NoPen);
            painter.setBrush(accent);
            painter.drawRoundedRect(indicator, dropIndicatorWidth / 2, dropIndicatorWidth / 2);
        }
    }
}

// -- Pointer and keys -----------------------------------------------------------------------------

void PageOrganizer::keyPressEvent(QKeyEvent* event)
{
    // The delete key of a Mac keyboard arrives as Key_Backspace. The keys are accepted even when
    // deleteSelection() declines.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        deleteSelection();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PageOrganizer::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A click is told from a drag when the button comes up.
    pressed_ = true;
    pressIsDrag_ = false;
    pressPoint_ = event->position().toPoint();
    // The release acts on the page found here, even if the pointer has since moved a little.
    pressedPage_ = pageAt(pressPoint_);
    event->accept();
}

void PageOrganizer::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || pressIsDrag_ || !pressedPage_ || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Set before the drag starts, since startDrag() runs an event loop of its own and further
    // moves must not start a second drag. The organizer may be gone when it returns, so it is the
    // last call here.
    pressIsDrag_ = true;
    startDrag(*pressedPage_);
}

void PageOrganizer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (pressIsDrag_)
        return;
    // Kept for a double-click, which leaves the selection as it was before its first click.
    beforeClick_ = BeforeClick{pressedPage_, selection_, anchor_};
    if (pressedPage_)
        handleClick(*pressedPage_, event->modifiers());
    else
        clickEmptySpace();
}

void PageOrganizer::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto page = event->button() == Qt::LeftButton ? pageAt(event->position().toPoint()) : std::nullopt;
    if (!page) {
        // Between cells a second click is one more click.
        mousePressEvent(event);
        return;
    }
    // Qt sends another release after a double-click; with pressed_ off it is not taken for a
    // click.
    pressed_ = false;
    // The double-click's first click on this page is undone: only the double-click acts.
    if (beforeClick_ && beforeClick_->page == page) {
        // With 1 and 2 selected, the first click on 5 selects just 5; here 1 and 2 are selected
        // again before page 5 is opened.
        anchor_ = beforeClick_->anchor;
        setSelection(beforeClick_->selection);
    }
    beforeClick_.reset();
    // Comes last, as the organizer may not outlive the change of mode.
    openPage(*page);
}

void PageOrganizer::contextMenuEvent(QContextMenuEvent* event)
{
    const auto page = pageAt(event->pos());
    if (!page || !session_)
        return;
    QMenu menu(this);
    PageCommands(*session_, contextPages(*page), panels_).addTo(menu, window());
    menu.exec(event->globalPos());
}

void PageOrganizer::startDrag(int index)
{
    const auto page = pageOf(index);
    if (!session_ || !page)
        return;
    const PageDrag payload = dragPayload(index);
    // Made on the heap because Qt deletes the drag object itself once the drag has ended.
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.mimeData());

    const PageThumbnail preview = thumbnailOf(page, index, true, dragPreviewWidth, 0);
    const QSizeF size = preview.size();
    const int count = int(payload.indexes.size());
    const QFont badgeFont = [this] {
        QFont font = this->font();
        font.setBold(true);
        return font;
    }();
    const QFontMetricsF metrics(badgeFont);
    // The circle is as wide as the larger side of the number plus 10: text 16 high and 15 wide
    // gives 26. A single page has no badge.
    const double badge = count > 1 ? std::max(metrics.height(), metrics.horizontalAdvance(QString::number(count))) + 10
                                   : 0;
    // Half the badge stands out to the right and at the top. A preview of 100 by 140 with a badge
    // of 26 needs 113 by 153; the page is drawn 13 down and the circle begins at 87.
    const QSizeF whole(size.width() + badge / 2, size.height() + badge / 2);
    const qreal ratio = devicePixelRatioF();
    QPixmap picture((whole * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    preview.paint(painter, QRectF(QPointF(0, badge / 2), size), palette(), loader_->picture(*page));
    if (count > 1) {
        // The number of pages dragged, at the top trailing corner.
        const QRectF circle(size.width() - badge / 2, 0, badge, badge);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(canvasColors::accent(palette()));
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.setFont(badgeFont);
        painter.drawText(circle, Qt::AlignCenter, QString::number(count));
    }
    painter.end();
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(int(whole.width() / 2), int(whole.height() / 2)));
    // exec() returns after the drag is over, and the organizer can be destroyed in the meantime.
    // Its result is not needed, because dropPages() has already moved the pages.
    QPointer<PageOrganizer> self(this);
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    if (self)
        setDropTarget(std::nullopt);
}

void PageOrganizer::setDropTarget(std::optional<int> target)
{
    // Move events keep coming over the same cell; without this each would repaint the viewport.
    if (target == dropTarget_)
        return;
    dropTarget_ = target;
    viewport()->update();
}

void PageOrganizer::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Pages from anywhere show where they would go (another window's are refused at the drop).
    if (data->hasFormat(PageDrag::contentType())) {
        // Accepted without looking at the position, because Qt sends no move events after a
        // refused enter; dragMoveEvent() judges the cell.
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    if (data->hasUrls()) {
        // Copy tells the source to keep its files. Whether there is a PDF among them is checked at
        // the drop.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

void PageOrganizer::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(PageDrag::contentType())) {
        // Only a cell takes pages.
        const auto target = pageAt(event->position().toPoint());
        // Over a gap the target is null, which also takes the indicator away.
        setDropTarget(target);
        if (target) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    if (data->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

void PageOrganizer::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropTarget(std::nullopt);
    event->accept();
}

void PageOrganizer::dropEvent(QDropEvent* event)
{
    // Cleared first, so the indicator disappears however the drop ends; the target is found again
    // from the pointer's position.
    setDropTarget(std::nullopt);
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(PageDrag::contentType())) {
        const auto target = pageAt(event->position().toPoint());
        // A drag from another process comes without a source and is refused there.
        const auto payload = PageDrag::fromDrop(data, event->source());
        if (!target || !payload || !dropPages(*payload, *target)) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    // Without a local PDF file among the addresses insertFiles() returns false and the drop is
    // refused.
    if (data->hasUrls() && insertFiles(data->urls())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

}  // namespace tolva
