#include "pdf/view/PDFView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>


#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"

namespace tolva {
namespace {

// Tiles are squares of this many device pixels: a page at 100 % on a plain screen is one tile, and a
// page zoomed far in draws only the tiles in sight.
constexpr int kTileSize = 1024;
// A preview's longer side, in device pixels: quick to draw, enough to recognise the page.
constexpr double kPreviewSide = 256;
// Memory for page images (sharp tiles; previews take an eighth of it besides): many screens' worth,
// so that going back a few pages needs no drawing, while a long scroll holds memory flat.
constexpr qint64 kImageMemoryLimit = 64LL << 20;
// The zoom steps of zoomIn and zoomOut.
constexpr double kZoomSteps[] = {0.05, 0.1, 0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5,
                                 1.75, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 16.0};
// Arrow keys scroll by this much (view units); a page key keeps this much of the old view in sight.
constexpr int kLineStep = 40;
constexpr int kPageOverlap = 40;
// A press and a later one count as one double or triple click within this distance (view units).
constexpr double kClickDistance = 4;
// The widget's size limit.
constexpr double kMaxDocumentSide = 16'000'000;

// Links that may be handed to the desktop: never programs, files or scripts.
bool isFollowable(const QUrl& url)
{
    // The list names what may pass, so any other scheme, such as file, is refused along with
    // invalid addresses.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto");
}

QRectF toQRect(const Rect& r)
{
    return QRectF(r.minX(), r.minY(), r.width(), r.height());
}

}  // namespace

// The scrolled content: paints the pages and holds the overlays. Pointer events are left to the
// view (they reach it through the viewport).
class PDFView::DocumentView : public QWidget {
public:
    // A child of the viewport, so its own coordinates are document coordinates and its position is
    // the scroll offset negated.
    explicit DocumentView(PDFView* view) : QWidget(view->viewport()), view_(view)
    {
        // Qt then erases nothing before a paint, so paintDocument has to fill the whole dirty
        // rectangle, which it does first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        view_->paintDocument(painter, event->rect());
    }

private:
    PDFView* view_;
};

PDFView::PDFView(QWidget* parent)
    : QAbstractScrollArea(parent),
      documentView_(new DocumentView(this)),
      imageMemoryLimit_(kImageMemoryLimit),
      cache_(kImageMemoryLimit, kImageMemoryLimit / 8)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(kLineStep);
    horizontalScrollBar()->setSingleStep(kLineStep);
    // In milliseconds: a drag held outside the view scrolls about 33 times a second.
    autoScrollTimer_.setInterval(30);
    connect(&autoScrollTimer_, &QTimer::timeout, this, &PDFView::autoScroll);
    // Both callbacks come from the event loop, so neither can run before the constructor has
    // finished.
    renderer_ = std::make_unique<PDFPageRenderer>(
        [this](PDFPageRenderer::Image image) { imageDrawn(std::move(image)); },
        [this](PDFPageRenderer::Details details) { detailsRead(std::move(details)); });
    relayout(std::nullopt);
}

PDFView::~PDFView()
{
    // Stopped first: this joins the worker and removes the notifier, so no image arrives while the
    // slots and the cache are being destroyed.
    renderer_.reset();
    // The form is shared with the document and can outlive the view.
    if (form_)
        disconnect(form_.get(), nullptr, this, nullptr);
}

QWidget* PDFView::documentView() const
{
    return documentView_;
}

// --- Document -------------------------------------------------------------------------------------

void PDFView::setDocument(std::shared_ptr<PDFDocument> document)
{
    if (document == document_)
        return;
    // The old form is disconnected and let go before adoptForm runs, because adoptForm does
    // nothing while a form is held.
    if (form_)
        disconnect(form_.get(), nullptr, this, nullptr);
    form_.reset();
    document_ = std::move(document);
    adoptForm();
    // Emptied before the pages are read, so nothing drawn for the old document is carried over.
    // Clearing the jobs stops what was waiting; an image already under way is dropped in
    // imageDrawn if its page is not in the new document.
    cache_.clear();
    renderer_->setJobs({});
    selection_.reset();
    highlights_.clear();
    gesture_ = Gesture::none;
    currentPage_ = 0;
    readPages();
    fitIfAutoScaling();
    relayout(std::nullopt);
    // relayout was given no anchor and so leaves the scroll values where the new ranges allow; a
    // new document starts at the top, centred across.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue((horizontalScrollBar()->maximum()) / 2);
    updateVisiblePages();
    scheduleRendering();
    documentView_->update();
    // The signals come last, when slots, layout and scroll position already agree, so a receiver
    // may query the view.
    emit documentChanged();
    emit pageChanged();
    emit selectionChanged();
}

void PDFView::adoptForm()
{
    // The form comes first, on this thread: the renderer must find it made. A document gets one
    // when a page with form fields comes in.
    if (form_ || !document_)
        return;
    form_ = document_->form();
    if (form_)
        connect(form_.get(), &PDFForm::needsDisplay, this, &PDFView::formNeedsDisplay);
}

void PDFView::readPages()
{
    adoptForm();
    std::vector<Slot> read;
    if (document_) {
        // checkForChanges compares against this number; it is taken here, together with the pages
        // it describes.
        documentRevision_ = document_->revision();
        const int count = document_->pageCount();
        read.reserve(size_t(count));
        // Pages that stay keep what the view knows of them.
        std::unordered_map<const PDFPage*, Slot*> known;
        // These pointers lead into the old slots and hold until slots_ is replaced near the end.
        for (Slot& slot : slots_)
            known[slot.page.get()] = &slot;
        for (int i = 0; i < count; ++i) {
            Slot slot;
            slot.page = document_->page(i);
            // A page that could not be had is left out, so an index in the view is a position in
            // slots_ and may be lower than the page's number in the document.
            if (!slot.page)
                continue;
            auto it = known.find(slot.page.get());
            // At an unchanged revision the whole slot is copied, with its generation and details,
            // so its cached images remain current. At a new revision the geometry is read again
            // and the details start empty.
            if (it != known.end() && it->second->revision == slot.page->revision()) {
                slot = *it->second;
            } else {
                slot.revision = slot.page->revision();
                slot.geometry = slot.page->geometry();
            }
            read.push_back(std::move(slot));
        }
    }
    std::unordered_map<const PDFPage*, int> indexes;
    for (size_t i = 0; i < read.size(); ++i)
        indexes[read[i].page.get()] = int(i);
    // Images of pages that left the document go with them.
    for (const Slot& slot : slots_) {
        if (!indexes.count(slot.page.get()))
            cache_.remove(slot.page.get());
    }
    slots_ = std::move(read);
    indexes_ = std::move(indexes);
    // Without pages the upper bound would be -1, below the lower one, which clamp does not allow;
    // the inner max makes it 0.
    currentPage_ = std::clamp(currentPage_, 0, std::max(int(slots_.size()) - 1, 0));
}

void PDFView::layoutDocumentView()
{
    // Taken first, because it needs the old layout and the old slots together.
    const auto anchor = anchorAt(QPointF(viewport()->width() / 2.0, 0));
    const auto page = currentPage();
    readPages();
    // The current page is followed by identity, not by number: if it was at 4 and a page is
    // inserted before it, it is now found at 5. If it left the document, the clamped number stays.
    if (page) {
        const int index = indexOf(*page);
        if (index >= 0)
            currentPage_ = index;
    }
    fitIfAutoScaling();
    relayout(anchor);
    updateCurrentPage();
    scheduleRendering();
    documentView_->update();
}

void PDFView::setNeedsDisplay()
{
    documentView_->update();
    checkForChanges();
}

void PDFView::setNeedsDisplay(const std::shared_ptr<PDFPage>& page)
{
    const int index = page ? indexOf(*page) : -1;
    if (index < 0)
        return;
    Slot& slot = slots_[size_t(index)];
    // The page's revision does not show this change, so the view's own count has to. Raised before
    // the jobs are made, it gives them the new version and makes an image still under way arrive
    // as stale.
    ++slot.generation;
    cache_.markStale(slot.page.get());
    // Text, links and fields are read again as well, since they may have changed with the picture.
    slot.details.reset();
    scheduleRendering();
    documentView_->update();
}

int PDFView::indexOf(const PDFPage& page) const
{
    const auto it = indexes_.find(&page);
    return it == indexes_.end() ? -1 : it->second;
}

PDFView::Version PDFView::versionOf(const Slot& slot) const
{
    // Takes the page's revision as it is now, not the one stored in the slot, so images count as
    // outdated as soon as the page changes, even before checkForChanges has caught up.
    return {slot.page->revision(), slot.generation};
}

// --- Layout ---------------------------------------------------------------------------------------

void PDFView::relayout(const std::optional<Anchor>& anchor)
{
    // Rebuilds the layout from the current members, then resizes the content, then sets the scroll
    // ranges, then scrolls. Callers must have set the scale, the mode and the current page before,
    // and must take any anchor before they change them.
    std::vector<Size> sizes;
    sizes.reserve(slots_.size());
    for (const Slot& slot : slots_)
        sizes.push_back(slot.geometry.displaySize());
    PDFPageLayout::Settings settings;
    settings.mode = displayMode_;
    settings.scale = scale_;
    settings.pageMargins = pageBreakMargins_;
    settings.displaysPageBreaks = displaysPageBreaks_;
    settings.topInset = contentInsets_.top();
    settings.bottomInset = contentInsets_.bottom();
    settings.viewport = viewport()->size();
    settings.currentPage = currentPage_;
    layout_ = PDFPageLayout(sizes, settings);
    const QSizeF size = layout_.documentSize();
    // Capped again here because a widget's side is limited; clampedScale keeps ordinary documents
    // below the cap.
    documentView_->resize(int(std::min(size.width(), kMaxDocumentSide)), int(std::min(size.height(), kMaxDocumentSide)));
    // The ranges must fit the new size before the anchor is restored, or the scroll bars would cut
    // the wanted values to the old ranges.
    updateScrollBars();
    if (anchor)
        restore(*anchor);
    // If no scroll value changed, scrollContentsBy was not called, so the content is put in place
    // here in any case.
    documentView_->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    documentView_->update();
    emit laidOut();
}

void PDFView::updateScrollBars()
{
    const QSize content = documentView_->size();
    const QSize visible = viewport()->size();
    // Content 3000 high in a view 800 high scrolls from 0 to 2200; content that fits gives the
    // range 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
}

QPointF PDFView::scrollOffset() const
{
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PDFView::scrollTo(const QPointF& documentPoint)
{
    // Values outside the range are cut off by the scroll bars, so callers may aim past either end
    // of the document.
    horizontalScrollBar()->setValue(int(std::lround(documentPoint.x())));
    verticalScrollBar()->setValue(int(std::lround(documentPoint.y())));
}

std::optional<PDFView::Anchor> PDFView::anchorAt(const QPointF& viewPoint) const
{
    // Remembers which spot of which page lies under a view point. The spot is kept in page
    // coordinates, which a new scale does not alter, so restore can find it again in another
    // layout. There is none without laid-out pages.
    const QPointF documentPoint = viewPoint + scrollOffset();
    const int index = layout_.pageAt(documentPoint, true);
    if (index < 0 || size_t(index) >= slots_.size())
        return std::nullopt;
    const QPointF local = documentPoint - layout_.frame(index).topLeft();
    const Point point = slots_[size_t(index)].geometry.fromDisplay(scale_).apply(Point{local.x(), local.y()});
    return Anchor{index, point, viewPoint};
}

void PDFView::restore(const Anchor& anchor)
{
    // A page that is not laid out has an empty frame at the origin; scrolling by it would jump to
    // the top left.
    if (anchor.page < 0 || size_t(anchor.page) >= slots_.size() || !layout_.isLaidOut(anchor.page))
        return;
    const Point shown = slots_[size_t(anchor.page)].geometry.toDisplay(scale_).apply(anchor.point);
    const QPointF documentPoint = layout_.frame(anchor.page).topLeft() + QPointF(shown.x, shown.y);
    // Puts the spot back under the view point it came from: if it now lies at document y 1500 and
    // was seen at view y 300, the view scrolls to 1200.
    scrollTo(documentPoint - anchor.viewPoint);
}

double PDFView::clampedScale(double scale) const
{
    // Not a number or infinite: the present scale stays.
    if (!std::isfinite(scale))
        return scale_;
    double limit = maxScale_;
    // The scrolled content must stay within what a widget can be.
    double tallest = 0, widest = 0;
    for (const Slot& slot : slots_) {
        const Size size = slot.geometry.displaySize();
        tallest += size.height;
        widest = std::max(widest, size.width);
    }
    // The heights are summed over the pages, and two-up puts two in a row, hence the factor. 1000
    // pages of 800 points make 800,000, and 8,000,000 / 800,000 allows a scale of 10, or 20 in
    // two-up. Margins are not in the sum; halving the side leaves room for them.
    if (PDFPageLayout::isContinuous(displayMode_) && tallest > 0)
        limit = std::min(limit, kMaxDocumentSide / 2 / tallest * PDFPageLayout::pagesPerRow(displayMode_));
    // An 800-point page allows 4,000,000 / 800 = 5000 across, so the height or maxScale_ usually
    // decides.
    if (widest > 0)
        limit = std::min(limit, kMaxDocumentSide / 4 / widest);
    // For a very long document the limit can fall below minScale_; the lower bound then follows it
    // down, since clamp needs its bounds in order.
    return std::clamp(scale, std::min(minScale_, limit), limit);
}

double PDFView::scaleFactorForSizeToFit() const
{
    std::vector<Size> sizes;
    for (const Slot& slot : slots_)
        sizes.push_back(slot.geometry.displaySize());
    // The layout may predate the change that led here, such as a new mode or viewport, so the
    // fields that matter to fitting are taken afresh from the view.
    PDFPageLayout::Settings settings = layout_.settings();
    settings.mode = displayMode_;
    settings.viewport = viewport()->size();
    settings.pageMargins = pageBreakMargins_;
    settings.displaysPageBreaks = displaysPageBreaks_;
    settings.topInset = contentInsets_.top();
    settings.bottomInset = contentInsets_.bottom();
    settings.currentPage = currentPage_;
    return clampedScale(PDFPageLayout::fittingScale(sizes, settings));
}

void PDFView::fitIfAutoScaling()
{
    // Adjusts scale_ but lays nothing out: each caller follows with relayout, which uses the new
    // scale.
    if (!autoScales_ || slots_.empty())
        return;
    const double fitted = scaleFactorForSizeToFit();
    // A fit that differs by rounding alone is no change; a new scale would make the cached tiles
    // useless.
    if (std::abs(fitted - scale_) < 1e-9)
        return;
    scale_ = fitted;
    emit scaleChanged();
}

void PDFView::applyScale(double scale, const QPointF& anchorPoint)
{
    scale = clampedScale(scale);
    if (std::abs(scale - scale_) < 1e-9)
        return;
    // The anchor is worked out with the old scale and layout, so it has to come before the
    // assignment.
    const auto anchor = anchorAt(anchorPoint);
    scale_ = scale;
    relayout(anchor);
    updateCurrentPage();
    // A zoom can change which pages show without moving a scroll bar, so this does not rely on
    // scrollContentsBy.
    updateVisiblePages();
    scheduleRendering();
    emit scaleChanged();
}

void PDFView::setScaleFactor(double scale)
{
    // A scale chosen by hand ends automatic fitting, even when it equals the present one and
    // applyScale returns early.
    autoScales_ = false;
    applyScale(scale, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void PDFView::setAutoScales(bool autoScales)
{
    if (autoScales_ == autoScales)
        return;
    autoScales_ = autoScales;
    // Switching fitting on holds the middle of the view's top edge; switching it off leaves the
    // scale as it is.
    if (autoScales_)
        applyScale(scaleFactorForSizeToFit(), QPointF(viewport()->width() / 2.0, 0));
}

void PDFView::setMinScaleFactor(double scale)
{
    if (!std::isfinite(scale) || scale <= 0)
        return;
    // The minimum cannot pass the maximum. Lifting a scale that is now too small goes through
    // setScaleFactor, which also ends automatic fitting.
    minScale_ = std::min(scale, maxScale_);
    if (scale_ < minScale_)
        setScaleFactor(minScale_);
}

void PDFView::setMaxScaleFactor(double scale)
{
    if (!std::isfinite(scale) || scale <= 0)
        return;
    // The counterpart of the minimum: never below minScale_, and a scale now too large is brought
    // down.
    maxScale_ = std::max(scale, minScale_);
    if (scale_ > maxScale_)
        setScaleFactor(maxScale_);
}

bool PDFView::canZoomIn() const
{
    // Measured against what clampedScale allows, because a long document reaches its limit before
    // maxScale_.
    return document_ && scale_ < clampedScale(maxScale_) - 1e-9;
}

bool PDFView::canZoomOut() const
{
    return document_ && scale_ > minScale_ + 1e-9;
}

void PDFView::zoomIn()
{
    if (!canZoomIn())
        return;
    for (double step : kZoomSteps) {
        // The tolerance passes over a step that is as good as reached: from 0.9995 the threshold
        // is 1.0005, so the next step is 1.1 and not a barely visible 1.0.
        if (step > scale_ * 1.001) {
            setScaleFactor(step);
            return;
        }
    }
    // Beyond the last step there is just the maximum left.
    setScaleFactor(maxScale_);
}

void PDFView::zoomOut()
{
    if (!canZoomOut())
        return;
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it) {
        // Searched from the largest step down with the same tolerance: from 1.0005 the threshold
        // is 0.9995, so 1.0 is passed over and 0.9 is taken.
        if (*it < scale_ / 1.001) {
            setScaleFactor(*it);
            return;
        }
    }
    setScaleFactor(minScale_);
}

void PDFView::setDisplayMode(PDFDisplayMode mode)
{
    if (mode == displayMode_)
        return;
    // Kept aside, because new scroll ranges can move the scroll bars during relayout, and in a
    // continuous mode that picks another current page.
    const int page = currentPage_;
    displayMode_ = mode;
    fitIfAutoScaling();
    relayout(std::nullopt);
    goToIndex(page);
    emit displayModeChanged();
}

void PDFView::setDisplaysPageBreaks(bool displays)
{
    if (displays == displaysPageBreaks_)
        return;
    displaysPageBreaks_ = displays;
    // Margins appear or vanish around the pages, which alters both the fitted scale and the
    // frames, so the full path with refitting is taken.
    layoutDocumentView();
}

void PDFView::setPageBreakMargins(const QMarginsF& margins)
{
    if (margins == pageBreakMargins_)
        return;
    pageBreakMargins_ = margins;
    layoutDocumentView();
}

void PDFView::setPageShadowsEnabled(bool enabled)
{
    pageShadowsEnabled_ = enabled;
    documentView_->update();
}

void PDFView::setBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    documentView_->update();
}

void PDFView::setContentInsets(const QMargins& insets)
{
    if (insets == contentInsets_)
        return;
    // A view at its top stays at its top, so the first page's top stays in sight.
    const bool atTop = verticalScrollBar()->value() <= 2;
    // Like the test above, this needs the old layout and comes before the new insets are stored.
    const auto anchor = anchorAt(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
    contentInsets_ = insets;
    fitIfAutoScaling();
    relayout(atTop ? std::nullopt : anchor);
    if (atTop)
        verticalScrollBar()->setValue(0);
    scheduleRendering();
}

void PDFView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The layout and the scroll values are still the old ones here, so this finds the page spot at
    // the middle of the top edge, and relayout puts it back there at the new size.
    const auto anchor = anchorAt(QPointF(viewport()->width() / 2.0, 0));
    fitIfAutoScaling();
    relayout(anchor);
    updateCurrentPage();
    updateVisiblePages();
    scheduleRendering();
}

void PDFView::scrollContentsBy(int, int)
{
    // The position is set from the scroll values and not moved by the given distances, so repeated
    // calls cannot drift and relayout may set it too.
    documentView_->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // While showPage scrolls, the page it was asked for is to become current, not the one that
    // fills most of the view.
    if (!isNavigating_)
        updateCurrentPage();
    emit scrolled();
    updateVisiblePages();
    scheduleRendering();
}

// --- Navigation -----------------------------------------------------------------------------------

std::shared_ptr<PDFPage> PDFView::currentPage() const
{
    // Null while there are no slots: currentPage_ is 0 then, which is outside the empty list.
    if (currentPage_ < 0 || size_t(currentPage_) >= slots_.size())
        return nullptr;
    return slots_[size_t(currentPage_)].page;
}

bool PDFView::canGoToPreviousPage() const
{
    // Tests the row and not the page: in two-up, page 1 stands in the first row, so nothing comes
    // before it.
    return !slots_.empty() && PDFPageLayout::rowStart(displayMode_, currentPage_) > 0;
}

bool PDFView::canGoToNextPage() const
{
    // With five pages in two-up, page 3 has its row at 2 and 2 + 2 = 4 is below 5, so there is a
    // next row; from page 4 the sum is 6 and there is none.
    return PDFPageLayout::rowStart(displayMode_, currentPage_) + PDFPageLayout::pagesPerRow(displayMode_) <
           int(slots_.size());
}

void PDFView::goToPreviousPage()
{
    if (canGoToPreviousPage())
        goToIndex(PDFPageLayout::rowStart(displayMode_, currentPage_) - PDFPageLayout::pagesPerRow(displayMode_));
}

void PDFView::goToNextPage()
{
    if (canGoToNextPage())
        goToIndex(PDFPageLayout::rowStart(displayMode_, currentPage_) + PDFPageLayout::pagesPerRow(displayMode_));
}

void PDFView::goToFirstPage()
{
    if (!slots_.empty())
        goToIndex(0);
}

void PDFView::goToLastPage()
{
    if (!slots_.empty())
        goToIndex(int(slots_.size()) - 1);
}

void PDFView::goToPage(const std::shared_ptr<PDFPage>& page)
{
    const int index = page ? indexOf(*page) : -1;
    if (index >= 0)
        goToIndex(index);
}

void PDFView::goToIndex(int index)
{
    if (index < 0 || size_t(index) >= slots_.size())
        return;
    showPage(index, std::nullopt);
}

void PDFView::showPage(int index, const std::optional<Point>& point)
{
    const int previous = currentPage_;
    // Outside the continuous modes the current row alone has frames, so a page of another row must
    // be made current and laid out before its frame can be asked for. The two pages of one row
    // need no new layout.
    if (!PDFPageLayout::isContinuous(displayMode_) &&
        PDFPageLayout::rowStart(displayMode_, index) != PDFPageLayout::rowStart(displayMode_, currentPage_)) {
        currentPage_ = index;
        fitIfAutoScaling();
        relayout(std::nullopt);
    }
    const QRectF frame = layout_.frame(index);
    // Without a point, x stays and the margin above the page comes into sight too. With page
    // breaks off the layout has no margin, so none is taken away.
    QPointF target(scrollOffset().x(), frame.top() - (displaysPageBreaks_ ? pageBreakMargins_.top() : 0));
    if (point) {
        const Point shown = slots_[size_t(index)].geometry.toDisplay(scale_).apply(*point);
        target = frame.topLeft() + QPointF(shown.x, shown.y);
    }
    // A bar over the top covers that much of the view; scrolling less far brings the target out
    // just below it.
    target.ry() -= contentInsets_.top();
    // The page becomes current even where the end of the document keeps it from reaching the top.
    isNavigating_ = true;
    // The scroll bars call scrollContentsBy before this returns, which is why the flag is set
    // around this one call.
    scrollTo(target);
    isNavigating_ = false;
    currentPage_ = index;
    updateVisiblePages();
    scheduleRendering();
    // Compared with the page at entry, so one call announces at most one change from here.
    if (currentPage_ != previous)
        emit pageChanged();
}

void PDFView::goToRect(const Rect& rect, const std::shared_ptr<PDFPage>& page)
{
    const int index = page ? indexOf(*page) : -1;
    if (index < 0)
        return;
    // A page without a frame converts to an empty rectangle, so its row has to be laid out first.
    if (!layout_.isLaidOut(index))
        goToIndex(index);
    // Through view coordinates and back: the scroll position cancels out, and the rectangle can be
    // compared with the visible part of the document.
    const QRectF wanted = convertRectToDocumentView(convertRectFromPage(rect.standardized(), *page));
    const QRectF whole(scrollOffset(), QSizeF(viewport()->size()));
    // What the bars floating over the top and bottom cover is not in sight (unless they leave
    // nothing between them).
    QRectF shown = whole.adjusted(0, contentInsets_.top(), 0, -contentInsets_.bottom());
    if (shown.height() <= 0)
        shown = whole;
    if (shown.contains(wanted))
        return;
    QPointF target = shown.topLeft();
    // The least scrolling that brings it in; what does not fit shows from its top left.
    if (wanted.width() > shown.width() || wanted.left() < shown.left())
        target.setX(wanted.left());
    else if (wanted.right() > shown.right())
        target.setX(wanted.right() - shown.width());
    // With 100 to 700 in sight and 680 to 760 wanted, the bottom sticks out, so the target is 760
    // - 600 = 160 and the view moves by 60.
    if (wanted.height() > shown.height() || wanted.top() < shown.top())
        target.setY(wanted.top());
    else if (wanted.bottom() > shown.bottom())
        target.setY(wanted.bottom() - shown.height());
    // The target is where the uncovered part should begin; the scroll offset belongs to the whole
    // view, which begins higher by the top inset.
    scrollTo(target - (shown.topLeft() - whole.topLeft()));
}

void PDFView::goToDestination(const PDFDestination& destination)
{
    const auto page = destination.page();
    const int index = page ? indexOf(*page) : -1;
    if (index < 0)
        return;
    // With neither coordinate given, the page is shown as goToPage shows it, with its top margin.
    if (!destination.x && !destination.y) {
        showPage(index, std::nullopt);
        return;
    }
    // What the destination leaves open stays as it is: x at the view's left, y at the page's top.
    const Rect box = slots_[size_t(index)].geometry.box;
    // Page coordinates grow upwards, so the box's maxY is the page's top edge.
    const Point point{destination.x.value_or(box.minX()), destination.y.value_or(box.maxY())};
    showPage(index, point);
    // No x was given, so the view is centred across instead of staying at the box's left edge.
    if (!destination.x)
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
}

void PDFView::goToSelection(const PDFSelection& selection)
{
    for (const auto& page : selection.pages()) {
        const Rect bounds = selection.bounds(*page);
        // A page on which the selection has no extent is passed over; the first one with bounds
        // decides where to scroll.
        if (!bounds.isNull()) {
            goToRect(bounds, page);
            return;
        }
    }
}

void PDFView::updateCurrentPage()
{
    // In the other modes navigation alone sets the current page; scrolling within a page does not
    // change it.
    if (!PDFPageLayout::isContinuous(displayMode_) || slots_.empty())
        return;
    const QRectF shown(scrollOffset(), QSizeF(viewport()->size()));
    int best = -1;
    double bestArea = 0;
    for (int i : layout_.pages(shown)) {
        const QRectF part = layout_.frame(i) & shown;
        // The page with the largest visible area wins. The half unit keeps rounding from deciding:
        // when both pages of two-up show equally, the left one, met first, stays.
        if (part.width() * part.height() > bestArea + 0.5) {
            best = i;
            bestArea = part.width() * part.height();
        }
    }
    if (best >= 0 && best != currentPage_) {
        currentPage_ = best;
        emit pageChanged();
    }
}

void PDFView::updateVisiblePages()
{
    std::vector<int> visible = layout_.pages(QRectF(scrollOffset(), QSizeF(viewport()->size())));
    // This runs on each scroll step; comparing the lists keeps the signal to real changes.
    if (visible != visible_) {
        visible_ = std::move(visible);
        emit visiblePagesChanged();
    }
}

std::vector<std::shared_ptr<PDFPage>> PDFView::visiblePages() const
{
    std::vector<std::shared_ptr<PDFPage>> pages;
    // Worked out anew instead of taken from visible_, which is as old as the last
    // updateVisiblePages.
    for (int i : layout_.pages(QRectF(scrollOffset(), QSizeF(viewport()->size()))))
        pages.push_back(slots_[size_t(i)].page);
    return pages;
}

// --- Geometry -------------------------------------------------------------------------------------

std::shared_ptr<PDFPage> PDFView::pageForPoint(const QPointF& viewPoint, bool nearest) const
{
    const int index = layout_.pageAt(convertPointToDocumentView(viewPoint), nearest);
    return index < 0 ? nullptr : slots_[size_t(index)].page;
}

Point PDFView::convertPointToPage(const QPointF& viewPoint, const PDFPage& page) const
{
    const int index = indexOf(page);
    // Callers that cannot be sure the page is laid out should check first: the default point
    // returned here looks like any other point. A point outside the page is converted all the
    // same, to coordinates beyond its box.
    if (index < 0 || !layout_.isLaidOut(index))
        return {};
    const QPointF local = convertPointToDocumentView(viewPoint) - layout_.frame(index).topLeft();
    return slots_[size_t(index)].geometry.fromDisplay(scale_).apply(Point{local.x(), local.y()});
}

QPointF PDFView::convertPointFromPage(const Point& point, const PDFPage& page) const
{
    const int index = indexOf(page);
    if (index < 0 || !layout_.isLaidOut(index))
        return {};
    const Point shown = slots_[size_t(index)].geometry.toDisplay(scale_).apply(point);
    return convertPointFromDocumentView(layout_.frame(index).topLeft() + QPointF(shown.x, shown.y));
}

Rect PDFView::convertRectToPage(const QRectF& viewRect, const PDFPage& page) const
{
    const int index = indexOf(page);
    // Unlike the point conversion, this can say that there is no answer: the null rectangle.
    if (index < 0 || !layout_.isLaidOut(index))
        return Rect::null();
    const QRectF local = convertRectToDocumentView(viewRect).translated(-layout_.frame(index).topLeft());
    return slots_[size_t(index)].geometry.fromDisplay(scale_).apply(
        Rect(local.x(), local.y(), local.width(), local.height()));
}

QRectF PDFView::convertRectFromPage(const Rect& rect, const PDFPage& page) const
{
    const int index = indexOf(page);
    // A null rectangle is turned away before the matrix is applied to it.
    if (index < 0 || !layout_.isLaidOut(index) || rect.isNull())
        return {};
    const Rect shown = slots_[size_t(index)].geometry.toDisplay(scale_).apply(rect);
    return convertRectFromDocumentView(toQRect(shown).translated(layout_.frame(index).topLeft()));
}

QPointF PDFView::convertPointToDocumentView(const QPointF& viewPoint) const
{
    // Scrolled down by 500, the content stands at y -500, so view y 20 becomes 20 + 500 = 520.
    return viewPoint - QPointF(documentView_->pos());
}

QPointF PDFView::convertPointFromDocumentView(const QPointF& documentPoint) const
{
    return documentPoint + QPointF(documentView_->pos());
}

QRectF PDFView::convertRectToDocumentView(const QRectF& viewRect) const
{
    return viewRect.translated(-QPointF(documentView_->pos()));
}

QRectF PDFView::convertRectFromDocumentView(const QRectF& documentRect) const
{
    return documentRect.translated(QPointF(documentView_->pos()));
}

// --- Selection ------------------------------------------------------------------------------------

void PDFView::setCurrentSelection(const std::optional<PDFSelection>& selection, bool animate)
{
    std::optional<PDFSelection> wanted = selection;
    // An empty selection counts as none, so clearing twice is no change and listeners can rely on
    // a present selection having content.
    if (wanted && wanted->isEmpty())
        wanted.reset();
    if (wanted == selection_)
        return;
    selection_ = std::move(wanted);
    documentView_->update();
    // Here `animate` means that the view scrolls until the selection is in sight.
    if (animate && selection_)
        goToSelection(*selection_);
    emit selectionChanged();
}

void PDFView::clearSelection()
{
    setCurrentSelection(std::nullopt);
}

void PDFView::setHighlightedSelections(std::vector<PDFSelection> selections)
{
    highlights_ = std::move(selections);
    documentView_->update();
}

void PDFView::copy()
{
    if (selection_)
        QGuiApplication::clipboard()->setText(selection_->string());
}

void PDFView::selectAll()
{
    // Reads the text of every page on the calling thread, so a long document takes its time here.
    PDFSelection all;
    for (const Slot& slot : slots_)
        all.add(PDFSelection(slot.page, 0, slot.page->text()->characterCount()));
    setCurrentSelection(all.isEmpty() ? std::nullopt : std::optional<PDFSelection>(all));
    offerSelection();
}

void PDFView::offerSelection()
{
    // The X11 primary selection: what the user selects is there for a middle click elsewhere.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (selection_ && clipboard->supportsSelection()) {
        const QString text = selection_->string();
        // An empty text would wipe what another program has offered.
        if (!text.isEmpty())
            clipboard->setText(text, QClipboard::Selection);
    }
}

// --- Drawing --------------------------------------------------------------------------------------

double PDFView::deviceScale() const
{
    // Pixels per point: a scale of 1.5 on a screen with a device pixel ratio of 2 gives 3. Tiles
    // are drawn and looked up at this scale, so moving to another kind of screen asks for new
    // ones.
    return scale_ * documentView_->devicePixelRatioF();
}

QSize PDFView::pixelSize(const Slot& slot, double scale) const
{
    // As PDFPage::pixelSize rounds it, without asking the page.
    const Size size = slot.geometry.displaySize();
    return QSize(int(std::round(size.width * scale)), int(std::round(size.height * scale)));
}

qint64 PDFView::imageBytes() const
{
    return cache_.tileBytes() + cache_.previewBytes();
}

void PDFView::setImageMemoryLimit(qint64 bytes)
{
    // A negative limit counts as 0. Even then the latest paint's images stay, because trim spares
    // those that bear its stamp.
    imageMemoryLimit_ = std::max<qint64>(bytes, 0);
    cache_.setBudgets(imageMemoryLimit_, imageMemoryLimit_ / 8);
    cache_.trim(paintStamp_);
}

bool PDFView::isRendering() const
{
    // A scheduled update counts as busy: its jobs have not reached the renderer yet, which would
    // still report idle.
    return renderingScheduled_ || renderer_->isBusy();
}

bool PDFView::isSharp() const
{
    const QRectF shown(scrollOffset(), QSizeF(viewport()->size()));
    for (int i : layout_.pages(shown)) {
        // The pages in sight must be sharp where they show; without any page the answer is true.
        if (!isSharp(i))
            return false;
    }
    return true;
}

bool PDFView::isSharp(int index) const
{
    const QRectF shown(scrollOffset(), QSizeF(viewport()->size()));
    const double scale = deviceScale();
    const Slot& slot = slots_[size_t(index)];
    // The cache's find is not const; the entry it returns is only read here.
    auto& cache = const_cast<PDFPageImageCache&>(cache_);
    for (const QRect& tile : tilesFor(index, shown, scale)) {
        const auto* entry = cache.find(slot.page.get(), scale, tile);
        // The version is compared as well as the flag, since a page may have changed before anyone
        // marked its images stale.
        if (!entry || entry->isStale || entry->version != versionOf(slot))
            return false;
    }
    return true;
}

std::vector<QRect> PDFView::tilesFor(int index, const QRectF& documentRect, double deviceScale) const
{
    const QRectF frame = layout_.frame(index);
    const QRectF part = frame & documentRect;
    if (part.isEmpty())
        return {};
    // The grid starts at the page's top left corner and not at the scroll position, so scrolling
    // asks for the same rectangles again and finds them in the cache.
    const QSize whole = pixelSize(slots_[size_t(index)], deviceScale);
    const double ratio = deviceScale / scale_;
    const QRectF pixels((part.left() - frame.left()) * ratio, (part.top() - frame.top()) * ratio, part.width() * ratio,
                        part.height() * ratio);
    const int firstX = std::max(0, int(std::floor(pixels.left() / kTileSize)));
    const int firstY = std::max(0, int(std::floor(pixels.top() / kTileSize)));
    // The small reduction keeps a part that ends exactly on a border from claiming the next tile:
    // 1024 becomes 1023.99, still column 0. The page's last column bounds it on the other side.
    const int lastX = std::min((whole.width() - 1) / kTileSize, int(std::floor((pixels.right() - 0.01) / kTileSize)));
    const int lastY = std::min((whole.height() - 1) / kTileSize, int(std::floor((pixels.bottom() - 0.01) / kTileSize)));
    std::vector<QRect> tiles;
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x)
            tiles.push_back(QRect(x * kTileSize, y * kTileSize, kTileSize, kTileSize) & QRect(QPoint(0, 0), whole));
    }
    return tiles;
}

void PDFView::paintDocument(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, backgroundColor_);
    // A new number for each paint. Images drawn now are marked with it, so trim can tell what is
    // on screen from what may go.
    const uint64_t stamp = ++paintStamp_;
    const bool shadows = pageShadowsEnabled_ && displaysPageBreaks_;
    // Widened because a shadow reaches beyond its page, up to 5.4 units below it: a page just
    // outside the dirty area may still have its shadow inside.
    for (int i : layout_.pages(QRectF(rect).adjusted(-8, -8, 8, 8))) {
        const QRectF frame = layout_.frame(i);
        if (shadows)
            paintShadow(painter, frame);
        paintPage(painter, i, rect, stamp);
        paintSelections(painter, i);
    }
    // After the pages, when the images they used bear this stamp.
    cache_.trim(stamp);
    // The paint is also where changes made to the document without telling the view are noticed.
    checkForChanges();
}

void PDFView::paintShadow(QPainter& painter, const QRectF& frame)
{
    // A soft shadow, a little more below than beside: layers that fade out, each drawn only where
    // it shows around the page (filling the page's area again for each would cost a frame). Over
    // the view's own opaque background each layer is drawn in the colour that the translucent
    // layers above it make there: opaque fills take a fraction of what blending costs.
    constexpr int layers = 6;
    constexpr double alpha = 10 / 255.0;
    const bool opaque = backgroundColor_.alpha() == 255;
    double darkness = 1;
    // From the outermost ring inwards, the smaller layers painting over the larger ones. At r = 6
    // the ring reaches 3 units beside the page, 1.5 above it and 5.4 below it.
    for (int r = layers; r >= 1; --r) {
        const QRectF outer = frame.adjusted(-r * 0.5, -r * 0.25, r * 0.5, r * 0.9);
        // The background's share after this many layers: about 0.96 in the outermost ring, and
        // 0.96 to the sixth power, about 0.79, next to the page.
        darkness *= 1 - alpha;
        const QColor shade = opaque ? QColor::fromRgbF(float(backgroundColor_.redF() * darkness),
                                                       float(backgroundColor_.greenF() * darkness),
                                                       float(backgroundColor_.blueF() * darkness))
                                    : QColor(0, 0, 0, 10);
        // Four strips make the ring: above and below at full width, then left and right at the
        // page's height, so no corner is filled twice.
        painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), frame.top() - outer.top()), shade);
        painter.fillRect(QRectF(outer.left(), frame.bottom(), outer.width(), outer.bottom() - frame.bottom()), shade);
        painter.fillRect(QRectF(outer.left(), frame.top(), frame.left() - outer.left(), frame.height()), shade);
        painter.fillRect(QRectF(frame.right(), frame.top(), outer.right() - frame.right(), frame.height()), shade);
    }
}

void PDFView::paintStandIns(QPainter& painter, int index, const QRect& rect, uint64_t stamp)
{
    // What stands in until the sharp tiles come: the preview, then tiles of another scale or of an
    // earlier version of the page, nearest scale last (on top).
    Slot& slot = slots_[size_t(index)];
    const QRectF frame = layout_.frame(index);
    const double scale = deviceScale();
    const Version version = versionOf(slot);
    painter.fillRect(frame, Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (auto* preview = cache_.preview(slot.page.get())) {
        // The preview shows the whole page, so it is stretched over the whole frame.
        painter.drawImage(frame, preview->image);
        preview->lastUse = stamp;
    }
    if (auto* entries = cache_.entries(slot.page.get())) {
        std::vector<PDFPageImageCache::Entry*> standIns;
        for (auto& entry : *entries) {
            // Current tiles of this scale are left out: paintPage draws them itself, on top of
            // what is painted here.
            if (!entry.isPreview() && (entry.scale != scale || entry.isStale || entry.version != version))
                standIns.push_back(&entry);
        }
        std::sort(standIns.begin(), standIns.end(), [&](auto* a, auto* b) {
            // The logarithm makes half and double the scale equally far away; a plain difference
            // would favour the smaller one. The farthest are drawn first.
            return std::abs(std::log(a->scale / scale)) > std::abs(std::log(b->scale / scale));
        });
        for (auto* entry : standIns) {
            const QSize whole = pixelSize(slot, entry->scale);
            // At a tiny scale a page can round to 0 pixels, which the next line would divide by.
            if (whole.isEmpty())
                continue;
            // View units per pixel of the entry's own scale. If the page was 300 pixels wide then
            // and its frame is 600 now, the factor is 2 and a tile 100 pixels in starts at 200.
            const double fx = frame.width() / whole.width(), fy = frame.height() / whole.height();
            const QRectF target(frame.left() + entry->area.x() * fx, frame.top() + entry->area.y() * fy,
                                entry->area.width() * fx, entry->area.height() * fy);
            if (!target.intersects(rect))
                continue;
            painter.drawImage(target, entry->image);
            entry->lastUse = stamp;
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void PDFView::paintPage(QPainter& painter, int index, const QRect& rect, uint64_t stamp)
{
    Slot& slot = slots_[size_t(index)];
    const QRectF frame = layout_.frame(index);
    const double scale = deviceScale();
    const double ratio = scale / scale_;
    const Version version = versionOf(slot);
    const std::vector<QRect> tiles = tilesFor(index, rect, scale);

    painter.save();
    // Stretched images can spill over the frame by a fraction; the clip holds them to the page and
    // to the dirty area.
    painter.setClipRect(frame & QRectF(rect));
    bool isWhole = true;
    for (const QRect& tile : tiles) {
        const auto* entry = cache_.find(slot.page.get(), scale, tile);
        isWhole = isWhole && entry && !entry->isStale && entry->version == version;
    }
    if (!isWhole) {
        paintStandIns(painter, index, rect, stamp);
        // Asked for from within a paint, so it goes through the timer; many pages lacking tiles
        // still lead to one update.
        scheduleRendering();
    }
    for (const QRect& tile : tiles) {
        auto* entry = cache_.find(slot.page.get(), scale, tile);
        if (!entry || entry->isStale || entry->version != version)
            continue;
        // From device pixels back to view units: at a ratio of 2, a tile of 1024 pixels covers 512
        // units.
        const QRectF target(frame.left() + tile.x() / ratio, frame.top() + tile.y() / ratio, tile.width() / ratio,
                            tile.height() / ratio);
        painter.drawImage(target, entry->image);
        entry->lastUse = stamp;
    }
    painter.restore();
    // Once the page is sharp wherever it shows, pictures of other scales stand in for nothing.
    if (isWhole && isSharp(index))
        cache_.removeOtherScales(slot.page.get(), scale);
}

void PDFView::paintSelections(QPainter& painter, int index)
{
    const Slot& slot = slots_[size_t(index)];
    // The rectangles come from the page's text. While that is being read nothing is marked, and
    // detailsRead repaints when it has come.
    if (!slot.details || !slot.details->text)
        return;
    const PDFTextLayout& text = *slot.details->text;
    const QRectF frame = layout_.frame(index);
    const Matrix toDisplay = slot.geometry.toDisplay(scale_);
    auto paint = [&](const PDFSelection& selection, const QColor& color) {
        // A selection can run over several pages; the ranges of this page alone are drawn.
        for (const auto& range : selection.ranges()) {
            if (range.page != slot.page)
                continue;
            for (const Rect& r : text.rects({range.firstCharacter, range.characterCount}))
                painter.fillRect(toQRect(toDisplay.apply(r)).translated(frame.topLeft()), color);
        }
    };
    painter.save();
    // Multiplied, so that the text under a highlight stays as dark as it was.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    for (const PDFSelection& highlight : highlights_)
        paint(highlight, highlight.color().value_or(QColor(255, 226, 64)));
    if (selection_) {
        QColor color = selection_->color().value_or(palette().color(QPalette::Highlight));
        // Less saturation and full brightness make the system's highlight pale enough to read dark
        // text through it.
        color = QColor::fromHsvF(color.hsvHueF(), std::min(color.hsvSaturationF(), 0.45f), 1.0);
        paint(*selection_, color);
    }
    painter.restore();
}

void PDFView::scheduleRendering()
{
    // Scrolling, painting and arriving images may all ask within one round of the event loop; the
    // flag folds them into one update.
    if (renderingScheduled_)
        return;
    renderingScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so a request made during it is not lost.
        renderingScheduled_ = false;
        updateRendering();
    });
}

void PDFView::updateRendering()
{
    if (!document_ || slots_.empty()) {
        // Jobs waiting for a document that is gone are withdrawn.
        renderer_->setJobs({});
        return;
    }
    const double scale = deviceScale();
    const QRectF shown(scrollOffset(), QSizeF(viewport()->size()));
    const QPointF middle = shown.center();
    // The page in the middle first, then outwards.
    auto nearerTheMiddle = [&](int a, int b) {
        const double da = std::abs(layout_.frame(a).center().y() - middle.y());
        const double db = std::abs(layout_.frame(b).center().y() - middle.y());
        // The two pages of a row often share a middle, and the index then decides, so the order is
        // the same each time.
        return da != db ? da < db : a < b;
    };
    std::vector<int> visible = layout_.pages(shown);
    std::sort(visible.begin(), visible.end(), nearerTheMiddle);

    std::vector<PDFPageRenderer::Job> jobs;
    // Adds one job for a page, with the tiles that are missing, stale or of another version; a
    // page that has them all adds none.
    auto wanted = [&](int index, const QRectF& area, bool withPreview) {
        Slot& slot = slots_[size_t(index)];
        PDFPageRenderer::Job job;
        job.page = slot.page;
        job.version = versionOf(slot);
        job.scale = scale;
        for (const QRect& tile : tilesFor(index, area, scale)) {
            const auto* entry = cache_.find(slot.page.get(), scale, tile);
            if (!entry || entry->isStale || entry->version != job.version)
                job.tiles.push_back(tile);
        }
        // A page with nothing to show yet gets a quick preview first.
        if (withPreview && !job.tiles.empty() && !cache_.entries(slot.page.get())) {
            // The longer side becomes 256 pixels: an 800-point page gets a scale of 0.32. When the
            // view's own scale is smaller still, that one is used. The 1.0 guards against a page
            // without size.
            const Size size = slot.geometry.displaySize();
            job.previewScale = std::min(scale, kPreviewSide / std::max({size.width, size.height, 1.0}));
        }
        if (!job.tiles.empty() || job.previewScale > 0)
            jobs.push_back(std::move(job));
    };
    for (int i : visible)
        wanted(i, shown, true);
    // Then what the next scroll brings: a view's height above and below.
    const QRectF around = shown.adjusted(0, -shown.height(), 0, shown.height());
    std::vector<int> neighbours = layout_.pages(around);
    std::sort(neighbours.begin(), neighbours.end(), nearerTheMiddle);
    for (int i : neighbours) {
        // These come after the visible pages in the list and so are drawn later. They get no
        // preview: by the time they scroll into sight, their tiles may be there.
        if (std::find(visible.begin(), visible.end(), i) == visible.end())
            wanted(i, around, false);
    }
    // What the pointer needs of pages out of reach goes (a page's text layout is large): a long
    // scroll keeps memory flat. It is read again when the page comes back.
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Neighbours keep their details, so that scrolling back and forth by a page does not read
        // them again.
        if (slots_[i].details && std::find(neighbours.begin(), neighbours.end(), int(i)) == neighbours.end() &&
            std::find(visible.begin(), visible.end(), int(i)) == visible.end())
            slots_[i].details.reset();
    }
    // Last, what the pointer needs of the visible pages: their text, links and fields.
    for (int i : visible) {
        const Slot& slot = slots_[size_t(i)];
        // Details of an older revision count as missing, although they stay in use until the new
        // ones arrive.
        if (!slot.details || slot.details->revision != slot.page->revision()) {
            // A job of its own at the end of the list, so that reading text does not hold up
            // another page's picture.
            PDFPageRenderer::Job job;
            job.page = slot.page;
            job.version = versionOf(slot);
            job.wantsDetails = true;
            jobs.push_back(std::move(job));
        }
    }
    // Replaces what was waiting, so the list has to name everything still wanted; what the
    // renderer has already begun or not yet delivered is not drawn twice.
    renderer_->setJobs(std::move(jobs));
}

void PDFView::imageDrawn(PDFPageRenderer::Image image)
{
    // The page may have left the document while it was being drawn; its image is then dropped.
    const int index = image.page ? indexOf(*image.page) : -1;
    if (index < 0 || image.image.isNull())
        return;
    Slot& slot = slots_[size_t(index)];
    PDFPageImageCache::Entry entry;
    entry.page = image.page;
    entry.version = image.version;
    entry.scale = image.scale;
    entry.area = image.area;
    entry.image = std::move(image.image);
    entry.isStale = image.version != versionOf(slot);
    // Counts as used by the latest paint, so it is not the first to go before it has been shown at
    // all.
    entry.lastUse = paintStamp_;
    cache_.insert(std::move(entry));
    if (layout_.isLaidOut(index)) {
        // One page's area is repainted, widened to whole units; paintPage then finds the new image
        // in the cache.
        documentView_->update(layout_.frame(index).toAlignedRect());
        emit pageDrawn(image.page.get());
    }
    // Drawn for an older version, so the current one is asked for again.
    if (image.version != versionOf(slot))
        scheduleRendering();
}

void PDFView::detailsRead(PDFPageRenderer::Details details)
{
    const int index = details.page ? indexOf(*details.page) : -1;
    if (index < 0)
        return;
    Slot& slot = slots_[size_t(index)];
    slot.details = std::move(details);
    // Only marks on the text depend on the details while painting; without any, no repaint is
    // needed.
    if (selection_ || !highlights_.empty())
        documentView_->update(layout_.frame(index).toAlignedRect());
}

void PDFView::checkForChanges()
{
    if (changesScheduled_ || !document_)
        return;
    // This runs at every paint and so looks at the visible pages alone; the delayed part below
    // goes through all of them.
    bool changed = document_->revision() != documentRevision_;
    for (int i : visible_)
        changed = changed || (size_t(i) < slots_.size() && slots_[size_t(i)].page->revision() != slots_[size_t(i)].revision);
    if (!changed)
        return;
    // Not while painting: the layout may change.
    changesScheduled_ = true;
    // Bound to the view, so the call falls away if the view is destroyed first. The flag keeps
    // further paints from queuing more of them.
    QTimer::singleShot(0, this, [this] {
        changesScheduled_ = false;
        if (!document_)
            return;
        // Starts out true when the document itself changed, for instance by gaining or losing a
        // page: the pages must then be read again even if none of them changed shape.
        bool geometryChanged = document_->revision() != documentRevision_;
        for (Slot& slot : slots_) {
            if (slot.page->revision() == slot.revision)
                continue;
            // Brought up to date here, or the next paint would find the same change once more.
            slot.revision = slot.page->revision();
            const PDFPageGeometry geometry = slot.page->geometry();
            if (geometry != slot.geometry) {
                // A turned or cropped page: its old pictures would show it wrong.
                slot.geometry = geometry;
                cache_.remove(slot.page.get());
                geometryChanged = true;
            }
            slot.details.reset();
        }
        if (geometryChanged)
            layoutDocumentView();
        scheduleRendering();
        documentView_->update();
    });
}

void PDFView::formNeedsDisplay(const PDFPage* page, const QRectF& pageRect)
{
    const int index = page ? indexOf(*page) : -1;
    if (index < 0)
        return;
    Slot& slot = slots_[size_t(index)];
    // Typing into a field does not raise the page's revision; this count makes the difference in
    // the version.
    ++slot.generation;
    // Scale 1 gives points from the page's top left corner as shown, turning included.
    const Rect shown = slot.geometry.toDisplay(1).apply(
        Rect(pageRect.x(), pageRect.y(), pageRect.width(), pageRect.height()));
    const Size size = slot.geometry.displaySize();
    // As fractions of the page, so the change can be compared with tiles of any scale. On a page
    // 600 points wide, a field from 300 to 450 covers 0.5 to 0.75.
    const QRectF part(shown.minX() / size.width, shown.minY() / size.height, shown.width() / size.width,
                      shown.height() / size.height);
    cache_.markStale(page, [&](const PDFPageImageCache::Entry& entry) {
        if (entry.isPreview())
            return true;
        const QSize whole = pixelSize(slot, entry.scale);
        const QRectF tile(double(entry.area.x()) / whole.width(), double(entry.area.y()) / whole.height(),
                          double(entry.area.width()) / whole.width(), double(entry.area.height()) / whole.height());
        // One hundredth of the page is added on each side, for outlines and rounding at the
        // field's edge.
        return tile.intersects(part.adjusted(-0.01, -0.01, 0.01, 0.01));
    });
    // Tiles of the page that do not meet the change are still right.
    if (auto* entries = cache_.entries(page)) {
        for (auto& entry : *entries) {
            if (!entry.isStale)
                entry.version.generation = slot.generation;
        }
    }
    scheduleRendering();
    documentView_->update(layout_.frame(index).toAlignedRect());
}

// --- Pointer --------------------------------------------------------------------------------------

const PDFPageRenderer::Details* PDFView::details(int index)
{
    if (index < 0 || size_t(index) >= slots_.size())
        return nullptr;
    Slot& slot = slots_[size_t(index)];
    // Details can be missing when the press comes before the background reading, or be of an older
    // revision. The pointer returned holds until the slot's details are replaced.
    if (!slot.details || slot.details->revision != slot.page->revision()) {
        // The pointer needs them now: read them here (a wait of at most one page's drawing).
        slot.details = PDFPageRenderer::readDetails(slot.page);
    }
    return &*slot.details;
}

std::optional<PDFLink> PDFView::linkAt(int index, const Point& point)
{
    const auto* d = details(index);
    if (!d)
        return std::nullopt;
    // The last link drawn is on top.
    for (auto it = d->links.rbegin(); it != d->links.rend(); ++it) {
        if (it->bounds.contains(point))
            return *it;
    }
    return std::nullopt;
}

void PDFView::follow(const PDFAction& action)
{
    switch (action.kind) {
    case PDFAction::Kind::goTo:
        if (action.destination)
            goToDestination(*action.destination);
        return;
    case PDFAction::Kind::uri: {
        // Strict parsing turns a malformed address into an invalid one instead of mending it, and
        // isFollowable then refuses it.
        const QUrl url(action.uri.trimmed(), QUrl::StrictMode);
        if (!isFollowable(url))
            return;
        // Sent whether or not the view opens the address itself, so an application can switch that
        // off and act on its own.
        emit externalLinkActivated(url);
        if (opensExternalLinks_)
            QDesktopServices::openUrl(url);
        return;
    }
    case PDFAction::Kind::remoteGoTo:
    case PDFAction::Kind::launch:
    case PDFAction::Kind::other:
        // Another file, a program or a script: a document never makes the view open those.
        return;
    }
}

void PDFView::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // Count the clicks of a row ourselves: Qt reports double clicks, not triple ones.
    const bool isRepeat = lastClick_.isValid() &&
                          lastClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                          QLineF(point, lastClickPoint_).length() <= kClickDistance;
    // Near enough and soon enough after the last press, the count goes up, to 3 at most: a fourth
    // quick click acts as a third. Anything else starts at 1.
    clickCount_ = isRepeat ? std::min(clickCount_ + 1, 3) : 1;
    if (event->type() == QEvent::MouseButtonDblClick)
        clickCount_ = std::max(clickCount_, 2);
    lastClick_.start();
    lastClickPoint_ = point;
    if (event->button() != Qt::LeftButton) {
        // Passed on, so that a parent can use other buttons, for a menu for example.
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    event->accept();
    // Each press starts without a gesture; the branch that takes it sets one, and the move and
    // release events act by that alone.
    gesture_ = Gesture::none;
    pressedLink_.reset();
    // The nearest page, so that a selection can start in the margin beside the text.
    const auto page = pageForPoint(point, true);
    const int index = page ? indexOf(*page) : -1;
    if (index < 0) {
        // There is no page at all: the press still ends an edit and clears the selection.
        if (form_)
            form_->commit();
        clearSelection();
        return;
    }
    const Point pagePoint = convertPointToPage(point, *page);
    pressPage_ = index;
    pressPoint_ = pagePoint;
    pressViewPoint_ = point;
    // Form fields first: the press goes to the form wherever it is, so that a press beside a field
    // ends the edit under way.
    if (form_) {
        // The page is merely the nearest one, so the press may lie outside it; the form hears of
        // presses on the page itself.
        const bool onPage = layout_.frame(index).contains(convertPointToDocumentView(point));
        // A third click goes to the form as a plain press again.
        const bool taken = onPage && (clickCount_ == 2 ? form_->doubleClick(*page, pagePoint, event->modifiers())
                                                        : form_->mouseDown(*page, pagePoint, event->modifiers()));
        if (!onPage)
            form_->commit();
        if (taken) {
            // From here until the release, moves go to the form, and no text is selected.
            gesture_ = Gesture::form;
            clearSelection();
            return;
        }
    }
    // Asked before the text: a press on a link selects nothing unless it turns into a drag.
    if (const auto link = linkAt(index, pagePoint)) {
        gesture_ = Gesture::link;
        pressedLink_ = link;
        return;
    }
    const auto* d = details(index);
    const PDFTextLayout* text = d && d->text ? d->text.get() : nullptr;
    if (clickCount_ >= 2 && text) {
        // Two clicks take the word, three the line. The gesture stays none, so a small movement
        // before the release does not undo the selection.
        const auto range = clickCount_ == 2 ? text->wordAt(pagePoint) : text->lineAt(pagePoint);
        if (range && range->count > 0) {
            setCurrentSelection(PDFSelection(page, range->first, range->count));
            offerSelection();
        } else {
            clearSelection();
        }
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier && selection_ && !selection_->isEmpty()) {
        // Extends the selection from where it starts.
        gesture_ = Gesture::selecting;
        selectTo(point);
        return;
    }
    // A plain press drops the old selection; a new one starts once the pointer moves.
    clearSelection();
    gesture_ = Gesture::selecting;
}

void PDFView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as its own event; it is a press like any other.
    mousePressEvent(event);
}

void PDFView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // The viewport reports moves without a button as well; those affect the cursor alone.
    if (!(event->buttons() & Qt::LeftButton)) {
        updateCursor(point);
        event->accept();
        return;
    }
    event->accept();
    switch (gesture_) {
    case Gesture::form:
        if (const auto page = pressPage_ >= 0 ? slots_[size_t(pressPage_)].page : nullptr)
            form_->mouseMove(*page, convertPointToPage(point, *page), event->modifiers());
        break;
    case Gesture::link:
        // A drag that starts on a link selects text instead.
        if (QLineF(point, pressViewPoint_).length() >= QApplication::startDragDistance()) {
            gesture_ = Gesture::selecting;
            pressedLink_.reset();
            selectTo(point);
        }
        break;
    case Gesture::selecting:
        // A click without movement must not select the character under it.
        if (QLineF(point, pressViewPoint_).length() >= 1)
            selectTo(point);
        break;
    case Gesture::none:
        break;
    }
}

void PDFView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Stopped here as well, since the pointer may come up outside the view, where selectTo had
    // started it.
    autoScrollTimer_.stop();
    const QPointF point = event->position();
    // Reset before anything is done with it, so that whatever the calls below set off finds no
    // gesture under way.
    const Gesture gesture = std::exchange(gesture_, Gesture::none);
    // Offered once at the end of the drag and not at each step, which would fetch the text every
    // time.
    if (gesture == Gesture::selecting)
        offerSelection();
    if (gesture == Gesture::form) {
        // Checked against the slots again: the document may have lost pages while the button was
        // down.
        if (const auto page = pressPage_ >= 0 && size_t(pressPage_) < slots_.size() ? slots_[size_t(pressPage_)].page : nullptr)
            form_->mouseUp(*page, convertPointToPage(point, *page), event->modifiers());
        return;
    }
    if (gesture == Gesture::link && pressedLink_) {
        const auto page = pageForPoint(point, false);
        const int index = page ? indexOf(*page) : -1;
        // A link gesture has a valid press page, so the -1 for no page cannot equal it, and `page`
        // is used only when it is there.
        const auto link = index == pressPage_ ? linkAt(index, convertPointToPage(point, *page)) : std::nullopt;
        // Copied out and cleared first, because following the link can scroll or replace what the
        // view shows.
        const PDFLink pressed = *std::exchange(pressedLink_, std::nullopt);
        // Followed when the pointer comes up on the link it went down on.
        if (link && link->bounds == pressed.bounds)
            follow(pressed.action);
    }
}

void PDFView::selectTo(const QPointF& viewPoint)
{
    // A pointer held still outside the view sends no more moves; autoScroll goes on with this
    // point.
    lastDragPoint_ = viewPoint;
    const QRectF shown(QPointF(0, 0), QSizeF(viewport()->size()));
    if (!shown.contains(viewPoint)) {
        if (!autoScrollTimer_.isActive())
            autoScrollTimer_.start();
    } else {
        autoScrollTimer_.stop();
    }
    // The nearest page again, so a drag into the space between pages or beyond the edge still has
    // an end point.
    const auto page = pageForPoint(viewPoint, true);
    const int index = page ? indexOf(*page) : -1;
    if (index < 0 || pressPage_ < 0 || size_t(pressPage_) >= slots_.size())
        return;
    const Point to = convertPointToPage(viewPoint, *page);
    if (index == pressPage_) {
        // Within one page the text that was already read answers at once; the document is asked
        // for selections across pages.
        const auto* d = details(index);
        const auto range = d && d->text ? d->text->range(pressPoint_, to) : PDFTextLayout::Range{};
        if (range.count > 0)
            setCurrentSelection(PDFSelection(page, range.first, range.count));
        else
            clearSelection();
        return;
    }
    setCurrentSelection(document_->selection(slots_[size_t(pressPage_)].page, pressPoint_, page, to));
}

void PDFView::autoScroll()
{
    if (gesture_ != Gesture::selecting) {
        autoScrollTimer_.stop();
        return;
    }
    const QRectF shown(QPointF(0, 0), QSizeF(viewport()->size()));
    // The farther outside, the faster: 50 units above the view give -50 at each tick. Inside the
    // view the distance is 0, and a tick moves at most 200 units.
    const double dy = lastDragPoint_.y() < 0 ? lastDragPoint_.y() : std::max(0.0, lastDragPoint_.y() - shown.height());
    const double dx = lastDragPoint_.x() < 0 ? lastDragPoint_.x() : std::max(0.0, lastDragPoint_.x() - shown.width());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::clamp(dy, -200.0, 200.0)));
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::clamp(dx, -200.0, 200.0)));
    // The content has moved under the pointer, so the same view point now means a later place in
    // the text. This call also stops the timer once the point is inside.
    selectTo(lastDragPoint_);
}

void PDFView::setCursorOverride(std::optional<Qt::CursorShape> shape)
{
    cursorOverride_ = shape;
    // Applied where the pointer was last seen, so the change shows without waiting for a move.
    updateCursor(lastPointer_);
}

void PDFView::updateCursor(const QPointF& viewPoint)
{
    // Noted even while an override is set, so that lifting the override finds the right cursor.
    lastPointer_ = viewPoint;
    if (cursorOverride_) {
        if (viewport()->cursor().shape() != *cursorOverride_)
            viewport()->setCursor(*cursorOverride_);
        return;
    }
    const auto page = pageForPoint(viewPoint, false);
    const int index = page ? indexOf(*page) : -1;
    Qt::CursorShape shape = Qt::ArrowCursor;
    QString toolTip;
    const Slot* slot = index >= 0 ? &slots_[size_t(index)] : nullptr;
    // Only what is known already: a moving pointer never waits for the page's text.
    if (slot && slot->details) {
        const Point point = convertPointToPage(viewPoint, *page);
        bool decided = false;
        // Fields come before links and links before text, as in a press; `decided` keeps a later
        // kind from changing the cursor.
        for (const auto& field : slot->details->fields) {
            if (field.bounds.contains(point)) {
                const bool takesText =
                    field.type == PDFForm::FieldType::textField || field.type == PDFForm::FieldType::comboBox;
                shape = takesText ? Qt::IBeamCursor : Qt::PointingHandCursor;
                decided = true;
            }
        }
        for (const auto& link : slot->details->links) {
            if (!decided && link.bounds.contains(point)) {
                shape = Qt::PointingHandCursor;
                decided = true;
                // Where a web link leads shows before it is followed.
                if (link.action.kind == PDFAction::Kind::uri)
                    toolTip = link.action.uri;
            }
        }
        // An I-beam over a character, the arrow over blank paper.
        if (!decided && slot->details->text && slot->details->text->characterAt(point, 1) >= 0)
            shape = Qt::IBeamCursor;
    }
    // Set when it differs, as this runs on every move of the pointer.
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
    if (viewport()->toolTip() != toolTip)
        viewport()->setToolTip(toolTip);
}

void PDFView::keyPressEvent(QKeyEvent* event)
{
    // A field being filled takes the keys first.
    if (typeIntoForm(event) || runCommandKey(event) || scrollByKey(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool PDFView::typeIntoForm(QKeyEvent* event)
{
    // Without a focused field the keys are free for commands and scrolling.
    if (!form_ || !form_->hasFocus())
        return false;
    // Tested first: with a modifier held, the key would not count as typed text below and would go
    // to the form as a bare key.
    if (event->matches(QKeySequence::Paste))
        return form_->typeText(QGuiApplication::clipboard()->text());
    const QString text = event->text();
    // Backspace and Return carry control characters as their text, which are not printable, so
    // they reach the form as keys and not as text.
    const bool typesText = !text.isEmpty() && text.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
    // False when the form has no use for the key, which then goes on to the commands and the
    // scrolling.
    return typesText ? form_->typeText(text) : form_->keyDown(event->key(), event->modifiers());
}

bool PDFView::runCommandKey(QKeyEvent* event)
{
    const std::pair<QKeySequence::StandardKey, void (PDFView::*)()> commands[] = {
        {QKeySequence::Copy, &PDFView::copy},
        {QKeySequence::SelectAll, &PDFView::selectAll},
        {QKeySequence::ZoomIn, &PDFView::zoomIn},
        {QKeySequence::ZoomOut, &PDFView::zoomOut},
    };
    for (const auto& [key, command] : commands) {
        if (event->matches(key)) {
            (this->*command)();
            return true;
        }
    }
    return false;
}

bool PDFView::scrollByKey(QKeyEvent* event)
{
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const bool continuous = PDFPageLayout::isContinuous(displayMode_);
    // A view 800 high moves by 760. In a very low view the step does not fall below one line.
    const int page = std::max(kLineStep, viewport()->height() - kPageOverlap);
    // Scrolls by the distance, or turns the page when the end was already reached before this key.
    // A page that fits whole has equal minimum and maximum, so each key turns it.
    auto down = [&](int by) {
        // One page at a time: past the end of the page shown, the next one.
        if (!continuous && v->value() == v->maximum() && by > 0 && canGoToNextPage()) {
            goToNextPage();
        } else if (!continuous && v->value() == v->minimum() && by < 0 && canGoToPreviousPage()) {
            goToPreviousPage();
            // Going back, the end of the previous page is what comes before the top of this one.
            v->setValue(v->maximum());
        } else {
            v->setValue(v->value() + by);
        }
    };
    switch (event->key()) {
    case Qt::Key_Down:
        down(kLineStep);
        return true;
    case Qt::Key_Up:
        down(-kLineStep);
        return true;
    case Qt::Key_PageDown:
        down(page);
        return true;
    case Qt::Key_PageUp:
        down(-page);
        return true;
    case Qt::Key_Space:
        down(event->modifiers() & Qt::ShiftModifier ? -page : page);
        return true;
    case Qt::Key_Home:
        // In the single-page modes the scroll range covers the current row alone, so reaching the
        // document's start takes a page change.
        if (continuous)
            v->setValue(0);
        else
            goToFirstPage();
        return true;
    case Qt::Key_End:
        if (continuous)
            v->setValue(v->maximum());
        else
            goToLastPage();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool forward = event->key() == Qt::Key_Right;
        // Across the page when it is wider than the view; else to the previous or next page.
        if (h->maximum() > 0)
            h->setValue(h->value() + (forward ? kLineStep : -kLineStep));
        else if (forward)
            goToNextPage();
        else
            goToPreviousPage();
        return true;
    }
    default:
        return false;
    }
}

void PDFView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch of a common wheel is 120, so it zooms by 1.2, two by 1.44 and one backwards by
        // 1 / 1.2. Finer devices give fractions of a step.
        const double steps = event->angleDelta().y() / 120.0;
        autoScales_ = false;
        // The spot under the pointer stays where it is.
        applyScale(scale_ * std::pow(1.2, steps), event->position());
        event->accept();
        return;
    }
    QScrollBar* v = verticalScrollBar();
    if (!PDFPageLayout::isContinuous(displayMode_)) {
        // Turning pages by wheel, once the page shown has scrolled to its end.
        const int delta = event->angleDelta().y();
        // Turning the wheel down gives a negative delta, so the end that matters is the bottom.
        const bool atEnd = delta < 0 ? v->value() == v->maximum() : v->value() == v->minimum();
        if (atEnd && delta != 0) {
            // Small deltas add up until they make two notches of 120: the first notch at the end
            // of a page does nothing visible, the second turns it. Opposite turns cancel out.
            wheelTurn_ += delta;
            if (std::abs(wheelTurn_) >= 240) {
                const bool forward = wheelTurn_ < 0;
                wheelTurn_ = 0;
                if (forward) {
                    goToNextPage();
                } else if (canGoToPreviousPage()) {
                    goToPreviousPage();
                    // Arrives at the bottom of the previous page, so that wheeling up goes on from
                    // there.
                    v->setValue(v->maximum());
                }
            }
            // Kept from the base class even before the page turns, so the notches are not passed
            // on to a parent that could scroll by them.
            event->accept();
            return;
        }
        // Scrolling within the page starts the count afresh, so turns left over from earlier do
        // not add to the next.
        wheelTurn_ = 0;
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool PDFView::viewportEvent(QEvent* event)
{
    // The cursor set for a link or text goes as the pointer leaves; an override stays.
    if (event->type() == QEvent::Leave && !cursorOverride_)
        viewport()->unsetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}

bool PDFView::event(QEvent* event)
{
    // Tab moves between form fields while one is being filled, not between widgets.
    if (event->type() == QEvent::KeyPress && form_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && form_->hasFocus()) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            autoScales_ = false;
            // The value is the change since the last gesture event: 0.05 enlarges by a factor of
            // 1.05. The position comes in screen coordinates and is mapped to the viewport for the
            // anchor.
            applyScale(scale_ * (1 + gesture->value()), viewport()->mapFromGlobal(gesture->globalPosition()));
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

}  // namespace tolva
